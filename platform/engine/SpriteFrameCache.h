#pragma once
// Sprite frames kept by name. A frame is in use while anything besides the
// cache holds it (a sprite showing it, a frame animation).
#include <map>
#include <string>

#include "engine/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Retains the frame; a frame already under that name is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t getSpriteFrameCount() const { return _frames.size(); }

    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::map<std::string, SpriteFrame*> _frames;
};

}  // namespace eng
