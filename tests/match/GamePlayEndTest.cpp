// Pause, quit, replay and the regain offer of the match scene, on a started
// match whose scene is running.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Menu.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

// Adds to the in-match fixture a scene that accepts a pause, a lookup for the pause menu and a
// list of event listeners to remove after the test. The tests call the scene's handlers directly
// and then read its flags, state and tagged children.
class GamePlayEndTest : public InMatchFixture {
protected:
    // A scene past its splash, as the first new-over step leaves it.
    GamePlay* playingScene(const std::string& type = "slog") {
        LevelShape shape;
        shape.type = type;
        GamePlay* scene = startScene(shape);
        // A pause is refused while this flag is set, so tests that are not about the splash clear
        // it by hand. A failed start returns null, which the caller has to assert on before using
        // the scene.
        if (scene) scene->isSplashShowing = false;
        return scene;
    }
    PauseMenu* pauseMenu(GamePlay* scene) const {
        // The result is null both when no child has the tag and when the tagged child is of
        // another type, so comparing with nullptr is enough to show that no menu is open.
        return dynamic_cast<PauseMenu*>(scene->getChildByTag(GamePlay::kPauseMenuTag));
    }
    void TearDown() override {
        // The listeners write to counters that were locals of the test body and are gone by now.
        // They are removed before the base tear-down so that no event sent from there can reach
        // them.
        for (eng::EventListenerCustom* listener : _listeners)
            eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        InMatchFixture::TearDown();
    }
    // A test that adds a listener capturing its own locals must push it here, or it stays
    // registered after those locals die.
    std::vector<eng::EventListenerCustom*> _listeners;
};

TEST_F(GamePlayEndTest, PauseOpensTheMenuOnlyOnceTheSplashIsGone) {
    LevelShape shape;
    GamePlay* scene = startScene(shape);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->isSplashShowing);
    // A refused press must leave no trace: neither a menu nor the paused flag, as a scene paused
    // without a menu would offer no way to resume.
    scene->pauseButtonPressed(nullptr);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_FALSE(scene->isGamePaused);

    scene->isSplashShowing = false;
    scene->pauseButtonPressed(nullptr);
    PauseMenu* menu = pauseMenu(scene);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getLocalZOrder(), GamePlay::kPauseMenuZOrder);
    EXPECT_TRUE(scene->isGamePaused);
    EXPECT_TRUE(scene->isPauseRequested);
    // Pressing again while paused only freezes the scene again: still one menu.
    scene->pauseButtonPressed(nullptr);
    int menus = 0;
    // The children are counted one by one because a lookup by tag gives back a single node and
    // would hide a second menu.
    for (eng::Node* child : scene->getChildren()) menus += child->getTag() == GamePlay::kPauseMenuTag ? 1 : 0;
    EXPECT_EQ(menus, 1);
}

TEST_F(GamePlayEndTest, TheSplashCoversTheSetUpAndTheStandardLoopTakesItAwaySoPauseWorks) {
    LevelShape shape;
    GamePlay* scene = startScene(shape);
    ASSERT_TRUE(scene);
    eng::Node* splash = scene->getChildByTag(1000);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->getLocalZOrder(), 1000);
    MatchDriver driver({MatchDriver::result(1)});
    bool paused = false;
    driver.onFrame([&paused](GamePlay* current) {
        // The press waits until the splash node is gone and the state has left the new-over step.
        // The paused latch is set only once the menu is found, so the scene is pressed again on
        // later frames until then, and not after.
        if (!paused && current && current->getChildByTag(1000) == nullptr && current->gamePlayState != STATE_NEW_OVER) {
            EXPECT_FALSE(current->isSplashShowing);
            current->pauseButtonPressed(nullptr);
            paused = current->getChildByTag(GamePlay::kPauseMenuTag) != nullptr;
        }
    });
    // The result is not asserted, since a match paused halfway need not reach its end. What counts
    // is whether the frame callback managed to open the menu.
    driver.playToEnd(600);
    EXPECT_TRUE(paused);
}

