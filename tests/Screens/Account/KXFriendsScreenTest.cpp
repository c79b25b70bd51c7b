// The friends scene: the followed list as the service has it, the follow
// answers that add to it, and the Facebook link.
#include <map>
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Account/KXFriendsScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FacebookPlugin.h"
#include "engine/Label.h"
#include "engine/String.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "host-app/FacebookStandIn.h"

namespace {

// Runs the friends scene against the test service with two accounts: the signed-in player and a
// friend who can be found by account id or by Facebook id. Followed users reach the table in three
// ways: downloaded when the scene opens, handed over by the event followFriendsRequestCompleted,
// or as the result of a Facebook link. The tests open the scene through one helper, feed it by
// events or the plug-in, and read back the list, the table rows, the loader and the requests.
class AccountSceneFriendsTest : public kxtest::AccountSceneTest {
protected:
    // The base set-up comes first, then the accounts, then the user data, which needs the id that
    // addAccount returned. The friend's fb-2 is the id that the Graph answers of the Facebook test
    // name.
    void SetUp() override {
        AccountSceneTest::SetUp();
        friendId = addAccount(R"({"displayName": "Jo Kay", "facebookId": "fb-2"})");
        playerId = addAccount(R"({"displayName": "Ann Lee"})");
        KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId(
            "Ann Lee", static_cast<unsigned>(playerId));
    }
    // Waits half a second before returning, so that the list's download can be answered before a
    // test looks at the table.
    KXFriendsScreen* openFriends() {
        run(KXFriendsScreen::createFriendsScene(shellScenes()));
        wait(0.5);
        return running<KXFriendsScreen>();
    }
    static void dispatch(const char* event, eng::Ref* data) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, data);
    }
    // Gives an empty string when there is no table, no cell, no child in the cell or a first child
    // that is not a label. An empty result alone therefore does not prove that the row exists;
    // check the list's count as well.
    static std::string rowText(KXFriendsScreen* screen, ssize_t row) {
        eng::TableViewCell* cell = screen->getTable() ? screen->getTable()->cellAtIndex(row) : nullptr;
        auto* label =
            cell && !cell->getChildren().empty() ? dynamic_cast<eng::Label*>(cell->getChildren()[0]) : nullptr;
        return label ? label->getString() : "";
    }
    int friendId = 0, playerId = 0;
};

TEST_F(AccountSceneFriendsTest, TheFollowedUsersAreDownloadedAndListed) {
    KXFriendsScreen* screen = openFriends();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTable(), nullptr) << "an empty list shows no table";
    EXPECT_EQ(loaderCount(), 0);
    eng::Array* ids = eng::Array::create();
    // Ids travel as strings, also for the own service, where they are the numeric account ids.
    ids->addObject(eng::String::create(std::to_string(friendId)));
    KXShellController::getInstance()->followFriendsPlayingBramlow2(SOCIAL_SERVICE_GLENTWORKS, ids, true);
    wait(0.5);
    // Opened again so that the list is fetched anew, now with the friend in it; the pointer from
    // the first opening must not be used any more.
    screen = openFriends();
    ASSERT_NE(screen->getTable(), nullptr);
    EXPECT_EQ(screen->getFriendsList()->count(), 1u);
    EXPECT_EQ(rowText(screen, 0), "Jo Kay");
}

TEST_F(AccountSceneFriendsTest, OnlyNewFollowedUsersJoinTheList) {
    KXFriendsScreen* screen = openFriends();
    // Of the six entries two join: 7 and 10. Entry 8 is not followed, the second 7 is a duplicate,
    // one has no id, and 9 lacks the following flag.
    dispatch("followFriendsRequestCompleted",
             convertJsonStringToArray(R"([{"following": "true", "playerId": "7", "displayName": "Cy"},
                                          {"following": "false", "playerId": "8", "displayName": "Di"},
                                          {"following": "true", "playerId": "7", "displayName": "Cy"},
                                          {"following": "true", "displayName": "No id"},
                                          {"playerId": "9"},
                                          {"following": "true", "playerId": "10"}])"));
    ASSERT_NE(screen->getFriendsList(), nullptr);
    EXPECT_EQ(screen->getFriendsList()->count(), 2u);
    EXPECT_EQ(rowText(screen, 0), "Cy");
    // This is entry 10, which has an id but no name; the count above already showed that its row
    // exists.
    EXPECT_EQ(rowText(screen, 1), "") << "an entry without a name gives an empty row";
    EXPECT_TRUE(screen->isFriendAdded("10"));
    EXPECT_FALSE(screen->isFriendAdded("8"));
    // The entry without an id must not have been recorded under an empty one.
    EXPECT_FALSE(screen->isFriendAdded(""));
}

