// The game type interface and the standard family, one operation at a time
// on a match scene that is not on the stage.
#include <string>
#include <typeinfo>
#include <vector>

#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameTypes.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

// ---------------------------------------------------------------------------
// Which class plays which level type

struct FactoryCase {
    level_type type;
    const char* className;  // "" when this system builds none
};

// Needs neither a match nor a scene: the factory is called directly with a level type, so this
// sits outside the MatchFixture classes used further down.
class GameTypeFactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(GameTypeFactoryTest, LevelTypeMakesItsClass) {
    // The caller owns the returned object, which is why the body ends with a delete.
    GameType* gameType = Match::createGameTypeForLevelType(GetParam().type);
    const std::string expected = GetParam().className;
    if (expected.empty()) {
        EXPECT_EQ(gameType, nullptr);
    } else {
        // An ASSERT rather than an EXPECT, because the next line dereferences the pointer;
        // stopping here skips the delete, but only when there is nothing to free.
        ASSERT_NE(gameType, nullptr);
        // typeid on the dereferenced pointer gives the dynamic class. Its name() is
        // implementation-defined and often carries a length prefix, as in "12SlogGameType", so the
        // class name is searched for inside it rather than compared whole.
        EXPECT_NE(std::string(typeid(*gameType).name()).find(expected), std::string::npos) << typeid(*gameType).name();
    }
    delete gameType;
}

// The mapping is many to one: plain slog and the four individual slog variants share one class,
// while each remaining row has a class of its own.
INSTANTIATE_TEST_SUITE_P(
    LevelTypes, GameTypeFactoryTest,
    ::testing::Values(
        FactoryCase{LEVEL_TYPE_SLOG, "SlogGameType"}, FactoryCase{LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, "SlogGameType"},
        FactoryCase{LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE, "SlogGameType"},
        FactoryCase{LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY, "SlogGameType"},
        FactoryCase{LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, "SlogGameType"},
        FactoryCase{LEVEL_TYPE_SURVIVE, "SurviveGameType"}, FactoryCase{LEVEL_TYPE_CHASE, "ChaseGameType"},
        FactoryCase{LEVEL_TYPE_BOUNDARIES, "BoundariesGameType"}, FactoryCase{LEVEL_TYPE_SIXES, "SixesGameType"},
        FactoryCase{LEVEL_TYPE_CONSECUTIVE_BOUNDARIES, "ConsecutiveBoundariesGameType"},
        FactoryCase{LEVEL_TYPE_CONSECUTIVE_SIXES, "ConsecutiveSixesGameType"},
        FactoryCase{LEVEL_TYPE_TUTORIAL, "TutorialGameType"},
        FactoryCase{LEVEL_TYPE_INFINITE_PARTNERSHIP, "InfinitePartnershipGameType"},
        FactoryCase{LEVEL_TYPE_NO_DOTS, "NoDotsGameType"}, FactoryCase{LEVEL_TYPE_SIX_DERBY, "SixDerbyGameType"},
        FactoryCase{LEVEL_TYPE_TIME_ATTACK, "TimeAttackGameType"},
        FactoryCase{LEVEL_TYPE_LAST_MAN_STANDING, "LMSGameType"},
        FactoryCase{LEVEL_TYPE_WORLD_DOMINATION, "WDGameType"}));

// ---------------------------------------------------------------------------
// Result banner

struct BannerCase {
    // Runs off the ball, with 0 for a dot ball and -1 for a wicket.
    int result;
    // The banner already chosen before the result is looked at, such as the kind of dismissal. It
    // comes back unchanged when the ball scored nothing: -1 with HUD_Out_Caught stays
    // HUD_Out_Caught.
    e_HUD_Spine_Animation preset;
    bool perfectOver;
    e_HUD_Spine_Animation banner;
    // Differs from perfectOver in one row only: a six with the flag set uses it up. A four leaves
    // it set, and so does a wicket with a hat-trick banner.
    bool perfectOverAfter;
};

class GameTypeBannerTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(GameTypeBannerTest, ScoringBallsGetTheirBannerOthersKeepThePreset) {
    const BannerCase& c = GetParam();
    // A local copy, because bannerForResult writes the flag back through its argument and the
    // parameter is const.
    bool perfectOver = c.perfectOver;
    EXPECT_EQ(StandardGameFlow::bannerForResult(c.result, c.preset, perfectOver), c.banner);
    EXPECT_EQ(perfectOver, c.perfectOverAfter);
}

