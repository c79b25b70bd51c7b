// A finished match booked into the level, the save, the team and the
// post-game model, for a challenge and for the endless partnership, and what
// the endless post-game shows of a partnership played to its end.
#include <functional>
#include <string>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/MatchBooking.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "KX-Common/KXCommonController.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "host/MatchDriver.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

class KXShellControllerBookingTest : public ShellTest {
protected:
    template <typename Screen>
    Screen* topScreen() const {
        eng::Array* stack = shell->getUIOverlaysManager()->getOverLayArray();
        return stack->count() ? stack->at<Screen>(stack->count() - 1) : nullptr;
    }
};

// What a finished match earns, decided before anything is stored: its
// post-game screen, stars, record and rewards. Level 1 is a slog rated 10, 20
// and 30 runs whose base reward is 70; the endless partnership pays for
// overs, runs and sixes.
TEST_F(KXShellControllerBookingTest, TheBookingOfAMatchIsDecidedFromTheLevelTheEndAndThePlaysBefore) {
    struct Case {
        const char* what;
        const char* level;
        level_type type;
        unsigned score, balls, sixes;
        unsigned plays;  // plays of the level counted at its end, this one included; never fewer than the case before
        ScreenName screen;
        unsigned stars;
        bool record;
        unsigned base, performance, firstTime;
    };
    const Case cases[] = {
        {"a first play earning two stars", "1", LEVEL_TYPE_SLOG, 25, 6, 0, 1, SCREEN_CHALLENGE_POST_GAME, 2, true, 70,
         35, 52},
        {"three stars", "1", LEVEL_TYPE_SLOG, 30, 6, 0, 1, SCREEN_CHALLENGE_POST_GAME, 3, true, 70, 70, 70},
        {"no stars on a first play", "1", LEVEL_TYPE_SLOG, 5, 6, 0, 1, SCREEN_CHALLENGE_POST_GAME, 0, true, 70, 0, 35},
        {"a later play pays no first-time bonus", "1", LEVEL_TYPE_SLOG, 25, 6, 0, 2, SCREEN_CHALLENGE_POST_GAME, 2,
         true, 70, 35, 0},
        {"the endless partnership", "INFINITE", LEVEL_TYPE_INFINITE_PARTNERSHIP, 57, 35, 4, 1,
         SCREEN_INFINITE_POST_GAME, 0, false, 45, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        levelManager()->setSelectedChallenge(c.level);
        CLevelData* level = levelManager()->getSelectedChallengeModel();
        ASSERT_NE(level, nullptr);
        CLevelInfo* record = save()->getLevelInfoObject(c.level);
        if (!record) {
            record = CLevelInfo::create(
                convertJsonStringToDictionary(std::string("{\"id\":\"") + c.level + "\",\"playedCount\":\"0\"}"));
            ASSERT_NE(record, nullptr);
            save()->addLevelInfoObjectToUserData(record);
        }
        while (record->getPlayedCount() < c.plays) record->incrementPlayedCount();
        MatchEndData* end = endRecord(c.type, c.score, c.balls);
        end->setSixesHit(c.sixes);
        const MatchBooking booking = shell->bookMatch(level, end);
        EXPECT_EQ(booking.postGameScreen, c.screen);
        EXPECT_EQ(booking.stars, c.stars);
        EXPECT_EQ(booking.newRecord, c.record);
        EXPECT_EQ(booking.matchScore, c.score);
        EXPECT_EQ(booking.baseReward, c.base);
        EXPECT_EQ(booking.performanceReward, c.performance);
        EXPECT_EQ(booking.firstTimeReward, c.firstTime);
        EXPECT_EQ(booking.rewardUnit, REWARD_UNIT_DOLLARS);
    }
    // The tutorial has no post-game screen.
    EXPECT_EQ(shell->bookMatch(nullptr, endRecord(LEVEL_TYPE_TUTORIAL, 10, 6)).postGameScreen, SCREEN_NONE);
}

TEST_F(KXShellControllerBookingTest, SlogChallengeEarnsStarsRecordUnlockAndRewardsWithoutPayingThem) {
    levelManager()->setSelectedChallenge("1");
    shell->startChallengeMatch();
    eng::Director::getInstance()->stepFrame();  // the match scene is running when the match ends
    ASSERT_NE(save()->getLevelInfoObject("1"), nullptr);
    EXPECT_EQ(save()->getLevelInfoObject("1")->getPlayedCount(), 1u);
    const unsigned unlockedBefore = save()->getUnlockedChallengesCount();
    const unsigned dollarsBefore = balance();

    MatchEndData* end = endRecord(LEVEL_TYPE_SLOG, 25, 6);
    end->setSixesHit(2);
    end->setFoursHit(1);
    dispatch("endMatchNotification", end);

    auto* screen = topScreen<KXChallengeModePostGameScreen>();
    ASSERT_NE(screen, nullptr);
    KXPostGameScreenModel* model = screen->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getCurrentStarsEarned(), 2u);
    EXPECT_TRUE(model->getIsNewRecord());
    EXPECT_EQ(model->getMatchScore(), 25u);
    EXPECT_EQ(model->getMatchEndData(), end);
    // Level 1 of the packaged rewards: base (0.5 / 1 x 5 + 1) x 1 x 20 = 70,
    // two stars 0.5 x 70 = 35, first play 0.5 x (70 + 35) = 52.
    EXPECT_EQ(model->getBaseReward(), 70u);
    EXPECT_EQ(model->getPerformanceBonusReward(), 35u);
    EXPECT_EQ(model->getFirstTimeBonusReward(), 52u);
    EXPECT_EQ(model->getRewardCurrencyUnit(), REWARD_UNIT_DOLLARS);
    EXPECT_EQ(balance(), dollarsBefore) << "the booking itself pays nothing";

    EXPECT_EQ(save()->getUnlockedChallengesCount(), unlockedBefore + 1);
    EXPECT_TRUE(levelManager()->getLevelDataInfo("2")->isLevelUnlocked());
    EXPECT_EQ(levelManager()->getLevelDataInfo("1")->getPersonalBest(), 25u);
    EXPECT_EQ(save()->getLevelInfoObject("1")->getStarsEarned(), 2u);
    const std::string written = kxtest::readFile(writable("userData.json"));
    EXPECT_NE(written.find("\"best\":\"25\""), std::string::npos) << written;
    EXPECT_FALSE(shell->isGamePlayPauseEnabled());
    EXPECT_TRUE(shell->isMatchEndedSinceLaunch());
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("Previous_Challenge", false));

    // The screen pays when the player moves on, once.
    screen->replayButtonCallback(nullptr);
    screen->nextButtonCallback(nullptr);
    eng::Director::getInstance()->stepSeconds(6.0);
    EXPECT_EQ(balance(), dollarsBefore + 157);
}

