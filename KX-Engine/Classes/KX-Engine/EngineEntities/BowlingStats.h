#pragma once
// One bowler's figures in a match.
#include "engine/DataTree.h"

class BowlingStats : public eng::Ref {
public:
    static BowlingStats* create();
    // A copy of the four counts; null without a source.
    static BowlingStats* create(BowlingStats* other);
    // From the bowling entry of a partial innings; null when a count is missing.
    static BowlingStats* create(eng::Dictionary* dictionary);

    ~BowlingStats() override = default;

    virtual int getBallsBowled() const { return _ballsBowled; }
    virtual int getWickets() const { return _wickets; }
    virtual int getDotBalls() const { return _dotBalls; }
    virtual int getRunsConceded() const { return _runsConceded; }

    void incrementBallsBowled() { ++_ballsBowled; }
    void incrementWickets() { ++_wickets; }
    void incrementDotBalls() { ++_dotBalls; }
    void incrementRunsConceded(int runs) { _runsConceded += runs; }
    void resetBowlingStats();
    // Undoes the wicket ball that a regained wicket cancels.
    void reverseStatsForRegain();

    bool init() { return true; }
    bool initWithStats(BowlingStats* other);
    bool initWithDictionary(eng::Dictionary* dictionary);

protected:
    friend struct eng::Construction;
    BowlingStats() = default;

private:
    int _ballsBowled = 0;
    int _wickets = 0;
    int _dotBalls = 0;
    int _runsConceded = 0;
};
