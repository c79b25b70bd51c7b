// The match scene's pagers: put up as its own child at the start of an over,
// after a wicket that leaves the match going and at the match end, with the
// cards of that moment, and closed by a touch on the go button.
#include <cctype>
#include <string>
#include <vector>

#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"
#include "support/InputHelpers.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

// What a pager showed when it came up.
struct PagerSeen {
    PaginationMenuType type;
    int zOrder;
    // Kinds in tag order, as pageKind names them. A tag with no page leaves no gap, so a match end
    // reads {"batting", "bowling"} and not three entries.
    std::vector<std::string> pages;
    // Counted from 1 in the order of pages, so 2 is the bowler card at an over start. It stays 0
    // when the pager has no scroller.
    int startPage;
    // goPicture holds the bare file name, so the expectations do not depend on the folder the
    // picture is loaded from.
    std::string teamScore, overs, goPicture;
};

// A page of another class becomes "?" instead of being dropped, so an unexpected card shows up in
// the compared list.
std::string pageKind(eng::Node* page) {
    if (dynamic_cast<PartnershipBattingScorecard*>(page)) return "batting";
    if (dynamic_cast<BowlerIntro*>(page)) return "bowler";
    if (dynamic_cast<BowlingScorecard*>(page)) return "bowling";
    return "?";
}

// Finds the first child of the scroller with the asked class. A null pager, a pager without a
// scroller and a missing card all give null, which labelText accepts, so callers can chain the two
// without checks.
template <typename Card>
Card* pageOf(PaginationMenu* pager) {
    ScrollLayer* scroller = pager ? pager->getScrollLayer() : nullptr;
    if (!scroller) return nullptr;
    for (eng::Node* child : scroller->getChildren())
        if (auto* card = dynamic_cast<Card*>(child)) return card;
    return nullptr;
}

std::string labelText(KXBaseLayer* card, const char* name) {
    auto* label = card ? dynamic_cast<eng::Label*>(card->getElement(name)) : nullptr;
    return label ? label->getString() : "<none>";
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Needs a pager that is already up, as it reads scene->paginationMenu unchecked. Everything is
// copied into strings and numbers, so the result can still be compared after the pager has been
// closed and freed.
PagerSeen look(GamePlay* scene) {
    PaginationMenu* pager = scene->paginationMenu;
    PagerSeen seen{pager->getType(), pager->getLocalZOrder(), {}, 0, "", "", ""};
    if (ScrollLayer* scroller = pager->getScrollLayer()) {
        // Pages are fetched by tag and not by child order, so the list shows the order of the tags
        // even if the scroller holds its children differently.
        for (int tag = 1; tag <= 4; ++tag)
            if (eng::Node* page = scroller->getChildByTag(tag)) seen.pages.push_back(pageKind(page));
        seen.startPage = scroller->getCurrentPageNo();
    }
    auto* batting = pageOf<PartnershipBattingScorecard>(pager);
    seen.teamScore = labelText(batting, PartnershipBattingScorecard::kTeamScoreName);
    seen.overs = labelText(batting, PartnershipBattingScorecard::kOversName);
    // A missing button or an image that is no sprite leaves the path empty, and goPicture with it.
    auto* picture = pager->getGoButton() ? dynamic_cast<eng::Sprite*>(pager->getGoButton()->getNormalImage()) : nullptr;
    const std::string path = picture ? picture->getTexturePath() : "";
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, so the whole path is kept.
    seen.goPicture = path.substr(path.rfind('/') + 1);
    return seen;
}

class GamePlayPagerTest : public InMatchFixture {
protected:
    // A scene of the level, stepped until its first pager is up.
    GamePlay* sceneAtFirstPager(const LevelShape& shape) {
        // Null covers both a scene that did not start and a pager that did not come up in time, so
        // each test needs a single assert.
        GamePlay* scene = startScene(shape);
        if (!scene || !stepUntil([scene] { return scene->paginationMenu != nullptr; })) return nullptr;
        return scene;
    }
    // A finger on the go button, as the player presses it.
    static bool tapGo(GamePlay* scene) {
        // With no pager up this returns false and taps nothing. Otherwise the touch goes in at the
        // button's centre through the injector, not by calling the button's handler.
        eng::Node* go = scene->paginationMenu ? scene->paginationMenu->getGoButton() : nullptr;
        return go && eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(go));
    }
    // Counts direct children of the scene only. A pager still being built, or one taken down but
    // not yet freed, is therefore not counted.
    static int pagersUnder(GamePlay* scene) {
        int count = 0;
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<PaginationMenu*>(child)) ++count;
        return count;
    }
};

