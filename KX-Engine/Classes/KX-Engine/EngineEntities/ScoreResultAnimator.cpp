/*
 * Plays result banners as animations on one skeleton and passes their timeline events on as custom
 * events. init must succeed before a banner can show, since it creates the skeleton and attaches
 * the listeners. playHUDScoreAnimation records the kind and starts the animation; onSkeletonEvent
 * later posts the address of that recorded kind. A listener therefore reads the kind current when
 * it looks, and must not keep the pointer beyond the animator's life.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace {

// Pairs an event name authored in the skeleton with the custom event posted for it. The spellings,
// including the mixed "Spine" and "SPine", are what listeners match on.
struct BannerEvent {
    const char* skeletonEvent;
    const char* customEvent;
};

const BannerEvent kBannerEvents[] = {
    {"update_hud", "HUDSpineAnimatorDispatchedUpdateHUDEvent"},
    {"ani_completed", "HUDSPineAnimatorCompletedAnimationEvent"},
    {"ani_mid", "HUDSPineAnimatorMidAnimationEvent"},
    {"out_event", "HUDSPineAnimatorOutAnimationEvent"},
};

// Banner animation by kind; kind HUD_None (15) has none.
const char* const kBannerAnimations[] = {
    "HUD_score_1",         "HUD_score_2",        "HUD_score_3",     "HUD_score_4",
    "HUD_score_6",         "HUD_Perfect_Over",   "HUD_Hit",         "HUD_Miss",
    "HUD_Hat_Trick",       "HUD_Game_Over",      "HUD_Out_Bowled",  "HUD_Out_LBW",
    "HUD_Out_Caught",      "HUD_Out_Hit_Wicket", "HUD_Out_minus_5", "",
    "HUD_Wicket_Regained",
};

// Gives -1 when there is no match start data, which selects the ordinary banner for a six.
int currentLevelType() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    return start ? static_cast<int>(start->getLevelType()) : -1;
}

}  // namespace

ScoreResultAnimator::~ScoreResultAnimator() {
    eng::log("ScoreResultAnimator destructor called");
    eng::log("DESTRUCTOR FINISH: ScoreResultAnimator");
}

bool ScoreResultAnimator::init() {
    if (!eng::Layer::init()) return false;
    if (!addSkeleton(kSkeletonName, 1.0f)) return false;
    const eng::Size& size = getContentSize();
    // Centred across and slightly above the middle: a layer of 800 by 400 puts the skeleton at
    // (400, 215).
    _skeleton->setPosition(size.width / 2.0f, size.height * 0.5375f);
    _skeleton->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    _skeleton->setEventListener([this](int, const eng::SkeletonEvent& event) { onSkeletonEvent(event.name); });
    // Fires for whichever entry ends, including one replaced by a new banner, which is why the
    // flag is set after the start in playHUDScoreAnimation.
    _skeleton->setEndListener([this](int, eng::SkeletonTrackEntry*) { _isAnimationRunning = false; });
    return true;
}

void ScoreResultAnimator::onExit() {
    removeSkeleton();
    eng::Layer::onExit();
}

std::string ScoreResultAnimator::animationNameForKind(e_HUD_Spine_Animation kind, int levelType) {
    const int index = static_cast<int>(kind);
    // The kind is used as an array index, so both ends are checked first. The table has 17
    // entries, indices 0 to 16; new kinds must be added in enum order.
    if (index < 0 || index >= static_cast<int>(sizeof(kBannerAnimations) / sizeof(kBannerAnimations[0]))) return "";
    if (kind == HUD_score_6 && levelType == LEVEL_TYPE_TIME_ATTACK) return "HUD_score_6_time_attack";
    return kBannerAnimations[index];
}

void ScoreResultAnimator::playHUDScoreAnimation(e_HUD_Spine_Animation kind) {
    _currentAnimation = kind;
    // Only a six has a variant by level type, so the match is not consulted for other kinds.
    const std::string name = animationNameForKind(kind, kind == HUD_score_6 ? currentLevelType() : -1);
    if (name.empty() || !_skeleton) {
        // The kind has already been recorded, but nothing starts; a banner still on the track is
        // left to finish.
        _isAnimationRunning = false;
        return;
    }
    if (kind == HUD_Out_Caught) playCheerSound();
    // Flagged after the start: the end notice of a banner it replaces must not clear it.
    _isAnimationRunning = _skeleton->setAnimation(0, name, false) != nullptr;
}

// Clears the tracks before the pose, so no animation remains to move the skeleton away from its
// setup pose.
void ScoreResultAnimator::stop() {
    if (_skeleton) {
        _skeleton->clearTracks();
        _skeleton->setToSetupPose();
    }
    _isAnimationRunning = false;
    stopAllActions();
}

void ScoreResultAnimator::playCheerSound() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    if (start) KXSoundManager::sharedManager()->playSoundEffect(start->getStadiumVisualDetails().getCheerSoundName());
}

// Event names not in the table are ignored, so the skeleton may carry further events.
void ScoreResultAnimator::onSkeletonEvent(const std::string& eventName) {
    for (const BannerEvent& event : kBannerEvents) {
        if (eventName == event.skeletonEvent) {
            postEvent(event.customEvent, &_currentAnimation);
            return;
        }
    }
}
