// The endless partnership: played to its first wicket without an end
// scorecard, its record celebrations between balls and the step after them.
#include <string>
#include <vector>

#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/InfinitePartnershipGameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

class EndlessTest : public InMatchFixture {
protected:
    GamePlay* startEndless() {
        LevelShape shape;
        shape.type = "infinite_partnership";
        shape.overs = -1;
        return startScene(shape);
    }
    // The user side's endless best, booked this week.
    static void bookBest(GamePlay* scene, uint32_t best) {
        MatchEndData* record = MatchEndData::create();
        record->setLevelType(LEVEL_TYPE_INFINITE_PARTNERSHIP);
        record->setMatchScore(best);
        scene->matchStartData->getUserTeam()->getTeamStats()->updateTeamStatsAtMatchEnd(record);
    }
    // A ball of `runs` in mid-over has been booked and the scene asks for the next step.
    static void afterBall(GamePlay* scene, int runs) {
        for (int i = 0; i < runs; ++i) Match::getInstance()->deliveryCompleted(1);
        Match::getInstance()->setAdvertisementTypeToShow(ADVERTISEMENT_TYPE_NONE);
        scene->ballResult = runs;
        scene->ballInOver = 3;
        scene->gamePlayState = STATE_BALL_DONE;
        scene->updateGameStateAfterBowlCompletion(runs, 3);
    }
    static KXHighestScoreScreen* celebration(GamePlay* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* screen = dynamic_cast<KXHighestScoreScreen*>(child)) return screen;
        return nullptr;
    }
};

TEST_F(EndlessTest, PlaysToTheFirstWicketWithoutAnEndScorecard) {
    ASSERT_TRUE(startEndless());
    MatchDriver driver({MatchDriver::result(4), MatchDriver::result(6), MatchDriver::result(-1)});
    ASSERT_TRUE(driver.playToEnd(20000));
    EXPECT_EQ(driver.endEvents(), 1);
    EXPECT_EQ(driver.end().score, 10u);
    EXPECT_EQ(driver.end().wickets, 1u);
    EXPECT_EQ(driver.end().levelType, LEVEL_TYPE_INFINITE_PARTNERSHIP);
    for (PaginationMenuType closed : driver.pagersClosed()) EXPECT_NE(closed, PAGINATION_MENU_MATCH_END);
}

// The host's driver goes on past the celebration as a player would, by its button.
TEST_F(EndlessTest, TheDriverPressesOnPastTheCelebrationToTheFirstWicket) {
    GamePlay* scene = startEndless();
    ASSERT_TRUE(scene);
    bookBest(scene, 5);
    MatchDriver driver(
        {MatchDriver::result(4), MatchDriver::result(6), MatchDriver::result(1), MatchDriver::result(-1)});
    bool celebrated = false;
    driver.onFrame([&](GamePlay* current) {
        if (current && celebration(current)) celebrated = true;
    });
    ASSERT_TRUE(driver.playToEnd(20000));
    EXPECT_TRUE(celebrated);
    EXPECT_EQ(driver.end().score, 11u);
    EXPECT_EQ(driver.end().wickets, 1u);
}

TEST_F(EndlessTest, PassingTheRecordCelebratesThenTheBallGoesOn) {
    GamePlay* scene = startEndless();
    ASSERT_TRUE(scene);
    bookBest(scene, 5);
    std::vector<std::string> events;
    std::string levelComplete;
    scene->matchStartData->setFuncLogFlurryEvent(
        [&events, &levelComplete](const std::string& name, eng::Dictionary* parameters, bool) {
            events.push_back(name);
            if (parameters) levelComplete = parameters->textForKey("level_complete");
        });
    scene->matchStartData->setUnlockedChallenges(7);
    afterBall(scene, 6);

    KXHighestScoreScreen* screen = celebration(scene);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getLocalZOrder(), InfinitePartnershipGameType::kPopupZOrder);
    EXPECT_EQ(screen->getHighScoreType(), HIGH_SCORE_SCREEN_ALL_TIME);
    EXPECT_EQ(scene->gamePlayState, STATE_HIGH_SCORE_POPUP);

    ASSERT_TRUE(pressButton(screen, KXHighestScoreScreen::kContinueName));
    EXPECT_EQ(celebration(scene), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"Partnership_High_Score_Continue"});
    // The start record's unlocked count reaches the celebration it makes.
    EXPECT_EQ(levelComplete, "7");
    // Shown once: the next ball does not celebrate again.
    EXPECT_EQ(Match::getInstance()->anyHighScorePopupToShow(), HIGH_SCORE_SCREEN_NONE);
    EXPECT_EQ(scene->gamePlayState, STATE_READY);
}

TEST_F(EndlessTest, TheCelebrationFadesTheTapButtonsOutAndBackWithoutSwitchingThemOff) {
    GamePlay* scene = startEndless();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(stepUntil([scene] { return scene->tapMenu != nullptr; }));
    bookBest(scene, 5);
    // The buttons as the run-up leaves them: shown and taking taps.
    scene->tapMenu->setOpacity(255);
    scene->setTapMenuEnabled(true);
    afterBall(scene, 6);
    KXHighestScoreScreen* screen = celebration(scene);
    ASSERT_TRUE(screen);
    eng::Director::getInstance()->stepSeconds(0.6);
    EXPECT_EQ(scene->tapMenu->getOpacity(), 0);
    EXPECT_TRUE(scene->isTapMenuEnabled());

    ASSERT_TRUE(pressButton(screen, KXHighestScoreScreen::kContinueName));
    eng::Director::getInstance()->stepSeconds(0.6);
    EXPECT_EQ(scene->tapMenu->getOpacity(), 255);
    EXPECT_TRUE(scene->isTapMenuEnabled());
}

TEST_F(EndlessTest, NoRecordOrNoAdLeavesOnlyTheStandardStep) {
    GamePlay* scene = startEndless();
    ASSERT_TRUE(scene);
    // A first-ever partnership has no record to pass.
    afterBall(scene, 6);
    EXPECT_EQ(celebration(scene), nullptr);
    EXPECT_EQ(scene->gamePlayState, STATE_READY);

    // An interstitial is due but none is ready: the ball goes on, and that is no error.
    logs->clear();
    Match::getInstance()->setAdvertisementTypeToShow(ADVERTISEMENT_TYPE_INTERSTITIAL);
    scene->gamePlayState = STATE_BALL_DONE;
    scene->updateGameStateAfterBowlCompletion(1, 3);
    EXPECT_EQ(scene->gamePlayState, STATE_READY);
    EXPECT_EQ(Match::getInstance()->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_INTERSTITIAL);
    EXPECT_FALSE(logs->contains("failed to make")) << "an ad that cannot start is no error";
}

}  // namespace
