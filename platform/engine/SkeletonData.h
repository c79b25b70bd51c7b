#pragma once
// The parts of a skeleton JSON export that the game relies on, read once per
// file and scale (SkeletonDataCache) and shared by the nodes made from it,
// which only read it. Unknown members are ignored.
//   "bones":      [{name, parent}]                      only the names are kept
//   "slots":      [{name, bone, color, attachment}]     "color" is RRGGBBAA hex (setup colour,
//                                                        "FFFFFFFF" when absent); "attachment"
//                                                        is the setup attachment (none when absent)
//   "skins":      {skin: {slot: {attachment: {...}}}}   or [{"name", "attachments"}]
//   "events":     {name: {"int", "float", "string"}}    the values an event key starts from
//   "animations": {name: {"slots", "bones", "drawOrder", "events", and the
//                  other timelines an editor exports: "attachments" or
//                  "deform", "ik", "transform", "path", "physics"}}
// An animation's duration is the largest "time" of any key in any of its
// timelines, whatever the kind (a key without "time" sits at 0), 0 when it
// has none, so that an editor's export ends when its last key does. Its
// event keys, [{time, name, int, float, string}], must name a declared event.
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

struct SkeletonSlotData {
    std::string name;
    std::string bone;
    Color4F setupColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Empty when the slot shows nothing in the setup pose.
    std::string setupAttachment;

    // Red, green and blue in 0..1; alpha stays.
    void setSetupColor(float red, float green, float blue) {
        setupColor.r = red;
        setupColor.g = green;
        setupColor.b = blue;
    }
};

struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    // The key's place in its animation (0 for a declaration).
    float time = 0.0f;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    // In timeline order; keys of equal time keep their file order.
    std::vector<SkeletonEvent> events;
};

struct SkeletonSkinData {
    std::string name;
    // Slot name and the attachment names the skin holds for it.
    std::vector<std::pair<std::string, std::vector<std::string>>> slots;

    bool hasAttachment(const std::string& slot, const std::string& attachment) const;
};

class SkeletonData : public Ref {
public:
    // Reads the skeleton file through the search paths (or as an absolute
    // path) and checks that the atlas file exists. Null with a log line when
    // either file is missing or the skeleton is malformed.
    static SkeletonData* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // The same from skeleton text; no atlas is checked.
    static SkeletonData* createFromText(const std::string& skeletonFile, const std::string& text, float scale);
    // The same skeleton read at another scale, without reading it again.
    static SkeletonData* createScaled(const SkeletonData& read, float scale);
    // The full path of the skeleton file, when both it and the atlas file
    // are found; false with the log line of create otherwise.
    static bool findFiles(const std::string& skeletonFile, const std::string& atlasFile, std::string& fullPath);

    const std::string& getFileName() const { return _fileName; }
    float getScale() const { return _scale; }
    const std::vector<std::string>& getBoneNames() const { return _bones; }
    const std::vector<SkeletonSlotData>& getSlots() const { return _slots; }
    const std::vector<SkeletonSkinData>& getSkins() const { return _skins; }
    const std::vector<SkeletonEvent>& getEvents() const { return _events; }
    const std::vector<SkeletonAnimationData>& getAnimations() const { return _animations; }

    // Null when absent.
    const SkeletonAnimationData* findAnimation(const std::string& name) const;
    const SkeletonSkinData* findSkin(const std::string& name) const;
    const SkeletonEvent* findEvent(const std::string& name) const;

private:
    SkeletonData() = default;
    friend struct Construction;
    // Reads into a data object of its own off the main thread (preload).
    friend class SkeletonDataCache;
    bool parse(const std::string& text, std::string& error);
    // Fills the skeleton from a JSON value tree (the library's or a PlainJson);
    // throws what is malformed.
    template <typename Value>
    void readRoot(const Value& root);

    std::string _fileName;
    float _scale = 1.0f;
    std::vector<std::string> _bones;
    std::vector<SkeletonSlotData> _slots;
    std::vector<SkeletonSkinData> _skins;
    std::vector<SkeletonEvent> _events;
    std::vector<SkeletonAnimationData> _animations;
};

}  // namespace eng
