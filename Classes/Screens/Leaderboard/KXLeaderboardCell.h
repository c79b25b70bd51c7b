#pragma once
// One row of a leaderboard page: the player's name, rank and runs exactly as
// received, the player's own row in yellow.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Leaderboard/LeaderboardLayoutElements.h"

class KXLeaderboardCellDataModel;

class KXLeaderboardCell : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "leaderboard_cell_screen";
    static constexpr const char* kNameLabel = LayoutElements::leaderboard_cell_screen::player_name_label;
    static constexpr const char* kRankLabel = LayoutElements::leaderboard_cell_screen::player_rank_label;
    static constexpr const char* kRunsLabel = LayoutElements::leaderboard_cell_screen::player_runs_scored_label;
    static constexpr const char* kOwnRowColour = "fffe00";

    static KXLeaderboardCell* create(const eng::Size& rowSize, KXLeaderboardCellDataModel* model);
    void loadScreenAssets(KXLeaderboardCellDataModel* model);

protected:
    // Without the layer's offset, as large as its row.
    bool prepareScreen(const ScreenContext& context) override;
    void screenStarted() override { loadScreenAssets(model); }

private:
    friend struct eng::Construction;
    KXLeaderboardCell() = default;

    eng::Size rowSize;
    KXLeaderboardCellDataModel* model = nullptr;  // read while the cell is built only
};
