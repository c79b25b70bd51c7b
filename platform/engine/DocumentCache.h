#pragma once
// Read documents, as the data-tree values their readers made of them, by the
// full path of their file: a document a screen reads every time it is built
// (the bowl codes of every over's bowler card) is parsed once. The values are
// shared, so their readers only read them. Emptied with the engine's other
// caches (Director::purgeCachedData). Main thread only.
#include <map>
#include <string>

namespace eng {

class Ref;

class DocumentCache {
public:
    static DocumentCache* getInstance();

    // The value kept for the file, or null.
    Ref* find(const std::string& fullPath) const;
    // Keeps (retains) the value for the file, in place of any kept before; a
    // null value or an empty path keeps nothing.
    void keep(const std::string& fullPath, Ref* value);
    size_t count() const { return _documents.size(); }
    void purge();

private:
    DocumentCache() = default;
    std::map<std::string, Ref*> _documents;
};

}  // namespace eng