TEST_F(GamePlayPagerTest, TheFirstOverOpensOnTheComingBowlerAndGoStartsHisRunUp) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    PaginationMenu* pager = scene->paginationMenu;
    ASSERT_EQ(pager->getParent(), scene);
    const PagerSeen seen = look(scene);
    EXPECT_EQ(seen.type, PAGINATION_MENU_OVER_START);
    EXPECT_EQ(seen.zOrder, GamePlay::kPaginationMenuZOrder);
    EXPECT_EQ(seen.pages, (std::vector<std::string>{"batting", "bowler", "bowling"}));
    // Page 2 of the three is the bowler card, which is the one the player sees first when an over
    // starts.
    EXPECT_EQ(seen.startPage, 2);
    EXPECT_EQ(seen.teamScore, "SCORE 0 FOR 0");
    EXPECT_EQ(seen.overs, "OVERS 0.0");

    // The bowler card introduces the bowler of the over just begun.
    Player* bowler = TManager::getInstance()->getHudCurrentBolwer();
    ASSERT_TRUE(bowler && bowler->getPlayerData());
    EXPECT_EQ(labelText(pageOf<BowlerIntro>(pager), BowlerIntro::kNameLabelName),
              upper(bowler->getPlayerData()->getFirstName() + " " + bowler->getPlayerData()->getLastName()));
    // The bowling card names him among the bowlers with his (empty) figures.
    auto* bowling = pageOf<BowlingScorecard>(pager);
    ASSERT_TRUE(bowling);
    // Both checks run over all labels of the card in one pass. Only a label that reads exactly "0"
    // counts, so a text such as "0.0" does not.
    int zeros = 0;
    bool named = false;
    for (eng::Node* child : bowling->getElement(BowlingScorecard::kCardName)->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(child);
        if (!label) continue;
        // The bowling card uses getPlayerName, while the intro card above joins first and last
        // name, so the two texts are compared separately.
        named = named || label->getString() == upper(bowler->getPlayerData()->getPlayerName());
        if (label->getString() == "0") ++zeros;
    }
    EXPECT_TRUE(named);
    EXPECT_EQ(zeros, 4);

    // Nothing is bowled while the pager is up.
    for (int frame = 0; frame < 120; ++frame) eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
    ASSERT_TRUE(tapGo(scene));
    // No frame is stepped after the tap: the pager is off the scene and the state has moved on by
    // the time the tap returns.
    EXPECT_EQ(scene->paginationMenu, nullptr);
    EXPECT_EQ(pagersUnder(scene), 0);
    EXPECT_EQ(scene->gamePlayState, STATE_BANNER_DELAY);
    // Half a second after the banner the bowler runs up.
    EXPECT_TRUE(stepUntil([scene] { return scene->gamePlayState == STATE_RUN_UP; }, 40));
}

TEST_F(GamePlayPagerTest, AnOverChangeBuildsThePagerALittleAFrameAndPutsItUpWhole) {
    GamePlay* scene = startScene(LevelShape{});
    ASSERT_TRUE(scene);
    // isPaginationMenuUp is already true while the pager is only pending. Waiting for
    // paginationMenu here would skip the whole build that the loop below watches.
    ASSERT_TRUE(stepUntil([scene] { return scene->isPaginationMenuUp(); }));
    // A frame for the pager's own layout, six for the batting card (its layout
    // in three), three for the bowler card, five for the bowling card and one
    // for the scroll view; meanwhile nothing of the pager is on the scene and
    // nothing is bowled.
    int framesBuilding = 0;
    // The bound of 30 keeps a pager that never finishes from hanging the test; the count check
    // after the loop then fails.
    while (scene->pendingPaginationMenu && framesBuilding < 30) {
        EXPECT_EQ(scene->paginationMenu, nullptr);
        EXPECT_EQ(pagersUnder(scene), 0);
        EXPECT_FALSE(scene->pendingPaginationMenu->isBuilt());
        EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
        eng::Director::getInstance()->stepFrame();
        ++framesBuilding;
    }
    // 1 + 6 + 3 + 5 + 1 = 16. A change in how a card splits its building over frames changes this
    // sum, and the limits given to stepUntil in other tests have to leave room for it.
    EXPECT_EQ(framesBuilding, 16);
    ASSERT_TRUE(scene->paginationMenu);
    EXPECT_TRUE(scene->paginationMenu->isBuilt());
    EXPECT_EQ(pagersUnder(scene), 1);
    EXPECT_EQ(look(scene).pages, (std::vector<std::string>{"batting", "bowler", "bowling"}));
}

