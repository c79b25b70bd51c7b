// The match start record: what it copies from the level and the player's
// state, what the shell sets on it, and what changes during a match.
#include <cmath>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "save/SaveTest.h"

namespace {

using kxtest::SaveTest;

// Most tests take a level from the installed catalogue or an inline entry, create a record from it
// and compare the two. Scalars must match, while containers are checked by pointer as well, to
// tell a copy of the record's own from one shared with the level.
class MatchStartDataTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        installCatalogues();
    }

    // Sends the event a record listens for; a living record answers by raising its played count by
    // one.
    static void restart() {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
    }

    // A level of the given type read from an inline entry.
    static CLevelData* levelOfType(const char* type, const char* extra = "") {
        // The extra text is pasted in behind the last member, so it has to begin with a comma, as
        // in , "bowling_index_endless": "4,5". The target of 24 and the three overs are what the
        // tests without a catalogue level count on.
        return CLevelData::create(dict(std::string(R"({"id": "77", "number": "77", "name": "n", "type": ")") + type +
                                       R"(", "overs": "3", "target": "24", "bowling_index": "1,2,3",
            "stadium": {"sky": "s.png", "stadium": "t.png"},
            "stars": {"one": "5", "two": "9", "three": "13", "unit": "runs"})" +
                                       extra + "}"));
    }
};

TEST_F(MatchStartDataTest, CopiesTheLevelAndTheEquippedKit) {
    // The kit numbers differ between bat, shoes and gloves, so that a record mixing up its slots
    // shows wrong values below.
    loadSave(R"({"levels": [{"id": "4", "playedCount": "6"}], "items": [
        {"id": "com.glentworks.bramlow2.bat03", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.shoes02", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.gloves01", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.outfit02", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.headwear02", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.shot05", "unused": "true"}]})");
    CLevelData* level = levels()->getLevelDataInfo("4");
    auto* teams = new CTeamDataManager();
    // The team controller has to be in place before the level is asked for its team objects, and
    // those before the record is created, because the record takes its user and opposition teams
    // from the level at that moment.
    KXShellController::getInstance()->installTeamDataController(teams);
    level->setBattingAndBowlingTeamObjects(true);

    MatchStartData* record = MatchStartData::create(level, items()->getSkillHandicapValue());
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->getSkillHandicapValue(), 0.85f);
    EXPECT_EQ(record->getLevelData(), level);
    EXPECT_EQ(record->getLevelId(), "4");
    EXPECT_EQ(record->getLevelType(), LEVEL_TYPE_CHASE);
    EXPECT_EQ(record->getLevelHudType(), level->getLevelHudType());
    EXPECT_EQ(record->getScorecardType(), level->getScorecardType());
    EXPECT_EQ(record->getButtonForLevel(), level->getButtonForLevel());
    EXPECT_EQ(record->isBowlerRatingEnabled(), level->isBowlerRatingEnabled());
    EXPECT_EQ(record->getTargetForLevel(), 20u);
    EXPECT_EQ(record->getNumOversInLevel(), 2);
    // The stars of this level are counted in balls, where fewer is better, so the thresholds fall
    // from 12 for one star to 8 for three.
    EXPECT_EQ(record->getOneStarValue(), 12u);
    EXPECT_EQ(record->getTwoStarValue(), 10u);
    EXPECT_EQ(record->getThreeStarValue(), 8u);
    EXPECT_EQ(record->getStarThresholdUnitForLevel(), STAR_UNIT_BALLS);
    // The count comes from the save's entry for level 4 and not from the catalogue.
    EXPECT_EQ(record->getPlayedCount(), 6u);
    EXPECT_NE(record->getUserTeam(), nullptr);
    EXPECT_EQ(record->getUserTeam(), level->getBattingTeam());
    EXPECT_EQ(record->getOppositionTeam(), level->getBowlingTeam());
    EXPECT_EQ(record->getStadiumVisualDetails().getSkyBGImageFile(),
              level->getStadiumVisualDetails().getSkyBGImageFile());
    EXPECT_EQ(record->getStadiumVisualDetails().getCheerSixSoundName(),
              level->getStadiumVisualDetails().getCheerSixSoundName());

    // The bowling order is the record's own array of the level's texts.
    ASSERT_NE(record->getBowlingIndices(), nullptr);
    // The record must not hand out the level's array, or a change to the bowling order during a
    // match would reach the level.
    EXPECT_NE(record->getBowlingIndices(), level->getBowlingIndices());
    ASSERT_EQ(record->getBowlingIndices()->count(), 2u);
    EXPECT_EQ(record->getBowlingIndices()->at<eng::String>(1)->getText(), "2");
    EXPECT_EQ(record->getBowlingIndicesForEndlessLoop(), nullptr);

    EXPECT_EQ(record->getBatsmanPower(), 12);
    EXPECT_EQ(record->getBatsmanSpeed(), 8);
    EXPECT_EQ(record->getBatsmanTiming(), 4);
    // The selected ids are the numbers at the end of the equipped item ids: bat03 gives 3, shoes02
    // gives 2.
    EXPECT_EQ(record->getSelectedBatId(), 3u);
    EXPECT_EQ(record->getSelectedShoesId(), 2u);
    EXPECT_EQ(record->getSelectedGlovesId(), 1u);
    EXPECT_EQ(record->getSelectedKitOutfitId(), 2u);
    EXPECT_EQ(record->getSelectedHeadWearId(), 2u);

    ASSERT_NE(record->getUnlockedShots(), nullptr);
    EXPECT_EQ(record->getUnlockedShots()->textForKey("helicopter"), "true");
    // A chase level has no opponents' scores and no innings to resume, so both stay null.
    EXPECT_EQ(record->getLastManStandingOpponentScores(), nullptr);
    EXPECT_EQ(record->getPartialInningsData(), nullptr);
}

