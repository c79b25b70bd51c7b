// The attributes screen: a page per featured batsman, the landing page, the
// frame switched off during a lock break, back and the visit events.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"
#include "Classes/Screens/Attributes/KXAttributesScreen.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

// Builds one player's data from a dictionary holding the name and four attributes, all of them the
// text "20", so that the players differ by name alone. Nothing here retains the result; SetUp puts
// it into the array that the fixture retains.
CPlayerData* batsman(const char* name) {
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create(name), "name");
    for (const char* attribute : {"timing", "power", "speed", "style"})
        entry->setObject(eng::String::create("20"), attribute);
    return CPlayerData::create(entry);
}

// Keeps one set of players, costs and shots for a whole test and hands the same objects to every
// screen it opens. State put on a player before open() is therefore seen by his page, and it
// outlives the screen, so a test that opens several screens has to reset it between them.
class AttributesScreenTest : public kxtest::HostScreenFixture {
protected:
    void SetUp() override {
        HostScreenFixture::SetUp();
        players = eng::Array::create();
        players->retain();
        // The order matters: the tests reach the players by index. 0 and 2 are the featured
        // batsmen with pages, 1 is the team's other batsman without one.
        for (const char* name : {"O.Quarne", "R.Halbrook", "T.Mentry"}) players->addObject(batsman(name));
        costs = AttributesCostsData::create(parseJSONFileAsDict("attributesData.json", ""));
        shots = StylishShotsData::create(parseJSONFileAsDict("stylishShots.json", ""));
        // The fixture holds its own reference to each object across the frames a test steps;
        // TearDown gives them back.
        costs->retain();
        shots->retain();
    }
    // The fixture's own references go first, while the base fixture is still up, in the reverse
    // order of SetUp.
    void TearDown() override {
        eng::safeRelease(players);
        eng::safeRelease(costs);
        eng::safeRelease(shots);
        HostScreenFixture::TearDown();
    }
    // Opens the screen on a page counted from 1. The cast gives null when no attributes screen was
    // made, which is why callers assert on the result before using it.
    KXAttributesScreen* open(int page) {
        AttributesArguments arguments;
        arguments.players = players;
        arguments.costs = costs;
        arguments.shots = shots;
        arguments.page = page;
        auto* screen = dynamic_cast<KXAttributesScreen*>(openScreen(SCREEN_ATTRIBUTES, arguments));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    CPlayerData* player(int index) const { return players->at<CPlayerData>(static_cast<size_t>(index)); }
    // Counts the "Non_IAP" events whose parameters hold the given action. It is a plain text
    // search that includes the quotes and the spaces around the colon, so it depends on exactly
    // how the parameters are written out.
    static size_t visits(const char* action) {
        size_t count = 0;
        for (const std::string& parameters : publisherEvents("Non_IAP"))
            count += parameters.find(std::string("\"Action\" : \"") + action + "\"") != std::string::npos;
        return count;
    }

    eng::Array* players = nullptr;
    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
};

TEST_F(AttributesScreenTest, TheScreenSlidesOntoTheAskedBatsmanWhosePendingUnlockThenPlays) {
    // Each row names the page asked for and which unlocks are still waiting afterwards. Page 1
    // belongs to player 0, so his flag is down and player 2's stays up (0, 1); page 2 gives the
    // reverse (1, 0).
    struct Case {
        int page;
        int orselPending, tavinPending;  // after the landing
    } cases[] = {{1, 0, 1}, {2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Both rounds expect exactly one "View", so what the round before recorded must be dropped
        // first.
        host().effects().clear();
        player(0)->unlockStylishShot("shot");
        player(2)->unlockStylishShot("shot");
        KXAttributesScreen* screen = open(c.page);
        ASSERT_NE(screen, nullptr);
        // One page per featured batsman: the team's other batsman has none.
        ASSERT_EQ(screen->getPages()->count(), 2u);
        EXPECT_EQ(screen->getPages()->at<KXAttributesPageLayer>(1)->getPlayer(), player(2));
        // The unlock must wait for the slide: after 0.15 s both flags are still up, and 0.6 s
        // later the pager has landed and the shown batsman's flag is down.
        stepSeconds(0.15);
        EXPECT_TRUE(player(0)->getIsAchievementUnlockPending());
        EXPECT_TRUE(player(2)->getIsAchievementUnlockPending());
        stepSeconds(0.6);
        EXPECT_EQ(screen->getPager()->getCurrentPageNo(), c.page);
        EXPECT_EQ(player(0)->getIsAchievementUnlockPending(), c.orselPending == 1);
        EXPECT_EQ(player(2)->getIsAchievementUnlockPending(), c.tavinPending == 1);
        EXPECT_EQ(visits("View"), 1u);
        screen->removeFromParent();
        // The batsman whose page was not shown still has his unlock pending, and both players are
        // used again in the next round.
        player(0)->achievementUnlockAnimationPlayed();
        player(2)->achievementUnlockAnimationPlayed();
    }
}

TEST_F(AttributesScreenTest, ThePageInViewIsCentredOnWhatThePhoneShows) {
    // A 16:9 phone shows x 192 to 1344 of the design: its centre is 768.
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    // NO_BORDER scales by the larger ratio: 1080/1536 is about 0.70 and 1920/2048 is 0.9375, so
    // 0.9375 is used. The visible width is 1080/0.9375 = 1152, which leaves (1536 - 1152)/2 = 192
    // cut off on each side.
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(1536, 2048, eng::ResolutionPolicy::NO_BORDER);
    for (int page : {1, 2}) {
        KXAttributesScreen* screen = open(page);
        ASSERT_NE(screen, nullptr);
        stepSeconds(1.0);
        // Pages are asked for from 1 but stored from 0.
        KXAttributesPageLayer* shown = screen->getPages()->at<KXAttributesPageLayer>(static_cast<size_t>(page - 1));
        eng::Node* panel = shown->getElement("PANEL_Attributes");
        ASSERT_NE(panel, nullptr);
        const eng::Size& size = panel->getContentSize();
        // The middle of the panel's width is taken to world coordinates, so the offsets of the
        // pager and the page count too. Half a unit is allowed for rounding.
        EXPECT_NEAR(panel->convertToWorldSpace(eng::Vec2(size.width / 2, 0)).x, 768.0f, 0.5f) << page;
        screen->removeFromParent();
    }
}

TEST_F(AttributesScreenTest, ALockBreakSwitchesTheFrameOffUntilTheScreenShowsAgain) {
    KXAttributesScreen* screen = open(1);
    ASSERT_NE(screen, nullptr);
    eng::Node* back = screen->getElement(KXBaseLayer::kBackButtonName);
    ASSERT_NE(back, nullptr);
    // Opening the screen may ask for a frame of its own; after clearing, the single request
    // checked below is the one made by disableAllButtons.
    hudRequests.clear();
    screen->disableAllButtons();
    EXPECT_FALSE(back->isVisible());
    ASSERT_EQ(hudRequests.size(), 1u);
    EXPECT_TRUE(hudRequests[0].currencyNeeded);
    EXPECT_FALSE(hudRequests[0].rewardVisible);
    EXPECT_EQ(hudRequests[0].screen, SCREEN_ATTRIBUTES);
    EXPECT_FALSE(hudRequests[0].storeEnabled);
    screen->show();
    EXPECT_TRUE(back->isVisible());
}

TEST_F(AttributesScreenTest, BackReturnsWhereThePlayerCameFromAndLeavingIsReportedOnce) {
    // Starts as false, so that the true read at the end can have come only from the back button.
    eng::UserDefault::getInstance()->setBoolForKey("home_screen", false);
    KXCommonController* common = KXCommonController::getInstance();
    // The old and the current state differ on purpose: back has to make the old one current again.
    common->setOldGameUIState(GAME_UI_STATE_CHALLENGE_PRE_MATCH);
    common->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    KXAttributesScreen* screen = open(1);
    ASSERT_NE(screen, nullptr);
    // Both buttons are pressed on the same open screen, so the two navigations are recorded in
    // this order.
    ASSERT_TRUE(pressButton(screen, KXAttributesScreen::kNextName));
    ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
    ASSERT_EQ(navigations.size(), 2u);
    EXPECT_EQ(navigations[0].target, SCREEN_ATTRIBUTES_ACHIEVEMENT);
    EXPECT_EQ(navigations[1].target, SCREEN_CLOSE);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("home_screen", false));
    EXPECT_EQ(common->getGameUIState(), GAME_UI_STATE_CHALLENGE_PRE_MATCH);
    // Pressing back does not report the visit's end; removing the screen does. However the screen
    // goes away, the event is thus tied to its removal.
    EXPECT_EQ(visits("Back"), 0u);
    screen->removeFromParent();
    EXPECT_EQ(visits("Back"), 1u);
}

}  // namespace
