// Match: what "startMatchNotification" sets up, the overlay stack's move onto
// the match scene, the currency-display callback, and the looping timer sounds.
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ChaseGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/InfinitePartnershipGameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

using HudCall = std::tuple<bool, bool, int, bool>;

// Adds what a real start needs around the match: a running shell scene, an overlay stack inside it
// and a recorder for the currency-display callback. The tests then step the director by hand to
// see what happens at once and what waits for a later frame.
class MatchStartTest : public MatchFixture {
protected:
    // Gives back the reference taken with retain in the tests, before the base fixture takes down
    // the rest.
    void TearDown() override {
        eng::safeRelease(_overlays);
        MatchFixture::TearDown();
    }

    // Brings the shell up first and steps one frame, so that it is the running scene when the
    // start event arrives. Returns null if the start record can't be created, in which case no
    // event is sent and callers must stop.
    MatchStartData* startWithShell(const LevelShape& levelShape, bool logicOnly) {
        // The shell owns its overlay stack for the whole run.
        _overlays = UIOverlaysManager::create();
        // The stack changes parents during a start, so it needs a reference that does not depend
        // on either scene.
        _overlays->retain();
        shellScene = eng::Scene::create();
        shellScene->addChild(_overlays);
        eng::Director::getInstance()->runWithScene(shellScene);
        eng::Director::getInstance()->stepFrame();
        MatchStartData* start = MatchStartData::create(makeLevel(levelShape), 1.0f);
        if (!start) return nullptr;
        start->setUIOverlaysManager(_overlays);
        // Stores the arguments in order of arrival. The screen is kept as an int so that whole
        // calls can be compared as tuples.
        start->setHandleHUDVisibilityFunc([this](bool currency, bool reward, ScreenName screen, bool store) {
            hudCalls.emplace_back(currency, reward, static_cast<int>(screen), store);
        });
        // Set on every start, both ways, because the singleton could still hold another test's
        // mode. It has to come before the event, which reads it to decide whether to build a
        // scene.
        Match::getInstance()->setIsTutorialMode(logicOnly);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
        return start;
    }

    UIOverlaysManager* _overlays = nullptr;
    // Once the match scene has taken over, this is used only to compare addresses.
    eng::Scene* shellScene = nullptr;
    std::vector<HudCall> hudCalls;
};

// Follows one start through three moments: the state right after the event, the scene change at
// the next step, and the overlays' later move.
TEST_F(MatchStartTest, StartBuildsTheSidesTheSceneAndHandsTheOverlaysOver) {
    LevelShape levelShape;
    levelShape.type = "chase";
    levelShape.target = 30;
    MatchStartData* start = startWithShell(levelShape, false);
    ASSERT_TRUE(start);
    Match* match = Match::getInstance();
    EXPECT_EQ(match->getMatchStartData(), start);
    EXPECT_TRUE(match->getBowlingIndexManager());
    EXPECT_TRUE(TManager::getInstance()->getBattingTeam());
    EXPECT_TRUE(match->getBallByBallCurrentOverData());
    EXPECT_EQ(match->getBallByBallSlogData(), nullptr);
    EXPECT_EQ(match->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_NONE);
    // Exactly one call by now, so the restart at the end can be recognised by a second one.
    EXPECT_EQ(hudCalls, (std::vector<HudCall>{HudCall{false, false, 0, true}}));

    // The match scene replaces the shell at the next step; the overlays follow 0.1 s later.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), shellScene);
    eng::Director::getInstance()->stepFrame();
    GamePlay* scene =
        dynamic_cast<GamePlay*>(eng::Director::getInstance()->getRunningScene()->getChildByName("gamePlay"));
    ASSERT_TRUE(scene);
    EXPECT_TRUE(dynamic_cast<ChaseGameType*>(scene->gameType));
    EXPECT_EQ(scene->matchStartData, start);
    // The new scene already runs but the stack has not followed yet. Code that looks for overlays
    // in the match scene during this gap finds none.
    EXPECT_NE(_overlays->getParent(), scene->getParent());
    eng::Director::getInstance()->stepFrames(5);
    EXPECT_EQ(_overlays->getParent(), scene->getParent());
    // One below the largest int, which draws the stack above the scene's children with lower
    // orders and leaves a single value above it.
    EXPECT_EQ(_overlays->getLocalZOrder(), INT_MAX - 1);

    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
    EXPECT_EQ(hudCalls.size(), 2u);
}

