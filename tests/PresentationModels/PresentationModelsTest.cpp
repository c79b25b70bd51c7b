/*
 * Feeds the presentation models JSON boards, player data and plain values, and checks the texts,
 * counts and null results they give back. Leaderboard tests pass JSON through board() into
 * updatePresentationModel() and read the rows from the array of the named board. Bad input is
 * judged by the return value and by the captured log, which is cleared just before the call under
 * test. The last test also follows reference counts, so its order of retain, set and drain
 * matters.
 */
#include <gtest/gtest.h>

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "support/EngineTest.h"

namespace {

using PresentationModelsTest = kxtest::EngineTest;

// Turns JSON text into the dictionary that the models take as input.
eng::Dictionary* board(const std::string& json) { return convertJsonStringToDictionary(json); }

TEST_F(PresentationModelsTest, LeaderboardDataReplacesTheBoardItNames) {
    KXLeaderboardPresentationModel* model = KXLeaderboardPresentationModel::create();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->updatePresentationModel(board(R"({"type": "weekly", "ranks": [
        {"name": "Ann", "runs_scored": "120", "rank": "1", "is_user": true},
        {"runs_scored": "80", "rank": "2"}]})")));
    ASSERT_EQ(model->getWeeklyLeaderBoardArray()->count(), 2u);
    // Only the board named by "type" is filled; the others stay empty.
    EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), 0u);
    auto* first = model->getWeeklyLeaderBoardArray()->at<KXLeaderboardCellDataModel>(0);
    auto* second = model->getWeeklyLeaderBoardArray()->at<KXLeaderboardCellDataModel>(1);
    EXPECT_EQ(first->getPlayerName(), "Ann");
    EXPECT_EQ(first->getRunsScored(), "120");
    EXPECT_EQ(first->getRank(), "1");
    EXPECT_TRUE(first->getIsUser());
    // A missing name gives an empty text and a missing is_user gives false; the row is still
    // added.
    EXPECT_EQ(second->getPlayerName(), "");
    EXPECT_FALSE(second->getIsUser());

    // Cleared so that the check for a quiet log covers only the next call.
    logs->clear();
    // Returns false although the board was changed: the two old rows are gone. A false result
    // therefore does not mean that nothing happened.
    EXPECT_FALSE(model->updatePresentationModel(board(R"({"type": "weekly", "ranks": []})")));
    EXPECT_EQ(model->getWeeklyLeaderBoardArray()->count(), 0u);
    EXPECT_TRUE(logs->lines().empty()) << "empty ranks clear the board quietly";
}

TEST_F(PresentationModelsTest, AScoreShowsAsTheWholeNumberItIsHeldToNineDigits) {
    // Numbers and numeric texts are treated alike. Fractions are cut, not rounded (35.7 gives 35),
    // negative scores become 0, and 1000000000, one above the limit, gives 999999999. Text that is
    // no decimal number, such as "0x10" or a lone "-", shows as nothing rather than 0.
    const struct {
        const char* score;  // as JSON
        const char* shown;
    } cases[] = {
        {"120", "120"},
        {"\"80\"", "80"},
        {"35.0", "35"},
        {"35.7", "35"},
        {"1e30", "999999999"},
        {"999999999", "999999999"},
        {"1000000000", "999999999"},
        {"\"1e30\"", "999999999"},
        {"-4", "0"},
        {"\"many\"", ""},
        {"\"\"", ""},
        {"\"0x10\"", ""},
        {"\"-\"", ""},
        {"true", "1"},
    };
    std::string ranks;
    // Joins the cases into one list of rows, with a comma before each row but the first, so a
    // single update covers the table and a bad score must not drop its row.
    for (const auto& c : cases) ranks += std::string(ranks.empty() ? "" : ",") + "{\"runs_scored\": " + c.score + "}";
    KXLeaderboardPresentationModel* model = KXLeaderboardPresentationModel::create();
    ASSERT_TRUE(model->updatePresentationModel(board(R"({"type": "alltime", "ranks": [)" + ranks + "]}")));
    eng::Array* rows = model->getAllTimeLeaderBoardArray();
    // Row i is compared with case i below, so the counts must agree before the loop.
    ASSERT_EQ(rows->count(), sizeof cases / sizeof cases[0]);
    for (size_t i = 0; i < rows->count(); ++i) {
        SCOPED_TRACE(cases[i].score);
        EXPECT_EQ(rows->at<KXLeaderboardCellDataModel>(i)->getRunsScored(), cases[i].shown);
    }
}

