#pragma once
// The animated cricketer at the crease. The striker figure takes guard,
// chooses a stance while the bowler runs in, plays the shot the delivery
// picked, gets out and walks off, and celebrates a fifty or a hundred; it
// posts "batsmanCompletedShotEvent", "batsmanCompletedAnimationEvent" and
// "batsmanCompletedWalkOffAnimation" without user data. The non-striker is a
// small figure that only loops "Idle". Each shows the featured batsman now at
// its end by a skin.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallEnums.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SkeletonCharacter.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
class SkeletonTrackEntry;
}  // namespace eng

enum e_BatsmanType {
    BATSMAN_TYPE_NON_STRIKER = 0,
    BATSMAN_TYPE_STRIKER = 1,
};

class Batsman : public SkeletonCharacter {
public:
    // The skeleton files' names before ".json" and ".atlas": the striker's and the non-striker's.
    static constexpr const char* kStrikerSkeletonName = "batsman";
    static constexpr const char* kNonStrikerSkeletonName = "menuBatsman";
    static Batsman* create(e_BatsmanType type) {
        return eng::create<Batsman>([type](Batsman* b) { return b->init(type); });
    }
    // The same figure with the given skin and no milestone listeners.
    static Batsman* create(e_BatsmanType type, const std::string& skinName) {
        return eng::create<Batsman>([&](Batsman* b) { return b->init(type, skinName); });
    }
    ~Batsman() override;

    using eng::Layer::init;
    virtual bool init(e_BatsmanType type);
    virtual bool init(e_BatsmanType type, const std::string& skinName);

    // ---- One delivery ----
    // The bowler starts his run-up: "stance", then "stance_idle", once per delivery.
    void playStanceSequence();
    // The bowler's "batsmanStance": brace, or with flair a step to either side.
    void playStanceAnimation(bool flair);
    // Queues a new stance sequence unless this delivery's already began.
    void addStanceSequence();
    // The shot of a timed tap: result is the delivery result code (-1 wicket, 0 to 4, 6).
    void playShotAnimation(const std::string& animationName, int result, bool early);
    void playShotAnimation(const std::string& animationName, bool loop);
    // "out_walk_off", "walk_on", "stance_taking_guard" after the delay in seconds.
    void playGotOutAnimation(float delay);
    void playWalkOffAnimation(float delay);

    // ---- Skin ----
    // Both re-select the skin of whoever is now at this end; true when it changed.
    bool updateBatsmanColorAndItems();
    bool setBatsmanSkin();
    std::string createBatsmanSkinName() const;
    // A differing skin is set and the skeleton returns to its setup pose.
    bool updateBatsmanSkin(const std::string& skinName);
    bool updateBatsmanSkin();
    const std::string& getSkinName() const { return _skinName; }

    // ---- Poses ----
    void resetBatsmanAnimation();
    void setBatsmanToDefaultPose();
    bool getIsAnimationRunning() const { return _isAnimationRunning; }
    e_BatsmanStepped getBatsmanStepping() const { return _stepping; }
    e_BatsmanType getBatsmanType() const { return _type; }

    // ---- Milestones ----
    void batsmanScoredCentury(eng::EventCustom* event);
    void batsmanScoredFifty(eng::EventCustom* event);
    void batsmanScored63NotOutEvent(eng::EventCustom* event);
    void playCenturyAnimation();
    void playFiftyAnimation();
    void play63NotOutAnimation();

    // Seconds per frame of the shot timing shift.
    static constexpr float kShotFrameSeconds = 0.0333f;
    // Where the skeleton stands after a step to the left or right.
    static constexpr float kSteppedLeftShift = -78.0f;
    static constexpr float kSteppedRightShift = 179.0f;

private:
    friend struct eng::Construction;
    Batsman() = default;

    bool build(e_BatsmanType type, const std::string& skinName, bool withMilestones);
    void onAnimationCompleted();
    void onSkeletonEvent(const std::string& eventName);
    void playCelebration(const std::string& animationName);
    // Cancels pending steps, stands the skeleton by its stepping and starts the animation.
    eng::SkeletonTrackEntry* startShot(const std::string& animationName, bool loop);
    void startOutSequence(bool walkOffOnly);

    bool _isAnimationRunning = false;
    bool _isStanceStarted = false;
    e_BatsmanStepped _stepping = BATSMAN_STEPPED_BRACED;
    e_BatsmanType _type = BATSMAN_TYPE_STRIKER;
    std::string _skinName;
    // Retained registrations of the striker's milestone events.
    eng::EventListenerCustom* _centuryListener = nullptr;
    eng::EventListenerCustom* _notOut63Listener = nullptr;
    eng::EventListenerCustom* _fiftyListener = nullptr;
};
