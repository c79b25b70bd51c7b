/*
 * Carries the results of one match as a set of separately stored values. The side that fills it
 * calls the setters and the reader uses the getters; no total is computed or checked in between.
 * Numbers are held by value, while the dictionary and the two arrays are shared with whoever
 * supplied them, so later changes to their contents show through the record.
 */
#pragma once
// The record a finished match hands back to the shell.
#include <cstdint>

#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/DataTree.h"

class MatchEndData : public eng::Ref {
public:
    static MatchEndData* create();
    // Has nothing to set up, since every field has its own initial value below. It exists because
    // the creation helper is given an initializer to call.
    bool initializeMatchEndData() { return true; }
    ~MatchEndData() override;

    // The accessors are virtual, so calls through a base pointer reach an override in a derived
    // class.
    virtual uint32_t getMatchScore() const { return _matchScore; }
    virtual void setMatchScore(uint32_t value) { _matchScore = value; }
    virtual uint32_t getWicketsFallen() const { return _wicketsFallen; }
    virtual void setWicketsFallen(uint32_t value) { _wicketsFallen = value; }
    virtual uint32_t getBallsPlayed() const { return _ballsPlayed; }
    virtual void setBallsPlayed(uint32_t value) { _ballsPlayed = value; }
    virtual uint32_t getSixesHit() const { return _sixesHit; }
    virtual void setSixesHit(uint32_t value) { _sixesHit = value; }
    virtual uint32_t getFoursHit() const { return _foursHit; }
    virtual void setFoursHit(uint32_t value) { _foursHit = value; }
    // Stored on its own, not summed from fours and sixes: after setFoursHit(2) and setSixesHit(1)
    // it is still 0 until its own setter is called.
    virtual uint32_t getBoundariesHit() const { return _boundariesHit; }
    virtual void setBoundariesHit(uint32_t value) { _boundariesHit = value; }
    virtual uint32_t getThreesTaken() const { return _threesTaken; }
    virtual void setThreesTaken(uint32_t value) { _threesTaken = value; }
    virtual uint32_t getDoublesTaken() const { return _doublesTaken; }
    virtual void setDoublesTaken(uint32_t value) { _doublesTaken = value; }
    virtual uint32_t getSinglesTaken() const { return _singlesTaken; }
    virtual void setSinglesTaken(uint32_t value) { _singlesTaken = value; }
    virtual uint32_t getDotBalls() const { return _dotBalls; }
    virtual void setDotBalls(uint32_t value) { _dotBalls = value; }
    virtual uint32_t getConsecutiveSixesHit() const { return _consecutiveSixesHit; }
    // Overwrites the earlier figure even when the new one is smaller; a caller that wants the
    // longest streak must compare before setting. The boundary streak below works the same way.
    virtual void setConsecutiveSixesHit(uint32_t value) { _consecutiveSixesHit = value; }
    virtual uint32_t getConsecutiveBoundariesHit() const { return _consecutiveBoundariesHit; }
    virtual void setConsecutiveBoundariesHit(uint32_t value) { _consecutiveBoundariesHit = value; }
    virtual uint32_t getPerfectOversCount() const { return _perfectOversCount; }
    virtual void setPerfectOversCount(uint32_t value) { _perfectOversCount = value; }
    virtual uint32_t getTimePlayedInSeconds() const { return _timePlayedInSeconds; }
    virtual void setTimePlayedInSeconds(uint32_t value) { _timePlayedInSeconds = value; }
    virtual level_type getLevelType() const { return _levelType; }
    virtual void setLevelType(level_type value) { _levelType = value; }
    virtual bool getIsNewHighScoreAchieved() const { return _isNewHighScoreAchieved; }
    virtual void setIsNewHighScoreAchieved(bool value) { _isNewHighScoreAchieved = value; }
    // The three objects are retained while the record lives; getters add no reference.
    virtual eng::Dictionary* getUnlockedShots() const { return _unlockedShots; }
    // Replacing the object releases the old one, so a pointer taken earlier from the getter may no
    // longer be valid unless the caller retained it.
    virtual void setUnlockedShots(eng::Dictionary* shots);
    virtual eng::Array* getBallByBallSlogData() const { return _ballByBallSlogData; }
    virtual void setBallByBallSlogData(eng::Array* data);
    // The match engine's Player objects of the batting side.
    virtual eng::Array* getBatsmenList() const { return _batsmenList; }
    virtual void setBatsmenList(eng::Array* batsmen);
    // Kept apart from the dollars count below; neither setter changes the other or the wickets
    // fallen.
    virtual uint32_t getRegainWicketAdCount() const { return _regainWicketAdCount; }
    virtual void setRegainWicketAdCount(uint32_t value) { _regainWicketAdCount = value; }
    virtual uint32_t getRegainWicketDollarsCount() const { return _regainWicketDollarsCount; }
    virtual void setRegainWicketDollarsCount(uint32_t value) { _regainWicketDollarsCount = value; }

private:
    // Lets the engine's creation helper reach the private constructor, which keeps other code on
    // the path through create.
    friend struct eng::Construction;
    MatchEndData() = default;

    uint32_t _matchScore = 0;
    uint32_t _wicketsFallen = 0;
    uint32_t _ballsPlayed = 0;
    uint32_t _sixesHit = 0;
    uint32_t _foursHit = 0;
    uint32_t _boundariesHit = 0;
    uint32_t _threesTaken = 0;
    uint32_t _doublesTaken = 0;
    uint32_t _singlesTaken = 0;
    uint32_t _dotBalls = 0;
    uint32_t _consecutiveSixesHit = 0;
    uint32_t _consecutiveBoundariesHit = 0;
    uint32_t _perfectOversCount = 0;
    uint32_t _timePlayedInSeconds = 0;
    // A record whose level type was never set reads as a tutorial, so the default cannot be told
    // from a real tutorial match.
    level_type _levelType = LEVEL_TYPE_TUTORIAL;
    bool _isNewHighScoreAchieved = false;
    // These three stay null until set, so a reader must be ready for a null from their getters.
    eng::Dictionary* _unlockedShots = nullptr;
    eng::Array* _ballByBallSlogData = nullptr;
    eng::Array* _batsmenList = nullptr;
    uint32_t _regainWicketAdCount = 0;
    uint32_t _regainWicketDollarsCount = 0;
};
