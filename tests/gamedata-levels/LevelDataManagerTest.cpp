// The level catalogue: reading the documents, looping passes, unlocking,
// progress from the save and the selected challenge.
#include <string>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;
using kxtest::writeFile;

// Builds the JSON text of one readable level. Number and id are separate arguments so that a test
// can make them clash or differ. Both texts go in unescaped, so a quote or backslash in the id or
// name would break the document. The stadium and stars blocks are included because a record cannot
// be created without them.
std::string entry(unsigned number, const std::string& id, const std::string& name = "") {
    return "{\"number\": " + std::to_string(number) + ", \"id\": \"" + id + "\", \"name\": \"" + name +
           "\", \"type\": \"slog\", \"overs\": 2, \"bowling_index\": \"1,2\","
           " \"stadium\": {\"sky\": \"s\", \"stadium\": \"t\"},"
           " \"stars\": {\"one\": 10, \"two\": 20, \"three\": 30, \"unit\": \"runs\"}}";
}

// Numbers the entries from 1 and uses the decimal number as the id, which is why the tests can
// look a level up with std::to_string(n). A count of 0 gives an empty text, which writeLevels
// turns into an empty array.
std::string challenges(unsigned count) {
    std::string list;
    for (unsigned n = 1; n <= count; ++n) list += (n > 1 ? "," : "") + entry(n, std::to_string(n));
    return list;
}

// Looping entries all numbered `number` (1..L when 0 is passed).
std::string looping(unsigned count, int number = -1) {
    // A negative number, the default, numbers the entries 1 to count. Any other value, 0 included,
    // is given to every entry: looping(3, 0) yields L1, L2 and L3, all numbered 0. The L ids are
    // placeholders, since an appended copy takes its id from its shifted number.
    std::string list;
    for (unsigned n = 1; n <= count; ++n)
        list += (n > 1 ? "," : "") + entry(number < 0 ? n : static_cast<unsigned>(number), "L" + std::to_string(n));
    return list;
}

class LevelDataManagerTest : public GameDataTest {
protected:
    // Prepares the four documents that most tests leave alone. levelsData.json is left out on
    // purpose: a test calls writeLevels before it constructs a manager, because the constructor
    // reads the documents and later changes on disk would not reach that object.
    void SetUp() override {
        GameDataTest::SetUp();
        _root = useOwnResources();
        // The endless level carries no number and is reached by its id or through its own getter.
        // Its type text is what makes it LEVEL_TYPE_INFINITE_PARTNERSHIP.
        writeFile(_root + "endlessRunnerLevelData.json",
                  R"({"id": "INFINITE", "type": "infinite_partnership", "bowling_index": "1,2,3",
                      "bowling_index_endless": "4,5", "stadium": {"sky": "a", "stadium": "b"},
                      "stars": {"one": 50, "two": 100, "three": 150, "unit": "runs"}})");
        // Has no type key, so the level falls back to LEVEL_TYPE_TUTORIAL. The id is the text that
        // the isTutorial checks below pass in.
        writeFile(_root + "tutorialLevelData.json",
                  R"({"id": "TUTORIAL", "bowling_index": "1", "stadium": {"sky": "a", "stadium": "b"},
                      "stars": {"one": 1, "two": 2, "three": 3, "unit": "runs"}})");
        // The costs and the timing bar flag are written as texts while the reward amounts are
        // numbers, so this document exercises both forms. The unlock number 6 and the flag are
        // read back in the first test.
        writeFile(_root + "endlessPartnershipData.json",
                  R"({"regainWicketCost": {"unit": "dollars", "one": "100", "two": "200", "three": "300",
                      "four": "400", "five": "500"},
                      "rewards": {"oversFaced": {"dollars": 10, "per": 2}, "runsScored": {"dollars": 1, "per": 10},
                                  "sixesHit": {"dollars": 5, "per": 1}},
                      "partnership_unlock_challenge_no": 6, "timing_bar": "true"})");
        // With these base_rate numbers getBaseRewardValue(4) gives 50, so changing one of them
        // means recalculating that expectation.
        writeFile(_root + "rewardData.json",
                  R"({"base_rate": {"nominal_base": 10, "multiplying_factor": 2, "diminishing_factor": 0.5},
                      "performance_bonus": {"0_stars": 0, "1_stars": 0.25, "2_stars": 0.5, "3_stars": 1},
                      "firsttime_bonus": {"factor": 0.2}})");
    }

    // Takes the entries already joined by commas and without brackets. An empty text is valid and
    // gives an empty list. It has to run before the manager is constructed.
    void writeLevels(const std::string& levels, const std::string& loopingLevels) {
        writeFile(_root + "levelsData.json",
                  "{\"levels\": [" + levels + "], \"looping_levels\": [" + loopingLevels + "]}");
    }

    // The ids of the map, in order, as one text.
    static std::string idsOf(const CLevelDataManager& manager) {
        std::string ids;
        for (unsigned n = 1; n <= manager.getTotalLevels() + 1; ++n) {
            CLevelData* level = manager.getLevelDataInfo(std::to_string(n));
            if (level) ids += (ids.empty() ? "" : " ") + level->getLevelId();
        }
        return ids;
    }

    // File names are appended to this directly, with no separator added in between.
    std::string _root;
};

