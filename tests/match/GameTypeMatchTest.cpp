// Whole matches on the match scene, from "startMatchNotification" to
// "endMatchNotification", with the pager closed by the driver; the tap
// controls fading for a new over and a wicket.
#include <functional>
#include <numeric>
#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::EndNumbers;
using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

// Turns plain results into deliveries that force the outcome: runs as their number, a wicket as
// -1. No tap or roll is involved, so totals can be worked out by hand.
std::vector<MatchDriver::Delivery> fed(const std::vector<int>& results) {
    std::vector<MatchDriver::Delivery> deliveries;
    for (int result : results) deliveries.push_back(MatchDriver::result(result));
    return deliveries;
}

// Runs, balls and the kinds of ball in the record agree with one another and
// with both sides' figures.
void expectRecordAddsUp(const EndNumbers& end) {
    // Runs come from hits alone, so the score can be rebuilt from the counts. For 4, 6, 0, 6, 6, 1
    // that is 1 + 4 + 18 = 23.
    EXPECT_EQ(end.score, end.singles + 2 * end.twos + 3 * end.threes + 4 * end.fours + 6 * end.sixes);
    // A ball with a wicket brings no run and is booked as a dot, so it has no term of its own
    // here. That is also why wickets can never exceed dots.
    EXPECT_EQ(end.balls, end.singles + end.twos + end.threes + end.fours + end.sixes + end.dots);
    EXPECT_EQ(end.boundaries, end.fours + end.sixes);
    EXPECT_LE(end.wickets, end.dots);

    TManager* teams = TManager::getInstance();
    // A failed assert in a void helper leaves only the helper. The calling test is marked as
    // failed but goes on after the call.
    ASSERT_TRUE(teams->getBattingTeam() && teams->getBowlingTeam());
    int runs = 0, faced = 0, fours = 0, sixes = 0;
    // The list holds plain eng::Ref pointers, and static_cast does not check them: every entry
    // must be a Player. Those who have not batted are summed too and must add nothing.
    for (eng::Ref* item : *teams->getBattingTeam()->getBatsmenList()) {
        BattingStats* figures = static_cast<Player*>(item)->getBattingStats();
        runs += figures->getScore();
        faced += figures->getBallsFaced();
        fours += figures->getFoursHit();
        sixes += figures->getSixesHit();
    }
    int conceded = 0, bowled = 0, wickets = 0, dots = 0;
    for (eng::Ref* item : *teams->getBowlingTeam()->getBowlersList()) {
        BowlingStats* figures = static_cast<Player*>(item)->getBowlingStats();
        conceded += figures->getRunsConceded();
        bowled += figures->getBallsBowled();
        wickets += figures->getWickets();
        dots += figures->getDotBalls();
    }
    // The sums are signed and the record is unsigned. A negative sum would turn into a huge number
    // and fail the comparison.
    EXPECT_EQ(static_cast<uint32_t>(runs), end.score);
    EXPECT_EQ(static_cast<uint32_t>(faced), end.balls);
    EXPECT_EQ(static_cast<uint32_t>(fours), end.fours);
    EXPECT_EQ(static_cast<uint32_t>(sixes), end.sixes);
    EXPECT_EQ(static_cast<uint32_t>(conceded), end.score);
    EXPECT_EQ(static_cast<uint32_t>(bowled), end.balls);
    EXPECT_EQ(static_cast<uint32_t>(wickets), end.wickets);
    EXPECT_EQ(static_cast<uint32_t>(dots), end.dots);
}