TEST_F(GamePlayPagerTest, GoTakesThePagerOffAtOnceAndFreesItOverTheFramesAfter) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    // Drops the lines logged so far, so the destructor counts below cover only what happens from
    // the tap on.
    logs->clear();
    ASSERT_TRUE(tapGo(scene));
    EXPECT_EQ(pagersUnder(scene), 0);
    eng::Director::getInstance()->stepFrame();
    // Nothing of it is freed in the frame of the tap; then a share of its nodes a frame.
    EXPECT_EQ(logs->count("DESTRUCTOR FINISH"), 0);
    // Each of the four names must be logged exactly once. A second line for the same name would
    // keep this false, let the loop run to its bound and fail the check for fewer than 30 frames.
    const auto allFreed = [this] {
        for (const char* name : {"PaginationMenu", "PartnershipBattingScorecard", "BowlerIntro", "BowlingScorecard"})
            if (logs->count(std::string("DESTRUCTOR FINISH: ") + name) != 1) return false;
        return true;
    };
    int frames = 0;
    for (; !allFreed() && frames < 30; ++frames) eng::Director::getInstance()->stepFrame();
    // More than two further frames shows that the nodes go in shares and not all together in one
    // frame.
    EXPECT_GT(frames, 2);
    EXPECT_LT(frames, 30);
    // Once the last node is gone the releasing callback must have unscheduled itself, or it would
    // go on running every frame with nothing to do.
    EXPECT_FALSE(scene->isScheduled(GamePlay::kReleaseTakenDownKey));
}

TEST_F(GamePlayPagerTest, APagerStillBeingBuiltGoesWithoutGoingUpWhenTheMatchIsOver) {
    GamePlay* scene = startScene(LevelShape{});
    ASSERT_TRUE(scene);
    ASSERT_TRUE(stepUntil([scene] { return scene->pendingPaginationMenu != nullptr; }));
    // The state is set by hand while the pager is still pending. One frame later
    // isPaginationMenuUp must be false, which means the pending pager was dropped too.
    scene->gamePlayState = STATE_MATCH_OVER;
    eng::Director::getInstance()->stepFrame();
    EXPECT_FALSE(scene->isPaginationMenuUp());
    // Ten more frames show that the dropped pager does not come up late.
    for (int frame = 0; frame < 10; ++frame) eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(scene->paginationMenu, nullptr);
    EXPECT_EQ(pagersUnder(scene), 0);
}

TEST_F(GamePlayPagerTest, ATouchBesideTheGoButtonIsSwallowedAndLeavesThePagerUp) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    const eng::Vec2 go = eng::InputInjector::worldCentreOf(scene->paginationMenu->getGoButton());
    // Over the tap buttons' side of the screen, well away from the go button.
    const eng::Vec2 beside(go.x, go.y + 600.0f);
    // True means that something took the touch, although there is no go button at that point. The
    // pager and the waiting state are unchanged by it.
    EXPECT_TRUE(eng::InputInjector::getInstance()->tap(beside));
    EXPECT_NE(scene->paginationMenu, nullptr);
    EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
}

TEST_F(GamePlayPagerTest, TheBackKeyClosesThePagerAQuarterSecondLaterWithoutPausing) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    kxtest::releaseBackKey();
    // The key only starts the closing, so the pager is still there straight after it. The 0.3
    // seconds stepped next are just longer than the quarter second it takes.
    EXPECT_NE(scene->paginationMenu, nullptr);
    eng::Director::getInstance()->stepSeconds(0.3);
    EXPECT_EQ(scene->paginationMenu, nullptr);
    EXPECT_EQ(scene->getChildByTag(GamePlay::kPauseMenuTag), nullptr);
    EXPECT_FALSE(scene->isGamePaused);
    EXPECT_EQ(scene->gamePlayState, STATE_BANNER_DELAY);
}