INSTANTIATE_TEST_SUITE_P(Results, GameTypeBannerTest,
                         ::testing::Values(BannerCase{1, HUD_None, false, HUD_score_1, false},
                                           BannerCase{2, HUD_None, false, HUD_score_2, false},
                                           BannerCase{3, HUD_None, false, HUD_score_3, false},
                                           BannerCase{4, HUD_None, true, HUD_score_4, true},
                                           BannerCase{6, HUD_None, false, HUD_score_6, false},
                                           // The six that completes a perfect over, once.
                                           BannerCase{6, HUD_None, true, HUD_Perfect_Over, false},
                                           BannerCase{0, HUD_None, false, HUD_None, false},
                                           BannerCase{-1, HUD_Out_Caught, false, HUD_Out_Caught, false},
                                           BannerCase{-1, HUD_Hat_Trick, true, HUD_Hat_Trick, true}));

// ---------------------------------------------------------------------------
// Operations on a scene that is not on the stage

class GameTypeSceneTest : public MatchFixture {
protected:
    // The match is started before the scene is created, on a three-over level. Returns nullptr if
    // the match does not start, so callers assert on the result before using it. The level type
    // string and the game type object are independent arguments; nothing here checks that they
    // agree, and the default level is slog.
    GamePlay* makeScene(GameType* gameType, const std::string& levelType = "slog") {
        LevelShape levelShape;
        levelShape.type = levelType;
        levelShape.overs = 3;
        if (!startMatch(makeLevel(levelShape), true)) return nullptr;
        GamePlay* scene = GamePlay::create(gameType);
        if (scene) {
            // Set by hand so that operations which start a named delay have somewhere to put it;
            // the dot ball case below reads it back with isDelayActive. The retain gives the scene
            // a counted reference of its own.
            scene->delayUtility = CDelayUtility::create(60);
            scene->delayUtility->retain();
        }
        return scene;
    }
};

struct AfterBallCase {
    const char* name;
    int runs;
    // Balls bowled in the current over after this one. It is back at 0 when the ball completed the
    // over, so the sixth ball is written as 0, not 6.
    int ballInOver;
    GamePlayState state;
    bool waitsForTheStriker;  // updateBatsmanState comes 0.15 s later
};

class GameTypeAfterBallTest : public GameTypeSceneTest, public ::testing::WithParamInterface<AfterBallCase> {};

TEST_P(GameTypeAfterBallTest, ChoosesTheNextState) {
    const AfterBallCase& c = GetParam();
    GamePlay* scene = makeScene(new SlogGameType());
    ASSERT_TRUE(scene);
    // No row expects STATE_BALL_LIVE, so each expected state proves that the call changed it.
    scene->gamePlayState = STATE_BALL_LIVE;
    // The count goes in twice, on the scene and as an argument, and the two must agree.
    scene->ballInOver = c.ballInOver;
    scene->gameType->updateGameStateAfterBowlCompletion(scene, c.runs, c.ballInOver);
    EXPECT_EQ(scene->gamePlayState, c.state);
    // Looks the callback up by name instead of letting 0.15 s pass, so what is checked is that the
    // update is pending, not what it does.
    EXPECT_EQ(scene->isScheduled("updateBatsmanState"), c.waitsForTheStriker);
}

