#pragma once
// One page of the leaderboard screen: its title and a scrolling table of the
// rows of one board. A board of exactly 21 rows gets a blank row before its
// last one, setting the player's own place apart from the top twenty.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Leaderboard/LeaderboardLayoutElements.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Array;
class TableView;
class TableViewCell;
}  // namespace eng

class KXLeaderboardPage : public KXBaseLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static constexpr const char* kTitleLabel = LayoutElements::leaderboard_page_screen::page_title;
    static constexpr const char* kFacebookName = LayoutElements::leaderboard_page_screen::Facebook_Button;
    static constexpr const char* kPanelName = LayoutElements::leaderboard_page_screen::PANEL_PopUp_Leaderboard;
    static constexpr const char* kSizePicture = "PANEL_PopUp_Large.png";
    static constexpr const char* kFacebookTitle = "FACEBOOK LEADERBOARD";
    // A board of this many rows shows a blank separator before its last row.
    static constexpr size_t kSeparatedBoardSize = 21;

    // Null, with "FATAL ERROR: ptrLeaderboardPageObject::init failed !", when it fails.
    static KXLeaderboardPage* create(const NavigationCallback& navigation, eng::Array* entries,
                                     const std::string& title);
    // The table's factory: the board of LeaderboardArguments' page (1 daily .. 4 social) with its title.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXLeaderboardPage() override;

    void loadScreenAssets();
    void updateView();
    void facebookButtonPressCallback(eng::Ref*) {}

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

    eng::TableView* getTableView() const { return tableView; }
    const std::string& getTitle() const { return title; }

protected:
    ScreenButtons screenButtons() override {
        return {{kFacebookName, handler(&KXLeaderboardPage::facebookButtonPressCallback)}};
    }
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXLeaderboardPage() = default;
    void addTableView();

    eng::Array* entries = nullptr;  // retained; the presentation model's board
    eng::TableView* tableView = nullptr;
    std::string title;
    eng::Size rowSize;
};