TEST_F(AccountSceneFriendsTest, TheFacebookButtonIsHiddenOnlyForAFacebookSignIn) {
    // The comparison is case-sensitive: "Facebook" keeps the button, and so does an empty method.
    for (const char* method : {"facebook", "Facebook", "google", ""}) {
        SCOPED_TRACE(method);
        eng::UserDefault::getInstance()->setStringForKey("loginMethod", method);
        KXFriendsScreen* screen = openFriends();
        eng::Node* button = screen->getElement(KXFriendsScreen::kFacebookButton);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), std::string(method) != "facebook");
    }
}

TEST_F(AccountSceneFriendsTest, AFacebookLinkFollowsTheFriendsThatHaveIdsAndNeverLeavesTheLoaderUp) {
    struct Case {
        const char* graph;
        bool plugIn;  // the plug-in logs in and is asked for the profile; else the Java side hands it over
        bool followed;
    } cases[] = {
        {R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})", false, true},
        {R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"name":"Jo"}]}})", false, false},
        {R"({"id":"fb-1","first_name":"Ann","last_name":"Lee"})", false, false},
        {R"({"id":"fb-6","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})", true, true},
    };
    // With the host's reaction removed, the press brings no answer of its own and each case
    // supplies the one it needs.
    host().reactions().remove("loginWithFacebook");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        KXFriendsScreen* screen = openFriends();
        // Both counts are taken before the press, since requests of earlier cases stay recorded.
        // The " HTTP" after the path limits the match to request lines whose path ends in /follow.
        const size_t follows = requestsTo("/follow HTTP").size();
        const size_t links = requestsTo("/user/auth").size();
        ASSERT_TRUE(press(screen, KXFriendsScreen::kFacebookButton));
        if (c.plugIn) {
            // The answer has to be scripted before the login, because the login is what makes the
            // scene ask for /me.
            host().facebook().scriptGraphAnswer("/me", c.graph);
            eng::FacebookPlugin::getInstance()->login();
        } else {
            dispatch("FBCredentialsReceived", eng::String::create(c.graph));
        }
        wait(1.0);
        const auto linked = requestsTo("/user/auth");
        ASSERT_EQ(linked.size(), links + 1) << "the identity is linked";
        // The plug-in case uses fb-6 and the others fb-1, so the body shows which answer the
        // identity was taken from.
        EXPECT_NE(linked.back().body.find(c.plugIn ? "\"facebookId\":\"fb-6\"" : "\"facebookId\":\"fb-1\""),
                  std::string::npos)
            << linked.back().body;
        // Holds for the second and third case too, where no follow request goes out whose answer
        // could take the loader down.
        EXPECT_EQ(loaderCount(), 0);
        EXPECT_EQ(requestsTo("/follow HTTP").size(), follows + (c.followed ? 1 : 0));
        if (c.followed) {
            // The list is asked by account id although the Graph answer named fb-2: the service
            // matched the two.
            EXPECT_TRUE(screen->isFriendAdded(std::to_string(friendId)));
        }
    }
    // The plug-in was asked once, for the profile's fields and the friends.
    ASSERT_EQ(host().facebook().requests().size(), 1u);
    const hostapp::GraphRequestRecord& asked = host().facebook().requests()[0];
    EXPECT_EQ(asked.path, "/me");
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.tag, "userInfo");
    // The whole map is compared, so a further parameter would fail as well as a missing one.
    EXPECT_EQ(asked.params, (std::map<std::string, std::string>{{"fields", "id,first_name,last_name,email,friends"}}));
    EXPECT_TRUE(logs->contains("##FB isLogin: 1, error: "));
}

}  // namespace