// The end of the over outranks the wicket: -1 with ball 0 gives STATE_NEW_OVER just as 4 with ball
// 0 does. Only a wicket with balls left, -1 with ball 3, stops at STATE_BALL_DONE.
INSTANTIATE_TEST_SUITE_P(Balls, GameTypeAfterBallTest,
                         ::testing::Values(AfterBallCase{"WicketOnTheSixthBall", -1, 0, STATE_NEW_OVER, true},
                                           AfterBallCase{"WicketMidOver", -1, 3, STATE_BALL_DONE, true},
                                           AfterBallCase{"OverComplete", 4, 0, STATE_NEW_OVER, true},
                                           // Mid-over: the striker is idle at once, so the next ball is ready.
                                           AfterBallCase{"MidOver", 2, 3, STATE_READY, false}),
                         [](const ::testing::TestParamInfo<AfterBallCase>& info) {
                             // GoogleTest appends this to the test name, so it must be unique
                             // within the suite and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

struct EndScorecardCase {
    const char* name;
    int ballResult;
    int ballInOver;
    // Tells the two meanings of ball 0 apart: with 2 overs completed an over has just ended and a
    // new one is due, while with 0 completed no ball has ended an over yet and the scene keeps
    // waiting.
    int oversCompleted;
    GamePlayState state;
};

class GameTypeEndScorecardTest : public GameTypeSceneTest, public ::testing::WithParamInterface<EndScorecardCase> {};

TEST_P(GameTypeEndScorecardTest, ClosedWhileTheMatchGoesOn) {
    const EndScorecardCase& c = GetParam();
    GamePlay* scene = makeScene(new ChaseGameType(), "chase");
    ASSERT_TRUE(scene);
    // Rows that expect STATE_WAITING therefore expect closing the pager to leave the state as it
    // was.
    scene->gamePlayState = STATE_WAITING;
    scene->ballResult = c.ballResult;
    scene->ballInOver = c.ballInOver;
    scene->oversCompleted = c.oversCompleted;
    // isMatchEnded is not set here, so closing the match-end pager has to carry on with play
    // instead of posting the end.
    scene->gameType->removePaginationMenu(scene, PAGINATION_MENU_MATCH_END);
    EXPECT_EQ(scene->gamePlayState, c.state);
    EXPECT_FALSE(scene->isTapMenuEnabled());
}

INSTANTIATE_TEST_SUITE_P(States, GameTypeEndScorecardTest,
                         ::testing::Values(EndScorecardCase{"WicketEndingTheOver", -1, 0, 1, STATE_NEW_OVER},
                                           EndScorecardCase{"WicketMidOver", -1, 2, 1, STATE_WAITING},
                                           EndScorecardCase{"OverComplete", 1, 0, 2, STATE_NEW_OVER},
                                           EndScorecardCase{"NoOverYet", 1, 0, 0, STATE_WAITING},
                                           EndScorecardCase{"MidOver", 4, 3, 1, STATE_WAITING}),
                         [](const ::testing::TestParamInfo<EndScorecardCase>& info) {
                             return std::string(info.param.name);
                         });

// The pager's opening disabled the pause buttons; closing the end pager gives them back in every family.
class GameTypeEndPagerPauseTest : public GameTypeSceneTest, public ::testing::WithParamInterface<level_type> {};

TEST_P(GameTypeEndPagerPauseTest, ClosingTheEndPagerEnablesThePauseButtons) {
    // Only the game type varies; the level underneath stays the default slog one for every family.
    GamePlay* scene = makeScene(Match::createGameTypeForLevelType(GetParam()));
    ASSERT_TRUE(scene);
    eng::Menu* pauseButtons = eng::Menu::create();
    // Starts disabled, so finding it enabled afterwards shows that the call did it.
    pauseButtons->setEnabled(false);
    // The tag is the link by which the menu can be found among the scene's children; the game type
    // is never handed the pointer.
    scene->addChild(pauseButtons, 14, GamePlay::kPauseButtonMenuTag);
    scene->gamePlayState = STATE_WAITING;
    // Two runs with three balls bowled is an ordinary mid-over ball, which keeps wicket and
    // new-over handling out of this case.
    scene->ballResult = 2;
    scene->ballInOver = 3;
    scene->gameType->removePaginationMenu(scene, PAGINATION_MENU_MATCH_END);
    EXPECT_TRUE(pauseButtons->isEnabled());
    EXPECT_FALSE(scene->isTapMenuEnabled());
}

// With no name generator given, these cases are numbered from 0 in list order, so reordering the
// list renames them.
INSTANTIATE_TEST_SUITE_P(Families, GameTypeEndPagerPauseTest,
                         ::testing::Values(LEVEL_TYPE_CHASE, LEVEL_TYPE_SIXES, LEVEL_TYPE_INFINITE_PARTNERSHIP,
                                           LEVEL_TYPE_NO_DOTS, LEVEL_TYPE_SIX_DERBY, LEVEL_TYPE_TIME_ATTACK,
                                           LEVEL_TYPE_LAST_MAN_STANDING, LEVEL_TYPE_WORLD_DOMINATION,
                                           LEVEL_TYPE_TUTORIAL));

struct MatchEndCase {
    const char* name;
    // A function rather than an object, so the game type is constructed inside the running test
    // and not while the parameter list is being built.
    GameType* (*make)();
    const char* levelType;
    bool logsScorecardRemoval;
};

class GameTypeMatchEndTest : public GameTypeSceneTest, public ::testing::WithParamInterface<MatchEndCase> {};

TEST_P(GameTypeMatchEndTest, EndScorecardClosedPostsTheEnd) {
    const MatchEndCase& c = GetParam();
    GamePlay* scene = makeScene(c.make(), c.levelType);
    ASSERT_TRUE(scene);
    // 4 + 6 = 10, the score the posted event has to carry.
    playBalls({4, 6});
    // Puts a HUD up first, so the null getHud() below shows that closing the pager took it down.
    TManager::getInstance()->displayHUD(eng::Node::create(), eng::Node::create(), HUD_TYPE_NONE);
    // A list rather than a single number, so that a missing post (empty) and a double post (10,
    // 10) both fail the comparison with {10}.
    std::vector<uint32_t> scores;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "endMatchNotification", [&scores](eng::EventCustom* event) {
            scores.push_back(static_cast<MatchEndData*>(event->getUserData())->getMatchScore());
        });
    // This flag selects the end of the match; the call itself clears it again, as checked below.
    scene->isMatchEnded = true;
    scene->gameType->removePaginationMenu(scene, PAGINATION_MENU_MATCH_END);
    EXPECT_EQ(scores, std::vector<uint32_t>{10});
    EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
    EXPECT_EQ(scene->gamePlayState, STATE_MATCH_OVER);
    EXPECT_FALSE(scene->isMatchEnded);
    EXPECT_EQ(logs->hasLine("remove scorecard at match end"), c.logsScorecardRemoval);
}

// The cast fixes each lambda's return type as GameType*. Without it the type would be deduced as
// the derived pointer, and the lambda would not convert to the function pointer in MatchEndCase.
INSTANTIATE_TEST_SUITE_P(
    Classes, GameTypeMatchEndTest,
    ::testing::Values(
        MatchEndCase{"Slog", [] { return static_cast<GameType*>(new SlogGameType()); }, "slog", true},
        MatchEndCase{"Survive", [] { return static_cast<GameType*>(new SurviveGameType()); }, "survive", true},
        MatchEndCase{"Chase", [] { return static_cast<GameType*>(new ChaseGameType()); }, "chase", false},
        MatchEndCase{"Boundaries", [] { return static_cast<GameType*>(new BoundariesGameType()); }, "boundaries",
                     false},
        MatchEndCase{"Sixes", [] { return static_cast<GameType*>(new SixesGameType()); }, "sixes", true},
        MatchEndCase{"ConsecutiveBoundaries",
                     [] { return static_cast<GameType*>(new ConsecutiveBoundariesGameType()); },
                     "consecutive_boundaries", false},
        MatchEndCase{"ConsecutiveSixes", [] { return static_cast<GameType*>(new ConsecutiveSixesGameType()); },
                     "consecutive_sixes", false}),
    [](const ::testing::TestParamInfo<MatchEndCase>& info) { return std::string(info.param.name); });

TEST_F(GameTypeSceneTest, ForfeitedMatchPostsOnlyTheForfeit) {
    GamePlay* scene = makeScene(new SlogGameType());
    ASSERT_TRUE(scene);
    int ends = 0;
    int forfeits = 0;
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListener("endMatchNotification", [&ends](eng::EventCustom*) { ++ends; });
    events->addCustomEventListener("forfeitMatchNotification", [&forfeits](eng::EventCustom*) { ++forfeits; });
    scene->isMatchForfeited = true;
    scene->displayMatchEndScreen();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(forfeits, 1);
    // Goes straight to the game type with the forfeit flag still set, so the ordinary end must be
    // held back there as well and not only by the scene's own method.
    scene->gameType->displayMatchEndScreen(scene);
    EXPECT_EQ(ends, 0);
}

TEST_F(GameTypeSceneTest, OneTapPerDeliveryOnlyWhileTheBallIsLive) {
    GamePlay* scene = makeScene(new SurviveGameType(), "survive");
    ASSERT_TRUE(scene);
    for (GamePlayState state : {STATE_READY, STATE_RUN_UP, STATE_BALL_DONE}) {
        scene->gamePlayState = state;
        // Enabled afresh for each state, so one pass cannot affect the next.
        scene->setTapMenuEnabled(true);
        scene->gameType->tapButtonPressed(scene);
        EXPECT_TRUE(scene->isTapMenuEnabled()) << state;
    }
    scene->gamePlayState = STATE_BALL_LIVE;
    // The menu is still enabled from the last pass of the loop, so the tap in this state is what
    // turns it off.
    scene->gameType->tapButtonPressed(scene);
    EXPECT_FALSE(scene->isTapMenuEnabled());
}

TEST_F(GameTypeSceneTest, DotBallMovesTheFiguresAtOnceAndWaits) {
    GamePlay* scene = makeScene(new SlogGameType());
    ASSERT_TRUE(scene);
    startOver();
    // The match records the dot ball before the animation is asked for, as the batsman's figures
    // are read right after it.
    Match::getInstance()->deliveryCompleted(0);
    scene->ballResult = 0;
    scene->scoreBannerKind = HUD_None;
    scene->gameType->playBallScoreAnimation(scene);
    // No time is advanced after the call, so the ball faced must already be counted when it
    // returns; only what follows waits on the delay.
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getBattingStats()->getBallsFaced(), 1);
    EXPECT_TRUE(scene->delayUtility->isDelayActive("delayAfterZeroRuns"));

    // A scoring ball waits for its banner instead.
    scene->ballResult = 6;
    // Follows the same rule as bannerForResult: a six with the flag set shows the perfect over
    // banner and clears the flag.
    scene->isPerfectOver = true;
    scene->gameType->playBallScoreAnimation(scene);
    EXPECT_EQ(scene->scoreBannerKind, HUD_Perfect_Over);
    EXPECT_FALSE(scene->isPerfectOver);
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getBattingStats()->getBallsFaced(), 1);
}

