// Last-man-standing opponents from the account service, and the converters
// of server answers.
#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "account/AccountServiceTest.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Follows the opponents' scores from the service's answer to the match. A list of names with
// comma-separated scores becomes a dictionary of arrays, which is stored in the selected level; a
// restart then sends it out with an event, while a first start begins the match. The fixture
// therefore selects a level before any answer can arrive. Whole requests go through the test
// server, and odd answers are handed straight to the completions.
class KXShellControllerAccountOpponentsTest : public kxtest::AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        installSave(0);
        // The opponents are stored in the selected level, and level() reads them from there.
        shell()->getLevelDataControllerObject()->setSelectedChallenge("1");
        listen("updateLMSDataBeforeRestart");
    }
    KXShellController* shell() { return KXShellController::getInstance(); }
    CLevelData* level() { return shell()->getLevelDataControllerObject()->getSelectedChallengeModel(); }
};

// Follows one restart from request to event. "1,0,4,6" is split at the commas into four entries
// under "Ria", and the single "2" becomes a list of one.
TEST_F(KXShellControllerAccountOpponentsTest, ARestartFetchesTheOpponentsAndHandsThemToTheMatch) {
    server.control("/control/opponents",
                   R"({"opponents": [{"name": "Ria", "ballByBall": "1,0,4,6"}, {"name": "Sam", "ballByBall": "2"}]})");
    shell()->fetchOpponentScoresFromServerOnMatchRestart(5);
    // The fetch raises the loader itself, before the answer is there.
    EXPECT_EQ(loaderCount(), 1);
    settle();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The 5 passed in travels as text, and the user id is "0" because the installed save belongs
    // to no account.
    EXPECT_EQ(requests[0].body, R"({"overs":"5","userId":"0"})");
    const std::string expected = R"({"Ria":["1","0","4","6"],"Sam":["2"]})";
    EXPECT_EQ(heardData("updateLMSDataBeforeRestart"), (std::vector<std::string>{expected}));
    // The scores are kept in the level as well as sent with the event.
    ASSERT_NE(level()->getLastManStandingOpponentScores(), nullptr);
    EXPECT_TRUE(
        logs->hasLine("KXShellController::opponentsScoreListDownloadRequestCompleted:-\nHTTP Status Code: 200"));
    eng::Director::getInstance()->stepSeconds(0.1);
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_TRUE(alerts().empty());
}

// An empty list is a usable answer and goes on to the match as an empty dictionary. A list of
// numbers, a bare number and a failed exchange each end with an alert that carries the status,
// even when that status is 200.
TEST_F(KXShellControllerAccountOpponentsTest, RestartAnswersThatCannotBeUsedShowTheStatusAndReachNoMatch) {
    struct Case {
        long code;
        const char* body;
        bool succeeded;
        // Null stands for a case that must end without an alert.
        const char* alertEnd;
    } cases[] = {
        {200, R"({"opponents": []})", true, nullptr},
        {200, "[1, 2]", true, "HTTP Status Code: 200"},
        {200, "7", true, "HTTP Status Code: 200"},
        {503, "", false, "HTTP Status Code: 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // No request was made that would have raised a loader, so the test adds the one the
        // completion has to remove.
        shell()->addLoaderScreen();
        shell()->opponentsScoreListDownloadRequestOnMatchRestartCompleted(nullptr,
                                                                          answer(c.code, c.body, "", c.succeeded));
        if (c.alertEnd) {
            ASSERT_EQ(alerts().size(), 1u);
            const std::string message = alerts()[0].first;
            EXPECT_EQ(message, std::string("Something went wrong. It probably isn't your fault. Try again in a "
                                           "while!\n") +
                                   c.alertEnd);
            EXPECT_EQ(alerts()[0].second, "OOPS!");
        } else {
            EXPECT_TRUE(alerts().empty());
        }
        eng::Director::getInstance()->stepSeconds(0.1);
        EXPECT_EQ(loaderCount(), 0);
        scene()->removeAllChildren();
    }
    // Only the empty list reached the match.
    EXPECT_EQ(heardData("updateLMSDataBeforeRestart"), (std::vector<std::string>{"{}"}));
}

// The first start shares the request and the parsing with a restart but ends differently: it sends
// startMatchNotification and not the restart's event, and on failure it stays silent where a
// restart shows an alert.
TEST_F(KXShellControllerAccountOpponentsTest, TheStartPathStoresTheOpponentsAndStartsTheMatch) {
    // The match start's analytics make the common controller; the fixture resets it after its check.
    allowLingeringObjects();
    listen("startMatchNotification");
    server.control("/control/opponents", R"({"opponents": [{"name": "Ria", "ballByBall": "4,4"}]})");
    shell()->fetchOpponentScoresFromServerOnMatchStart(3);
    settle();
    eng::Dictionary* opponents = level()->getLastManStandingOpponentScores();
    ASSERT_NE(opponents, nullptr);
    // "4,4" gives two entries: equal scores are kept apart, since each stands for its own ball.
    EXPECT_EQ(opponents->get<eng::Array>("Ria")->count(), 2u);
    eng::Director::getInstance()->stepSeconds(0.1);
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_EQ(heardCount("updateLMSDataBeforeRestart"), 0);
    EXPECT_EQ(heardCount("startMatchNotification"), 1);

    // An unreadable answer or a failed one starts nothing.
    shell()->opponentsScoreListDownloadRequestOnMatchStartCompleted(nullptr, answer(503, "", "", false));
    shell()->opponentsScoreListDownloadRequestOnMatchStartCompleted(nullptr, answer(200, "not json"));
    // Still the one start from the good answer above.
    EXPECT_EQ(heardCount("startMatchNotification"), 1);
    EXPECT_TRUE(logs->hasLine(
        "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the received JSON."));
    EXPECT_TRUE(alerts().empty());
}

// Each converter gives null for JSON of the other kind as well as for text that does not parse, so
// a caller has to check for null before using the result.
TEST_F(KXShellControllerAccountOpponentsTest, ConvertersAcceptOnlyTheirKindOfJson) {
    EXPECT_NE(shell()->convertHttpResponseJsonToDict(R"({"a": 1})"), nullptr);
    EXPECT_NE(shell()->convertHttpResponseJsonToArray("[1]"), nullptr);
    EXPECT_EQ(shell()->convertHttpResponseJsonToDict("[1]"), nullptr);
    EXPECT_EQ(shell()->convertHttpResponseJsonToArray(R"({"a": 1})"), nullptr);
    // Valid JSON, but not an object, so it is turned down like an array.
    EXPECT_EQ(shell()->convertHttpResponseJsonToDict("null"), nullptr);
    EXPECT_TRUE(
        logs->hasLine("Assert failed: FATAL ERROR: Failed to parse the Http Response json received from the "
                      "server."));
    // Empty text is turned down as a bad argument, with a log line of its own.
    EXPECT_EQ(shell()->convertHttpResponseJsonToDict(""), nullptr);
    EXPECT_TRUE(
        logs->hasLine("ERROR: Invalid input argument passed to KXShellController::convertHttpResponseJsonToDict."));
    // A list cut off after its comma fails in the parser, and the log line then includes an error
    // message.
    EXPECT_EQ(shell()->convertHttpResponseJsonToArray("[1,"), nullptr);
    EXPECT_TRUE(
        logs->contains("ERROR: KXShellController::convertHttpResponseJsonToArray failed to parse the input JSON "
                       "string.\nError message - "));
}

}  // namespace
