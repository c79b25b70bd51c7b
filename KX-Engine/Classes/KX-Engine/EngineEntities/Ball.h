#pragma once
// The delivery node: plays each ball as a pre-rendered flight from a timeline
// animation, follows it frame by frame, resolves the player's tap, replaces
// the flight with a shot-result animation when the ball is hit, and tells
// the match what the ball does through custom events carrying its BallOutput.
#include <cstdint>
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallEnums.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ShotResolution.h"
#include "engine/Layer.h"

namespace eng {
class Dictionary;
class TimelineAnimation;
}  // namespace eng
class BallData;

class Ball : public eng::Layer {
public:
    // ballColor: the stadium's "red" or "white".
    static Ball* create(const std::string& ballColor);
    ~Ball() override;

    // The row of the next delivery (not owned) and the tutorial's forced result.
    void setBallData(BallData* row, int32_t forcedResult);
    BallData* getBallData() const { return _ballData; }
    void startBallAnimation();
    void userTappedOnButton(BallInput input);

    void stopAllAnimations();
    void pauseAllAnimations();
    void resumeAllAnimations();
    // Run by the scene in this order before every run-up.
    void destroyCurrentShotObject();
    void recreateDestroyedShotObject();
    void recreateDestroyedDeliveryObject();
    void destroyCurrentDeliveryObject();

    void playShotAnimation(bool isBodyHit);
    void playFastBallAnimation(const std::string& sequence);
    void playMediumBallAnimation(const std::string& sequence);
    void playSlowBallAnimation(const std::string& sequence);
    void playOnesAnimation(const std::string& sequence);
    void playTwosAnimation(const std::string& sequence);
    void playThreesAnimation(const std::string& sequence);
    void playFoursAnimation(const std::string& sequence);
    void playSixesAnimation(const std::string& sequence);
    void playOutsAnimation(const std::string& sequence);
    void playBlowAnimation(const std::string& sequence);
    void playNetsAnimation(const std::string& sequence);
    void playDefenseAnimation(const std::string& sequence);
    void playBowlAnimationOnObject(eng::TimelineAnimation* object, const std::string& sequence);
    void playShotAnimationOnObject(eng::TimelineAnimation* object, const std::string& sequence);

    void fireBallOutputEvent(const std::string& eventName);
    void fireBallReachedBatEvent(float secondsBeforeBooking);

    // The debug overlay is never built: these do nothing.
    void debugBallCode() {}
    void clearDebugLabels() {}
    void flipDebugLayer(float) {}
    std::string getConstCharForInt(const std::string& label, int value) const;

    // Timeline callbacks.
    virtual void onFramePlayed(eng::TimelineAnimation* object, int frame);
    virtual void onFrameDisplayed(eng::TimelineAnimation*, eng::Node*) {}
    virtual void onFinishSequence(eng::TimelineAnimation* object, const std::string& sequence);

    void pause() override;
    void resume() override;
    void onExit() override;

    const BallOutput& getBallOutput() const { return _ballOutput; }
    e_BallColor getBallColor() const { return _ballColor; }
    int32_t getDeliveryFrame() const { return _deliveryFrame; }
    int32_t getForcedResult() const { return _forcedResult; }
    int32_t getTutorialPauseFrame() const { return _tutorialPauseFrame; }
    eng::TimelineAnimation* getCurrentAnimationObject() const { return _currentAnimationObject; }
    int getSequenceStartFrame() const { return _sequenceStartFrame; }
    int getSequenceEndFrame() const { return _sequenceEndFrame; }

    // The twelve objects; null while unloaded.
    eng::TimelineAnimation* getFastDeliveryObject() const { return _fastDeliveryObject; }
    eng::TimelineAnimation* getMediumDeliveryObject() const { return _mediumDeliveryObject; }
    eng::TimelineAnimation* getSlowDeliveryObject() const { return _slowDeliveryObject; }
    eng::TimelineAnimation* getDefenceShotObject() const { return _defenceShotObject; }
    eng::TimelineAnimation* getFoursShotObject() const { return _foursShotObject; }
    eng::TimelineAnimation* getOnesShotObject() const { return _onesShotObject; }
    eng::TimelineAnimation* getOutsShotObject() const { return _outsShotObject; }
    eng::TimelineAnimation* getSixesShotObject() const { return _sixesShotObject; }
    eng::TimelineAnimation* getThreesShotObject() const { return _threesShotObject; }
    eng::TimelineAnimation* getTwosShotObject() const { return _twosShotObject; }
    eng::TimelineAnimation* getBlowsShotObject() const { return _blowsShotObject; }
    eng::TimelineAnimation* getNetsShotObject() const { return _netsShotObject; }

