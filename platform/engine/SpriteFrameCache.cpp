/*
 * Maps names to sprite frames and owns one reference for each name, taken on adding and given back
 * on removal or replacement. Lookups hand out the pointer without a new reference, so a caller
 * that keeps a frame must retain it.
 */
#include "engine/SpriteFrameCache.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame goes, so adding the same frame again under its name cannot
    // destroy it.
    frame->retain();
    auto found = _frames.find(name);
    if (found != _frames.end()) {
        SpriteFrame* old = found->second;
        found->second = frame;
        old->release();
    } else {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = _frames.find(name);
    if (found == _frames.end()) return;
    SpriteFrame* frame = found->second;
    _frames.erase(found);
    frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference. A frame kept under two names has at least 2
        // and stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    frames.swap(_frames);
    for (auto& entry : frames) entry.second->release();
}

}  // namespace eng
