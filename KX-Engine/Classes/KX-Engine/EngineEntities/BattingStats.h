#pragma once
// One batsman's figures in a match.
#include <string>

#include "engine/DataTree.h"

enum BatsmanState {
    BATSMAN_STATE_OUT = 0,
    BATSMAN_STATE_YET_TO_BAT = 1,
    BATSMAN_STATE_ON_STRIKE = 2,
    BATSMAN_STATE_NOT_ON_STRIKE = 3,
};

class BattingStats : public eng::Ref {
public:
    static BattingStats* create();
    // A copy of all six fields; null without a source.
    static BattingStats* create(BattingStats* other);
    // From the batting entry of a partial innings; null when a count is missing.
    static BattingStats* create(eng::Dictionary* dictionary);

    ~BattingStats() override = default;

    virtual int getScore() const { return _score; }
    virtual int getFoursHit() const { return _foursHit; }
    virtual int getBallsFaced() const { return _ballsFaced; }
    virtual void setBallsFaced(int balls) { _ballsFaced = balls; }
    virtual int getSixesHit() const { return _sixesHit; }
    virtual std::string getStateString() const { return _stateString; }
    virtual void setStateString(const std::string& text) { _stateString = text; }
    virtual BatsmanState getBatsmanState() const { return _batsmanState; }
    virtual void setBatsmanState(BatsmanState state) { _batsmanState = state; }

    void incrementBallsFaced() { ++_ballsFaced; }
    void incrementScores(int runs) { _score += runs; }
    void incrementFoursHit() { ++_foursHit; }
    void incrementSixesHit() { ++_sixesHit; }
    // On strike <-> not on strike; any other state is left as it is.
    void switchStriker();
    void resetBattingStats();

    bool init() { return true; }
    bool initWithStats(BattingStats* other);
    bool initWithDictionary(eng::Dictionary* dictionary);

protected:
    friend struct eng::Construction;
    BattingStats() = default;

private:
    int _score = 0;
    int _foursHit = 0;
    int _ballsFaced = 0;
    int _sixesHit = 0;
    std::string _stateString;
    BatsmanState _batsmanState = BATSMAN_STATE_YET_TO_BAT;
};
