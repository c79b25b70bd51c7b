#pragma once
// The colourable parts of each character kind: a part name ("torso", "skin",
// "ball" ...) maps to the slots of that kind's skeleton that wear its colour.
// Read once from "spineSlotColoring.json"; an unreadable document leaves the
// table empty, so every tint is a no-op and every lookup answers null.
#include <string>

#include "engine/DataTree.h"
#include "engine/Types.h"

namespace eng {
class SkeletonAnimation;
}

// Whose part list is meant; any other value selects none.
enum e_SkeletonType {
    SKELETON_TYPE_BATSMAN = 0,
    SKELETON_TYPE_BOWLER = 1,
    SKELETON_TYPE_FIELDER = 2,
};

class SpineSlotColoring {
public:
    static constexpr const char* kFileName = "spineSlotColoring.json";

    SpineSlotColoring();
    ~SpineSlotColoring();
    SpineSlotColoring(const SpineSlotColoring&) = delete;
    SpineSlotColoring& operator=(const SpineSlotColoring&) = delete;

    // Replaces the table with the packaged document's; false (and an empty
    // table) when it cannot be read, parsed or is not an object.
    bool parseSpineSlotColoringJSON(const std::string& fileName);

    // Sets the setup colour of every slot of the part; the colour shows once
    // the skeleton returns to its setup pose.
    void tintPartWithColor(eng::SkeletonAnimation* skeleton, e_SkeletonType type, const std::string& partName,
                           const eng::Color3B& color) const;

    // New autoreleased arrays, or null when the kind or part is absent.
    eng::Array* getAllPartNames(e_SkeletonType type) const;
    eng::Array* getSlotNamesForPart(const std::string& partName, e_SkeletonType type) const;

private:
    eng::Dictionary* partsOf(e_SkeletonType type) const;
    void clear();

    eng::Dictionary* _root = nullptr;  // retained
    eng::Dictionary* _batsman = nullptr;
    eng::Dictionary* _bowler = nullptr;
    eng::Dictionary* _fielder = nullptr;
};
