#pragma once
// The big banner that announces the result of a delivery or a match event.
// The banners are animations of one skeleton; their timeline events become
// four custom events, each carrying the address of the animator's current
// kind (an e_HUD_Spine_Animation):
//   "update_hud"    -> "HUDSpineAnimatorDispatchedUpdateHUDEvent"
//   "ani_completed" -> "HUDSPineAnimatorCompletedAnimationEvent"
//   "ani_mid"       -> "HUDSPineAnimatorMidAnimationEvent"
//   "out_event"     -> "HUDSPineAnimatorOutAnimationEvent"
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

class ScoreResultAnimator : public SkeletonCharacter {
public:
    // The skeleton files' name before ".json" and ".atlas".
    static constexpr const char* kSkeletonName = "shotScore_ani";
    static ScoreResultAnimator* create() { return eng::create<ScoreResultAnimator>(); }
    ~ScoreResultAnimator() override;

    bool init() override;
    // Drops the skeleton with every other child, then exits.
    void onExit() override;

    // Starts the banner of the kind, replacing any; HUD_None and kinds outside
    // the table show none.
    void playHUDScoreAnimation(e_HUD_Spine_Animation kind);
    // True from a banner's start until its entry leaves the track.
    bool isAnimationRunning() const { return _isAnimationRunning; }
    // Ends any banner: no tracks, setup pose, no actions.
    virtual void stop();
    // The stadium's cheer.
    void playCheerSound();

    e_HUD_Spine_Animation getCurrentAnimation() const { return _currentAnimation; }
    // The banner's animation name for a kind in a level type; empty for none.
    static std::string animationNameForKind(e_HUD_Spine_Animation kind, int levelType);

private:
    friend struct eng::Construction;
    ScoreResultAnimator() = default;

    void onSkeletonEvent(const std::string& eventName);

    e_HUD_Spine_Animation _currentAnimation = HUD_None;
    bool _isAnimationRunning = false;
};
