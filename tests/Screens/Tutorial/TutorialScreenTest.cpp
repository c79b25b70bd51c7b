// The first launch's tutorial on a launched fresh install: played by taps
// as a player would, its steps, its wrong taps, its end on the shell flow, its
// listeners, and a launch after a run killed past its booking.
#include "Classes/Screens/Tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/KXTutorialNarrativeScreen.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host/TutorialDriver.h"
#include "support/GameLaunchTest.h"

namespace {

using autoplay::TutorialDriver;

class TutorialScreenTest : public kxtest::GameLaunchTest {
protected:
    void SetUp() override {
        // The controller of an earlier suite lost its listeners to that suite's resets.
        KXShellController::resetForTests();
        ScreenState::resetForTests();
        GameLaunchTest::SetUp();
    }
    void TearDown() override {
        for (eng::EventListenerCustom* listener : recorders) dispatcher()->removeEventListener(listener);
        GameLaunchTest::TearDown();
    }

    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static std::string copy(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }

    // The fresh install launched: the tutorial runs.
    TutorialScreen* launchFresh() {
        if (!launchGame()) return nullptr;
        return TutorialDriver::running();
    }

    // Each of the nine events as it reaches the tutorial, with the state it left (heard after it).
    void recordSteps(TutorialScreen* tutorial) {
        for (const char* name : TutorialScreen::kEventNames)
            recorders.push_back(dispatcher()->addCustomEventListener(
                name, [this, tutorial, name](eng::EventCustom*) { steps.emplace_back(name, tutorial->getState()); },
                100));
    }

    bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) director()->stepFrame();
        return done();
    }

    static eng::Node* cardButton(TutorialScreen* tutorial) {
        auto* card = dynamic_cast<KXTutorialNarrativeScreen*>(tutorial->getChildByTag(TutorialScreen::kCardTag));
        eng::Node* button = card ? card->getElement(KXNarrativeCard::kButtonName) : nullptr;
        return button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    }
    static void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        eng::InputInjector::getInstance()->tap(eng::InputInjector::worldCentreOf(node));
    }

    std::vector<std::string> sessionEvents() {
        std::vector<std::string> names;
        for (const hostapp::CallRecord& call : host().calls().all())
            if (call.method == "logFlurryEvent" || call.method == "logFlurryEventWithParams")
                names.push_back(call.argument(0));
        return names;
    }
    // The "Action" of every publisher "First_Tutorial" event, in order.
    std::vector<std::string> tutorialActions() {
        std::vector<std::string> actions;
        for (const hostapp::CallRecord& call : host().calls().find("logEvent")) {
            if (call.argument(0) != "First_Tutorial") continue;
            const std::string json = call.argument(1);
            const std::string key = "\"Action\" : \"";
            const size_t at = json.find(key);
            if (at != std::string::npos)
                actions.push_back(json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size()));
        }
        return actions;
    }

    static bool isSubsequence(const std::vector<std::string>& wanted, const std::vector<std::string>& seen) {
        size_t next = 0;
        for (const std::string& name : seen)
            if (next < wanted.size() && name == wanted[next]) ++next;
        return next == wanted.size();
    }

    std::vector<std::pair<std::string, int>> steps;
    std::vector<eng::EventListenerCustom*> recorders;
};