TEST_F(KXShellControllerBookingTest, EndlessPartnershipRewardIsTheSumOfItsThreeParts) {
    shell->startInfiniteMatch();
    eng::Director::getInstance()->stepFrame();
    const unsigned dollarsBefore = balance();
    MatchEndData* end = endRecord(LEVEL_TYPE_INFINITE_PARTNERSHIP, 57, 35);
    end->setSixesHit(4);
    dispatch("endMatchNotification", end);

    auto* screen = topScreen<KXInfiniteModePostGameScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getModel(), nullptr);
    // 35 balls are 5 overs: 5 / 2 x 10 = 20; 57 runs: 57 / 10 x 1 = 5; 4 sixes: 4 x 5 = 20.
    EXPECT_EQ(screen->getModel()->getBaseReward(), 45u);
    EXPECT_EQ(screen->getModel()->getMatchScore(), 57u);
    EXPECT_EQ(screen->getModel()->getLifetimePartnerships(), 1u);
    EXPECT_EQ(shell->getTeamDataControllerObject()->getUserTeamData()->getTeamStats()->getInfiniteHighScoreAllTime(),
              57u);
    EXPECT_EQ(balance(), dollarsBefore);
    screen->playAgainButtonPressCallback(nullptr);
    screen->mainMenuButtonPressCallback(nullptr);
    eng::Director::getInstance()->stepSeconds(3.0);
    EXPECT_EQ(balance(), dollarsBefore + 45);
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("Previous_mode", ""), "Partnership");
}