// The least overlay: a named layer on the stack.
class PlainOverlay : public UIOverlay {
public:
    // The name is set before init runs, and the result of init is handed back to the engine's
    // create helper.
    static PlainOverlay* create(const char* name) {
        return eng::create<PlainOverlay>([name](PlainOverlay* overlay) {
            overlay->setName(name);
            return overlay->init(NavigationCallback());
        });
    }

private:
    friend struct eng::Construction;
    PlainOverlay() = default;
};

// Uses two overlays to show that the whole stack is hidden and not just the top one. No shell is
// needed, because tutorial mode builds no match scene.
TEST_F(MatchStartTest, StartHidesEveryStackedOverlayAndSavesItsState) {
    _overlays = UIOverlaysManager::create();
    _overlays->retain();
    PlainOverlay* home = PlainOverlay::create("main_menu_screen");
    PlainOverlay* popup = PlainOverlay::create("settings");
    _overlays->overlayNeedsDisplay(home, false, true);
    _overlays->overlayNeedsDisplay(popup, false, false);

    LevelShape levelShape;
    levelShape.type = "chase";
    MatchStartData* start = MatchStartData::create(makeLevel(levelShape), 1.0f);
    ASSERT_TRUE(start);
    start->setUIOverlaysManager(_overlays);
    Match::getInstance()->setIsTutorialMode(true);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    for (UIOverlay* overlay : {static_cast<UIOverlay*>(home), static_cast<UIOverlay*>(popup)}) {
        EXPECT_FALSE(overlay->getShowing());
        EXPECT_FALSE(overlay->isVisible());
        // The hidden state is the newest entry on the overlay's state stack, on top of whatever
        // was saved before.
        EXPECT_EQ(overlay->getStateStack().back(), UIOverlayStateHidden);
    }
}

// Tutorial mode skips the scene only: the sides are still built and the overlays still go through
// their delayed move.
TEST_F(MatchStartTest, TutorialModeBuildsNoSceneOfItsOwn) {
    ASSERT_TRUE(startWithShell(LevelShape{}, true));
    // Seven steps leave time for a scene change and for the overlays' move, so finding the shell
    // still running means that no change was requested.
    eng::Director::getInstance()->stepFrames(7);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), shellScene);
    EXPECT_TRUE(TManager::getInstance()->getBattingTeam());
    // The overlays still move onto the running scene.
    EXPECT_EQ(_overlays->getParent(), shellScene);
}

// Looks for the missing-type log line before stepping, then checks the concrete game type, so a
// scene started with the wrong type would fail too.
TEST_F(MatchStartTest, EndlessPartnershipStartsItsOwnScene) {
    LevelShape levelShape;
    levelShape.type = "infinite_partnership";
    ASSERT_TRUE(startWithShell(levelShape, false));
    EXPECT_FALSE(logs->contains("has no game type"));
    eng::Director::getInstance()->stepFrame();
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, shellScene);
    auto* scene = dynamic_cast<GamePlay*>(running->getChildByName("gamePlay"));
    ASSERT_TRUE(scene);
    EXPECT_TRUE(dynamic_cast<InfinitePartnershipGameType*>(scene->gameType));
}

// Counts the engine's looping effects to show that repeated starts and stops are harmless to the
// count.
TEST_F(MatchFixture, TimerLoopsPlayOnceAndStopByTheirIds) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    KXSoundManager::sharedManager()->switchSoundEffects(false);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Other loops may already be playing, so the checks are relative to this number.
    const size_t before = audio->getLoopingEffects().size();
    Match* match = Match::getInstance();
    match->startHeartbeat();
    // The second start must not add a loop: two heartbeat calls and one clock tick give before +
    // 2, not before + 3.
    match->startHeartbeat();
    match->startClocktick();
    EXPECT_EQ(audio->getLoopingEffects().size(), before + 2);
    match->stopHeartbeat();
    EXPECT_EQ(audio->getLoopingEffects().size(), before + 1);
    // A stop with no heartbeat playing must leave the clock tick alone; the next call ends that
    // one and brings the count back to the start.
    match->stopHeartbeat();
    match->stopClocktick();
    EXPECT_EQ(audio->getLoopingEffects().size(), before);
}

}  // namespace
