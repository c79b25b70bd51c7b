// The user search: the typed text goes out encoded, the matches get add
// buttons, and following a match takes its button away.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Account/KXFriendsScreen.h"
#include "Classes/Screens/Account/KXSearchScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "support/InputHelpers.h"

namespace {

// Each test here starts in the search scene, opened from the shell's scenes with two accounts
// already added. The second account becomes the current user's own name and id, while the first is
// the one the tests look for. Text goes in through the search box, a wait lets the answer arrive,
// and the checks then read the result table, the requests the server got and the alerts shown. The
// table pointer has to be fetched again after each search, since a search without matches leaves
// the screen with no table.
class AccountSceneSearchTest : public kxtest::AccountSceneTest {
protected:
    void SetUp() override {
        AccountSceneTest::SetUp();
        // Both searched texts, "a&b c" and "a&b", are parts of this name and not of "Ann Lee", so
        // row 0 is this account.
        matchId = addAccount(R"({"displayName": "Jo a&b cricket"})");
        const int playerId = addAccount(R"({"displayName": "Ann Lee"})");
        KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId(
            "Ann Lee", static_cast<unsigned>(playerId));
        run(KXSearchScreen::createSearchScene(shellScenes()));
        screen = running<KXSearchScreen>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen
        // without checking it again.
        ASSERT_NE(screen, nullptr);
    }
    eng::EditBox* searchBox() const {
        return dynamic_cast<eng::EditBox*>(
            screen->getElement(KXSearchScreen::kPanelName)->getChildByName(KXSearchScreen::kSearchField));
    }
    // The add button of a loaded row, or null when the row has none.
    eng::MenuItem* addButton(ssize_t row) const {
        // Null covers two cases: no table on the screen, and a table that has no loaded cell for
        // this row.
        eng::TableViewCell* cell = screen->getTable() ? screen->getTable()->cellAtIndex(row) : nullptr;
        if (!cell) return nullptr;
        for (eng::Node* child : cell->getChildren())
            if (auto* menu = dynamic_cast<eng::Menu*>(child))
                return dynamic_cast<eng::MenuItem*>(menu->getChildren().front());
        return nullptr;
    }
    KXSearchScreen* screen = nullptr;
    int matchId = 0;
};

TEST_F(AccountSceneSearchTest, TheSearchGoesOutEncodedAndFollowingAMatchTakesItsAddButtonAway) {
    type(searchBox(), "a&b c");
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("glent_friend_userName"), "a&b c");
    wait(0.5);
    const auto searches = requestsTo("/user/search");
    ASSERT_EQ(searches.size(), 1u);
    // The ampersand goes out as %26 and the space as %20. A bare ampersand would end the q
    // parameter after "a".
    EXPECT_EQ(searches[0].requestLine, "GET /api/pellock2/user/search?q=a%26b%20c HTTP/1.1");
    ASSERT_NE(screen->getTable(), nullptr);
    eng::MenuItem* add = addButton(0);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getName(), std::to_string(matchId));
    // Taken before the follow, so the last check can tell that updating the row did not scroll the
    // list.
    const eng::Vec2 offset = screen->getTable()->getContentOffset();

    add->activate();
    EXPECT_EQ(loaderCount(), 1);
    wait(0.5);
    const auto follows = requestsTo("/follow HTTP");
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_NE(follows[0].body.find("\"service\":\"glentworks\",\"serviceIds\":[\"" + std::to_string(matchId) + "\"]"),
              std::string::npos)
        << follows[0].body;
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_EQ(addButton(0), nullptr) << "the followed user has no add button";
    EXPECT_EQ(screen->getTable()->getContentOffset().y, offset.y);
}

TEST_F(AccountSceneSearchTest, AnEmptyTextSendsNothingAndNoMatchesSayOops) {
    type(searchBox(), "");
    wait(0.3);
    EXPECT_TRUE(requestsTo("/user/search").empty());
    // This search has a match, so there is a table for the next search to remove.
    type(searchBox(), "a&b");
    wait(0.5);
    ASSERT_NE(screen->getTable(), nullptr);
    type(searchBox(), "nobody by that name");
    wait(0.5);
    EXPECT_EQ(screen->getTable(), nullptr) << "the earlier results go";
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].first, KXSearchScreen::kNoUserMessage);
    EXPECT_EQ(alerts()[0].second, "OOPS!");
}

TEST_F(AccountSceneSearchTest, AFollowThatDidNotTakeKeepsTheAddButton) {
    type(searchBox(), "a&b c");
    wait(0.5);
    // The completion event is sent by hand with "following" as the string "false", so no follow
    // request is needed to reach this answer.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "followFriendsRequestCompleted",
        convertJsonStringToArray(R"([{"following": "false", "playerId": ")" + std::to_string(matchId) + R"("}])"));
    EXPECT_NE(addButton(0), nullptr);
    EXPECT_EQ(screen->getAdded()->count(), 0u);
}

TEST_F(AccountSceneSearchTest, BackReturnsToTheFriendsScene) {
    kxtest::releaseBackKey();
    wait(0.6);
    EXPECT_NE(running<KXFriendsScreen>(), nullptr);
}

}  // namespace