TEST_F(GameTypeSceneTest, DismissalsSetTheirBanners) {
    GamePlay* scene = makeScene(new BoundariesGameType(), "boundaries");
    ASSERT_TRUE(scene);
    BallOutput output;
    output.runs = -1;
    output.shotName = "body_blow_head";
    // The event carries the address of output, so later changes to output are seen by the next
    // call without building a new event; output has to outlive it.
    eng::EventCustom hitBatsman("ballHitBatsman", &output);
    scene->gameType->ballHitBatsmanEvent(scene, &hitBatsman);
    EXPECT_EQ(scene->scoreBannerKind, HUD_Out_Hit_Wicket);
    // With the runs still at -1, the shot name alone now decides the banner: body_blow_head gave
    // hit wicket, pad_block gives LBW.
    output.shotName = "pad_block";
    scene->gameType->ballHitBatsmanEvent(scene, &hitBatsman);
    EXPECT_EQ(scene->scoreBannerKind, HUD_Out_LBW);
    // Not out off the body: no out banner.
    scene->scoreBannerKind = HUD_None;
    output.runs = 0;
    scene->gameType->ballHitBatsmanEvent(scene, &hitBatsman);
    // A null event must be tolerated and must leave the banner alone too.
    scene->gameType->ballHitBatsmanEvent(scene, nullptr);
    EXPECT_EQ(scene->scoreBannerKind, HUD_None);
    scene->gameType->ballHitStumpsEvent(scene);
    EXPECT_EQ(scene->scoreBannerKind, HUD_Out_Bowled);
}

