#pragma once
// One row of a leaderboard, copied from the row object of the board data.
#include <string>

#include "engine/Layer.h"

namespace eng {
class Dictionary;
}

class KXLeaderboardCellDataModel : public eng::Layer {
public:
    // Null, with a log line, for a null row.
    static KXLeaderboardCellDataModel* create(eng::Dictionary* row);

    std::string getPlayerName() const { return _playerName; }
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
