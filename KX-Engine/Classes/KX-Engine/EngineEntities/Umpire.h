#pragma once
// The umpire, in a red or white uniform matching the ball: he signals fours,
// sixes and dismissals and drops back to his resting pose one second after
// each signal completes.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"

class Umpire : public SkeletonCharacter {
public:
    // The skeleton files' name before ".json" and ".atlas".
    static constexpr const char* kSkeletonName = "umpire";
    static Umpire* create(const std::string& ballColor) {
        return eng::create<Umpire>([&ballColor](Umpire* u) { return u->init(ballColor); });
    }
    ~Umpire() override;

    using eng::Layer::init;
    // "Umpire_red" for the ball colour "red", else "Umpire_white".
    virtual bool init(const std::string& ballColor);
    // Drops the skeleton with every other child, then exits.
    void onExit() override;

    // "four", "six" or "out": replaces what plays, no loop.
    void playUmpireAnimation(const std::string& animationName);
    void setUmpireToSetupPose(float dt);
    void resetUmpireAnimation();

    // Seconds between the end of a signal and the resting pose.
    static constexpr float kRestDelay = 1.0f;

private:
    friend struct eng::Construction;
    Umpire() = default;
};
