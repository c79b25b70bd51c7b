#pragma once
// One of the five fielders around the ground: idle in the bowling team's kit,
// crouching when the bowler's run-up says so, appealing after a wicket; any
// animation but "idle" hands back to the idle pose when it completes.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"

// Where a fielder stands; the scene's crouch handler finds a fielder by it.
enum FielderPosition {
    FIELDER_POSITION_COVER = 0,
    FIELDER_POSITION_LONG_ON = 1,
    FIELDER_POSITION_MID_OFF = 2,
    FIELDER_POSITION_MID_ON = 3,
    FIELDER_POSITION_MID_WICKET = 4,
};

class Fielder : public SkeletonCharacter {
public:
    // The skeleton files' name before ".json" and ".atlas".
    static constexpr const char* kSkeletonName = "fielder";
    static Fielder* create(float scale) {
        return eng::create<Fielder>([scale](Fielder* f) { return f->init(scale); });
    }
    ~Fielder() override;

    using eng::Layer::init;
    virtual bool init(float scale);

    // The bowling team's kit colours, skin and hair.
    void colorFielder();
    // Queued behind the animation playing, no loop, no delay.
    void playFielderAnimation(const std::string& animationName);
    // "Out_Appeal" once the delay in seconds has passed.
    void playAppealAnimation(float delay);
    void playScheduledAppealAnimation(float dt);
    // Resumed, no pending appeal, "idle" from its setup pose.
    void setToDefaultPose();

    // Written by the scene after creation.
    void setFielderPosition(int position) { _fielderPosition = position; }
    int getFielderPosition() const { return _fielderPosition; }

private:
    friend struct eng::Construction;
    Fielder() = default;

    int _fielderPosition = FIELDER_POSITION_COVER;
};