TEST_F(PresentationModelsTest, BadLeaderboardDataIsLogged) {
    struct Case {
        const char* data;
        int lines;
        // Rows left on the daily board, which starts with one. A missing or unknown type leaves it
        // alone. "daily" without ranks empties it, because the named board is cleared even when no
        // ranks can be read.
        size_t dailyLeft;
    } cases[] = {
        {R"({"type": "monthly", "ranks": [{"name": "x"}]})", 2, 1},
        {R"({"ranks": [{"name": "x"}]})", 1, 1},
        {R"({"type": "daily"})", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // A new model for each case, filled with one daily row, so that no case sees what another
        // left behind.
        KXLeaderboardPresentationModel* model = KXLeaderboardPresentationModel::create();
        ASSERT_TRUE(model->updatePresentationModel(board(R"({"type": "daily", "ranks": [{"name": "x"}]})")));
        logs->clear();
        EXPECT_FALSE(model->updatePresentationModel(board(c.data)));
        EXPECT_EQ(static_cast<int>(logs->lines().size()), c.lines);
        EXPECT_TRUE(logs->contains("ERROR: Failed to parse given leaderboard data :\n"));
        // The line about the type is expected only for the unknown type "monthly", the one case
        // with two lines. A missing type gives just the general error.
        EXPECT_EQ(logs->hasLine("ERROR: Invalid type sent in leaderboards data."), c.lines == 2);
        EXPECT_EQ(model->getDailyLeaderBoardArray()->count(), c.dailyLeft);
    }
    KXLeaderboardPresentationModel* model = KXLeaderboardPresentationModel::create();
    model->updatePresentationModel(board(R"({"type": "social", "ranks": [{"name": "x"}]})"));
    model->clearLeaderboardsData();
    EXPECT_EQ(model->getSocialLeaderBoardArray()->count(), 0u);
    // Null data gives a null model and a log line.
    EXPECT_EQ(KXLeaderboardCellDataModel::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("leader board cell data model initialized failed"));
}

// The message shows a first name that differs from the stored one: "O.Quarne" appears as Orsel and
// "T.Mentry" as Tavin.
TEST_F(PresentationModelsTest, TheUpgradeMessageNamesTheBatsmanAndTheAttribute) {
    CPlayerData* orsel = CPlayerData::create(board(R"({"name": "O.Quarne"})"));
    CPlayerData* tavin = CPlayerData::create(board(R"({"name": "T.Mentry"})"));
    struct Case {
        CPlayerData* player;
        // Cast to AttributeType below. 1 to 4 give Timing, Power, Speed and Style; 0 has no name,
        // which leaves two spaces in the message.
        int attribute;
        const char* message;
    } cases[] = {
        {tavin, 2, "Upgrade Tavin's Power now!"}, {orsel, 1, "Upgrade Orsel's Timing now!"},
        {orsel, 3, "Upgrade Orsel's Speed now!"}, {tavin, 4, "Upgrade Tavin's Style now!"},
        {tavin, 0, "Upgrade Tavin's  now!"},
    };
    for (const Case& c : cases) {
        KXChallengePreGameScreenModel* model = KXChallengePreGameScreenModel::create(
            "Go on", c.player, static_cast<AttributeType>(c.attribute), 250, "scoop");
        EXPECT_EQ(model->getUpgradeMessage(), c.message);
        EXPECT_EQ(model->getUpgradeCost(), 250u);
        EXPECT_EQ(model->getShotToUnlock(), "scoop");
        EXPECT_EQ(model->getMotivationMessage(), "Go on");
    }
}

TEST_F(PresentationModelsTest, AChallengeSelectModelNeedsBothFunctors) {
    int cleared = 0;
    // Stands in for the level lookup; it only has to be set for create() to succeed.
    auto lookUp = [](const char*) -> CLevelData* { return nullptr; };
    auto clear = [&cleared]() { ++cleared; };
    KXChallengeSelectScreenModel* model = KXChallengeSelectScreenModel::create(30, 7, nullptr, lookUp, clear, 12);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getTotalChallengeLevels(), 30u);
    EXPECT_EQ(model->getMaxUnlockedLevel(), 7u);
    EXPECT_EQ(model->getTotalStarsEarned(), 12u);
    // The getter returns the functor and the second pair of parentheses calls it. The counter
    // shows that it is the one passed in.
    model->getGetClearUnlockedChallengeFunctor()();
    EXPECT_EQ(cleared, 1);

    // The null third argument was accepted above, so it is the missing clear functor that makes
    // create() fail.
    EXPECT_EQ(KXChallengeSelectScreenModel::create(30, 7, nullptr, lookUp, nullptr, 12), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to KXChallengeSelectScreenModel::initialize."));
    // The failed assert is logged and the test goes on, so callers do get the null back.
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: This should never happen!"));
}

TEST_F(PresentationModelsTest, APostGameModelStartsEmptyAndOwnsTheEndRecordHandedToIt) {
    KXPostGameScreenModel* model = KXPostGameScreenModel::create();
    // A new model has zero amounts and null pointers until the setters are called, so readers must
    // expect null.
    EXPECT_EQ(model->getBaseReward(), 0u);
    EXPECT_EQ(model->getMatchScore(), 0u);
    EXPECT_EQ(model->getMatchEndData(), nullptr);
    EXPECT_EQ(model->getRegainCostArray(), nullptr);
    MatchEndData* record = MatchEndData::create();
    ASSERT_NE(record, nullptr);
    record->retain();  // the reference handed over
    record->retain();  // the test's own
    // The setter takes over the handed reference without adding its own. The count is 3 here: one
    // for the pool and two from the retains.
    model->setMatchEndData(record);
    // Drops the pool's reference and destroys the model, which drops the handed one: 3 - 1 - 1 =
    // 1. Had the setter retained as well, 2 would be left. The model must not be used after this
    // line.
    eng::AutoreleasePool::drainAll();  // the model goes
    EXPECT_EQ(record->getReferenceCount(), 1u) << "the model released the reference it was handed";
    // Gives up the last reference; without it the record would leak.
    record->release();

    // Created after the drain, so it is still alive for the checks below.
    KXDollarPurchaseCellViewModel* bundle = KXDollarPurchaseCellViewModel::create("Bundle_1.png", 5000);
    EXPECT_EQ(bundle->getSoftCurrencyAssetName(), "Bundle_1.png");
    EXPECT_EQ(bundle->getSoftCurrencyValue(), 5000u);
    EXPECT_EQ(bundle->getDiscountPercentage(), 0u);
}

}  // namespace
