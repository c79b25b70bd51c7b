/*
 * Gives a layer one skeleton node and the helpers built around it: building, centring, freezing,
 * tinting and dropping it. addSkeleton sets _skeleton and hands the node to the layer as a child;
 * the pointer itself is not retained, so removeSkeleton clears it together with the children. The
 * methods that touch the skeleton later test the pointer first and do nothing without one.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/SkeletonAnimation.h"

namespace {
const std::string kSoundEventPrefix = "sfx_";
}

void SkeletonCharacter::pause() {
    if (_skeleton) _skeleton->setTimeScale(0.0f);
    eng::Layer::pause();
}

void SkeletonCharacter::resume() {
    // The scale goes back to exactly 1, so a different speed set before the pause is not restored.
    if (_skeleton) _skeleton->setTimeScale(1.0f);
    eng::Layer::resume();
}

bool SkeletonCharacter::playSoundForEvent(const std::string& eventName) {
    // A name must be longer than the four-character prefix: "sfx_bat" plays "bat", while "sfx_"
    // stops here.
    if (eventName.size() <= kSoundEventPrefix.size() ||
        eventName.compare(0, kSoundEventPrefix.size(), kSoundEventPrefix) != 0)
        return false;
    KXSoundManager::sharedManager()->playSoundEffect(eventName.substr(kSoundEventPrefix.size()));
    return true;
}

bool SkeletonCharacter::addSkeleton(const std::string& baseName, float scale) {
    _skeleton = eng::SkeletonAnimation::create(baseName + ".json", baseName + ".atlas", scale);
    if (!_skeleton) return false;
    _skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _skeleton->setIgnoreAnchorPointForPosition(false);
    // The position is computed once from the layer's present size; call centreSkeleton again if
    // that size changes.
    centreSkeleton();
    addChild(_skeleton, kSkeletonZOrder);
    return true;
}

void SkeletonCharacter::centreSkeleton(float shiftX) {
    if (!_skeleton) return;
    const eng::Size& size = getContentSize();
    _skeleton->setPosition(size.width / 2.0f + shiftX, size.height / 2.0f);
}

void SkeletonCharacter::removeSkeleton() {
    removeAllChildren();
    _skeleton = nullptr;
}

void SkeletonCharacter::postEvent(const std::string& name, void* userData) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

void SkeletonCharacter::tintPart(e_SkeletonType type, const std::string& partName, const std::string& hexColor) {
    SpineSlotColoring* coloring = Match::getInstance()->getSpineSlotColoring();
    // The tint is skipped silently when either the colouring table or the skeleton is missing.
    if (coloring && _skeleton) coloring->tintPartWithColor(_skeleton, type, partName, convertToColorFromHEX(hexColor));
}

void SkeletonCharacter::tintTeamKit(e_SkeletonType type, const CTeamData& team) {
    tintPart(type, "pants", team.getPants());
    tintPart(type, "torso", team.getTorso());
    tintPart(type, "sleeve", team.getSleeves());
    tintPart(type, "torso_top", team.getTorsoTop());
    tintPart(type, "torso_side", team.getTorsoSide());
    tintPart(type, "pants_side", team.getPantsSide());
}
