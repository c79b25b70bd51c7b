#pragma once
// The animated bowler. His run-up drives the rhythm of a delivery: events in
// its timeline post "batsmanStanceEvent", "fielderCrouchEvent" (user data: the
// skeleton event's whole name as an eng::String, "react_crouch_<fielder>")
// and "bowlerThrownBall", at which the scene starts the ball flight. He waits
// in a pose of his bowling style, wears the bowling team's kit colours and
// the current bowler's skin and hair, shows a red ball in red-ball stadiums
// and appeals after a wicket.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"

class Bowler : public SkeletonCharacter {
public:
    // The skeleton files' name before ".json" and ".atlas".
    static constexpr const char* kSkeletonName = "bowler";
    static Bowler* create() { return eng::create<Bowler>(); }
    ~Bowler() override;

    bool init() override;

    // The bowling team's kit colours.
    void colorBowler();
    // The current bowler's skin and hair.
    void colorBowlerSkin();
    // The run-up of the style; a "red" ball colour tints the ball first. A
    // style outside the table is played as an animation of that name
    // ("Catch_legside_slog_out", "NetBowler_1" ...). False when the skeleton has no such animation.
    bool playBowlerAnimation(const std::string& bowlStyle, const std::string& ballColor);
    // "Out_Appeal" once the delay in seconds has passed.
    void playAppealAnimation(float delay);
    void playScheduledBowlerAppealAnimation(float dt);
    // Setup pose, no pending appeal, the current bowler's waiting animation.
    void resetBowlerAnimation();
    // true: the skeleton stands 293 left of the layer's middle; false: at the centre.
    void setBowlerPosition(bool shifted);

    static std::string waitingAnimationForStyle(const std::string& bowlStyle);
    static std::string runUpAnimationForStyle(const std::string& bowlStyle);

    static constexpr float kShiftedX = -293.0f;

private:
    friend struct eng::Construction;
    Bowler() = default;

    void onSkeletonEvent(const std::string& eventName);
    void startWaitingAnimation();
};
