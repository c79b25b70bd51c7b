/*
 * Maps full paths to retained values, holding one reference for each entry.
 */
#include "engine/DocumentCache.h"

#include "engine/Ref.h"

namespace eng {

DocumentCache* DocumentCache::getInstance() {
    static DocumentCache* instance = new DocumentCache();
    return instance;
}

Ref* DocumentCache::find(const std::string& fullPath) const {
    auto found = _documents.find(fullPath);
    return found == _documents.end() ? nullptr : found->second;
}

void DocumentCache::keep(const std::string& fullPath, Ref* value) {
    if (fullPath.empty() || !value) return;
    // Retained first, so keeping the same value again cannot destroy it.
    value->retain();
    Ref*& kept = _documents[fullPath];
    if (kept) kept->release();
    kept = value;
}

void DocumentCache::purge() {
    // Emptied before the releases, so a destructor that calls back finds no half-released entries.
    std::map<std::string, Ref*> documents;
    documents.swap(_documents);
    for (auto& entry : documents) entry.second->release();
}

}  // namespace eng