TEST_F(LevelDataManagerTest, BuildsChallengesEndlessAndTutorialLevelsAndItsModels) {
    writeLevels(challenges(3), looping(2));
    CLevelDataManager manager;
    // The total counts the numbered challenges: neither the two looping entries nor the endless
    // and tutorial levels are included, although the last two can be found by id.
    EXPECT_EQ(manager.getTotalLevels(), 3u);
    EXPECT_EQ(manager.getLevelsPerPage(), 10u);
    ASSERT_NE(manager.getLevelDataInfo("INFINITE"), nullptr);
    // Compares pointers: the lookup by id and the dedicated getter must hand out the same object,
    // so progress written through one is seen through the other.
    EXPECT_EQ(manager.getLevelDataInfo("INFINITE"), manager.getInfiniteLevelDataInfo());
    EXPECT_EQ(manager.getLevelDataInfo("INFINITE")->getLevelType(), LEVEL_TYPE_INFINITE_PARTNERSHIP);
    ASSERT_NE(manager.getLevelDataInfo("TUTORIAL"), nullptr);
    EXPECT_TRUE(manager.isTutorial("TUTORIAL"));
    EXPECT_FALSE(manager.isTutorial("2"));
    // Looping entries are templates. Until a pass is appended they have no place in the map, so
    // the number after the last challenge finds nothing.
    EXPECT_EQ(manager.getLevelDataInfo("4"), nullptr);
    ASSERT_NE(manager.getRewardsData(), nullptr);
    EXPECT_EQ(manager.getRewardsData()->getBaseRewardValue(4), 50u);
    ASSERT_NE(manager.getEndlessPartnershipData(), nullptr);
    EXPECT_EQ(manager.getEndlessPartnershipData()->getPartnershipUnlockChallengeNo(), 6u);
    EXPECT_TRUE(manager.getIsTimingBarEnabledForInfiniteMode());
    // Selection and unlocking start empty; they are set later by setSelectedChallenge and
    // calculateNextUnlockedChallenge.
    EXPECT_EQ(manager.getSelectedChallengeModel(), nullptr);
    EXPECT_EQ(manager.getUnlockedChallengeModel(), nullptr);
    EXPECT_EQ(logs->count("FATAL ERROR"), 0);
}

TEST_F(LevelDataManagerTest, SavedUnlockCountAppendsLoopingPassesAndAFirstStarUnlocksTheNext) {
    writeLevels(challenges(20), looping(5));
    CLevelDataManager manager;
    // With 18 of 20 levels unlocked, one pass is enough. The templates 1 to 5 are shifted by the
    // 20 levels already there and become 21 to 25.
    EXPECT_TRUE(manager.updateLoopingLevels(18));
    EXPECT_EQ(manager.getTotalLevels(), 25u);
    for (unsigned n = 21; n <= 25; ++n) {
        CLevelData* copy = manager.getLevelDataInfo(std::to_string(n));
        ASSERT_NE(copy, nullptr) << n;
        EXPECT_EQ(copy->getLevelNumber(), n);
        // Appending a pass does not unlock anything; the flags are set by the separate call that
        // follows. The looping call therefore has to come first, or 22 would exceed the size of
        // the map and be refused.
        EXPECT_FALSE(copy->isLevelUnlocked());
    }
    EXPECT_TRUE(manager.updateUnlockedFlagForLevels(22));

    manager.setSelectedChallenge("22");
    // Level 22 had no stars before, so this counts as its first one, which is the condition for
    // unlocking the next level.
    manager.getSelectedChallengeModel()->updateStarsEarned(1);
    // Does two things at once: it unlocks 23 and, because the unlocked levels are again close to
    // the end of 25, appends another pass as 26 to 30.
    EXPECT_TRUE(manager.calculateNextUnlockedChallenge());
    ASSERT_NE(manager.getUnlockedChallengeModel(), nullptr);
    EXPECT_EQ(manager.getUnlockedChallengeModel()->getLevelId(), "23");
    EXPECT_TRUE(manager.getLevelDataInfo("23")->isLevelUnlocked());
    EXPECT_FALSE(manager.getLevelDataInfo("24")->isLevelUnlocked());
    EXPECT_EQ(manager.getTotalLevels(), 30u);
    EXPECT_NE(manager.getLevelDataInfo("30"), nullptr);

    // The unlocked model stays set through the reads above and has to be cleared explicitly.
    manager.clearUnlockedChallenge();
    EXPECT_EQ(manager.getUnlockedChallengeModel(), nullptr);
}

