// A leaderboard page: its rows, the separator of a 21-row board, the
// player's own row and the hidden Facebook button.
#include <gtest/gtest.h>

#include <string>

#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardCell.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardPage.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

namespace {

// A daily board of `rows` players ranked 1.., the player's own row at `own` (none when -1).
std::string board(int rows, int own) {
    // Builds the JSON by hand, with each value as a text. Row 0 is "P0" with 100 runs and rank 1,
    // row 20 is "P20" with 80 runs and rank 21, so name, runs and rank can all be worked out from
    // the index.
    std::string ranks;
    for (int i = 0; i < rows; ++i) {
        if (i > 0) ranks += ",";
        ranks += "{\"name\":\"P" + std::to_string(i) + "\",\"runs_scored\":\"" + std::to_string(100 - i) +
                 "\",\"rank\":\"" + std::to_string(i + 1) + "\",\"is_user\":\"" + (i == own ? "true" : "false") + "\"}";
    }
    return "{\"type\":\"daily\",\"ranks\":[" + ranks + "]}";
}

class LeaderboardPageTest : public kxtest::ScreenFixture {
protected:
    KXLeaderboardPage* open(int rows, int own, const char* title = "DAILY LEADERBOARD") {
        KXLeaderboardPresentationModel* model = KXLeaderboardPresentationModel::create();
        // With no rows the model is left as created, which gives the page an empty board.
        if (rows > 0) model->updatePresentationModel(convertJsonStringToDictionary(board(rows, own)));
        KXLeaderboardPage* page =
            KXLeaderboardPage::create(context().navigation, model->getDailyLeaderBoardArray(), title);
        // A page that could not be created is returned as null for the caller to assert.
        if (page) scene()->addChild(page, 1);
        return page;
    }
    // The row shown in a table row, or null for a blank row.
    static KXLeaderboardCell* rowIn(eng::TableViewCell* cell) {
        // Finds the row by its class, not its place among the children, so a blank row is one with
        // no KXLeaderboardCell in it.
        for (eng::Node* child : cell->getChildren())
            if (auto* row = dynamic_cast<KXLeaderboardCell*>(child)) return row;
        return nullptr;
    }
    static eng::Label* label(KXLeaderboardCell* row, const char* name) {
        return dynamic_cast<eng::Label*>(row->getElement(name));
    }
};

TEST_F(LeaderboardPageTest, OneRowPerEntryAndABlankRowBeforeTheLastOfTwentyOne) {
    struct Case {
        int entries;
        ssize_t rows;
    } cases[] = {{0, 0}, {3, 3}, {20, 20}, {21, 22}, {25, 25}};
    // The boards of 20 and 25 show that the extra row belongs to 21 entries alone, and is not
    // added from some size upwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        KXLeaderboardPage* page = open(c.entries, -1);
        ASSERT_NE(page, nullptr);
        eng::TableView* table = page->getTableView();
        ASSERT_EQ(page->numberOfCellsInTableView(table), c.rows);
        for (ssize_t r = 0; r < c.rows; ++r) {
            // Asks the page for each row directly, so rows the table has not loaded are checked
            // too.
            KXLeaderboardCell* row = rowIn(page->tableCellAtIndex(table, r));
            // On the board of 21, rows 0 to 19 show their own entry, row 20 is blank and row 21
            // shows entry 20, which is "P20" with rank 21. On the other boards row and entry are
            // the same.
            const int entry = c.entries == 21 && r == 21 ? 20 : static_cast<int>(r);
            if (c.entries == 21 && r == 20) {
                EXPECT_EQ(row, nullptr) << "the separator";
                continue;
            }
            ASSERT_NE(row, nullptr) << r;
            EXPECT_EQ(label(row, KXLeaderboardCell::kNameLabel)->getString(), "P" + std::to_string(entry));
            EXPECT_EQ(label(row, KXLeaderboardCell::kRankLabel)->getString(), std::to_string(entry + 1));
        }
        // Takes the page out of the scene so that the cases do not pile up in it.
        page->removeFromParent();
    }
}

TEST_F(LeaderboardPageTest, ThePlayersOwnRowIsYellowAndTheOthersKeepTheirColour) {
    KXLeaderboardPage* page = open(3, 1);
    ASSERT_NE(page, nullptr);
    eng::TableView* table = page->getTableView();
    // Here the cells come from the table itself, so all three must be loaded before cellAtIndex
    // can be relied on.
    ASSERT_EQ(table->getLoadedCells().size(), 3u);
    for (ssize_t r = 0; r < 3; ++r) {
        KXLeaderboardCell* row = rowIn(table->cellAtIndex(r));
        ASSERT_NE(row, nullptr);
        for (const char* name :
             {KXLeaderboardCell::kNameLabel, KXLeaderboardCell::kRankLabel, KXLeaderboardCell::kRunsLabel}) {
            eng::Label* shown = label(row, name);
            // The colour of the row's layout entry, or the player's own yellow.
            auto* layout = dynamic_cast<eng::Dictionary*>(shown->getUserObject());
            ASSERT_NE(layout, nullptr);
            // Row 1 is the player's own, as passed to open(). The other rows are compared with the
            // colour in their own layout entry, so a change of colour in the layout does not break
            // the test.
            const eng::Color3B expected =
                r == 1 ? eng::Color3B(0xff, 0xfe, 0x00) : convertToColorFromHEX(layout->textForKey("font_color"));
            EXPECT_EQ(shown->getColor(), expected) << r << " " << name;
        }
        EXPECT_EQ(label(row, KXLeaderboardCell::kRunsLabel)->getString(), std::to_string(100 - r));
    }
}

TEST_F(LeaderboardPageTest, OnlyAFacebookBoardWouldShowTheFacebookButton) {
    // Goes through the titles the leaderboard screen really uses. The boards are empty, as the
    // button depends on the title and not on the rows.
    for (const auto& info : KXLeaderboardScreen::kPages) {
        KXLeaderboardPage* page = open(0, -1, info.title);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->getElement(KXLeaderboardPage::kFacebookName)->isVisible()) << info.title;
        auto* title = dynamic_cast<eng::Label*>(page->getElement(KXLeaderboardPage::kTitleLabel));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), info.title);
        page->removeFromParent();
    }
    // The opposite case: without it, a button that was hidden for every title would pass.
    KXLeaderboardPage* facebook = open(0, -1, KXLeaderboardPage::kFacebookTitle);
    ASSERT_NE(facebook, nullptr);
    EXPECT_TRUE(facebook->getElement(KXLeaderboardPage::kFacebookName)->isVisible());
}

}  // namespace
