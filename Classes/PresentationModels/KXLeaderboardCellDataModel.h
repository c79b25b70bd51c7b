#pragma once
// One row of a leaderboard, copied from the row object of the board data.
#include <string>

#include "engine/Layer.h"

namespace eng {
class Dictionary;
}

class KXLeaderboardCellDataModel : public eng::Layer {
public:
    // The most runs a row shows; a higher score shows as this.
    static constexpr unsigned long long kMostRunsShown = 999999999;

    // Null, with a log line, for a null row.
    static KXLeaderboardCellDataModel* create(eng::Dictionary* row);

    std::string getPlayerName() const { return _playerName; }
    // The row's score as the whole number it is ("35" for 35.0 or 35.7), held
    // to 0 .. kMostRunsShown; "" for a score that is no number.
    std::string getRunsScored() const { return _runsScored; }
    std::string getRank() const { return _rank; }
    bool getIsUser() const { return _isUser; }

private:
    friend struct eng::Construction;
    KXLeaderboardCellDataModel() = default;
    bool initWithData(eng::Dictionary* row);

    std::string _playerName;
    std::string _runsScored;
    std::string _rank;
    bool _isUser = false;
};