TEST_F(MatchFixture, PackagedSlogLevelPlaysItsOversToTheEndRecord) {
    CLevelData* level = packagedLevel("7");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_SLOG);
    ASSERT_EQ(level->getNumOversInLevel(), 3);
    ASSERT_TRUE(startMatch(level, false));

    // The overs bring 16, 36 and 10 runs, 62 in all. Sixes are one in the first over and six in
    // the second; the three dots are one in the first over and two in the third.
    const std::vector<int> results = {1, 2, 3, 4, 6, 0, 6, 6, 6, 6, 6, 6, 0, 1, 0, 4, 2, 3};
    MatchDriver driver(fed(results));
    std::vector<int> bowlerOfEachBall;
    // A ball stays live for many frames. The size check lets in one entry for each delivery, and
    // balls already completed are passed over, so a finished ball is not taken for the next one.
    driver.onFrame([&](GamePlay* scene) {
        if (scene && scene->gamePlayState == STATE_BALL_LIVE && !scene->isBowlCompleted &&
            bowlerOfEachBall.size() < static_cast<size_t>(driver.deliveriesPlayed() + 1))
            bowlerOfEachBall.push_back(TManager::getInstance()->getCurrentBowlerId());
    });
    ASSERT_TRUE(driver.playToEnd());

    EXPECT_EQ(driver.endEvents(), 1);
    EXPECT_EQ(driver.deliveriesPlayed(), 18);
    const EndNumbers& end = driver.end();
    EXPECT_EQ(end.balls, 18u);
    EXPECT_EQ(end.score, static_cast<uint32_t>(std::accumulate(results.begin(), results.end(), 0)));
    EXPECT_EQ(end.sixes, 7u);
    EXPECT_EQ(end.fours, 2u);
    EXPECT_EQ(end.dots, 3u);
    EXPECT_EQ(end.wickets, 0u);
    // Only the second over has six sixes. The single six in the first does not count towards it.
    EXPECT_EQ(end.perfectOvers, 1u);
    EXPECT_EQ(end.levelType, LEVEL_TYPE_SLOG);
    // One entry for each of the 18 balls, the dots included.
    EXPECT_EQ(end.slogEntries, 18u);
    EXPECT_EQ(end.batsmen, TManager::getInstance()->getBattingTeam()->getBatsmenList()->count());
    expectRecordAddsUp(end);

    // Over banners for the three overs, then the end scorecard.
    EXPECT_EQ(driver.pagersClosed(),
              (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START, PAGINATION_MENU_OVER_START,
                                               PAGINATION_MENU_OVER_START, PAGINATION_MENU_MATCH_END}));
    // The level's order "1,2,3": six balls each.
    EXPECT_EQ(bowlerOfEachBall, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    // The sixth six of the second over completes a perfect over; dots play no banner.
    const std::vector<int> banners = driver.bannersPlayed();
    // The last six of the second over shows the perfect over banner in place of its own, so that
    // over has five six banners. With the first over's six there are six in a row before it. The
    // game over banner follows the last ball's own.
    EXPECT_EQ(banners, (std::vector<int>{HUD_score_1, HUD_score_2, HUD_score_3, HUD_score_4, HUD_score_6, HUD_score_6,
                                         HUD_score_6, HUD_score_6, HUD_score_6, HUD_score_6, HUD_Perfect_Over,
                                         HUD_score_1, HUD_score_4, HUD_score_2, HUD_score_3, HUD_Game_Over}));
    GamePlay* scene = MatchDriver::scene();
    ASSERT_TRUE(scene);
    // The scene is still there after the end record, with all overs counted, while TManager no
    // longer holds a HUD.
    EXPECT_EQ(scene->gamePlayState, STATE_MATCH_OVER);
    EXPECT_EQ(scene->oversCompleted, 3);
    EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
}

TEST_F(MatchFixture, SlogWicketEndsTheMatchMidOver) {
    LevelShape levelShape;
    levelShape.overs = 2;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    // The wicket on the third ball ends the match, so the 6 is never bowled. The score is 4 + 1 =
    // 5 from three balls, as the wicket ball counts too.
    MatchDriver driver(fed({4, 1, -1, 6}));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.deliveriesPlayed(), 3);
    EXPECT_EQ(driver.end().wickets, 1u);
    EXPECT_EQ(driver.end().balls, 3u);
    EXPECT_EQ(driver.end().score, 5u);
    // A wicket that ends the match goes directly to the end pager, with no mid-over wicket pager
    // in between.
    EXPECT_EQ(driver.pagersClosed(),
              (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START, PAGINATION_MENU_MATCH_END}));
    expectRecordAddsUp(driver.end());
}