    // The animation file of an object kind in a colour, such as
    // "engine_ball_flights_BOWLING_fast_white.gaf".
    enum ObjectKind {
        OBJECT_FAST,
        OBJECT_MEDIUM,
        OBJECT_SLOW,
        OBJECT_DEFENCE,
        OBJECT_FOURS,
        OBJECT_ONES,
        OBJECT_OUTS,
        OBJECT_SIXES,
        OBJECT_THREES,
        OBJECT_TWOS,
        OBJECT_BLOWS,
        OBJECT_NETS,
        OBJECT_KIND_COUNT
    };
    static std::string animationFileFor(ObjectKind kind, e_BallColor color);
    // The colour of the stadium's ball colour name: red for "red", white otherwise.
    static e_BallColor ballColorNamed(const std::string& ballColor) {
        return ballColor == "red" ? BALL_COLOR_RED : BALL_COLOR_WHITE;
    }

protected:
    friend struct eng::Construction;
    Ball() = default;
    bool initWithColor(const std::string& ballColor);

    // What the rules read of the match: the level, the tutorial mode, the
    // striker's attributes and stylish shots. From Match and TManager.
    virtual ShotContext gatherShotContext() const;
    // Changes the striker's confidence through TManager.
    virtual void changeStrikerConfidence(int32_t amount);
    // The shot-sound table that Match built.
    virtual eng::Dictionary* getShotSoundsTable() const;
    virtual void playShotSound(const std::string& soundName);

    void calculateRunsAndShotsBasedOnTiming();
    void defensiveRunsAndShotsBasedOnTiming();
    void updateConfidence();
    void resetBallOutputStruct();
    void playShotSoundOnFrame(int frame);

private:
    eng::TimelineAnimation*& memberFor(ObjectKind kind);
    bool isDeliveryObject(const eng::TimelineAnimation* object) const;
    bool isShotObject(const eng::TimelineAnimation* object) const;
    eng::TimelineAnimation* loadObject(ObjectKind kind);
    void installCallbacks(eng::TimelineAnimation* object);
    // Stops the current object and drops its callbacks; removes it when accepted.
    void unloadCurrentObject(bool (Ball::*accepts)(const eng::TimelineAnimation*) const, const char* refusal);
    void ballReachedBat();
    void ballReachedStumps();
    void forgetObjects();

    BallData* _ballData = nullptr;
    BallOutput _ballOutput;
    int32_t _forcedResult = 0;
    int32_t _tutorialPauseFrame = 0;
    int32_t _deliveryFrame = 0;
    e_BallColor _ballColor = BALL_COLOR_WHITE;
    eng::TimelineAnimation* _fastDeliveryObject = nullptr;
    eng::TimelineAnimation* _mediumDeliveryObject = nullptr;
    eng::TimelineAnimation* _slowDeliveryObject = nullptr;
    eng::TimelineAnimation* _defenceShotObject = nullptr;
    eng::TimelineAnimation* _foursShotObject = nullptr;
    eng::TimelineAnimation* _onesShotObject = nullptr;
    eng::TimelineAnimation* _outsShotObject = nullptr;
    eng::TimelineAnimation* _sixesShotObject = nullptr;
    eng::TimelineAnimation* _threesShotObject = nullptr;
    eng::TimelineAnimation* _twosShotObject = nullptr;
    eng::TimelineAnimation* _blowsShotObject = nullptr;
    eng::TimelineAnimation* _netsShotObject = nullptr;
    eng::TimelineAnimation* _currentAnimationObject = nullptr;
    int _sequenceStartFrame = 0;
    int _sequenceEndFrame = 0;
};