TEST_F(LevelDataManagerTest, FirstStarNearTheEndUnlocksTheLastAndAppendsAPass) {
    writeLevels(challenges(20), looping(5));
    CLevelDataManager manager;
    manager.updateLoopingLevels(18);
    // Leaves 25 as the single locked level, so the next unlock takes the last record of the map.
    manager.updateUnlockedFlagForLevels(24);
    manager.setSelectedChallenge("24");
    manager.getSelectedChallengeModel()->updateStarsEarned(2);
    // Two stars at once still count as a first success, because the level had none before. Level
    // 25 is unlocked and the map grows from 25 to 30 in the same call.
    EXPECT_TRUE(manager.calculateNextUnlockedChallenge());
    EXPECT_EQ(manager.getUnlockedChallengeModel(), manager.getLevelDataInfo("25"));
    EXPECT_EQ(manager.getTotalLevels(), 30u);

    // Everything after 25 is still locked: a star on 25 unlocks 26.
    manager.updateLevelStats("25", 0, 1, 0, 1);
    // The stats call above gave level 25 one star now and none before, the same state a first
    // success leaves. Level 26 comes from the pass appended a moment ago, so without that growth
    // there would be nothing to unlock.
    manager.setSelectedChallenge("25");
    EXPECT_TRUE(manager.calculateNextUnlockedChallenge());
    EXPECT_EQ(manager.getUnlockedChallengeModel()->getLevelId(), "26");
}

TEST_F(LevelDataManagerTest, NoUnlockWithoutStarsOrForTheEndlessLevel) {
    writeLevels(challenges(20), looping(5));
    CLevelDataManager manager;
    manager.updateLoopingLevels(18);
    // A missing selection is an ordinary refusal that returns false, so callers need not check for
    // one first.
    EXPECT_FALSE(manager.calculateNextUnlockedChallenge());  // nothing selected

    manager.setSelectedChallenge("3");
    EXPECT_FALSE(manager.calculateNextUnlockedChallenge());  // no stars
    EXPECT_FALSE(manager.getLevelDataInfo("4")->isLevelUnlocked());

    // Three stars on the endless level must not open a challenge, because it has no place in the
    // numbered order.
    manager.setSelectedChallenge("INFINITE");
    EXPECT_EQ(manager.getSelectedChallengeModel(), manager.getInfiniteLevelDataInfo());
    manager.getSelectedChallengeModel()->updateStarsEarned(3);
    EXPECT_FALSE(manager.calculateNextUnlockedChallenge());
    // Still the 25 from the first looping call: a refused unlock appends no pass either.
    EXPECT_EQ(manager.getTotalLevels(), 25u);
    // Without an argument isTutorial judges the selected challenge, so its answer changes with the
    // selection below.
    EXPECT_FALSE(manager.isTutorial());

    manager.setSelectedChallenge("TUTORIAL");
    EXPECT_TRUE(manager.isTutorial());
}