struct FamilyCase {
    const char* name;
    LevelShape level;
    // Looked for inside the name typeid gives, which depends on the compiler and may carry a
    // namespace or other decoration around it.
    const char* className;
    int counterEvents;  // "scoreAnimationStarted" over the sequence
};

class GameTypeFamilyTest : public MatchFixture, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(GameTypeFamilyTest, EachStandardTypePlaysAnOverToItsEnd) {
    const FamilyCase& c = GetParam();
    ASSERT_TRUE(startMatch(makeLevel(c.level), false));
    int counterEvents = 0;
    // The listener counts from before the first ball to the end of the match, so it must be added
    // before the driver runs.
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "scoreAnimationStarted", [&counterEvents](eng::EventCustom*) { ++counterEvents; });
    MatchDriver driver(fed({4, 6, 0, 6, 6, 1}));
    std::string className;
    // The first frame with a game type is enough. Dereferencing the pointer makes typeid report
    // the object's real class and not GameType.
    driver.onFrame([&className](GamePlay* scene) {
        if (scene && scene->gameType && className.empty()) className = typeid(*scene->gameType).name();
    });
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_NE(className.find(c.className), std::string::npos) << className;
    EXPECT_EQ(counterEvents, c.counterEvents);
    EXPECT_EQ(driver.end().balls, 6u);
    // 4 + 6 + 0 + 6 + 6 + 1 = 23. The order matters to the consecutive types, as the dot splits
    // the boundaries into 4, 6 and 6, 6.
    EXPECT_EQ(driver.end().score, 23u);
    expectRecordAddsUp(driver.end());
}

// Only the target differs between callers beyond the type; the other values keep LevelShape's
// defaults. A type that needs no target can leave it at 0.
LevelShape oneOver(const char* type, unsigned target = 0) {
    LevelShape levelShape;
    levelShape.type = type;
    levelShape.overs = 1;
    levelShape.target = target;
    return levelShape;
}

// The counts follow from the one fed over: four boundaries, three sixes, two boundaries that
// follow another and one six that follows another. The targets of 100 are far above its 23 runs,
// so no match ends early. The case names become test names, where GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Classes, GameTypeFamilyTest,
    ::testing::Values(FamilyCase{"Slog", oneOver("slog"), "SlogGameType", 0},
                      FamilyCase{"Survive", oneOver("survive"), "SurviveGameType", 0},
                      FamilyCase{"Chase", oneOver("chase", 100), "ChaseGameType", 0},
                      FamilyCase{"Boundaries", oneOver("boundaries"), "BoundariesGameType", 4},
                      FamilyCase{"Sixes", oneOver("sixes"), "SixesGameType", 3},
                      FamilyCase{"ConsecutiveBoundaries", oneOver("consecutive_boundaries"),
                                 "ConsecutiveBoundariesGameType", 2},
                      FamilyCase{"ConsecutiveSixes", oneOver("consecutive_sixes"), "ConsecutiveSixesGameType", 1},
                      FamilyCase{"IndividualSlog", oneOver("individual_slog_either", 100), "SlogGameType", 0}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, ChaseEndsOnceTheTargetIsPassed) {
    LevelShape levelShape;
    levelShape.type = "chase";
    levelShape.overs = 2;
    levelShape.target = 10;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    // 6 + 4 reaches 10, which only equals the target, so play goes on. The dot changes nothing,
    // the single makes 11 and ends the match, and the last two sixes are never bowled.
    MatchDriver driver(fed({6, 4, 0, 1, 6, 6}));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.deliveriesPlayed(), 4);
    EXPECT_EQ(driver.end().score, 11u);
}