TEST_F(TutorialScreenTest, AFreshInstallPlaysTheTutorialByTapsAndEndsOnTheShellFlow) {
    TutorialScreen* tutorial = launchFresh();
    ASSERT_NE(tutorial, nullptr);
    tutorial->retain();  // looked at after it has left the stage
    recordSteps(tutorial);
    int popups = 0;
    {
        TutorialDriver driver;
        ASSERT_TRUE(driver.playToEnd());
        // The card's body text is set in capitals.
        EXPECT_EQ(driver.cardTexts(), (std::vector<std::string>{toupper(copy("narrative_tutorial_one")),
                                                                toupper(copy("narrative_tutorial_four"))}));
        ASSERT_EQ(driver.panels().size(), 2u);
        EXPECT_NE(driver.panels()[0].find("PANEL_Tutorial_HitR"), std::string::npos);
        EXPECT_NE(driver.panels()[1].find("PANEL_Tutorial_HitL"), std::string::npos);
        EXPECT_EQ(driver.ballsCompleted(), 2);
        popups = driver.popupsTapped();
    }

    // One step per event; the welcome tap goes on to the run-up at once, with no pre-game popup.
    EXPECT_EQ(popups, 0);
    const std::vector<std::pair<std::string, int>> expected = {
        {"gamePlayLoadedEvent", 2},   {"gameIntroTappedEvent", 3},     {"ingameBallSelection", 4},
        {"ballReachedFrameEvent", 5}, {"correctButtonTappedEvent", 9}, {"ballCompletedEvent", 6},
        {"ingameBallSelection", 7},   {"ballReachedFrameEvent", 8},    {"correctButtonTappedEvent", 11},
        {"ballCompletedEvent", 13},   {"gameIntroTappedEvent", 13}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(tutorial->getChildByTag(TutorialScreen::kPreGamePopupTag), nullptr);
    EXPECT_EQ(tutorial->getCorrectHitCount(), 1);

    Match* match = Match::getInstance();
    EXPECT_EQ(match->getMatchScore(), 9u);
    EXPECT_EQ(match->getBallsPlayed(), 2u);
    EXPECT_FALSE(match->getIsTutorialMode());
    EXPECT_FALSE(match->getIsReplayingTutorial());

    eng::UserDefault* settings = eng::UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("isTutorialPlayed", false));
    // The home screen was opened first, the challenge selection over it.
    EXPECT_FALSE(settings->getBoolForKey("home_screen", true));
    EXPECT_TRUE(settings->getBoolForKey("challenge_mode", false));
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_FIRST_HOME_SCREEN);
    eng::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<KXShellScene*>(running->getChildByName(KXShellScene::kLayerName)), nullptr);
    EXPECT_TRUE(KXSoundManager::sharedManager()->isShellTableActive());
    EXPECT_NE(eng::AudioEngine::getInstance()->getCurrentMusic().find("menu_music_loop.mp3"), std::string::npos);
    KXShellController* shell = KXShellController::getInstance();
    EXPECT_TRUE(shell->isGamePlayPauseEnabled());
    EXPECT_TRUE(shell->isDataSyncingEnabled());

    // The shell booked the match: the tutorial's record, three stars.
    CLevelInfo* record = shell->getUserDataControllerObject()->getUserData()->getLevelInfoObject("TUTORIAL");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getStarsEarned(), 3u);
    EXPECT_EQ(record->getPlayedCount(), 1u);

    EXPECT_TRUE(isSubsequence({"First_Game_Start_Next", "Tutorial_Hit_Right", "Tutorial_Hit_Left", "Tutorial_end_play",
                               "Tutorial_finish_continue"},
                              sessionEvents()));
    EXPECT_EQ(tutorialActions(), (std::vector<std::string>{"Next", "Right", "Left", "Got_it"}));
    // Nothing on the way was reported broken (the match end takes the timing bar away before the last ball closes).
    EXPECT_FALSE(logs->contains("FATAL ERROR"));

    // No listener of the nine events is left behind.
    for (eng::EventListenerCustom* listener : recorders) dispatcher()->removeEventListener(listener);
    recorders.clear();
    for (const char* name : TutorialScreen::kEventNames) EXPECT_EQ(dispatcher()->listenerCount(name), 0u) << name;
    EXPECT_EQ(tutorial->getChildrenCount(), 0u);
    tutorial->release();
}