// The accepted range is above 0 up to and including 1; whatever lies outside becomes 1. The tiny
// 1e-6 is kept, so nothing rounds it down to the excluded zero. NaN needs its own case because
// each comparison with it is false: a test for "too small or too large" alone would let it
// through.
TEST_F(MatchStartDataTest, SkillHandicapOutsideTheRangeBecomesOne) {
    const struct {
        float given;
        float kept;
    } cases[] = {{0.5f, 0.5f},  {1.0f, 1.0f}, {0.0f, 1.0f},          {-0.3f, 1.0f},
                 {1.01f, 1.0f}, {2.0f, 1.0f}, {std::nanf(""), 1.0f}, {1e-6f, 1e-6f}};
    CLevelData* level = levels()->getLevelDataInfo("1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        MatchStartData* record = MatchStartData::create(level, c.given);
        ASSERT_NE(record, nullptr);
        EXPECT_FLOAT_EQ(record->getSkillHandicapValue(), c.kept);
    }
    // Without a level there is nothing to copy, and create answers null instead of an empty
    // record.
    EXPECT_EQ(MatchStartData::create(nullptr, 0.5f), nullptr);
}

TEST_F(MatchStartDataTest, SecondBowlerSequenceOnlyForTheEndlessPartnership) {
    CLevelData* slog = levelOfType("slog", R"(, "bowling_index_endless": "4,5")");
    // The level itself does read the second sequence, so the null in the record comes from the
    // level's type and not from a missing entry.
    ASSERT_NE(slog->getBowlingIndicesForEndlessLoop(), nullptr);
    EXPECT_EQ(MatchStartData::create(slog, 1.0f)->getBowlingIndicesForEndlessLoop(), nullptr);

    MatchStartData* endless = MatchStartData::create(levels()->getInfiniteLevelDataInfo(), 1.0f);
    ASSERT_NE(endless->getBowlingIndicesForEndlessLoop(), nullptr);
    EXPECT_EQ(endless->getBowlingIndicesForEndlessLoop()->count(), 5u);
    EXPECT_EQ(endless->getBowlingIndicesForEndlessLoop()->at<eng::String>(0)->getText(), "4");

    // The reverse case: the type wants a second sequence but the level has none. That is logged,
    // yet the record is still created, with a null array its readers must expect.
    MatchStartData* withoutSecond = MatchStartData::create(levelOfType("infinite_partnership"), 1.0f);
    ASSERT_NE(withoutSecond, nullptr);
    EXPECT_EQ(withoutSecond->getBowlingIndicesForEndlessLoop(), nullptr);
    EXPECT_TRUE(
        logs->contains("ERROR: Failed to find the second sequence of bowlers for endless partnership bowling loop"));
}

TEST_F(MatchStartDataTest, TargetAndRestartsChangeOnlyTheRecord) {
    CLevelData* level = levelOfType("world_domination");
    // Set before the record is created, so the record starts from 3; the two restarts below take
    // its own count to 5 and leave the level at 3.
    level->updatePlayedCount(3);
    MatchStartData* record = MatchStartData::create(level, 1.0f);
    // The record keeps two targets: the one in play, which becomes 30, and the level's original
    // 24, which getLevelTargetForWD still returns.
    record->setLevelTarget(30);
    EXPECT_EQ(record->getTargetForLevel(), 30u);
    EXPECT_EQ(record->getLevelTargetForWD(), 24u);
    EXPECT_EQ(level->getTargetForLevel(), 24u);

    restart();
    restart();
    EXPECT_EQ(record->getPlayedCount(), 5u);
    EXPECT_EQ(level->getPlayedCount(), 3u);

    // Once the record is gone its listener is too.
    const size_t listening =
        eng::Director::getInstance()->getEventDispatcher()->listenerCount("restartMatchNotification");
    // The order matters: with this reference held, the drain removes the pool's claim and leaves
    // ours as the last one, so the release below destroys the record at a known point. Draining
    // without it would already destroy the record and leave the release a dangling pointer.
    record->retain();
    eng::AutoreleasePool::drainAll();
    record->release();
    EXPECT_EQ(eng::Director::getInstance()->getEventDispatcher()->listenerCount("restartMatchNotification"),
              listening - 1);
    // Dispatched once more with the record gone; a listener left behind would be called on freed
    // memory here.
    restart();
}

