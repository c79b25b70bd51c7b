#pragma once
// The four boards of the leaderboard screen, each replaced whole when data
// for it arrives.
#include "engine/Layer.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng

class KXLeaderboardPresentationModel : public eng::Layer {
public:
    static KXLeaderboardPresentationModel* create() { return eng::create<KXLeaderboardPresentationModel>(); }
    ~KXLeaderboardPresentationModel() override;
    bool init() override;

    // The model's own arrays of KXLeaderboardCellDataModel.
    eng::Array* getDailyLeaderBoardArray() const { return _daily; }
    eng::Array* getWeeklyLeaderBoardArray() const { return _weekly; }
    eng::Array* getAllTimeLeaderBoardArray() const { return _allTime; }
    eng::Array* getSocialLeaderBoardArray() const { return _social; }

    // Replaces the board named by "type" with the rows of "ranks"; true when
    // the data was good and the board holds at least one row.
    bool updatePresentationModel(eng::Dictionary* data);
    void clearLeaderboardsData();

private:
    friend struct eng::Construction;
    KXLeaderboardPresentationModel() = default;

    eng::Array* _daily = nullptr;
    eng::Array* _weekly = nullptr;
    eng::Array* _allTime = nullptr;
    eng::Array* _social = nullptr;
};