TEST_F(TutorialScreenTest, AWrongTapLeavesTheBallPausedAndNoTapReachesABallInFlight) {
    TutorialScreen* tutorial = launchFresh();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(stepUntil([&] { return cardButton(tutorial) != nullptr; }));
    tap(cardButton(tutorial));
    GamePlay* scene = tutorial->getMatchLayer();
    ASSERT_NE(scene, nullptr);

    // In flight the hit buttons take nothing.
    ASSERT_TRUE(stepUntil([&] { return scene->gamePlayState == STATE_BALL_LIVE; }));
    EXPECT_FALSE(scene->leftTapButton->isEnabled());
    EXPECT_FALSE(scene->rightTapButton->isEnabled());
    tap(scene->rightTapButton);
    EXPECT_TRUE(scene->ball->getBallOutput().shotName.empty());

    ASSERT_TRUE(stepUntil([&] { return tutorial->getChildByTag(TutorialScreen::kHitPanelTag) != nullptr; }));
    ASSERT_EQ(tutorial->getState(), 5);
    const int pauseFrame = scene->ball->getDeliveryFrame();
    EXPECT_EQ(pauseFrame, static_cast<int>(scene->ball->getBallData()->getSweetSpot()) + 2);
    EXPECT_TRUE(scene->leftTapButton->isEnabled());
    // The panel hangs from the top centre of the playing area.
    eng::Node* panel = tutorial->getChildByTag(TutorialScreen::kHitPanelTag);
    EXPECT_EQ(panel->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_EQ(tutorial->getChildByTag(TutorialScreen::kHitPanelTag)->getLocalZOrder(), TutorialScreen::kOverlayZOrder);

    tap(scene->leftTapButton);
    director()->stepFrames(60);
    EXPECT_EQ(tutorial->getState(), 5);
    EXPECT_EQ(scene->ball->getDeliveryFrame(), pauseFrame);
    EXPECT_NE(tutorial->getChildByTag(TutorialScreen::kHitPanelTag), nullptr);

    tap(scene->rightTapButton);
    EXPECT_EQ(tutorial->getState(), 9);
    EXPECT_EQ(tutorial->getChildByTag(TutorialScreen::kHitPanelTag), nullptr);
    EXPECT_FALSE(scene->rightTapButton->isEnabled());
    // The count says the next ball is the second, not the appreciation card.
    ASSERT_TRUE(stepUntil([&] { return tutorial->getState() != 9; }));
    EXPECT_EQ(tutorial->getState(), 6);

    // The second ball stops at its sweet spot itself.
    ASSERT_TRUE(stepUntil([&] { return tutorial->getChildByTag(TutorialScreen::kHitPanelTag) != nullptr; }));
    EXPECT_EQ(scene->ball->getDeliveryFrame(), static_cast<int>(scene->ball->getBallData()->getSweetSpot()));
}

TEST_F(TutorialScreenTest, AnyOfTheNineEventsAdvancesOneStepAndATutorialThatLeftHearsNoMore) {
    TutorialScreen* first = launchFresh();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getState(), 0);
    // Sent by nothing in the game, it still counts as the next step: the welcome card.
    dispatcher()->dispatchCustomEvent("postGameTappedEvent");
    EXPECT_EQ(first->getState(), 2);
    EXPECT_NE(first->getChildByTag(TutorialScreen::kCardTag), nullptr);
    for (const char* name : TutorialScreen::kEventNames) EXPECT_EQ(dispatcher()->listenerCount(name), 1u) << name;

    // A second tutorial replaces it: the first stops listening when it leaves.
    first->retain();
    TutorialScreen* second = TutorialScreen::create(KXShellController::getInstance());
    ASSERT_NE(second, nullptr);
    director()->replaceScene(second);
    director()->stepFrame();
    ASSERT_EQ(TutorialDriver::running(), second);
    for (const char* name : TutorialScreen::kEventNames) EXPECT_EQ(dispatcher()->listenerCount(name), 1u) << name;
    dispatcher()->dispatchCustomEvent("loadingCompletedEvent");
    EXPECT_EQ(first->getState(), 2);
    EXPECT_EQ(second->getState(), 2);
    first->release();
}

TEST_F(TutorialScreenTest, ALaunchAfterARunKilledPastItsBookingPlaysItAgainAndBooksItOnce) {
    // What a run killed on the end card leaves: the tutorial's match booked in
    // the save, "isTutorialPlayed" not stored.
    std::string saveText = kxtest::readFile(kxtest::resourcesDir() + "/json/userData.json");
    const std::string levels = "\"levels\" : []";
    ASSERT_NE(saveText.find(levels), std::string::npos);
    saveText.replace(saveText.find(levels), levels.size(),
                     "\"levels\" : [{\"id\": \"TUTORIAL\", \"metric\": \"runs\", \"best\": \"9\", \"stars\": \"3\", "
                     "\"playedCount\": \"1\", \"power\": \"0\", \"speed\": \"0\", \"timing\": \"0\"}]");
    kxtest::writeFile(writable("userData.json"), saveText);
    TutorialScreen* tutorial = launchFresh();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isMatchBookedBefore());
    int ends = 0;
    recorders.push_back(
        dispatcher()->addCustomEventListener("endMatchNotification", [&ends](eng::EventCustom*) { ++ends; }));

    TutorialDriver driver;
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.cardTexts().front(), toupper(copy("narrative_tutorial_one")));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(logs->contains("it is not booked again"));
    CUserData* save = KXShellController::getInstance()->getUserDataControllerObject()->getUserData();
    ASSERT_NE(save->getLevelInfoObject("TUTORIAL"), nullptr);
    EXPECT_EQ(save->getLevelInfoObject("TUTORIAL")->getPlayedCount(), 1u);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isTutorialPlayed", false));
}

}  // namespace
