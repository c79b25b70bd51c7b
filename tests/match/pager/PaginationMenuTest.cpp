/*
 * Opens the pager that covers the match between overs, after a wicket and at the end, and checks
 * its cards, its go button, its analytics and how it hands play back. Each test starts a level
 * through the base fixture before it creates a pager, then presses the button, releases the back
 * key or lets time run. Closing is observed through one shared list, into which both the HUD
 * callback and the batsmen-refresh event write, so a single comparison proves what happened and in
 * which order. Analytics are read back from the captured log lines. Delayed effects need frames or
 * seconds stepped before they can be checked.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/LMSScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "match/pager/PagerFixture.h"
#include "support/InputHelpers.h"

namespace {

using pagertest::CardLevel;
using pagertest::PagerFixture;

class PaginationMenuTest : public PagerFixture {
protected:
    void SetUp() override {
        PagerFixture::SetUp();
        // The callback captures the fixture itself, so the listener must not outlive it; the
        // returned pointer is kept because TearDown needs it to remove the listener.
        batsmenRefreshes = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            PaginationMenu::kUpdateBatsmenEvent, [this](eng::EventCustom*) { steps.push_back("updateBatsmenOnHUD"); });
    }
    void TearDown() override {
        // Removed ahead of the base tear-down, the reverse of the set-up order, so that no event
        // sent while the match is taken down writes to the list.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(batsmenRefreshes);
        PagerFixture::TearDown();
    }

    // The match scene as the pager's parent, on the stage.
    GamePlay* addMatchScene() {
        // A failed creation comes back as null for the caller to assert on, because gtest's ASSERT
        // macros cannot be used in a function that returns a value.
        GamePlay* gamePlay = GamePlay::create(nullptr);
        if (gamePlay) scene->addChild(gamePlay);
        return gamePlay;
    }
    // The parent decides what can be checked: tests that look at gamePlayState pass the GamePlay
    // node, the others pass the bare scene. Without withHud the pager receives an empty callback,
    // so those tests also cover closing with nobody to tell about the HUD.
    PaginationMenu* openPager(eng::Node* parent, PaginationMenuType type, bool withHud = false) {
        HandleHUDVisibilityFunc hud;
        if (withHud)
            hud = [this](bool currency, bool reward, ScreenName screen, bool store) {
                // The flags print as 0 or 1 and the screen as its number, so a call with false,
                // false, screen 20 and false is recorded as "hud 00 20 0".
                steps.push_back("hud " + std::to_string(currency) + std::to_string(reward) + " " +
                                std::to_string(screen) + " " + std::to_string(store));
            };
        PaginationMenu* pager = PaginationMenu::create(type, hud);
        if (pager) parent->addChild(pager, 500);
        return pager;
    }
    // Activates the menu item directly instead of sending a touch, so the button's place on the
    // screen plays no part. The countdown test also uses it on a disabled button.
    static void pressGo(PaginationMenu* pager) { pager->getGoButton()->activate(); }

    // The analytics parameters logged since the last clear, one per event.
    std::vector<Json::Value> loggedParameters() const {
        std::vector<Json::Value> found;
        const std::string prefix = "JSON AS STRING: ";
        for (const std::string& line : logs->lines()) {
            // With a start position of 0, rfind can match only at the very beginning, so a line
            // that merely contains the prefix further on is skipped.
            if (line.rfind(prefix, 0) != 0) continue;
            Json::Value value;
            std::string errors;
            std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            const char* text = line.c_str() + prefix.size();
            // Text that does not parse is left out without a failure; a malformed event therefore
            // shows up as a missing entry where a test checks the count.
            if (reader->parse(text, line.c_str() + line.size(), &value, &errors)) found.push_back(value);
        }
        return found;
    }

    // The tree under a node as text: each node's kind, name, tag, place,
    // visibility and what it shows, its children indented under it.
    static void describe(eng::Node* node, int depth, std::string& out) {
        // Two trees are equal only if their texts are, including the order of children, since the
        // recursion follows child order. The type names differ between compilers, which does no
        // harm because both texts come from the same run. No addresses are written, as they would
        // differ between two equal trees.
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + typeid(*node).name() + " \"" + node->getName() +
               "\" " + std::to_string(node->getTag()) + " " + std::to_string(node->getPositionX()) + "," +
               std::to_string(node->getPositionY()) + (node->isVisible() ? "" : " hidden");
        if (auto* label = dynamic_cast<eng::Label*>(node)) out += " \"" + label->getString() + "\"";
        if (dynamic_cast<eng::Sprite*>(node)) out += " " + pictureOf(node);
        out += "\n";
        for (eng::Node* child : node->getChildren()) describe(child, depth + 1, out);
    }

    // Filled in the order the callbacks fire. Tests compare the whole vector, so an extra or
    // repeated call fails as surely as a missing one.
    std::vector<std::string> steps;
    eng::EventListenerCustom* batsmenRefreshes = nullptr;
};

// The pages are listed in the order of their tags, which start at 1; startPage is compared
// directly with the scroller's current page number.
struct PagesCase {
    PaginationMenuType type;
    std::vector<std::string> pages;
    int startPage;
};

class PaginationMenuPagesTest : public PaginationMenuTest, public ::testing::WithParamInterface<PagesCase> {};

// An unknown page yields "?" instead of being skipped, so it breaks the comparison with the
// expected list at the place where it stands.
std::string pageKind(eng::Node* page) {
    if (dynamic_cast<PartnershipBattingScorecard*>(page)) return "batting";
    if (dynamic_cast<BowlerIntro*>(page)) return "bowler";
    if (dynamic_cast<BowlingScorecard*>(page)) return "bowling";
    return "?";
}

TEST_P(PaginationMenuPagesTest, StandardLevelsPageThroughTheCardsWithDots) {
    const PagesCase& c = GetParam();
    ASSERT_TRUE(startLevel(CardLevel()));
    PaginationMenu* pager = openPager(scene, c.type);
    ASSERT_TRUE(pager);
    ScrollLayer* scroller = pager->getScrollLayer();
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->getParent(), pager->getSafeAreaLayer());
    EXPECT_EQ(scroller->getLocalZOrder(), PaginationMenu::kScrollLayerZOrder);
    std::vector<std::string> kinds;
    // Looks one tag past the expected last page, so a surplus card is found too: for three pages
    // it tries tags 1 to 4. A tag without a page adds nothing and leaves the list too short.
    for (int tag = 1; tag <= static_cast<int>(c.pages.size()) + 1; ++tag)
        if (eng::Node* page = scroller->getChildByTag(tag)) kinds.push_back(pageKind(page));
    EXPECT_EQ(kinds, c.pages);
    EXPECT_EQ(scroller->getCurrentPageNo(), c.startPage);

    eng::Layer* dots = scroller->getPageIndicatorLayer();
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->getParent(), pager);
    EXPECT_EQ(dots->getChildrenCount(), c.pages.size());
    const eng::Size area = pager->getSafeAreaLayer()->getContentSize();
    EXPECT_NEAR(dots->getPositionY(), area.height * 0.065f, 0.5f);
    // The dots are children of the pager and not of the safe-area layer, so the layer's left edge
    // is added to half its width to get the centre in the pager's coordinates.
    EXPECT_NEAR(dots->getPositionX(), pager->getSafeAreaLayer()->getBoundingBox().origin.x + area.width / 2.0f, 0.5f);

    const bool continues = c.type == PAGINATION_MENU_MATCH_END;
    // Comparing two booleans checks both directions: the end of the match must show the continue
    // picture, and the other types must not.
    EXPECT_EQ(pictureOf(pager->getGoButton()->getNormalImage()) == "BowlerIntro/BTN_Continue.png", continues);
    EXPECT_EQ(pager->getGoButton()->getTag(), PaginationMenu::kCountdownStart);
}

// The end of the match has no BowlerIntro page, which leaves two pages and two dots.
INSTANTIATE_TEST_SUITE_P(Types, PaginationMenuPagesTest,
                         ::testing::Values(PagesCase{PAGINATION_MENU_OVER_START, {"batting", "bowler", "bowling"}, 2},
                                           PagesCase{
                                               PAGINATION_MENU_MID_OVER_WICKET, {"batting", "bowler", "bowling"}, 1},
                                           PagesCase{PAGINATION_MENU_MATCH_END, {"batting", "bowling"}, 1}));

TEST_P(PaginationMenuPagesTest, APagerBuiltInStepsIsTheOneBuiltWhole) {
    const PagesCase& c = GetParam();
    ASSERT_TRUE(startLevel(CardLevel()));
    std::string whole;
    describe(PaginationMenu::create(c.type, HandleHUDVisibilityFunc()), 0, whole);
    PaginationMenu* stepped = PaginationMenu::createInSteps(c.type, HandleHUDVisibilityFunc());
    ASSERT_TRUE(stepped);
    // This pager is never given a parent, so the test holds its own reference while building it;
    // the release after the description balances it.
    stepped->retain();
    // Counts the calls to buildNextStep and hides the fixture's list of the same name within this
    // test.
    int steps = 0;
    // The limit of 100 ends the loop should the pager never report that it is done; the isBuilt
    // check below then fails instead of the test hanging.
    for (bool built = false; !built && steps < 100; ++steps) {
        EXPECT_FALSE(stepped->isBuilt());
        built = stepped->buildNextStep();
        // Another screen read between two steps leaves the cards' layouts as they were.
        KXScreensManager::sharedManager()->setAssetsInfoDict(eng::String::create("pause_menu"));
    }
    EXPECT_TRUE(stepped->isBuilt());
    // More steps than pages means the work really was divided: a pager with three pages needs at
    // least four.
    EXPECT_GT(steps, static_cast<int>(c.pages.size()));
    std::string inSteps;
    describe(stepped, 0, inSteps);
    stepped->release();
    EXPECT_EQ(inSteps, whole);
}

TEST_F(PaginationMenuTest, ArcadeEventsShowOneLogoCardWithoutPages) {
    for (const char* type : {"no_dots", "six_derby", "time_attack"}) {
        CardLevel level;
        level.type = type;
        ASSERT_TRUE(startLevel(level));
        PaginationMenu* pager = openPager(scene, PAGINATION_MENU_OVER_START);
        ASSERT_TRUE(pager);
        EXPECT_EQ(pager->getScrollLayer(), nullptr) << type;
        int cards = 0;
        for (eng::Node* child : pager->getSafeAreaLayer()->getChildren())
            if (dynamic_cast<BowlerIntro*>(child)) ++cards;
        EXPECT_EQ(cards, 1) << type;
        // Each type gets its own pager, so the previous one leaves the scene before the next level
        // starts.
        scene->removeChild(pager);
    }
}

// The state is the one expected after the press. Every case begins in STATE_WAITING, so expecting
// that same value at the end of the match means the pager leaves the state alone.
struct CloseCase {
    PaginationMenuType type;
    GamePlayState state;
};

class PaginationMenuCloseTest : public PaginationMenuTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PaginationMenuCloseTest, TheGoButtonHandsBackToTheSceneThenRefreshesTheBatsmen) {
    ASSERT_TRUE(startLevel(CardLevel()));
    GamePlay* gamePlay = addMatchScene();
    ASSERT_TRUE(gamePlay);
    gamePlay->gamePlayState = STATE_WAITING;
    const bool endOfMatch = GetParam().type == PAGINATION_MENU_MATCH_END;
    PaginationMenu* pager = openPager(gamePlay, GetParam().type, endOfMatch);
    ASSERT_TRUE(pager);
    // Drops whatever was recorded while the pager opened, so that only the effects of the press
    // are compared.
    steps.clear();
    pressGo(pager);
    EXPECT_EQ(gamePlay->gamePlayState, GetParam().state);
    if (endOfMatch)
        EXPECT_EQ(steps, (std::vector<std::string>{"hud 00 20 0", "updateBatsmenOnHUD"}));
    else
        EXPECT_EQ(steps, (std::vector<std::string>{"updateBatsmenOnHUD"}));
}

INSTANTIATE_TEST_SUITE_P(Types, PaginationMenuCloseTest,
                         ::testing::Values(CloseCase{PAGINATION_MENU_OVER_START, STATE_BANNER_DELAY},
                                           CloseCase{PAGINATION_MENU_MID_OVER_WICKET, STATE_READY},
                                           CloseCase{PAGINATION_MENU_MATCH_END, STATE_WAITING}));

// The wickets and overs are compared as text, so 26 balls must read "4.200000": four whole overs
// and two balls, printed with six decimals. The counted key only has to be present; its value is
// not checked.
struct GoAnalyticsCase {
    const char* name;
    const char* levelType;
    int overs;
    std::vector<int> balls;
    const char* action;  // none: nothing is logged
    const char* countedKey;
    const char* wickets;
    const char* overs_text;
};

class PaginationMenuGoAnalyticsTest : public PaginationMenuTest,
                                      public ::testing::WithParamInterface<GoAnalyticsCase> {};

TEST_P(PaginationMenuGoAnalyticsTest, TheGoButtonLogsWhereTheMatchStands) {
    const GoAnalyticsCase& c = GetParam();
    CardLevel level;
    level.type = c.levelType;
    level.overs = c.overs;
    level.target = 0;
    ASSERT_TRUE(startLevel(level));
    for (int ball : c.balls) {
        // Starting an over whenever the ball number is 0 lets one flat list run across overs: 26
        // singles fill four of them and end two balls into the fifth.
        if (Match::getInstance()->getBallNumber() == 0) startOver();
        playBall(ball);
    }
    PaginationMenu* pager = openPager(scene, PAGINATION_MENU_MID_OVER_WICKET);
    ASSERT_TRUE(pager);
    logs->clear();
    pressGo(pager);
    // Between deliveries the event goes out two steps after the tap's frame.
    const bool matchGoesOn = c.action && std::string(c.action) == "tap_go";
    // A "Continue" event must be in the log from the first frame on, while "tap_go" must still be
    // absent after the second and arrive with the third. Where no action is expected the log stays
    // empty throughout.
    for (int step = 0; step < 2; ++step) {
        eng::Director::getInstance()->stepFrame();
        EXPECT_EQ(loggedParameters().empty(), matchGoesOn || !c.action) << step;
    }
    eng::Director::getInstance()->stepFrame();
    const std::vector<Json::Value> logged = loggedParameters();
    if (!c.action) {
        EXPECT_TRUE(logged.empty());
        return;
    }
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["Action"].asString(), c.action);
    EXPECT_EQ(logged[0]["Current_Wickets"].asString(), c.wickets);
    EXPECT_EQ(logged[0]["Current_Overs"].asString(), c.overs_text);
    EXPECT_TRUE(logged[0].isMember(c.countedKey));
}

// The names returned by the lambda become part of the test names, so gtest requires them to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Levels, PaginationMenuGoAnalyticsTest,
    ::testing::Values(
        // The second ball of the fifth over: 26 balls.
        GoAnalyticsCase{"Challenge", "slog", 10, std::vector<int>(26, 1), "tap_go", "Challenge_no", "0", "4.200000"},
        GoAnalyticsCase{"Partnership", "infinite_partnership", 10, std::vector<int>(26, 1), "tap_go",
                        "Lifetime_partnership_number", "0", "4.200000"},
        GoAnalyticsCase{"ChallengeOver", "slog", 1, {1, 1, 1, 1, 1, 1}, "Continue", "Challenge_no", "0", "1.000000"},
        GoAnalyticsCase{"PartnershipOver", "infinite_partnership", 1, {-1}, nullptr, "", "", ""}),
    [](const ::testing::TestParamInfo<GoAnalyticsCase>& info) { return std::string(info.param.name); });

// Stops after two frames, one short of the frame that sends "tap_go", so the timer is still
// pending when the scheduler is emptied.
TEST_F(PaginationMenuTest, AGoEventNotYetSentIsDroppedWithTheSchedulerWithoutALeak) {
    ASSERT_TRUE(startLevel(CardLevel()));
    PaginationMenu* pager = openPager(scene, PAGINATION_MENU_MID_OVER_WICKET);
    ASSERT_TRUE(pager);
    logs->clear();
    pressGo(pager);
    // Its parameters made, not sent: the tear-down's leak check sees them go with the timer.
    eng::Director::getInstance()->stepFrames(2);
    EXPECT_TRUE(loggedParameters().empty());
    eng::Director::getInstance()->getScheduler()->unscheduleAll();
}

TEST_F(PaginationMenuTest, TheBackKeyClosesAQuarterSecondLaterWithoutAnalytics) {
    ASSERT_TRUE(startLevel(CardLevel()));
    GamePlay* gamePlay = addMatchScene();
    ASSERT_TRUE(gamePlay);
    gamePlay->gamePlayState = STATE_WAITING;
    PaginationMenu* pager = openPager(gamePlay, PAGINATION_MENU_MID_OVER_WICKET);
    ASSERT_TRUE(pager);

    // While the pager is in the background a back key is ignored and not saved up: a full second
    // passes without a close, and a second release is needed afterwards.
    pager->setBackgroundState(true);
    kxtest::releaseBackKey();
    stepSeconds(1.0);
    EXPECT_TRUE(steps.empty());

    pager->setBackgroundState(false);
    logs->clear();
    kxtest::releaseBackKey();
    stepSeconds(0.2);
    EXPECT_TRUE(steps.empty());
    // The two waits bracket the delay: nothing has happened at 0.2 s, and at 0.3 s the pager has
    // closed.
    stepSeconds(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"updateBatsmenOnHUD"}));
    EXPECT_EQ(gamePlay->gamePlayState, STATE_READY);
    EXPECT_TRUE(loggedParameters().empty());
}

// ---- Last man standing ----

class PaginationMenuLMSTest : public PaginationMenuTest {
protected:
    void startLastManStanding() {
        CardLevel level;
        level.type = "last_man_standing";
        level.overs = 3;
        level.target = 0;
        // The 18 deliveries cover three overs of six. After one over A has 36, B 6 and C 0, so a
        // player who scored six twos has 12 and is not the lowest.
        ASSERT_TRUE(startLevel(level, steadyOpponents({{"A", "6"}, {"B", "1"}, {"C", "0"}}, 18)));
    }
};

TEST_F(PaginationMenuLMSTest, BeforeTheFirstOverTheGoButtonShowsAtOnceAndTheCardsEventStartsTheCountdown) {
    startLastManStanding();
    GamePlay* gamePlay = addMatchScene();
    ASSERT_TRUE(gamePlay);
    gamePlay->gamePlayState = STATE_WAITING;
    PaginationMenu* pager = openPager(gamePlay, PAGINATION_MENU_OVER_START);
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->getScrollLayer(), nullptr);
    int cards = 0;
    for (eng::Node* child : pager->getSafeAreaLayer()->getChildren())
        if (dynamic_cast<LMSScorecard*>(child)) ++cards;
    EXPECT_EQ(cards, 1);
    EXPECT_TRUE(pager->getGoButton()->isVisible());
    EXPECT_TRUE(pager->getGoButton()->isEnabled());
    // With nothing to eliminate the card posts "elimination_completed" on the next frame.
    stepSeconds(3.2);
    // The 3.2 s countdown begins with the event, slightly after the pager opened, so it is not
    // quite over here; the next 0.1 s completes it without a press.
    EXPECT_TRUE(steps.empty());
    stepSeconds(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"updateBatsmenOnHUD"}));
    EXPECT_EQ(gamePlay->gamePlayState, STATE_BANNER_DELAY);
}

TEST_F(PaginationMenuLMSTest, AfterAnOverTheCountdownFollowsTheEliminationAndIgnoresTaps) {
    startLastManStanding();
    playBalls({2, 2, 2, 2, 2, 2});
    startOver();
    GamePlay* gamePlay = addMatchScene();
    ASSERT_TRUE(gamePlay);
    gamePlay->gamePlayState = STATE_WAITING;
    PaginationMenu* pager = openPager(gamePlay, PAGINATION_MENU_OVER_START);
    ASSERT_TRUE(pager);
    eng::MenuItemSprite* go = pager->getGoButton();
    EXPECT_FALSE(go->isVisible());
    // Released before the elimination has ended, the back key must do nothing; the wait that
    // follows is far longer than the quarter second in which it would otherwise close the pager.
    kxtest::releaseBackKey();
    logs->clear();

    // The card's elimination animation ends 2.9 s after it was built.
    stepSeconds(2.85);
    EXPECT_FALSE(go->isVisible());
    EXPECT_TRUE(steps.empty());
    stepSeconds(0.1);
    EXPECT_TRUE(go->isVisible());
    EXPECT_FALSE(go->isEnabled());
    // The countdown is drawn on the disabled picture because the button stays disabled while it
    // runs; it goes from 03 to 01, one picture a second.
    EXPECT_EQ(pictureOf(go->getDisabledImage()), "BowlerIntro/BTN_Ready_03.png");
    pressGo(pager);
    EXPECT_TRUE(steps.empty());
    stepSeconds(1.0);
    EXPECT_EQ(pictureOf(go->getDisabledImage()), "BowlerIntro/BTN_Ready_02.png");
    stepSeconds(1.0);
    EXPECT_EQ(pictureOf(go->getDisabledImage()), "BowlerIntro/BTN_Ready_01.png");
    // Play resumes 3.2 s after the event.
    stepSeconds(1.1);
    // The event came about 2.9 s in, and 2.95 + 1.0 + 1.0 + 1.1 makes 6.05 s, or 3.15 s after it.
    // The last 0.15 s passes the 3.2 s mark.
    EXPECT_TRUE(steps.empty());
    stepSeconds(0.15);
    EXPECT_EQ(steps, (std::vector<std::string>{"updateBatsmenOnHUD"}));
    EXPECT_EQ(gamePlay->gamePlayState, STATE_BANNER_DELAY);
    EXPECT_TRUE(loggedParameters().empty());
}

TEST_F(PaginationMenuLMSTest, TheEndOfMatchCardWaitsForTheContinueButton) {
    startLastManStanding();
    playBalls({2, 2, 2, 2, 2, 2});
    PaginationMenu* pager = openPager(scene, PAGINATION_MENU_MATCH_END);
    ASSERT_TRUE(pager);
    eng::MenuItemSprite* go = pager->getGoButton();
    EXPECT_FALSE(go->isVisible());
    // Sent by hand before any time has passed, so the button's change is the direct effect of the
    // event and not of the card's animation.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(PaginationMenu::kEliminationCompletedEvent,
                                                                            nullptr);
    EXPECT_TRUE(go->isVisible());
    EXPECT_TRUE(go->isEnabled());
    EXPECT_EQ(pictureOf(go->getNormalImage()), "BowlerIntro/BTN_Continue.png");
    // Longer than the 3.2 s after which the over-start pager closes by itself, which shows that no
    // countdown runs here.
    stepSeconds(5.0);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