TEST_F(GamePlayEndTest, ArcadeLoopClearsTheSplashSoPauseWorks) {
    LevelShape shape;
    // This type selects the other game loop. The wait and the press are the same as in the
    // standard loop's test, so both loops are held to the same rule.
    shape.type = "no_dots";
    ASSERT_TRUE(startScene(shape));
    // The arcade loop takes the splash away at its first new-over step.
    MatchDriver driver({MatchDriver::result(1)});
    bool paused = false;
    driver.onFrame([&paused](GamePlay* scene) {
        if (!paused && scene && scene->getChildByTag(1000) == nullptr && scene->gamePlayState != STATE_NEW_OVER) {
            EXPECT_FALSE(scene->isSplashShowing);
            scene->pauseButtonPressed(nullptr);
            paused = scene->getChildByTag(GamePlay::kPauseMenuTag) != nullptr;
        }
    });
    driver.playToEnd(600);
    EXPECT_TRUE(paused);
}

TEST_F(GamePlayEndTest, RefusedPausesOpenNothing) {
    struct Case {
        const char* name;
        // Sets up one reason for refusal on a fresh scene whose splash flag is already clear, so a
        // refusal can't be put down to the splash or to an earlier case.
        std::function<void(GamePlay*)> arrange;
    } cases[] = {
        {"match ended", [](GamePlay* scene) { scene->isMatchEnded = true; }},
        {"high-score popup", [](GamePlay* scene) { scene->gamePlayState = STATE_HIGH_SCORE_POPUP; }},
        {"ads screen", [](GamePlay* scene) { scene->gamePlayState = STATE_ADS_SCREEN; }},
        {"tutorial mode", [](GamePlay*) { Match::getInstance()->setIsTutorialMode(true); }},
    };
    for (const Case& c : cases) {
        GamePlay* scene = playingScene();
        ASSERT_TRUE(scene) << c.name;
        c.arrange(scene);
        scene->pauseButtonPressed(nullptr);
        EXPECT_EQ(pauseMenu(scene), nullptr) << c.name;
        EXPECT_FALSE(scene->isGamePaused) << c.name;
        // The tutorial flag lives on the Match singleton and not on the scene, so a new scene
        // alone is not relied on to clear it. EXPECT failures don't leave the loop body, so this
        // reset still runs after one.
        Match::getInstance()->setIsTutorialMode(false);
    }
}

TEST_F(GamePlayEndTest, LastManStandingPauseOnlyDisablesThePauseButtons) {
    GamePlay* scene = playingScene("last_man_standing");
    ASSERT_TRUE(scene);
    eng::Menu* buttons = eng::Menu::create();
    // The test supplies its own button menu, and the tag is what lets the scene find it. In this
    // mode the press disables that menu and opens nothing.
    scene->addChild(buttons, 14, GamePlay::kPauseButtonMenuTag);
    scene->pauseButtonPressed(nullptr);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_FALSE(scene->isGamePaused);
    EXPECT_FALSE(buttons->isEnabled());
}

TEST_F(GamePlayEndTest, BackKeyPausesThenResumes) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    scene->onKeyReleased(eng::KeyCode::BACK, nullptr);
    ASSERT_TRUE(pauseMenu(scene));
    EXPECT_TRUE(logs->contains("Pausing the Game - Current GameState"));
    // The same key closes the menu when one is open, and both the request flag and the paused flag
    // have to drop with it.
    scene->onKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_FALSE(scene->isPauseRequested);
    EXPECT_FALSE(scene->isGamePaused);
}

TEST_F(GamePlayEndTest, BackKeyDoesNothingWhileTheRegainPopupIsUp) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    scene->showRegainWicketPopup(nullptr);
    ASSERT_TRUE(scene->getChildByTag(GamePlay::kRegainPopupTag));
    scene->onKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_TRUE(scene->isRegainPopupShown);
    // The resume path clears this flag, as the back key test above shows, so finding it still set
    // means the key did not resume the scene beneath the popup.
    EXPECT_TRUE(scene->isPauseRequested);
}