// The team's statistics decide the record before the screen opens: the
// label shows exactly when the partnership beats the best so far.
TEST_F(KXShellControllerBookingTest, TheEndlessPostGameSaysNewHighScoreWhenThePartnershipBeatsTheBest) {
    const struct {
        unsigned score;
        bool record;
    } partnerships[] = {{106, true}, {50, false}, {106, false}, {107, true}};
    for (const auto& p : partnerships) {
        SCOPED_TRACE(p.score);
        shell->startInfiniteMatch();
        eng::Director::getInstance()->stepFrame();
        dispatch("endMatchNotification", endRecord(LEVEL_TYPE_INFINITE_PARTNERSHIP, p.score, 30));
        auto* screen = topScreen<KXInfiniteModePostGameScreen>();
        ASSERT_NE(screen, nullptr);
        eng::Node* label = screen->getElement(KXInfiniteModePostGameScreen::kNewHighScoreLabel);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->isVisible(), p.record);
    }
}

// A partnership played ball by ball to its first wicket, and its post-game:
// the endless level has no target, and no label of the match or of the
// screen after it shows the all-bits-set value of the absent one.
TEST_F(KXShellControllerBookingTest, APlayedPartnershipAndItsPostGameShowNoAbsentTarget) {
    std::vector<std::string> shown;
    std::function<void(eng::Node*)> scan = [&](eng::Node* node) {
        if (auto* label = dynamic_cast<eng::Label*>(node);
            label && label->getString().find("4294967295") != std::string::npos)
            shown.push_back(label->getString());
        for (eng::Node* child : node->getChildren()) scan(child);
    };
    auto scanRunningScene = [&] { scan(eng::Director::getInstance()->getRunningScene()); };

    // Two fed boundaries, then balls let go until one is out.
    std::vector<autoplay::MatchDriver::Delivery> deliveries(40, autoplay::MatchDriver::leave());
    deliveries[0] = autoplay::MatchDriver::result(4);
    deliveries[1] = autoplay::MatchDriver::result(6);
    autoplay::MatchDriver driver(deliveries);
    driver.onFrame([&](GamePlay*) { scanRunningScene(); });
    shell->startInfiniteMatch();
    eng::Director::getInstance()->stepFrame();
    ASSERT_NE(autoplay::MatchDriver::scene(), nullptr);
    ASSERT_TRUE(driver.playToEnd(40000));
    EXPECT_EQ(driver.end().levelType, LEVEL_TYPE_INFINITE_PARTNERSHIP);
    EXPECT_EQ(driver.end().wickets, 1u);

    auto* screen = topScreen<KXInfiniteModePostGameScreen>();
    ASSERT_NE(screen, nullptr);
    eng::Director::getInstance()->stepSeconds(2.0);
    scanRunningScene();
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The first partnership of the install is its best.
    EXPECT_TRUE(screen->getElement(KXInfiniteModePostGameScreen::kNewHighScoreLabel)->isVisible());
}

