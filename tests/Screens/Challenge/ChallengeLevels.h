#pragma once
// Levels for the challenge screens' tests: the packaged challenges (or the
// first few), with a lookup by id such as the level manager gives. The
// lookup keeps the levels alive for as long as a copy of it lives.
#include <functional>
#include <memory>
#include <string>

#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "engine/String.h"

namespace kxtest {

class ChallengeLevels {
public:
    using Lookup = std::function<CLevelData*(const char*)>;

    // The first `count` packaged challenges, the first `unlocked` of them open.
    ChallengeLevels(unsigned count, unsigned unlocked) : _kept(std::make_shared<Kept>()) {
        eng::Dictionary* document = parseJSONFileAsDict("levelsData.json", "");
        eng::Array* entries = document ? document->get<eng::Array>("levels") : nullptr;
        for (unsigned i = 0; entries && i < count && i < entries->count(); ++i) {
            CLevelData* level = CLevelData::create(entries->at<eng::Dictionary>(i));
            if (!level) continue;
            if (i < unlocked) level->setUnlockFlagOfLevel();
            _kept->levels->addObject(level);
        }
    }

    CLevelData* level(unsigned number) const { return find(*_kept, std::to_string(number)); }
    unsigned count() const { return static_cast<unsigned>(_kept->levels->count()); }
    Lookup lookup() const {
        std::shared_ptr<Kept> kept = _kept;
        return [kept](const char* id) { return id ? find(*kept, id) : nullptr; };
    }

private:
    struct Kept {
        Kept() : levels(eng::Array::create()) { levels->retain(); }
        ~Kept() { levels->release(); }
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        eng::Array* levels;
    };
    static CLevelData* find(const Kept& kept, const std::string& id) {
        for (eng::Ref* entry : *kept.levels)
            if (auto* level = dynamic_cast<CLevelData*>(entry); level && level->getLevelId() == id) return level;
        return nullptr;
    }

    std::shared_ptr<Kept> _kept;
};

// The picture a sprite shows, without its folder.
inline std::string pictureOf(const eng::Node* node) {
    auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const std::string path = sprite ? sprite->getTexturePath() : std::string();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace kxtest
