// The characters and the result banner in the real match scene: where the
// set-up puts them, how a tapped delivery runs through them to the HUD, what
// the bowler's crouch events, a six and the umpire's signals do, how leaving
// the scene lets go of them, and a replay from the pause menu.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScreenShakeAction.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"

namespace {

using autoplay::HudReading;
using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

eng::EventDispatcher* events() { return eng::Director::getInstance()->getEventDispatcher(); }

// Frames serve as the tests' clock: the gap between an event and a later change is the difference
// of two of these counts.
uint64_t frameNow() { return eng::Director::getInstance()->getTotalFrames(); }

// The animation on a character's track 0, empty when none plays.
std::string playing(const SkeletonCharacter* figure) {
    // A null figure, a figure with no skeleton and an idle track all read as an empty string.
    // Tests can thus compare against "" for "nothing plays", and assert separately where the
    // figure itself has to exist.
    eng::SkeletonAnimation* skeleton = figure ? figure->getSkeleton() : nullptr;
    eng::SkeletonTrackEntry* entry = skeleton ? skeleton->getCurrent(0) : nullptr;
    return entry ? entry->getAnimationName() : std::string();
}

// Adds two things to the in-match fixture: event listeners that last no longer than the test, and
// a set-up that hands back the scene once the characters can be inspected.
class GamePlayCharactersTest : public InMatchFixture {
protected:
    void TearDown() override {
        // The callbacks capture locals of the test body by reference, and those are gone by now.
        // The listeners therefore come off before the base tear-down can set off an event that
        // would reach them.
        for (eng::EventListenerCustom* listener : _listeners) events()->removeEventListener(listener);
        InMatchFixture::TearDown();
    }
    // Registers by fixed priority and remembers the listener for TearDown. Tests pass 1 to note
    // that an event went by, and 30 to look at the scene after its own listener has acted.
    void listen(const std::string& name, int priority, std::function<void(eng::EventCustom*)> callback) {
        _listeners.push_back(events()->addCustomEventListener(name, std::move(callback), priority));
    }
    // A scene of the level once its characters stand on the field and the first over banner is up.
    GamePlay* setUpScene(const LevelShape& shape) {
        GamePlay* scene = startScene(shape);
        // Both conditions are needed: the state says the scene is waiting, the pointer says the
        // characters exist. A scene that fails to start or does not get there in time yields null,
        // so callers assert the result before using it.
        if (!scene || !stepUntil([scene] { return scene->batsman && scene->gamePlayState == STATE_WAITING; }))
            return nullptr;
        return scene;
    }
    std::vector<eng::EventListenerCustom*> _listeners;
};

TEST_F(GamePlayCharactersTest, TheSetUpPlacesEveryCharacterFromTheKitTables) {
    GamePlay* scene = setUpScene(LevelShape());
    ASSERT_TRUE(scene);
    // The striker's parent is the reference for the others: umpire, bowler, non-striker, ball and
    // fielders must all be its children, so that mirroring the game layer above it carries them
    // along together.
    eng::Node* stadium = scene->batsman->getParent();
    ASSERT_TRUE(stadium);
    EXPECT_EQ(stadium->getParent(), scene->gameLayer);
    for (eng::Node* figure : {static_cast<eng::Node*>(scene->umpire), static_cast<eng::Node*>(scene->bowler),
                              static_cast<eng::Node*>(scene->nonStriker), static_cast<eng::Node*>(scene->ball)}) {
        // Stops the test on a missing character, since the next line dereferences it.
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->getParent(), stadium);
    }
    // The layers matter relative to each other: fielders at 0, the umpire at 1, the bowler and
    // non-striker sharing 3, and the striker above them at 4.
    EXPECT_EQ(scene->umpire->getLocalZOrder(), 1);
    EXPECT_EQ(scene->bowler->getLocalZOrder(), 3);
    EXPECT_EQ(scene->nonStriker->getLocalZOrder(), 3);
    EXPECT_EQ(scene->batsman->getLocalZOrder(), 4);
    EXPECT_EQ(scene->batsman->getBatsmanType(), BATSMAN_TYPE_STRIKER);
    EXPECT_EQ(scene->nonStriker->getBatsmanType(), BATSMAN_TYPE_NON_STRIKER);
    EXPECT_EQ(scene->nonStriker->getPosition(), eng::Vec2(100.0f, 110.0f));
    EXPECT_FLOAT_EQ(scene->nonStriker->getScale(), 0.3f);
    EXPECT_EQ(scene->batsman->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_TRUE(scene->batsman->isVisible());
    // The game state holds its own pointer to the striker. It has to be this scene's batsman now
    // and null again once the scene is left, which the leaving test checks.
    EXPECT_EQ(GameState::sharedGameState()->getStrikerFigure(), scene->batsman);
    EXPECT_EQ(playing(scene->batsman), "stance_idle");
    EXPECT_EQ(playing(scene->nonStriker), "Idle");
    // The packaged bowlers' waiting pose follows their style.
    EXPECT_NE(playing(scene->bowler).find("_wait"), std::string::npos) << playing(scene->bowler);

    // Mid-off, mid-on, long-on, mid-wicket, cover, each at its offset from the visible centre.
    struct Place {
        // The row number is also the index in the scene's fielder list, and the crouch test relies
        // on the same order: 0 is mid-off, 4 is cover.
        int position;
        float dx, dy;
    } const places[] = {{FIELDER_POSITION_MID_OFF, 320, 40},
                        {FIELDER_POSITION_MID_ON, -370, 15},
                        {FIELDER_POSITION_LONG_ON, 0, 74},
                        {FIELDER_POSITION_MID_WICKET, -930, 40},
                        {FIELDER_POSITION_COVER, 845, -15}};
    // Fatal on purpose, because the loop below indexes five fielders without checking again.
    ASSERT_EQ(scene->fielders.size(), 5u);
    const eng::Director* director = eng::Director::getInstance();
    // The origin is added because the visible area need not start at zero. With an origin of (0,
    // 0) and a size of 1000 by 600 the centre is (500, 300), which puts mid-off at (820, 340) and
    // mid-on at (130, 315).
    const eng::Vec2 centre = director->getVisibleOrigin() +
                             eng::Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
    for (size_t i = 0; i < 5; ++i) {
        Fielder* fielder = scene->fielders[i];
        EXPECT_EQ(fielder->getParent(), stadium) << i;
        EXPECT_EQ(fielder->getLocalZOrder(), 0) << i;
        EXPECT_EQ(fielder->getFielderPosition(), places[i].position) << i;
        EXPECT_EQ(fielder->getPosition(), centre + eng::Vec2(places[i].dx, places[i].dy)) << i;
    }

    ASSERT_TRUE(scene->scoreResultAnimator);
    // The banner hangs from the scene and not from the stadium, so mirroring the game layer for a
    // left-handed striker does not turn its text around.
    EXPECT_EQ(scene->scoreResultAnimator->getParent(), scene);
    EXPECT_EQ(scene->scoreResultAnimator->getLocalZOrder(), 20);
    EXPECT_EQ(scene->scoreResultAnimator->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
}

// The packaged chase "4" shows the standard HUD and the timing bar. Its first
// ball, tapped two frames early with the attribute rolls held off, scores three.
TEST_F(GamePlayCharactersTest, AThreeTappedRunsThroughTheCharactersAndItsBannerUpdatesTheHud) {
    ASSERT_TRUE(startMatch(packagedLevel("4"), false));
    // Serves both as the list of events to listen for and as the order expected of them. The
    // strings must match the dispatched names letter for letter, including the capital P in
    // "HUDSPineAnimator"; a tidied spelling would go unheard and leave the recorded order one
    // short.
    const std::vector<std::string> cycle = {"batsmanStanceEvent",
                                            "fielderCrouchEvent",
                                            "bowlerThrownBall",
                                            "shotSelectedBasedOnTiming",
                                            "ballReachedBat",
                                            "HUDSpineAnimatorDispatchedUpdateHUDEvent",
                                            "HUDSPineAnimatorCompletedAnimationEvent",
                                            "scoreAnimationFinished",
                                            "ballCompletedEvent"};
    std::map<std::string, uint64_t> firstFrame;
    std::vector<std::string> order;
    for (const std::string& name : cycle) {
        listen(name, 1, [&order, &firstFrame, name](eng::EventCustom*) {
            // Later repeats are ignored, so the order is that of first hearings and each name
            // appears at most once.
            if (firstFrame.count(name)) return;
            firstFrame[name] = frameNow();
            order.push_back(name);
        });
    }
    HudReading atUpdate;
    int bannerAtUpdate = -1;
    // Heard after the scene's own listener has updated the HUD.
    listen("HUDSpineAnimatorDispatchedUpdateHUDEvent", 30, [&](eng::EventCustom* event) {
        // Keeps the first reading that finds a HUD; while none is present, the next event tries
        // again. The event's data is a pointer to the banner's number, so the number is copied out
        // here, during the callback.
        if (atUpdate.present) return;
        atUpdate = autoplay::readHud();
        bannerAtUpdate = *static_cast<const int*>(event->getUserData());
    });

    MatchDriver driver({MatchDriver::tapEarly(2)});
    uint64_t bookedFrame = 0;
    std::string shotPlayed, runUp;
    bool scripted = false;
    driver.onFrame([&](GamePlay* scene) {
        if (!scene) return;
        // Sampled on run-up frames until something plays, so a frame with an empty track does not
        // settle the answer.
        if (scene->gamePlayState == STATE_RUN_UP && runUp.empty()) runUp = playing(scene->bowler);
        if (scene->gamePlayState == STATE_BALL_LIVE && !scripted) {
            // The speed, power and timing rolls miss, so the timing alone decides.
            eng::random::scriptUniform32({99, 99, 99});
            // Without the flag the three rolls would be scripted again on every frame the ball is
            // live.
            scripted = true;
        }
        // The first frame after the shot was chosen is the one to sample, before the batsman moves
        // on to another animation.
        if (firstFrame.count("shotSelectedBasedOnTiming") && shotPlayed.empty()) shotPlayed = playing(scene->batsman);
        // Zero stands for "not booked yet", so the first frame with the ball complete and counted
        // in the match is kept.
        if (scene->isBowlCompleted && bookedFrame == 0 && Match::getInstance()->getBallsPlayed() == 1)
            bookedFrame = frameNow();
    });
    // One ball is enough: frame by frame until it has closed.
    for (int frame = 0; frame < 20000 && !firstFrame.count("ballCompletedEvent"); ++frame) driver.playToEnd(1);

    EXPECT_EQ(Match::getInstance()->getMatchScore(), 3u);
    EXPECT_EQ(order, cycle) << "each event first heard in the cycle's order";
    // Checked before the subtraction, because looking up a missing name in the map would insert it
    // with frame 0 and make the interval meaningless.
    ASSERT_TRUE(firstFrame.count("ballReachedBat"));
    // The loop of the event's own frame runs after the ball and counts the first of the 30 ticks.
    EXPECT_EQ(bookedFrame - firstFrame["ballReachedBat"] + 1, 30u) << "booked 0.5 s of loop frames after the bat";
    EXPECT_FALSE(runUp.empty());
    EXPECT_EQ(runUp.find("_wait"), std::string::npos) << "the bowler ran up: " << runUp;
    EXPECT_EQ(shotPlayed, MatchDriver::scene() ? MatchDriver::scene()->ball->getBallOutput().shotName : "");
    EXPECT_EQ(bannerAtUpdate, HUD_score_3);
    ASSERT_TRUE(atUpdate.present);
    // Six cells, one for each ball of the over, have to exist before the first is read.
    ASSERT_EQ(atUpdate.currentOver.size(), 6u);
    EXPECT_EQ(atUpdate.currentOver[0], "3");
    EXPECT_EQ(atUpdate.overs, "OVERS  0.1");
    EXPECT_EQ(driver.bannersPlayed(), std::vector<int>{HUD_score_3});
}

// The bowler stands aside and is mirrored when exactly one of the two hands is
// left; the stadium is mirrored for a left-handed striker. Last man standing
// places the bowler by his own hand only.
TEST_F(GamePlayCharactersTest, TheHandsPlaceTheBowlerAndMirrorTheStadium) {
    struct Case {
        const char* type;
        const char *batHand, *bowlHand;
        // "aside" covers both the bowler's shift and his own mirroring. For a left-handed striker
        // and a right-handed bowler both flags are set: the bowler is flipped inside a flipped
        // layer, and the two scales of -1 multiply back to 1.
        bool aside, stadiumMirrored;
    } const cases[] = {{"slog", "right", "right", false, false},
                       {"slog", "right", "left", true, false},
                       {"slog", "left", "right", true, true},
                       {"slog", "left", "left", false, true},
                       {"last_man_standing", "left", "right", false, false},
                       {"last_man_standing", "right", "left", true, false}};
    for (const Case& c : cases) {
        LevelShape shape;
        shape.type = c.type;
        GamePlay* scene = setUpScene(shape);
        ASSERT_TRUE(scene) << c.type;
        // The hands are overwritten on a finished scene and the placing is run again. The expected
        // values are absolute, so the result must not depend on where the bowler stood before.
        scene->batHand = c.batHand;
        scene->bowlHand = c.bowlHand;
        scene->setupBatsmanBowlingHand();
        const std::string label = std::string(c.type) + " " + c.batHand + "/" + c.bowlHand;
        // The shift is applied to the skeleton inside the bowler's node, while the mirroring is on
        // the node itself. For a content width of 200 the skeleton sits at 100, or at 100 - 293 =
        // -193 when he stands aside.
        const float middle = scene->bowler->getContentSize().width / 2.0f;
        EXPECT_FLOAT_EQ(scene->bowler->getSkeleton()->getPositionX(), c.aside ? middle - 293.0f : middle) << label;
        EXPECT_FLOAT_EQ(scene->bowler->getScaleX(), c.aside ? -1.0f : 1.0f) << label;
        EXPECT_FLOAT_EQ(scene->gameLayer->getScaleX(), c.stadiumMirrored ? -1.0f : 1.0f) << label;
    }
}

// No dots and six derby add two net bowlers and clear the field of what their
// game has no use for.
TEST_F(GamePlayCharactersTest, TheArcadeFieldsHaveNetBowlersAndHideWhatTheyDoNotUse) {
    struct Case {
        const char* type;
        bool stumpsShown;
    } const cases[] = {{"no_dots", true}, {"six_derby", false}};
    for (const Case& c : cases) {
        LevelShape shape;
        shape.type = c.type;
        GamePlay* scene = setUpScene(shape);
        ASSERT_TRUE(scene) << c.type;
        std::vector<std::string> netBowlers;
        // The scene's own bowler is a child of the same stadium, so the net bowlers are found as
        // every other Bowler there, in child order.
        for (eng::Node* child : scene->bowler->getParent()->getChildren()) {
            auto* figure = dynamic_cast<Bowler*>(child);
            if (figure && figure != scene->bowler) netBowlers.push_back(playing(figure));
        }
        // Comparing whole lists checks the number of net bowlers, their order and their animations
        // at once.
        EXPECT_EQ(netBowlers, (std::vector<std::string>{"NetBowler_1", "NetBowler_2"})) << c.type;
        EXPECT_FALSE(scene->umpire->isVisible()) << c.type;
        for (Fielder* fielder : scene->fielders) EXPECT_FALSE(fielder->isVisible()) << c.type;
        EXPECT_EQ(scene->battingStumps->isVisible(), c.stumpsShown) << c.type;
        EXPECT_EQ(scene->bowlingStumps->isVisible(), c.stumpsShown) << c.type;
    }
}

TEST_F(GamePlayCharactersTest, ACrouchEventCrouchesTheFielderItNames) {
    GamePlay* scene = setUpScene(LevelShape());
    ASSERT_TRUE(scene);
    const std::map<std::string, int> names = {
        {"coverFielder", 4}, {"longOnFielder", 2}, {"midOffFielder", 0}, {"midOnFielder", 1}, {"midWicketFielder", 3}};
    for (const auto& [name, index] : names) {
        // Clears the crouch left by the previous name, which would otherwise count as a second
        // crouching fielder.
        for (Fielder* fielder : scene->fielders) fielder->setToDefaultPose();
        eng::String* text = eng::String::create("react_crouch_" + name);
        events()->dispatchCustomEvent("fielderCrouchEvent", text);
        // Queued behind "idle": the crouch follows once it ends.
        eng::Director::getInstance()->stepFrames(61);
        for (size_t i = 0; i < scene->fielders.size(); ++i) {
            // Comparing the two truths checks both sides: the named fielder crouches and the other
            // four do not.
            EXPECT_EQ(playing(scene->fielders[i]) == "Crouch", static_cast<int>(i) == index) << name << " " << i;
        }
    }
    // Names of no fielder crouch nobody.
    for (Fielder* fielder : scene->fielders) fielder->setToDefaultPose();
    // Three events that name nobody: the bare prefix, an unknown fielder and, after the loop, no
    // text at all. One wait covers them, since none may cause a crouch.
    for (const char* name : {"react_crouch_", "react_crouch_slipFielder"})
        events()->dispatchCustomEvent("fielderCrouchEvent", eng::String::create(name));
    events()->dispatchCustomEvent("fielderCrouchEvent");
    eng::Director::getInstance()->stepFrames(61);
    for (Fielder* fielder : scene->fielders) EXPECT_NE(playing(fielder), "Crouch");
}

TEST_F(GamePlayCharactersTest, ASixShakesTheSceneAndPutsItBack) {
    GamePlay* scene = setUpScene(LevelShape());
    ASSERT_TRUE(scene);
    const eng::Vec2 rest = scene->getPosition();
    events()->dispatchCustomEvent("shakeScreenForSix");
    EXPECT_TRUE(logs->contains("SHAKE SCREEN!"));
    bool moved = false;
    for (int frame = 0; frame < 24; ++frame) {
        eng::Director::getInstance()->stepFrame();
        const eng::Vec2 at = scene->getPosition();
        // The bound is on the position itself and not on the distance from `rest`, so it presumes
        // a scene that rests at the origin or close to it.
        EXPECT_LE(std::abs(at.x), 8.0f);
        EXPECT_LE(std::abs(at.y), 8.0f);
        // One displaced frame is enough, as a single frame of the shake may happen to land on the
        // resting place.
        moved = moved || at != rest;
    }
    EXPECT_TRUE(moved);
    eng::Director::getInstance()->stepFrames(10);
    // Compared exactly: a leftover offset, however small, would add up over several sixes.
    EXPECT_EQ(scene->getPosition(), rest);
}

TEST_F(GamePlayCharactersTest, TheUmpireSignalsBoundariesAndWicketsAndTheFieldAppeals) {
    struct Case {
        // -1 stands for a wicket. The two runs are the counter-case, with no signal, no appeal and
        // nobody walking off.
        int runs;
        const char* signal;
        bool appeal;
    } const cases[] = {{4, "four", false}, {6, "six", false}, {-1, "out", true}, {2, "", false}};
    for (const Case& c : cases) {
        GamePlay* scene = setUpScene(LevelShape());
        ASSERT_TRUE(scene);
        // Puts the ball in the middle of an over, which the check on the striker walking off
        // depends on.
        scene->ballInOver = 3;
        scene->playUmpireAndFielderAnimationWithRuns(c.runs);
        // Read before any frame is stepped, so the signal has to start within the call. The
        // appeals come later: 0.6 s is 36 frames at 60 a second, and 40 leave a small margin.
        EXPECT_EQ(playing(scene->umpire), c.signal) << c.runs;
        // The latest appeal is the bowler's, 0.6 s after the wicket.
        eng::Director::getInstance()->stepFrames(40);
        EXPECT_EQ(playing(scene->bowler) == "Out_Appeal", c.appeal) << c.runs;
        for (Fielder* fielder : scene->fielders) EXPECT_EQ(playing(fielder) == "Out_Appeal", c.appeal) << c.runs;
        // A mid-over wicket walks the striker off.
        EXPECT_EQ(scene->batsman->getIsAnimationRunning(), c.appeal) << c.runs;
    }
}

TEST_F(GamePlayCharactersTest, LeavingTheSceneLetsGoOfTheCharactersAndTheirListeners) {
    GamePlay* scene = setUpScene(LevelShape());
    ASSERT_TRUE(scene);
    // Counts are compared before and after because others may listen to the same names. Exactly
    // one fewer means the scene removed its own listener and nobody else's.
    const size_t stanceListeners = events()->listenerCount("batsmanStanceEvent");
    const size_t crouchListeners = events()->listenerCount("fielderCrouchEvent");
    const size_t shakeListeners = events()->listenerCount("shakeScreenForSix");
    // Keeps the subtraction below meaningful, as an unsigned 0 - 1 would wrap around.
    ASSERT_GE(stanceListeners, 1u);
    // From here on `scene` may be gone, so the checks use the dispatcher, the driver and the game
    // state instead of that pointer.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    eng::Director::getInstance()->stepFrames(2);
    EXPECT_EQ(MatchDriver::scene(), nullptr);
    EXPECT_EQ(events()->listenerCount("batsmanStanceEvent"), stanceListeners - 1);
    EXPECT_EQ(events()->listenerCount("fielderCrouchEvent"), crouchListeners - 1);
    EXPECT_EQ(events()->listenerCount("shakeScreenForSix"), shakeListeners - 1);
    EXPECT_EQ(GameState::sharedGameState()->getStrikerFigure(), nullptr);
    // The bowler's events reach nobody now.
    events()->dispatchCustomEvent("fielderCrouchEvent", eng::String::create("react_crouch_coverFielder"));
    // Neither dispatch has an expectation of its own; the test passes by getting through them,
    // which a listener still pointing at a released character could prevent.
    events()->dispatchCustomEvent("batsmanStanceEvent");
}

// The wicket taken back: the out banner gives way to the regained one, whose
// middle point undoes the wicket and brings the over banner, the pause
// buttons and the HUD back.
TEST_F(GamePlayCharactersTest, TakingTheRegainPlaysItsBannerAndItsMiddleUndoesTheWicket) {
    LevelShape shape;
    shape.hud = "HUD_T1_standard";
    GamePlay* scene = setUpScene(shape);
    ASSERT_TRUE(scene);
    startOver();
    playBall(-1);
    // The scene keeps its own ball and wicket counts beside those of the match, and both are set
    // here to a wicket off the over's first ball. The undo has to bring both sides back.
    scene->ballInOver = 1;
    scene->wicketsFallen = 1;
    // The out banner and the duck check come first so that the regain has something to replace and
    // clear away.
    scene->playScoreBanner(HUD_Out_Bowled);
    scene->checkDuck();
    scene->showRegainWicketPopup(nullptr);
    // Calls the popup's closing callback directly with true, the answer that takes the wicket
    // back, so no button has to be pressed.
    scene->regainWicketClosedCallback(true);
    EXPECT_EQ(scene->scoreResultAnimator->getCurrentAnimation(), HUD_Wicket_Regained);
    EXPECT_TRUE(scene->scoreResultAnimator->isAnimationRunning());
    EXPECT_EQ(playing(scene->scoreResultAnimator), "HUD_Wicket_Regained");
    EXPECT_EQ(scene->getChildByTag(GamePlay::kDuckTag), nullptr);
    EXPECT_NE(playing(scene->bowler).find("_wait"), std::string::npos);

    // The scene's ball count returning to 0 is the sign that the undo has run. Up to this point
    // just the banner, the duck and the bowler's pose are checked, as the counts change at the
    // middle point and not when the offer is taken.
    ASSERT_TRUE(stepUntil([scene] { return scene->ballInOver == 0; }, 120)) << "the banner's middle point";
    EXPECT_EQ(Match::getInstance()->getWicketsFallen(), 0u);
    EXPECT_EQ(scene->wicketsFallen, 0);
    EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
    EXPECT_TRUE(scene->isPaginationMenuUp()) << "the ball is bowled again after the over banner";
    auto* pauseButtons = dynamic_cast<eng::Menu*>(scene->getChildByTag(GamePlay::kPauseButtonMenuTag));
    ASSERT_TRUE(pauseButtons);
    // Shown and enabled are separate states of the menu, and the buttons need both to work again.
    EXPECT_TRUE(pauseButtons->isVisible());
    EXPECT_TRUE(pauseButtons->isEnabled());
    EXPECT_TRUE(scene->getChildByTag(409)) << "the HUD";
}

// A ball, the pause button, the pause menu's replay, and the match played
// again from its first ball with new characters' poses and banner.
TEST_F(GamePlayCharactersTest, AReplayFromThePauseMenuResetsTheSceneAndPlaysAgain) {
    LevelShape shape;
    shape.type = "chase";
    shape.overs = 1;
    // Out of reach in one over, where six sixes make 36, so the replayed match ends by running out
    // of balls and its whole score can be checked.
    shape.target = 1000;
    shape.hud = "HUD_T1_standard";
    ASSERT_TRUE(startMatch(makeLevel(shape), false));
    MatchDriver first({MatchDriver::result(4)});
    bool replayed = false;
    GamePlay* scene = nullptr;
    ScoreResultAnimator* firstAnimator = nullptr;
    first.onFrame([&](GamePlay* s) {
        // One ball played and a run-up under way means the second ball is coming, so there is a
        // score and a ball count for the replay to wipe.
        if (replayed || !s || Match::getInstance()->getBallsPlayed() != 1 || s->gamePlayState != STATE_RUN_UP) return;
        // The second ball's run-up: pause, then replay from the menu.
        scene = s;
        firstAnimator = s->scoreResultAnimator;
        // A failed assertion in here leaves just the callback, not the test. `replayed` is
        // therefore set last, and the test asserts it after the loop.
        ASSERT_TRUE(s->pauseButtonLeft);
        s->pauseButtonLeft->activate();
        auto* menu = dynamic_cast<PauseMenu*>(s->getChildByTag(GamePlay::kPauseMenuTag));
        ASSERT_TRUE(menu);
        ASSERT_TRUE(pressButton(menu, PauseMenu::kReplayName));
        replayed = true;
    });
    // Advances one frame at a time so that the loop stops in the frame of the replay, and the
    // checks below see the reset scene before the new match has moved on.
    for (int frame = 0; frame < 20000 && !replayed; ++frame) first.playToEnd(1);
    ASSERT_TRUE(replayed);
    // The replay resets the same scene object in place, unlike the result animator, which is
    // replaced.
    ASSERT_EQ(MatchDriver::scene(), scene);
    EXPECT_EQ(Match::getInstance()->getBallsPlayed(), 0u);
    EXPECT_TRUE(scene->isMatchRestarted);
    EXPECT_EQ(scene->ballInOver, 0);
    // The old animator may already be released, so its address is compared but not followed.
    EXPECT_NE(scene->scoreResultAnimator, firstAnimator) << "a new result animator";
    EXPECT_EQ(scene->scoreResultAnimator->getParent(), scene);
    EXPECT_FALSE(scene->isGamePaused || scene->isPauseRequested);
    EXPECT_EQ(playing(scene->batsman), "stance_idle");
    EXPECT_NE(playing(scene->bowler).find("_wait"), std::string::npos);
    EXPECT_EQ(playing(scene->umpire), "");
    EXPECT_EQ(scene->getChildByTag(GamePlay::kDuckTag), nullptr);
    auto* pauseButtons = dynamic_cast<eng::Menu*>(scene->getChildByTag(GamePlay::kPauseButtonMenuTag));
    ASSERT_TRUE(pauseButtons);
    EXPECT_TRUE(pauseButtons->isVisible());
    EXPECT_TRUE(scene->getChildByTag(409)) << "the HUD is built again";

    MatchDriver second({MatchDriver::result(1), MatchDriver::result(2), MatchDriver::result(0), MatchDriver::result(6),
                        MatchDriver::result(3), MatchDriver::result(1)});
    ASSERT_TRUE(second.playToEnd());
    EXPECT_EQ(second.end().balls, 6u);
    // 1 + 2 + 0 + 6 + 3 + 1 = 13. The four scored before the replay must not be in it.
    EXPECT_EQ(second.end().score, 13u);
    EXPECT_EQ(second.lastHudReading().overs, "OVERS  1.0");
    // Six balls give five score banners, because the dot ball shows none, and the game-over banner
    // closes the list.
    EXPECT_EQ(second.bannersPlayed(),
              (std::vector<int>{HUD_score_1, HUD_score_2, HUD_score_6, HUD_score_3, HUD_score_1, HUD_Game_Over}));
}

}  // namespace