TEST_F(KXShellControllerBookingTest, FailedStatisticsUpdateStillLeavesTheScreenAWayOnWithoutRewards) {
    // A rebuilt level catalogue has no selected challenge: the statistics
    // cannot be booked.
    shell->installLevelDataController(new CLevelDataManager());
    const unsigned dollarsBefore = balance();
    const std::string savedBefore = kxtest::readFile(writable("userData.json"));
    MatchEndData* end = endRecord(LEVEL_TYPE_SLOG, 25, 6);
    dispatch("endMatchNotification", end);

    EXPECT_TRUE(logs->contains("ERROR: Failed to udpate user stats at match end."));
    auto* screen = topScreen<KXChallengeModePostGameScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getModel(), nullptr) << "the player needs a way on";
    screen->nextButtonCallback(nullptr);
    eng::Director::getInstance()->stepSeconds(3.0);
    EXPECT_EQ(balance(), dollarsBefore);
    EXPECT_EQ(kxtest::readFile(writable("userData.json")), savedBefore);
}

TEST_F(KXShellControllerBookingTest, AForfeitBooksNothingAndReturnsToTheShell) {
    levelManager()->setSelectedChallenge("1");
    shell->startChallengeMatch();
    shell->setUpsellAllowed(false);
    const unsigned dollarsBefore = balance();
    dispatch("forfeitMatchNotification", nullptr);
    eng::Director::getInstance()->stepFrame();

    EXPECT_NE(eng::Director::getInstance()->getRunningScene()->getChildByName(KXShellScene::kLayerName), nullptr);
    EXPECT_TRUE(shell->isUpsellAllowed());
    EXPECT_TRUE(shell->isDataSyncingEnabled());
    EXPECT_TRUE(shell->isMatchEndedSinceLaunch());
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("completed_first_challenge", false));
    EXPECT_EQ(save()->getLevelInfoObject("1")->getStarsEarned(), 0u);
    EXPECT_EQ(levelManager()->getLevelDataInfo("1")->getPersonalBest(), 0u);
    EXPECT_EQ(balance(), dollarsBefore);
}

TEST_F(KXShellControllerBookingTest, AForfeitShowsTheStackedScreensAgainAndGoesBackToWhereTheMatchWasChosen) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    UIOverlaysManager* stack = shell->getUIOverlaysManager();
    // The launch left the home screen alone on the stack.
    ASSERT_EQ(stack->getOverLayArray()->count(), 1u);
    UIOverlay* below = stack->getTopOverlay();
    ASSERT_EQ(below->getScreenName(), SCREEN_MAIN_MENU);
    levelManager()->setSelectedChallenge("1");
    shell->startChallengeMatch();
    // The match hid the stack; the forfeit brings it back over the new shell
    // scene with the challenge selection on top, the stacked screen beneath it.
    ASSERT_FALSE(below->getShowing());
    dispatch("forfeitMatchNotification", nullptr);
    eng::Director::getInstance()->stepFrame();
    EXPECT_TRUE(settings->getBoolForKey("challenge_mode", false));
    EXPECT_FALSE(settings->getBoolForKey("home_screen", true));
    ASSERT_EQ(stack->getOverLayArray()->count(), 2u);
    UIOverlay* selection = stack->getTopOverlay();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->getScreenName(), SCREEN_CHALLENGE_SELECT);
    EXPECT_TRUE(selection->getShowing());
    EXPECT_FALSE(below->getShowing());
    // Leaving the selection shows the screen the match was chosen from.
    stack->closeOverlay(selection);
    EXPECT_TRUE(below->getShowing());
    EXPECT_EQ(stack->getOverLayArray()->count(), 1u);

    // The endless partnership goes back to the home screen, alone on the stack.
    shell->startInfiniteMatch();
    dispatch("forfeitMatchNotification", nullptr);
    eng::Director::getInstance()->stepFrame();
    EXPECT_TRUE(settings->getBoolForKey("home_screen", false));
    EXPECT_FALSE(settings->getBoolForKey("challenge_mode", true));
    EXPECT_FALSE(settings->getBoolForKey("partnership_mode", true));
    ASSERT_EQ(stack->getOverLayArray()->count(), 1u);
    EXPECT_EQ(stack->getTopOverlay()->getScreenName(), SCREEN_MAIN_MENU);
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_NONE);
}

}  // namespace