struct HandCase {
    const char* name;
    std::string firstHand;
    std::string secondHand;
    // Horizontal scale of the game layer: 1 for a right-handed striker, -1 for a left-handed one,
    // which mirrors it.
    float firstScale;
    float secondScale;
};

class GameTypeHandTest : public GameTypeSceneTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(GameTypeHandTest, StadiumIsMirroredForALeftHandedStriker) {
    const HandCase& c = GetParam();
    GamePlay* scene = makeScene(new SixesGameType(), "sixes");
    ASSERT_TRUE(scene);
    // Supplied by hand because the scale under test is set on this layer.
    scene->gameLayer = eng::Layer::create();
    scene->gameLayer->retain();
    scene->batHand = c.firstHand;
    scene->gameType->setupBatsmanBowlingHand(scene);
    EXPECT_EQ(scene->gameLayer->getScaleX(), c.firstScale);
    // The setup call also records the hand it used. The expected value is worked out from the sign
    // of the scale, which ties the two together.
    EXPECT_EQ(scene->previousBatHand, c.firstScale < 0 ? "left" : "right");
    scene->batHand = c.secondHand;
    scene->gameType->changeBatsmanBowlingHand(scene);
    EXPECT_EQ(scene->gameLayer->getScaleX(), c.secondScale);
    EXPECT_EQ(scene->previousBatHand, c.secondHand);
}

// The left-to-left row shows that the scale follows the hand and is not simply flipped on each
// change: a flip would turn -1 into 1.
INSTANTIATE_TEST_SUITE_P(Hands, GameTypeHandTest,
                         ::testing::Values(HandCase{"RightThenLeft", "right", "left", 1.0f, -1.0f},
                                           HandCase{"LeftThenRight", "left", "right", -1.0f, 1.0f},
                                           HandCase{"LeftStaysLeft", "left", "left", -1.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

}  // namespace