TEST_F(MatchFixture, RestartPlaysTheMatchAgainFromItsFirstBall) {
    LevelShape levelShape;
    levelShape.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    // No wicket is among the results, so the over runs its full length and leaves 18 runs that the
    // restart has to clear.
    MatchDriver first(fed({6, 6, 6, 0, 0, 0}));
    ASSERT_TRUE(first.playToEnd());
    ASSERT_EQ(Match::getInstance()->getMatchScore(), 18u);
    GamePlay* scene = MatchDriver::scene();
    ASSERT_TRUE(scene);

    // The event is handled before the dispatch returns. The checks below therefore see the
    // restarted scene without a frame being stepped.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
    // A restart reuses the running scene, so the pointer taken before it stays valid.
    EXPECT_EQ(MatchDriver::scene(), scene);
    EXPECT_TRUE(scene->isMatchRestarted);
    EXPECT_EQ(scene->gamePlayState, STATE_NEW_OVER);
    EXPECT_EQ(Match::getInstance()->getMatchScore(), 0u);

    // A fresh driver is needed for the second match. Its record must hold the six singles alone: 6
    // runs, not 24, and 6 balls, not 12.
    MatchDriver second(fed({1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(second.playToEnd());
    EXPECT_EQ(second.end().score, 6u);
    EXPECT_EQ(second.end().balls, 6u);
    expectRecordAddsUp(second.end());
}

TEST_F(MatchFixture, TappedDeliveriesBookWhatTheBallDecided) {
    CLevelData* level = packagedLevel("7");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_SLOG);
    ASSERT_TRUE(startMatch(level, false));
    // On the sweet spot and one to four frames before it, over after over (seeded rolls).
    std::vector<MatchDriver::Delivery> taps;
    // The number is how many frames before the sweet spot the tap comes, and the same six repeat
    // in each of the three overs.
    for (int ball = 0; ball < 18; ++ball)
        taps.push_back(MatchDriver::tapEarly(std::vector<int>{1, 2, 3, 0, 4, 1}[ball % 6]));
    MatchDriver driver(taps);
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.endEvents(), 1);
    // All 18 balls are played only because no wicket falls with these taps and rolls, as a wicket
    // would end a slog match early. A change in the order of the rolls can therefore break this
    // count.
    EXPECT_EQ(driver.deliveriesPlayed(), 18);
    EXPECT_EQ(driver.end().balls, 18u);
    // How many runs the taps bring is left to the rolls, so only a score above zero is asked for,
    // and the adding up is left to the helper.
    EXPECT_GT(driver.end().score, 0u);
    expectRecordAddsUp(driver.end());
}

TEST_F(MatchFixture, DeliveriesLeftAloneAreBookedFromTheBallsOwnEvents) {
    LevelShape levelShape;
    levelShape.type = "survive";
    levelShape.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    // One delivery for each ball of the over; fewer may be used if the match ends before the
    // sixth.
    MatchDriver driver(std::vector<MatchDriver::Delivery>(6, MatchDriver::leave()));
    ASSERT_TRUE(driver.playToEnd());
    // Unhit balls are dots or wickets: nothing else can come of them.
    EXPECT_EQ(driver.end().dots, driver.end().balls);
    EXPECT_EQ(driver.end().score, 0u);
    // Compared with the deliveries used and not with 6, because the number of balls depends on
    // whether a wicket ends the match.
    EXPECT_EQ(driver.end().balls, static_cast<uint32_t>(driver.deliveriesPlayed()));
    expectRecordAddsUp(driver.end());
}

// A tap frame after the ball has gone by leaves it alone; one before the
// first frame taps at once. Neither may keep the match waiting.
class TapOutsideTheDeliveryTest : public MatchFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TapOutsideTheDeliveryTest, StillEndsTheMatch) {
    LevelShape levelShape;
    levelShape.type = "survive";
    levelShape.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    // The same number is used for all six balls. 5000 frames early lies before the ball's first
    // frame, and -5000 means long after the sweet spot.
    MatchDriver driver(std::vector<MatchDriver::Delivery>(6, MatchDriver::tapEarly(GetParam())));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.end().balls, static_cast<uint32_t>(driver.deliveriesPlayed()));
    // With the late tap the ball is never hit, so every ball is a dot. The early one is a real tap
    // that may score, so nothing is claimed about it.
    if (GetParam() < 0) {
        EXPECT_EQ(driver.end().dots, driver.end().balls);
    }
    expectRecordAddsUp(driver.end());
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheSweetSpot, TapOutsideTheDeliveryTest, ::testing::Values(-5000, 5000));