// The endless level names no target. The level keeps the all-bits-set value
// it read; the match has no target at all, for every reader of the record.
TEST_F(MatchStartDataTest, ALevelWithoutATargetStartsAMatchWithNone) {
    CLevelData* endless = levels()->getInfiniteLevelDataInfo();
    ASSERT_NE(endless, nullptr);
    // This is the unsigned reading of -1. Copied as it stands, it would be a target of over four
    // billion runs, so the record turns it into 0 in both of its targets.
    EXPECT_EQ(endless->getTargetForLevel(), 4294967295u);
    MatchStartData* record = MatchStartData::create(endless, 1.0f);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getTargetForLevel(), 0u);
    EXPECT_EQ(record->getLevelTargetForWD(), 0u);
}

TEST_F(MatchStartDataTest, BatsmanValuesBeyondAHundredReadAsZero) {
    // The packaged catalogue with extreme modifiers on the second bat, shoes and gloves.
    eng::Dictionary* document = parseJSONFileAsDict("itemsData.json", "");
    eng::Dictionary* skills = document->get<eng::Dictionary>("skill");
    const struct {
        const char* list;
        const char* value;
    } edits[] = {{"bat", "120"}, {"shoes", "-100"}, {"gloves", "100"}};
    // Index 1 is the second entry of each list, the one whose id ends in 01 and which the save
    // below equips.
    for (const auto& edit : edits) {
        skills->get<eng::Array>(edit.list)
            ->at<eng::Dictionary>(1)
            ->get<eng::Dictionary>("modifier")
            ->setObject(eng::String::create(edit.value), "value");
    }
    kxtest::writeFile(writable("itemsData.json"), getStyledJsonStringForData(document));
    // SetUp has already read the packaged catalogue, so it has to be installed again to pick up
    // the edited file, and before the save that equips items from it.
    installCatalogues();
    loadSave(R"({"levels": [], "items": [
        {"id": "com.glentworks.bramlow2.bat01", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.shoes01", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.gloves01", "equipped": "true"}]})");

    MatchStartData* record = MatchStartData::create(levels()->getLevelDataInfo("1"), 1.0f);
    // The limit is a hundred in size and includes the ends: 120 is dropped to 0 and not clamped to
    // 100, while -100 and 100 pass unchanged.
    EXPECT_EQ(record->getBatsmanPower(), 0);
    EXPECT_EQ(record->getBatsmanSpeed(), -100);
    EXPECT_EQ(record->getBatsmanTiming(), 100);
}

TEST_F(MatchStartDataTest, OwnedShotsAndOpponentsAreReplacedByCopies) {
    CLevelData* level = levelOfType("last_man_standing");
    // The level turns the list of opponents into a dictionary keyed by name, whose values are the
    // ball-by-ball arrays. The record copies the dictionary but not the arrays, so adding or
    // removing a name is private to the record, while a change inside an array is seen by both.
    level->setLastManStandingOpponentScores(
        dict(R"({"opponents": [{"name": "Ari", "ballByBall": "1,4,6"}, {"name": "Bea", "ballByBall": "0,2"}]})"));
    MatchStartData* record = MatchStartData::create(level, 1.0f);
    eng::Dictionary* opponents = record->getLastManStandingOpponentScores();
    ASSERT_NE(opponents, nullptr);
    EXPECT_NE(opponents, level->getLastManStandingOpponentScores());
    EXPECT_EQ(opponents->textKeys(), (std::vector<std::string>{"Ari", "Bea"}));
    // The same ball-by-ball arrays are shared.
    EXPECT_EQ(opponents->objectForKey("Ari"), level->getLastManStandingOpponentScores()->objectForKey("Ari"));

    eng::Dictionary* refreshed = dict(R"({"Cy": ["6"]})");
    // This one is already in the keyed form. An update replaces the whole set, so Ari and Bea are
    // gone afterwards, and the null update that follows is ignored and does not clear it.
    record->updateLastManStandingOpponentsScores(refreshed);
    record->updateLastManStandingOpponentsScores(nullptr);
    EXPECT_NE(record->getLastManStandingOpponentScores(), refreshed);
    EXPECT_EQ(record->getLastManStandingOpponentScores()->textKeys(), (std::vector<std::string>{"Cy"}));

    // No save is loaded in this test, so the record starts without shots; the first update has to
    // create the dictionary, and the null one must leave it alone.
    EXPECT_EQ(record->getUnlockedShots(), nullptr);
    eng::Dictionary* shots = dict(R"({"straight_pull": "false"})");
    record->updateUnlockedShots(shots);
    record->updateUnlockedShots(nullptr);
    ASSERT_NE(record->getUnlockedShots(), nullptr);
    EXPECT_NE(record->getUnlockedShots(), shots);
    EXPECT_EQ(record->getUnlockedShots()->textForKey("straight_pull"), "false");
}

