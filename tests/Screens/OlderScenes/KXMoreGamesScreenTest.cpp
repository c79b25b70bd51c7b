// The more-games scene: one row per game of the manager, each showing what
// its game calls for, and the way back to the corporate scene.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/OlderScenes/KXCorporateScreen.h"
#include "Classes/Screens/OlderScenes/KXMoreGamesCell.h"
#include "Classes/Screens/OlderScenes/KXMoreGamesScreen.h"
#include "Screens/OlderScenes/OlderSceneTest.h"
#include "engine/HttpClient.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "support/InputHelpers.h"

namespace {

// Three games: an installed one, a free one and a paid one; their icons
// come from an address that answers nothing.
const char* const kGames = R"([
  {"paid": "0", "name": "Installed", "whatsNew": "New balls", "customURL": "c", "imageURL": "http://127.0.0.1:9/a.png",
   "downloadURL": "store/a", "videoURL": "video/a", "description": "About A", "packageName": "com.installed"},
  {"paid": "0", "name": "Free", "whatsNew": "w", "customURL": "c", "imageURL": "http://127.0.0.1:9/b.png",
   "downloadURL": "store/b", "videoURL": "video/b", "description": "About B", "packageName": "com.free"},
  {"paid": "1", "name": "Paid", "whatsNew": "w", "customURL": "c", "imageURL": "http://127.0.0.1:9/c.png",
   "downloadURL": "store/c", "videoURL": "video/c", "description": "About C", "packageName": "com.paid"}])";

// Fills the shell's games manager from a written list of three games, opens the scene and inspects
// the panel of each table row. The Java side's answer to canOpenUrl decides which game counts as
// installed, so the handler is in place before the list is loaded and the rows are built. Buttons
// are judged by the calls that reach the Java side, the back key by which screen is running after
// a given time.
class KXMoreGamesScreenTest : public kxtest::OlderSceneTest {
protected:
    void SetUp() override {
        OlderSceneTest::SetUp();
        // An empty argument list answers false before the first argument is read; otherwise one
        // package alone counts as installed.
        host().registry().setHandler("canOpenUrl", [](const std::vector<eng::JniData>& arguments) {
            return eng::JniData::boolean(!arguments.empty() && arguments[0].text() == "com.installed");
        });
        // The list is on disk before its download is reported complete, so a load started by that
        // report finds it.
        kxtest::writeFile(writable("moreGames.json"), kGames);
        KXShellController::getInstance()->jsonFileDownloadRequestCompleted("new_moreGames.json", true);
        // Waits at most five seconds for the icon requests to finish, so that they do not run on
        // into the test's own steps.
        eng::HttpClient::getInstance()->waitForIdle(5000);
    }
    // The row is the cell's first child. A null cell, an empty one or a first child of another
    // type gives null, which the test asserts against before it goes on.
    static eng::Node* panelOf(eng::TableViewCell* cell) {
        auto* row =
            cell && !cell->getChildren().empty() ? dynamic_cast<KXMoreGamesCell*>(cell->getChildren()[0]) : nullptr;
        return row ? row->getPanel() : nullptr;
    }
    // Items sit inside menus on the panel, so the search goes exactly one menu deep; an item
    // placed straight on the panel would not be found.
    static bool hasItem(eng::Node* panel, const std::string& name) {
        for (eng::Node* child : panel->getChildren())
            if (dynamic_cast<eng::Menu*>(child) && child->getChildByName(name)) return true;
        return false;
    }
};

TEST_F(KXMoreGamesScreenTest, EachRowShowsOpenOrTheStoreAndTheFreeBadge) {
    run(KXMoreGamesScreen::createScene(KXShellController::getInstance()->makeSceneContext()));
    KXMoreGamesScreen* screen = running<KXMoreGamesScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getTable(), nullptr);
    // In the order of the list. The first game is marked unpaid too, yet shows no badge: being
    // installed replaces both the store button and the badge with the open button.
    struct Case {
        bool open, store, badge;
    } cases[] = {{true, false, false}, {false, true, true}, {false, true, false}};
    for (ssize_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        eng::Node* panel = panelOf(screen->getTable()->cellAtIndex(row));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(hasItem(panel, "OPEN"), cases[row].open);
        EXPECT_EQ(hasItem(panel, "Google_Badge"), cases[row].store);
        EXPECT_EQ(panel->getChildByName("BADGE_Free") != nullptr, cases[row].badge);
        EXPECT_TRUE(hasItem(panel, "BTN_Screenshots"));
    }
    // The buttons only ask the Java side.
    eng::Node* free = panelOf(screen->getTable()->cellAtIndex(1));
    // Children without such an item yield null, which the cast passes on, so just the store button
    // is activated.
    for (eng::Node* child : free->getChildren())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child->getChildByName("Google_Badge"))) item->activate();
    // The request is made on the Java thread; counting before that thread has caught up could
    // still read zero.
    EXPECT_TRUE(host().waitForJavaThread());
    EXPECT_EQ(host().calls().count("openWebURL"), 1u);
}

TEST_F(KXMoreGamesScreenTest, BackLeavesForTheCorporateSceneHalfASecondLater) {
    run(KXMoreGamesScreen::createScene(KXShellController::getInstance()->makeSceneContext()));
    kxtest::releaseBackKey();
    // The two steps bracket the delay: after 0.5 s the old scene is still running, and after 0.9 s
    // in all the corporate scene has taken its place.
    stepSeconds(0.5);
    EXPECT_NE(running<KXMoreGamesScreen>(), nullptr);
    stepSeconds(0.4);
    EXPECT_NE(running<KXCorporateScreen>(), nullptr);
}

}  // namespace