struct AnalyticsCase {
    const char* name;
    const char* levelType;
    // Whether the two first-time events count as sent already. If they do, the repeat events with
    // the level number are expected instead.
    bool firstOccurrencesSent;
    // Each event takes two entries, so four entries stand for two events.
    std::vector<std::string> events;  // name, then "level_complete" or "-" when the parameters are empty
};

class GameTypeAnalyticsTest : public MatchFixture, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(GameTypeAnalyticsTest, LevelEventsAtTheFirstOverBannerAndTheEndScorecard) {
    const AnalyticsCase& c = GetParam();
    // These bits must be set before the match starts, as the first of the events is already logged
    // at the first over's banner.
    if (c.firstOccurrencesSent) {
        KXFlurryWrapper::getInstance()->setEventBit("First_L1_Challenge_1slog_Go");
        KXFlurryWrapper::getInstance()->setEventBit("First_L1_Challenge_Complete_continue");
    }
    LevelShape levelShape;
    levelShape.type = c.levelType;
    levelShape.overs = 2;
    levelShape.target = 200;
    // The start data is built here and not by startMatch, because the number of unlocked
    // challenges and the logging function have to be in place before the start event goes out.
    MatchStartData* start = MatchStartData::create(makeLevel(levelShape), 1.0f);
    ASSERT_TRUE(start);
    // This is the number that comes back as "5" in the level_complete parameter of the repeat
    // events.
    start->setUnlockedChallenges(5);
    std::vector<std::string> events;
    // Stands in for the analytics call. It keeps the name and one parameter as plain strings, so
    // nothing is held of the dictionary after the call.
    start->setFuncLogFlurryEvent([&events](const std::string& name, eng::Dictionary* parameters, bool timed) {
        EXPECT_FALSE(timed);
        events.push_back(name);
        // A null dictionary and an empty one are both written as "-", which is how the first-time
        // events appear.
        events.push_back(parameters && parameters->count() ? parameters->textForKey("level_complete") : "-");
    });
    Match::getInstance()->setIsTutorialMode(false);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    // Twelve singles fill both overs and stay far below the target of 200, so the chase cannot end
    // early. Two overs also show that the second over's banner logs nothing.
    MatchDriver driver(fed(std::vector<int>(12, 1)));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(events, c.events);
}

