// Last man standing as the shell sees it: the replay that asks for fresh
// opponents, what a failed fetch does to the waiting match, and the booking of
// the player's place in the table.
#include <map>
#include <string>
#include <vector>

#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/EventCustom.h"
#include "engine/EventListenerCustom.h"
#include "engine/Scene.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

// An answer in the form the level stores. With the player added, the table has three rows.
constexpr const char* kTwoOpponents =
    R"({"opponents": [{"name": "A", "ballByBall": "6,6,6"}, {"name": "B", "ballByBall": "0,0,0"}]})";

// Runs a last man standing challenge through the shell and watches the events it sends to the
// match. SetUp selects the level and registers counting listeners, start() begins a match with or
// without opponents, and the static helpers read back the table and the alerts on the running
// scene.
class KXShellControllerLastManStandingTest : public ShellTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the lines below already use what it prepares.
        // TearDown goes the opposite way and ends with the base.
        ShellTest::SetUp();
        levelManager()->setSelectedChallenge("14");
        // Stops at once if this challenge is of another type, as everything after it relies on
        // these rules.
        ASSERT_EQ(level()->getLevelType(), LEVEL_TYPE_LAST_MAN_STANDING);
        // The match's rules without its scene.
        Match::getInstance()->setIsTutorialMode(true);
        AccountServiceSettings::getInstance()->reset();
        // The listeners only count, so a test can tell which of the two outcomes a restart had,
        // and that it came exactly once.
        for (const char* name : {"updateLMSDataBeforeRestart", "forfeitMatchNotification"}) {
            _listeners.push_back(eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](eng::EventCustom*) { ++heard[name]; }, 2));
        }
    }
    // The callbacks capture this fixture, so they have to leave the dispatcher before it is
    // destroyed.
    void TearDown() override {
        for (eng::EventListenerCustom* listener : _listeners)
            eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        AccountServiceSettings::getInstance()->reset();
        ShellTest::TearDown();
    }

    CLevelData* level() const { return levelManager()->getSelectedChallengeModel(); }

    // Starts the challenge from the shell; the level holds the answer's
    // opponents when there is one.
    void start(const char* opponents) {
        // Opponents go into the level before the match starts. Null leaves the level as it is,
        // which is how a test gets a match without any.
        if (opponents) level()->setLastManStandingOpponentScores(convertJsonStringToDictionary(opponents));
        shell->startChallengeMatch();
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_NE(Match::getInstance()->getMatchStartData(), nullptr);
    }

    // Gives an empty list when the match has no table. The static cast relies on each row being a
    // dictionary.
    static std::vector<std::string> tableNames() {
        std::vector<std::string> names;
        if (eng::Array* rows = Match::getInstance()->getLMSObjects())
            for (eng::Ref* row : *rows) names.push_back(static_cast<eng::Dictionary*>(row)->textForKey("name"));
        return names;
    }

    // Looks only at direct children of the running scene. Each pair holds the message first and
    // the title second, so the tests compare .second.
    static std::vector<std::pair<std::string, std::string>> alerts() {
        std::vector<std::pair<std::string, std::string>> found;
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* alert = dynamic_cast<KXAlertScreen*>(child))
                found.emplace_back(alert->getMessage(), alert->getTitle());
        return found;
    }

    // Looking up an event that never came creates a zero entry, so expecting 0 needs no special
    // handling.
    std::map<std::string, int> heard;

private:
    std::vector<eng::EventListenerCustom*> _listeners;
};

TEST_F(KXShellControllerLastManStandingTest, AReplayWhoseFetchFailsPlaysAgainstTheOpponentsItHad) {
    struct Case {
        const char* what;
        bool online;
        const char* title;
    } cases[] = {
        {"offline", false, "Internet Connectivity Failure"},
        {"the service cannot be reached", true, "OOPS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows share one fixture, so counts left from the first would turn the second's
        // expected 1 into 2.
        heard.clear();
        // In the second row the device reports a connection and the request itself fails, which
        // gives a different title.
        host().registry().setBoolean("isInternetConnected", c.online);
        start(kTwoOpponents);
        shell->dispatchMatchRestartEvent();
        // The failed request is answered on the next frame, the loader goes 0.1 s later.
        eng::Director::getInstance()->stepSeconds(0.2);

        // The waiting match is told to go on and is not forfeited, because it still has opponents
        // to play against.
        EXPECT_EQ(heard["updateLMSDataBeforeRestart"], 1);
        EXPECT_EQ(heard["forfeitMatchNotification"], 0);
        EXPECT_EQ(tableNames(), (std::vector<std::string>{"A", "B", "YOU"}));
        const auto shown = alerts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].second, c.title);
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<KXAlertScreen*>(child)) child->removeFromParentAndCleanup(true);
    }
}

TEST_F(KXShellControllerLastManStandingTest, AReplayWithoutOpponentsWhoseFetchFailsIsGivenUpForTheShell) {
    start(nullptr);
    // Kept only to compare with the scene that runs later; it is not dereferenced.
    eng::Scene* matchScene = eng::Director::getInstance()->getRunningScene();
    shell->dispatchMatchRestartEvent();
    // Checked before any frame is stepped, so the forfeit has to be sent during the restart call
    // itself. The scene change needs the frames below.
    EXPECT_EQ(heard["forfeitMatchNotification"], 1);
    EXPECT_EQ(heard["updateLMSDataBeforeRestart"], 0);
    eng::Director::getInstance()->stepFrames(2);

    eng::Scene* now = eng::Director::getInstance()->getRunningScene();
    EXPECT_NE(now, matchScene);
    EXPECT_NE(now->getChildByName(KXShellScene::kLayerName), nullptr);
    // The alert says why, on the shell.
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "Internet Connectivity Failure");
}

TEST_F(KXShellControllerLastManStandingTest, ThePlayersPlaceInTheTableIsTheAccomplishment) {
    start(kTwoOpponents);
    // Before a ball the player stands last of three.
    ASSERT_EQ(Match::getInstance()->getUsersLMSIndex(), 2u);
    MatchEndData* end = endRecord(LEVEL_TYPE_LAST_MAN_STANDING, 0, 18);
    // The index counts from zero and the place from one, so index 2 becomes place 3.
    const unsigned place = shell->calculateUserAccomplishment(level(), end);
    EXPECT_EQ(place, 3u);
    // Thresholds 3, 2, 1 rate a lower place better: third is one star.
    EXPECT_EQ(shell->calculateNumberOfStarEarned(level(), place, 0), 1u);
    // No best is stored by this test yet, so third place counts as a record.
    EXPECT_TRUE(shell->isNewRecord(place, level(), end));
    level()->updateBestPerformance(2);
    // A lower place is better here: with 2 as the best, 3 is no longer a record.
    EXPECT_FALSE(shell->isNewRecord(place, level(), end));
}

}  // namespace
