/*
 * Maps a kit part to skeleton slots and paints them. The constructor loads one JSON tree with a
 * section for each character kind; partsOf picks the section, and tinting and lookups go through
 * it. The sections are borrowed from the retained root, so clear drops them together, and a
 * missing section disables only its own kind.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotColoring.h"

#include "KX-Engine/Classes/KX-Engine/EngineEntities/KitTableDocument.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

SpineSlotColoring::SpineSlotColoring() { parseSpineSlotColoringJSON(kFileName); }

SpineSlotColoring::~SpineSlotColoring() { clear(); }

void SpineSlotColoring::clear() {
    eng::safeRelease(_root);
    _batsman = _bowler = _fielder = nullptr;
}

bool SpineSlotColoring::parseSpineSlotColoringJSON(const std::string& fileName) {
    clear();
    eng::Dictionary* root = KitTableDocument::read(fileName);
    if (!root) return false;
    _root = root;
    _root->retain();
    _batsman = _root->get<eng::Dictionary>("batsman");
    _bowler = _root->get<eng::Dictionary>("bowler");
    _fielder = _root->get<eng::Dictionary>("fielder");
    return true;
}

eng::Dictionary* SpineSlotColoring::partsOf(e_SkeletonType type) const {
    switch (type) {
        case SKELETON_TYPE_BATSMAN:
            return _batsman;
        case SKELETON_TYPE_BOWLER:
            return _bowler;
        case SKELETON_TYPE_FIELDER:
            return _fielder;
    }
    // Reached by a value outside the enum, for instance one cast from an integer; callers treat
    // the null as a kind without parts.
    return nullptr;
}

void SpineSlotColoring::tintPartWithColor(eng::SkeletonAnimation* skeleton, e_SkeletonType type,
                                          const std::string& partName, const eng::Color3B& color) const {
    eng::Dictionary* parts = partsOf(type);
    eng::Array* slots = parts ? parts->get<eng::Array>(partName) : nullptr;
    if (!skeleton || !slots) return;
    for (eng::Ref* item : *slots) {
        auto* slotName = dynamic_cast<eng::String*>(item);
        eng::SkeletonSlotData* slot = slotName ? skeleton->findSlotData(slotName->getText()) : nullptr;
        // A slot named in the table but absent from this skeleton is logged and passed over, so
        // the part's remaining slots still get their colour.
        if (!slot) {
            eng::log("slot not found");
            continue;
        }
        // Byte channels are scaled to the range 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
        slot->setSetupColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
    }
}

eng::Array* SpineSlotColoring::getAllPartNames(e_SkeletonType type) const {
    eng::Dictionary* parts = partsOf(type);
    return parts ? parts->allKeys() : nullptr;
}

eng::Array* SpineSlotColoring::getSlotNamesForPart(const std::string& partName, e_SkeletonType type) const {
    eng::Dictionary* parts = partsOf(type);
    eng::Array* slots = parts ? parts->get<eng::Array>(partName) : nullptr;
    return slots ? slots->clone() : nullptr;
}