// Chase logs the same names as slog, slog's word included. Survive and consecutive sixes log
// nothing, whether or not the first-time bits are set.
INSTANTIATE_TEST_SUITE_P(
    Classes, GameTypeAnalyticsTest,
    ::testing::Values(
        AnalyticsCase{"SlogFirstTime",
                      "slog",
                      false,
                      {"First_L1_Challenge_1slog_Go", "-", "First_L1_Challenge_Complete_continue", "-"}},
        AnalyticsCase{"SlogAgain", "slog", true, {"Challenge_slog_Go", "5", "Challenge_End_continue", "5"}},
        AnalyticsCase{"ChaseAgain", "chase", true, {"Challenge_slog_Go", "5", "Challenge_End_continue", "5"}},
        AnalyticsCase{"BoundariesFirstTime",
                      "boundaries",
                      false,
                      {"First_L1_Challenge_1slog_Go", "-", "First_L1_Challenge_Complete_continue", "-"}},
        AnalyticsCase{"SurviveLogsNone", "survive", false, {}},
        AnalyticsCase{"ConsecutiveSixesLogNone", "consecutive_sixes", true, {}}),
    [](const ::testing::TestParamInfo<AnalyticsCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

struct FadeCase {
    const char* name;
    const char* levelType;
    // What happens to the scene; whether the controls fade out for it.
    std::function<void(GamePlay*, BallOutput&)> trigger;
    // False marks the counterpart case: the same event with a scoring result must leave the
    // controls fully visible.
    bool fades;
};

class ControlsFadeTest : public MatchFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(ControlsFadeTest, NewOversAndWicketsFadeTheTapControlsOut) {
    const FadeCase& c = GetParam();
    LevelShape shape;
    shape.type = c.levelType;
    ASSERT_TRUE(startMatch(makeLevel(shape), false));
    // Waits for the pager as well as the controls. Without it the match loop could move on while
    // the test steps its frames and change the controls by itself.
    ASSERT_TRUE(stepUntil([] {
        GamePlay* scene = MatchDriver::scene();
        return scene && scene->tapMenu && scene->footworkIndicator && scene->paginationMenu;
    }));
    GamePlay* scene = MatchDriver::scene();
    // As a run-up leaves them (the fades of the first over stopped); the pager
    // keeps the loop waiting meanwhile.
    for (eng::Node* control :
         {static_cast<eng::Node*>(scene->tapMenu), static_cast<eng::Node*>(scene->footworkIndicator)}) {
        // A fade still running would go on changing the opacity after it is set, so the actions
        // are stopped first.
        control->stopAllActions();
        control->setOpacity(255);
    }
    // Lives in the test for as long as the trigger runs, since the event carries only a pointer to
    // it.
    BallOutput output;
    c.trigger(scene, output);
    // The fade has to be over within 0.6 seconds, as the check is for exactly 0 and not for a
    // lower value.
    eng::Director::getInstance()->stepSeconds(0.6);
    const int expected = c.fades ? 0 : 255;
    EXPECT_EQ(scene->tapMenu->getOpacity(), expected);
    EXPECT_EQ(scene->footworkIndicator->getOpacity(), expected);
}

// A ball event of that result, handed to the game type as the scene would.
void ballEvent(GamePlay* scene, const char* name, BallOutput& output, int runs) {
    // The result is written before the event is made, and the event passes the address of output
    // to the handler. Any name other than "ballSelectedShot" goes to the body-hit handler.
    output.runs = runs;
    eng::EventCustom event(name, &output);
    if (std::string(name) == "ballSelectedShot")
        scene->gameType->ballSelectedShotEvent(scene, &event);
    else
        scene->gameType->ballHitBatsmanEvent(scene, &event);
}

// -1 is the wicket among the results, so the shot and the body hit fade the controls with it,
// while a 4 at the shot does not. The stumps case passes no result at all: hitting them is enough.
// Last man standing is listed beside slog to check the new over on another game type.
INSTANTIATE_TEST_SUITE_P(
    Triggers, ControlsFadeTest,
    ::testing::Values(
        FadeCase{"NewOver", "slog", [](GamePlay* scene, BallOutput&) { scene->gameType->overChange(scene); }, true},
        FadeCase{"NewOverOfLastManStanding", "last_man_standing",
                 [](GamePlay* scene, BallOutput&) { scene->gameType->overChange(scene); }, true},
        FadeCase{"CaughtAtTheShot", "chase",
                 [](GamePlay* scene, BallOutput& output) { ballEvent(scene, "ballSelectedShot", output, -1); }, true},
        FadeCase{"AFourAtTheShot", "chase",
                 [](GamePlay* scene, BallOutput& output) { ballEvent(scene, "ballSelectedShot", output, 4); }, false},
        FadeCase{"OutOffTheBody", "survive",
                 [](GamePlay* scene, BallOutput& output) { ballEvent(scene, "ballHitBatsman", output, -1); }, true},
        FadeCase{"OnTheStumps", "boundaries",
                 [](GamePlay* scene, BallOutput&) { scene->gameType->ballHitStumpsEvent(scene); }, true}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

}  // namespace