TEST_F(GamePlayPagerTest, EveryOverAndTheEndBringTheirPagerWithTheFiguresSoFar) {
    LevelShape shape;
    shape.overs = 2;
    GamePlay* scene = startScene(shape);
    ASSERT_TRUE(scene);
    std::vector<std::string> hudCalls;
    // Each call becomes one string: currency and reward as digits, then the screen's number, then
    // store. "01 20 1" reads as currency off, reward on, screen 20, store on.
    scene->matchStartData->setHandleHUDVisibilityFunc(
        [&hudCalls](bool currency, bool reward, ScreenName screen, bool store) {
            hudCalls.push_back(std::to_string(currency) + std::to_string(reward) + " " + std::to_string(screen) + " " +
                               std::to_string(store));
        });
    std::vector<PagerSeen> seen;
    PaginationMenu* last = nullptr;
    // The first over brings 4 + 6 + 1 + 0 + 2 + 1 = 14. The second adds a four, then the wicket
    // ends the match on its second ball: 18 for 1 after 1.2 overs.
    MatchDriver driver({MatchDriver::result(4), MatchDriver::result(6), MatchDriver::result(1), MatchDriver::result(0),
                        MatchDriver::result(2), MatchDriver::result(1), MatchDriver::result(4),
                        MatchDriver::result(-1)});
    // Runs every frame but records only when the pointer changes, so each pager is looked at once,
    // on the first frame it is up. The null between two pagers is stored as well, which makes the
    // next one count as new.
    driver.onFrame([&](GamePlay* current) {
        if (!current || current->paginationMenu == last) return;
        last = current->paginationMenu;
        if (last) seen.push_back(look(current));
    });
    ASSERT_TRUE(driver.playToEnd());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, PAGINATION_MENU_OVER_START);
    EXPECT_EQ(seen[1].type, PAGINATION_MENU_OVER_START);
    EXPECT_EQ(seen[1].teamScore, "SCORE 14 FOR 0");
    EXPECT_EQ(seen[1].overs, "OVERS 1.0");
    EXPECT_EQ(seen[1].startPage, 2);
    // The match end: batting and bowling cards only, opened on the batting
    // card, with the continue picture on the go button.
    EXPECT_EQ(seen[2].type, PAGINATION_MENU_MATCH_END);
    // There is no bowler card because no over follows, so the bowling card moves up to second
    // place.
    EXPECT_EQ(seen[2].pages, (std::vector<std::string>{"batting", "bowling"}));
    EXPECT_EQ(seen[2].startPage, 1);
    EXPECT_EQ(seen[2].teamScore, "SCORE 18 FOR 1");
    EXPECT_EQ(seen[2].overs, "OVERS 1.2");
    EXPECT_EQ(seen[2].goPicture, "BTN_Continue.png");
    EXPECT_EQ(seen[0].goPicture, seen[1].goPicture);
    EXPECT_NE(seen[0].goPicture, "BTN_Continue.png");
    // Only the match end's pager hands the HUD its visibility: its layout's as
    // it opens, none as it closes.
    EXPECT_EQ(hudCalls, (std::vector<std::string>{"01 20 1", "00 20 0"}));
    // The wicket ended the match, so no mid-over wicket pager is among those closed.
    EXPECT_EQ(driver.pagersClosed(),
              (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START, PAGINATION_MENU_OVER_START,
                                               PAGINATION_MENU_MATCH_END}));
    EXPECT_EQ(driver.endEvents(), 1);
    EXPECT_EQ(pagersUnder(scene), 0);
}

TEST_F(GamePlayPagerTest, AWicketWhileTheMatchGoesOnOpensOnTheBattingCardAndGoBowlsTheNextBall) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    ASSERT_TRUE(tapGo(scene));
    ASSERT_TRUE(stepUntil([scene] { return scene->gamePlayState == STATE_RUN_UP; }, 40));
    // Where a game type leaves the scene after a wicket that did not end the match.
    scene->gamePlayState = STATE_BALL_DONE;
    // Twenty frames are enough for the sixteen a pager with these three cards takes to build.
    ASSERT_TRUE(stepUntil([scene] { return scene->paginationMenu != nullptr; }, 20));
    const PagerSeen seen = look(scene);
    EXPECT_EQ(seen.type, PAGINATION_MENU_MID_OVER_WICKET);
    EXPECT_EQ(seen.pages, (std::vector<std::string>{"batting", "bowler", "bowling"}));
    EXPECT_EQ(seen.startPage, 1);
    EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
    ASSERT_TRUE(tapGo(scene));
    EXPECT_EQ(scene->paginationMenu, nullptr);
    // An over start goes to STATE_BANNER_DELAY from the same button. Here no new over begins, so
    // the scene goes straight to STATE_READY.
    EXPECT_EQ(scene->gamePlayState, STATE_READY);
}

TEST_F(GamePlayPagerTest, AReplayFromThePauseMenuTellsItsFirstPagerSo) {
    GamePlay* scene = sceneAtFirstPager(LevelShape{});
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->paginationMenu->getIsMatchRestarted());
    ASSERT_TRUE(tapGo(scene));
    // The first pager has to be gone and the bowler running up before the pause button is pressed,
    // so that the pager found later can only be the replay's.
    ASSERT_TRUE(stepUntil([scene] { return scene->gamePlayState == STATE_RUN_UP; }, 40));
    ASSERT_TRUE(scene->pauseButtonLeft);
    ASSERT_TRUE(eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(scene->pauseButtonLeft)));
    auto* menu = dynamic_cast<PauseMenu*>(scene->getChildByTag(GamePlay::kPauseMenuTag));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(pressButton(menu, PauseMenu::kReplayName));
    ASSERT_TRUE(stepUntil([scene] { return scene->paginationMenu != nullptr; }, 25));
    // The flag was false on the first pager of this same scene, so it is the replay that sets it.
    EXPECT_TRUE(scene->paginationMenu->getIsMatchRestarted());
    EXPECT_EQ(scene->paginationMenu->getType(), PAGINATION_MENU_OVER_START);
    EXPECT_EQ(pagersUnder(scene), 1);
}

}  // namespace