TEST_F(MatchStartDataTest, ShellFieldsAsTheTutorialAndTheShellSetThem) {
    MatchStartData* tutorial = MatchStartData::create(levels()->getLevelDataInfo("TUTORIAL"), 1.0f);
    ASSERT_NE(tutorial, nullptr);
    // A new record has neutral values in the fields the shell fills in: null pointers, and empty
    // functions that test as false. Calling an empty std::function throws, so readers have to test
    // it first.
    EXPECT_EQ(tutorial->getUnlockedChallenges(), 0u);
    EXPECT_FALSE(tutorial->getHandleHUDVisibilityFunc());
    EXPECT_FALSE(tutorial->getFuncLogFlurryEvent());
    EXPECT_FALSE(tutorial->getDeductUserCurrencyFunctor());
    EXPECT_EQ(tutorial->getUserData(), nullptr);
    EXPECT_EQ(tutorial->getRegainCostArray(), nullptr);
    EXPECT_FALSE(tutorial->getIsTimingBarEnabledForInfiniteMode());
    EXPECT_EQ(tutorial->getUIOverlaysManager(), nullptr);

    UIOverlaysManager* stack = UIOverlaysManager::create();
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(stack->getUIOverlaysLayer(), nullptr);
    // The layer is a child of the manager, so it is shown and released along with it.
    EXPECT_EQ(stack->getUIOverlaysLayer()->getParent(), stack);
    EXPECT_EQ(stack->getUIOverlaysLayer()->getLocalZOrder(), 2);
    EXPECT_EQ(stack->getOverLayArray()->count(), 0u);

    std::vector<std::string> calls;
    tutorial->setUnlockedChallenges(1);
    tutorial->setUIOverlaysManager(stack);
    // The callbacks here capture the test's locals by reference, so they may be called only while
    // this body runs.
    tutorial->setHandleHUDVisibilityFunc([&calls](bool currency, bool reward, ScreenName screen, bool store) {
        calls.push_back(std::to_string(currency) + std::to_string(reward) + std::to_string(screen) +
                        std::to_string(store));
    });
    EXPECT_EQ(tutorial->getUnlockedChallenges(), 1u);
    EXPECT_EQ(tutorial->getUIOverlaysManager(), stack);
    tutorial->getHandleHUDVisibilityFunc()(false, false, static_cast<ScreenName>(0), true);
    // The digits are currency, reward, screen and store in that order, so a swapped argument would
    // move the single 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"0001"}));

    MatchStartData* challenge = MatchStartData::create(levels()->getLevelDataInfo("2"), 1.0f);
    unsigned asked = 0;
    // Stands in for the shell's purse: it notes the amount asked for and agrees up to 50, so 50
    // succeeds and 51 is refused. The noted 51 shows that the amount arrives unchanged.
    challenge->setDeductUserCurrencyFunctor([&asked](unsigned amount) {
        asked = amount;
        return amount <= 50;
    });
    challenge->setFuncLogFlurryEvent([&calls](const std::string& name, eng::Dictionary* parameters, bool) {
        calls.push_back(name + (parameters ? "+" : ""));
    });
    eng::Array* costs = eng::Array::create();
    challenge->setRegainCostArray(costs);
    challenge->setIsTimingBarEnabledForInfiniteMode(true);
    EXPECT_TRUE(challenge->getDeductUserCurrencyFunctor()(50));
    EXPECT_FALSE(challenge->getDeductUserCurrencyFunctor()(51));
    EXPECT_EQ(asked, 51u);
    challenge->getFuncLogFlurryEvent()("Challenge_Start", nullptr, false);
    // A "+" would mark an event sent with parameters; null was passed, so the bare name is
    // expected. The earlier "0001" is still in the list, hence back().
    EXPECT_EQ(calls.back(), "Challenge_Start");
    // The cost array is kept as the very object given, unlike the shots and the opponents' scores,
    // which the record copies.
    EXPECT_EQ(challenge->getRegainCostArray(), costs);
    EXPECT_TRUE(challenge->getIsTimingBarEnabledForInfiniteMode());
}

}  // namespace