TEST_F(GamePlayEndTest, QuitPostsOnlyTheForfeit) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    // Both events are counted because a quit has to post the forfeit once and must not announce a
    // normal end as well.
    int forfeits = 0, ends = 0;
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    _listeners.push_back(
        events->addCustomEventListener("forfeitMatchNotification", [&](eng::EventCustom*) { ++forfeits; }));
    _listeners.push_back(events->addCustomEventListener("endMatchNotification", [&](eng::EventCustom*) { ++ends; }));
    scene->pauseButtonPressed(nullptr);
    scene->forfeitPressed();
    EXPECT_EQ(forfeits, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_TRUE(scene->isMatchForfeited);
    EXPECT_EQ(scene->gamePlayState, STATE_MATCH_OVER);
}

TEST_F(GamePlayEndTest, ReplayRestartsTheMatchInTheSameScene) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    int restarts = 0;
    _listeners.push_back(eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "restartMatchNotification", [&](eng::EventCustom*) { ++restarts; }));
    scene->pauseButtonPressed(nullptr);
    scene->restartButtonPressed(nullptr);
    EXPECT_EQ(restarts, 1);
    // The scene pointer is unchanged, so a replay resets the running scene in place and its state
    // goes back to the new-over step.
    EXPECT_EQ(MatchDriver::scene(), scene);
    EXPECT_EQ(pauseMenu(scene), nullptr);
    EXPECT_TRUE(scene->isMatchRestarted);
    EXPECT_FALSE(scene->isGamePaused);
    EXPECT_EQ(scene->gamePlayState, STATE_NEW_OVER);
}

TEST_F(GamePlayEndTest, RegainCostFollowsTheEndlessCostTable) {
    GamePlay* scene = playingScene("infinite_partnership");
    ASSERT_TRUE(scene);
    eng::Array* costs = eng::Array::create();
    for (const char* cost : {"100", "250"}) costs->addObject(eng::String::create(cost));
    // The array must outlive the balls played below, so the test holds its own reference until the
    // release at the end.
    costs->retain();
    scene->matchStartData->setRegainCostArray(costs);
    Match* match = Match::getInstance();
    std::vector<unsigned> seen;
    // Three regains run against a table of two costs: the first reads 100, the second 250, and the
    // third is past the end and falls back to the default of 1000.
    for (int regain = 0; regain < 3; ++regain) {
        seen.push_back(scene->calculateRegainWicketCost());
        // Each round clears the consumed mark, loses a wicket with a result of -1 and regains it,
        // so that the next cost is read one regain further on.
        match->setRegainWicketConsumed(false);
        playBall(-1);
        match->regainWicket(false);
    }
    EXPECT_EQ(seen, (std::vector<unsigned>{100, 250, 1000}));
    // The table is detached before the last reference is dropped, so the start data is not left
    // pointing at a freed array.
    scene->matchStartData->setRegainCostArray(nullptr);
    costs->release();
}

TEST_F(GamePlayEndTest, ChallengeRegainCostsTheDefault) {
    GamePlay* scene = playingScene("chase");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->calculateRegainWicketCost(), 1000u);
}

TEST_F(GamePlayEndTest, DecliningTheRegainClosesThePopupAndThawsTheScene) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    std::vector<std::tuple<bool, bool, int, bool>> hud;
    // Each HUD call is recorded whole, with the screen stored as an int so that it compares
    // directly with the expected tuple.
    scene->matchStartData->setHandleHUDVisibilityFunc(
        [&hud](bool currency, bool reward, ScreenName screen, bool store) {
            hud.emplace_back(currency, reward, static_cast<int>(screen), store);
        });
    // Set before the popup is shown, because the popup is expected to carry the scene's restart
    // mark.
    scene->isMatchRestarted = true;
    scene->showRegainWicketPopup(nullptr);
    auto* popup = dynamic_cast<KXRegainWicketPopup*>(scene->getChildByTag(GamePlay::kRegainPopupTag));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getLocalZOrder(), GamePlay::kRegainPopupZOrder);
    EXPECT_TRUE(popup->getIsMatchRestarted());
    EXPECT_TRUE(scene->isGamePaused && scene->isPauseRequested && scene->isRegainPopupShown);

    // Opening the popup may have recorded calls of its own, so they are dropped and only those
    // made by closing it are checked.
    hud.clear();
    ASSERT_TRUE(pressButton(popup, KXRegainWicketPopup::kSkipName));
    EXPECT_EQ(scene->getChildByTag(GamePlay::kRegainPopupTag), nullptr);
    EXPECT_FALSE(scene->isGamePaused || scene->isPauseRequested || scene->isRegainPopupShown);
    ASSERT_FALSE(hud.empty());
    EXPECT_EQ(hud.back(), std::make_tuple(false, false, static_cast<int>(SCREEN_REGAIN_WICKET), false));
    EXPECT_NE(scene->scoreBannerKind, HUD_Wicket_Regained);
}