TEST_F(LevelDataManagerTest, UnlockingTheFirstLevelsOfTheMap) {
    writeLevels(challenges(20), looping(5));
    // The map holds 25 levels here. A count of 0 is valid and unlocks nothing, 25 reaches exactly
    // to the end, and 26 is refused as a whole: no level is unlocked, rather than the 25 that
    // exist.
    const struct {
        unsigned count;
        bool result;
        unsigned unlocked;
    } cases[] = {{3, true, 3}, {0, true, 0}, {25, true, 25}, {26, false, 0}};
    for (const auto& c : cases) {
        // A new manager for each case, since flags set by one count would otherwise carry over
        // into the next.
        CLevelDataManager manager;
        manager.updateLoopingLevels(18);
        EXPECT_EQ(manager.updateUnlockedFlagForLevels(c.count), c.result) << c.count;
        unsigned unlocked = 0;
        for (unsigned n = 1; n <= 25; ++n) {
            if (manager.getLevelDataInfo(std::to_string(n))->isLevelUnlocked()) {
                ++unlocked;
                // Together with the count below this proves that exactly the levels 1 to
                // c.unlocked are open: none lies beyond the limit and the number of them matches.
                EXPECT_LE(n, c.unlocked) << c.count;
            }
        }
        EXPECT_EQ(unlocked, c.unlocked) << c.count;
        // Unlocking goes by position among the numbered challenges, so even a full count of 25
        // leaves the endless level locked.
        EXPECT_FALSE(manager.getLevelDataInfo("INFINITE")->isLevelUnlocked());
    }
    // Comes from the count of 26; the log is not cleared between the cases.
    EXPECT_TRUE(
        logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::updateUnlockedFlagForLevels."));
}

TEST_F(LevelDataManagerTest, LoopingStopsWhenAPassCannotGrowTheMap) {
    // Three maps that cannot grow, each asked to cover 100 unlocked levels. Without a stop,
    // repeated passes would never reach that number. With four challenges no pass is tried, so
    // there is no warning; in the other two a pass runs and adds nothing.
    const struct {
        const char* name;
        unsigned challengeCount;
        std::string loopingList;
        unsigned expectedTotal;
        bool warns;
    } cases[] = {
        {"fewer than five challenges", 4, looping(5), 4, false},
        {"empty looping list", 20, "", 20, true},
        // Every copy of number 0 takes the id "20", which the last challenge holds.
        {"copies whose ids are taken", 20, looping(3, 0), 20, true},
    };
    for (const auto& c : cases) {
        // Needed because the warning of the second case would otherwise satisfy the check of the
        // third.
        logs->clear();
        writeLevels(challenges(c.challengeCount), c.loopingList);
        CLevelDataManager manager;
        // Reports success even though the map did not grow, so the return value cannot be used to
        // detect growth.
        EXPECT_TRUE(manager.updateLoopingLevels(100)) << c.name;
        EXPECT_EQ(manager.getTotalLevels(), c.expectedTotal) << c.name;
        EXPECT_EQ(logs->contains("a looping pass appended no level"), c.warns) << c.name;
    }
}

TEST_F(LevelDataManagerTest, RepeatedIdKeepsTheFirstAndFailsInitialisation) {
    // Both entries numbered 7 can be read on their own; just the id clashes. The different names
    // show which of them stayed in the map.
    writeLevels(entry(6, "6") + "," + entry(7, "7", "first") + "," + entry(7, "7", "second"), looping(2));
    CLevelDataManager manager;
    EXPECT_TRUE(
        logs->hasLine("WARNING: CLevelDataManager::addLevelsToLevelDataMap failed. The LevelsDataMap already "
                      "has an entry against the level id \"7\"."));
    EXPECT_TRUE(logs->hasLine(
        "ERROR: CLevelDataManager::initializeLevelManager failed to initialize the array of TierData objects."));
    // A failed assert shows up as a log line in these tests and execution goes on after it, so the
    // state that follows a fatal error can still be checked.
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize the LevelManager."));
    // Level 6 and the first 7 remain: the failure does not empty the map.
    EXPECT_EQ(manager.getTotalLevels(), 2u);
    EXPECT_EQ(manager.getLevelDataInfo("7")->getLevelName(), "first");
    // A failed initialisation keeps no looping list.
    EXPECT_TRUE(manager.updateLoopingLevels(100));
    EXPECT_EQ(manager.getTotalLevels(), 2u);
}

TEST_F(LevelDataManagerTest, UnreadableChallengeLeavesAGap) {
    // The middle entry has neither stadium nor stars, so no record can be made from it. Reading
    // continues with the third entry.
    writeLevels(entry(1, "1") + R"(, {"id": "2", "number": 2}, )" + entry(3, "3"), looping(2));
    CLevelDataManager manager;
    EXPECT_TRUE(logs->contains(
        "Assert failed: FATAL ERROR: CLevelDataManager::initializeLevelManager failed to create a CLevelData model"));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::addLevelsToLevelDataMap."));
    // The total counts records and is not the highest number: level 3 exists while the total is 2.
    // Code that walks from 1 to the total misses such a level.
    EXPECT_EQ(manager.getTotalLevels(), 2u);
    // With a map of two records the walk from 1 looks only at id 2, which is missing.
    EXPECT_EQ(manager.getNextChallengeToUnlock(1), nullptr);
}

TEST_F(LevelDataManagerTest, MissingDocumentsAreLoggedAndLeaveAnEmptyCatalogue) {
    CLevelDataManager manager;  // no levelsData.json
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: CLevelsDataManager Failed to parse levelsData.json."));
    EXPECT_TRUE(
        logs->contains("Assert failed: FATAL ERROR: Invalid input argument(s) passed to "
                       "CLevelDataManager::initializeLevelManager!"));
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize the LevelManager."));
    // After the failure the object must still answer its calls: lookups give null, and an unlock
    // count of 0 is valid even for an empty map.
    EXPECT_EQ(manager.getTotalLevels(), 0u);
    EXPECT_EQ(manager.getLevelDataInfo("1"), nullptr);
    EXPECT_TRUE(manager.updateLoopingLevels(10));
    EXPECT_TRUE(manager.updateUnlockedFlagForLevels(0));
    EXPECT_FALSE(manager.calculateNextUnlockedChallenge());

    // Removes the documents SetUp wrote, so that the second manager has a readable levelsData.json
    // and nothing else.
    for (const char* name :
         {"endlessRunnerLevelData.json", "tutorialLevelData.json", "endlessPartnershipData.json", "rewardData.json"}) {
        eng::FileUtils::getInstance()->removeFile(_root + name);
    }
    // The lines checked below must come from the second manager and not from the one above.
    logs->clear();
    writeLevels(challenges(2), looping(1));
    CLevelDataManager withoutTheOthers;
    // The missing partnership document is reported twice, once for the parsing and once for the
    // model that could not be made from it.
    for (const char* line : {
             "FATAL ERROR: CLevelsDataManager Failed to parse endlessRunnerLevelData.json.",
             "FATAL ERROR: CLevelsDataManager Failed to parse tutorialLevelData.json.",
             "FATAL ERROR: CLevelsDataManager Failed to parse endlessPartnershipData.json.",
             "FATAL ERROR: CLevelsDataManager Failed to create data model for endlessPartnershipData.json.",
             "FATAL ERROR: CLevelsDataManager Failed to create data model for rewardData.json.",
         }) {
        EXPECT_TRUE(logs->contains(std::string("Assert failed: ") + line)) << line;
    }
    // The flag comes from the partnership data, so without that model it has to fall back to false
    // instead of reading through a null pointer.
    EXPECT_FALSE(withoutTheOthers.getIsTimingBarEnabledForInfiniteMode());
    EXPECT_EQ(withoutTheOthers.getRewardsData(), nullptr);
}

TEST_F(LevelDataManagerTest, InitialisationNeedsTheEndlessLevelButNotTheTutorial) {
    writeLevels(challenges(2), looping(1));
    // An id alone is not enough for a record, so the file exists and parses but gives no tutorial
    // level.
    writeFile(_root + "tutorialLevelData.json", R"({"id": "TUTORIAL"})");
    CLevelDataManager noTutorial;
    EXPECT_EQ(noTutorial.getLevelDataInfo("TUTORIAL"), nullptr);
    // Has to be checked before the next manager is built, because that one logs this very line and
    // the log is not cleared in between.
    EXPECT_FALSE(logs->contains("FATAL ERROR: Failed to initialize the LevelManager."));

    writeFile(_root + "endlessRunnerLevelData.json", R"({"id": "INFINITE"})");
    CLevelDataManager noEndless;
    EXPECT_TRUE(logs->contains("FATAL ERROR: Failed to initialize the LevelManager."));
    // The challenges are in the map although the initialisation is reported as failed.
    EXPECT_EQ(noEndless.getTotalLevels(), 2u);
}

TEST_F(LevelDataManagerTest, SaveProgressAndCrownHoldersReachTheirLevels) {
    writeLevels(challenges(5), looping(1));
    CLevelDataManager manager;
    // After the id come personal best, stars, previous stars and play count. The four values
    // differ, so two swapped arguments would be noticed.
    EXPECT_TRUE(manager.updateLevelStats("3", 44, 2, 1, 6));
    CLevelData* level = manager.getLevelDataInfo("3");
    EXPECT_EQ(level->getPersonalBest(), 44u);
    EXPECT_EQ(level->getStarsEarned(), 2u);
    EXPECT_EQ(level->getPreviousStarsEarned(), 1u);
    EXPECT_EQ(level->getPlayedCount(), 6u);
    // The lookup goes by id, so the endless level's progress arrives by the same route as that of
    // the challenges.
    EXPECT_TRUE(manager.updateLevelStats("INFINITE", 120, 0, 0, 3));
    EXPECT_EQ(manager.getInfiniteLevelDataInfo()->getPersonalBest(), 120u);

    // An id that no level has is a warning, while the empty id below is an error for invalid
    // input. Both return false.
    EXPECT_FALSE(manager.updateLevelStats("99", 1, 1, 1, 1));
    EXPECT_TRUE(logs->hasLine(
        "WARNING: CLevelDataManager::updateLevelStats:-\nNo LevelData object found against the LevelId: \"99\"."));
    EXPECT_FALSE(manager.updateLevelStats("", 1, 1, 1, 1));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::updateLevelStats."));

    eng::Dictionary* crown = dict(R"({"name": "Ann", "score": "90"})");
    EXPECT_TRUE(manager.updateCrownHolderInfoForLevel("2", crown));
    EXPECT_EQ(manager.getLevelDataInfo("2")->getCrownHolderInfo(), crown);
    // Unlike updateLevelStats, this call does not reach the endless level by its id, although
    // getLevelDataInfo finds it.
    EXPECT_FALSE(manager.updateCrownHolderInfoForLevel("INFINITE", crown));
    EXPECT_TRUE(
        logs->hasLine("WARNING: CLevelDataManager::updateCrownHolderInfoForLevel:-\nNo LevelData object found "
                      "against the LevelId: \"INFINITE\"."));
    EXPECT_FALSE(manager.updateCrownHolderInfoForLevel("2", nullptr));
    EXPECT_TRUE(
        logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::updateCrownHolderInfoForLevel."));
}

TEST_F(LevelDataManagerTest, SelectingByIdAndItsFailures) {
    writeLevels(challenges(5), looping(1));
    CLevelDataManager manager;
    manager.setSelectedChallenge("4");
    EXPECT_EQ(manager.getSelectedChallengeModel(), manager.getLevelDataInfo("4"));
    manager.setSelectedChallenge("");
    // An empty id is rejected before anything changes, so level 4 stays selected.
    EXPECT_EQ(manager.getSelectedChallengeModel(), manager.getLevelDataInfo("4"));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::setSelectedChallenge"));
    manager.setSelectedChallenge("77");
    // An unknown id does change the state: the earlier selection is dropped and the model becomes
    // null. Callers must expect null after a failed selection.
    EXPECT_EQ(manager.getSelectedChallengeModel(), nullptr);
    EXPECT_TRUE(
        logs->contains("Assert failed: FATAL ERROR: CLevelDataManager::setSelectedChallenge failed to find a "
                       "level with id \"77\" in its map"));
    EXPECT_EQ(manager.getLevelDataInfo(""), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::getLevelDataInfo."));
    EXPECT_FALSE(manager.isTutorial(""));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelDataManager::isTutorial"));
}

TEST_F(LevelDataManagerTest, NextChallengeSkipsUnlockedLevels) {
    writeLevels(challenges(6), looping(1));
    CLevelDataManager manager;
    manager.updateUnlockedFlagForLevels(4);
    // Levels 2 to 4 are already open, so the walk passes over them and stops at 5. The call
    // returns the level without unlocking it.
    EXPECT_EQ(manager.getNextChallengeToUnlock(1), manager.getLevelDataInfo("5"));
    // Level 5 is itself still locked, yet 6 is returned: the search begins after the given number.
    EXPECT_EQ(manager.getNextChallengeToUnlock(5), manager.getLevelDataInfo("6"));
    // Nothing follows the last level, so the result is null although 6 is still locked.
    EXPECT_EQ(manager.getNextChallengeToUnlock(6), nullptr);
    manager.updateUnlockedFlagForLevels(6);
    EXPECT_EQ(manager.getNextChallengeToUnlock(1), nullptr);
}

}  // namespace