TEST_F(GamePlayEndTest, TakingTheRegainPlaysTheRegainedBannerOnANewBall) {
    GamePlay* scene = playingScene();
    ASSERT_TRUE(scene);
    Ball* earlier = scene->ball;
    // Starts out true so that the later check for false proves the regain resets it.
    scene->isPlayingBowlerAnimation = true;
    scene->showRegainWicketPopup(nullptr);
    // Passing true stands for an accepted offer. The callback is invoked directly, without
    // pressing a button in the popup.
    scene->regainWicketClosedCallback(true);
    EXPECT_EQ(scene->getChildByTag(GamePlay::kRegainPopupTag), nullptr);
    EXPECT_EQ(scene->scoreBannerKind, HUD_Wicket_Regained);
    EXPECT_FALSE(scene->isPlayingBowlerAnimation);
    EXPECT_NE(scene->ball, earlier);
    EXPECT_FALSE(scene->isGamePaused);
}

TEST_F(GamePlayEndTest, SceneUndoStepsBackOneBallAcrossTheOver) {
    struct Case {
        int ballInOver, overs;
        int ballAfter, oversAfter;
    } cases[] = {{0, 1, 5, 0}, {3, 1, 2, 1}};
    // Undo steps back one ball in an over of six. From ball 0 with 1 over completed it wraps to
    // ball 5 with 0 completed, while from ball 3 it goes to ball 2 and the over count stays at 1.
    for (const Case& c : cases) {
        GamePlay* scene = playingScene();
        ASSERT_TRUE(scene);
        scene->ballInOver = c.ballInOver;
        scene->oversCompleted = c.overs;
        scene->wicketsFallen = 1;
        eng::Menu* pauseButtons = eng::Menu::create();
        scene->addChild(pauseButtons, 14, GamePlay::kPauseButtonMenuTag);
        // What the regained banner's middle point does before Match calls back.
        scene->updateStatesOnMatchEnd(false);
        EXPECT_FALSE(pauseButtons->isEnabled());
        scene->regainWicket();
        // The pause buttons and the HUD on them are built again, taking presses.
        auto* rebuilt = dynamic_cast<eng::Menu*>(scene->getChildByTag(GamePlay::kPauseButtonMenuTag));
        ASSERT_TRUE(rebuilt);
        EXPECT_TRUE(rebuilt->isEnabled());
        EXPECT_TRUE(rebuilt->isVisible());
        EXPECT_EQ(scene->ballInOver, c.ballAfter) << c.ballInOver;
        EXPECT_EQ(scene->oversCompleted, c.oversAfter) << c.ballInOver;
        EXPECT_EQ(scene->wicketsFallen, 0);
        EXPECT_FALSE(scene->isMatchEnded);
        EXPECT_EQ(scene->gamePlayState, STATE_WAITING);
        // The ball is bowled again after the over banner.
        EXPECT_TRUE(scene->isPaginationMenuUp());
    }
}

TEST_F(GamePlayEndTest, TheTargetWheelClearsTheSplashSoPauseWorks) {
    LevelShape shape;
    shape.type = "world_domination";
    // Uses startScene and not playingScene, which would clear the splash flag itself and leave the
    // wheel nothing to prove.
    GamePlay* scene = startScene(shape);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->isSplashShowing);
    scene->startSpinWheel(0);
    EXPECT_FALSE(scene->isSplashShowing);
    scene->pauseButtonPressed(nullptr);
    EXPECT_TRUE(pauseMenu(scene));
}

}  // namespace
