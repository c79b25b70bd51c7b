// Every packaged game-data document loads through its own reader without a
// fatal or warning line, and the documents agree with each other.
#include <set>
#include <string>
#include <vector>

#include "Classes/ItemsDataManager/ItemBundle.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillUnlockInfo.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/ItemsDataManager/StyleUnlockInfo.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

// Loads every manager again for each test. The teams, levels and items pointers are borrowed from
// the shell, which holds the installed managers; only the attributes controller is kept alive by
// this fixture itself.
class PackagedDocumentsTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        KXShellController* shell = KXShellController::getInstance();
        // The order of the shell's start-up: teams, levels, items and bundles.
        shell->installTeamDataController(new CTeamDataManager());
        shell->installLevelDataController(new CLevelDataManager());
        shell->installItemsDataController(new ItemsDataManager());
        // The result is stored, not asserted here, so that one test reports a failed bundle build.
        // The call goes through the shell's accessor, so the items manager has to be installed
        // first.
        _bundlesBuilt = shell->getItemsDataControllerObject()->initializeItemBundlesMap();
        _attributes = KXAttributesController::create();
        // The controller is not handed to the shell, so the fixture takes its own reference and
        // gives it back in TearDown. A null from create, which means a document was refused, is
        // reported by the first test.
        eng::safeRetain(_attributes);
        teams = shell->getTeamDataControllerObject();
        levels = shell->getLevelDataControllerObject();
        items = shell->getItemsDataControllerObject();
    }

    void TearDown() override {
        eng::safeRelease(_attributes);
        GameDataTest::TearDown();
    }

    // Fetches the challenges by id, the decimal text of 1 up to the total, so the list follows the
    // numbers and not the order in the document. An id that is not found leaves a null entry,
    // which the coverage test asserts against. "INFINITE" and "TUTORIAL" have no number and are
    // therefore not in the list.
    std::vector<CLevelData*> challenges() const {
        std::vector<CLevelData*> all;
        for (unsigned n = 1; n <= levels->getTotalLevels(); ++n)
            all.push_back(levels->getLevelDataInfo(std::to_string(n)));
        return all;
    }

    bool _bundlesBuilt = false;
    KXAttributesController* _attributes = nullptr;
    CTeamDataManager* teams = nullptr;
    CLevelDataManager* levels = nullptr;
    ItemsDataManager* items = nullptr;
};

// Has no loading step of its own: the lines it reads were logged while SetUp installed the
// managers and created the attributes controller.
TEST_F(PackagedDocumentsTest, EveryDocumentLoadsWithoutFatalOrWarningLines) {
    for (const std::string& line : logs->lines()) {
        // Searches inside the line and does not compare its start, so a line such as "Assert
        // failed: FATAL ERROR: ..." is caught too.
        EXPECT_EQ(line.find("FATAL ERROR"), std::string::npos) << line;
        EXPECT_EQ(line.find("WARNING: "), std::string::npos) << line;
    }
    // Pointers are asserted and counts are only expected: a null manager record would crash the
    // calls that follow, while a low count still lets the other checks report.
    ASSERT_NE(teams->getUserTeamData(), nullptr);
    EXPECT_GE(teams->getTotalNumberOfTeams(), 8u);
    ASSERT_NE(_attributes, nullptr);
    ASSERT_NE(_attributes->getAttributesCostsData(), nullptr);
    ASSERT_NE(_attributes->getStylishShotsData(), nullptr);
    EXPECT_GE(levels->getTotalLevels(), 40u);
    ASSERT_NE(levels->getLevelDataInfo("INFINITE"), nullptr);
    ASSERT_NE(levels->getLevelDataInfo("TUTORIAL"), nullptr);
    EXPECT_EQ(levels->getLevelDataInfo("TUTORIAL")->getLevelType(), LEVEL_TYPE_TUTORIAL);
    EXPECT_EQ(levels->getLevelDataInfo("INFINITE")->getLevelType(), LEVEL_TYPE_INFINITE_PARTNERSHIP);
    ASSERT_NE(levels->getRewardsData(), nullptr);
    ASSERT_NE(levels->getEndlessPartnershipData(), nullptr);
    EXPECT_TRUE(_bundlesBuilt);
}

// Gathers the types, HUDs and scorecards in use into sets, then asks whether each required value
// occurred at least once, however often it is repeated.
TEST_F(PackagedDocumentsTest, ChallengesCoverEveryLevelTypeHudAndScorecard) {
    std::set<int> types, huds, scorecards;
    unsigned number = 0;
    for (CLevelData* level : challenges()) {
        ASSERT_NE(level, nullptr);
        // The increment happens once per level, so from here on the counter is the current
        // challenge's number and the messages below can print it. The third entry was fetched as
        // "3" and must also say 3 in its own record.
        EXPECT_EQ(level->getLevelNumber(), ++number) << "challenge ids and numbers run 1, 2, 3 ...";
        types.insert(level->getLevelType());
        huds.insert(level->getLevelHudType());
        scorecards.insert(level->getScorecardType());
        EXPECT_FALSE(level->getLevelName().empty()) << number;
        EXPECT_FALSE(level->getLevelDescription().empty()) << number;
    }
    // Walks the enumerators as consecutive integers with both ends included. A level type added
    // after the last one named here is not demanded until the bound is moved.
    for (int type = LEVEL_TYPE_SLOG; type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER; ++type)
        EXPECT_TRUE(types.count(type)) << "level type " << type;
    // The range runs from the first HUD of one skin to the last HUD of the other, so each HUD must
    // be used on both skins.
    for (int hud = HUD_T1_STANDARD; hud <= HUD_T2_LEADERBOARD_LMS; ++hud) EXPECT_TRUE(huds.count(hud)) << "hud " << hud;
    EXPECT_TRUE(scorecards.count(SCORECARD_T1_STANDARD));
    EXPECT_TRUE(scorecards.count(SCORECARD_T2_STANDARD));
    // Endless partnership opens at a challenge number taken from another document; the number has
    // to resolve to a real level, or the mode would be tied to a challenge that does not exist.
    const unsigned opensPartnership = levels->getEndlessPartnershipData()->getPartnershipUnlockChallengeNo();
    EXPECT_NE(levels->getLevelDataInfo(std::to_string(opensPartnership)), nullptr);
}

TEST_F(PackagedDocumentsTest, StarsCountInTheUnitOfTheirLevelTypeAndOrder) {
    // Indexed by the numeric value of the level type, so the rows must stay in enum order; a type
    // inserted in the enum needs a row at the same place. Rows below LEVEL_TYPE_SLOG only keep the
    // index aligned and are not compared.
    const StarThresholdUnit unitOfType[] = {
        STAR_UNIT_NONE,
        STAR_UNIT_NONE,
        STAR_UNIT_RUNS,
        STAR_UNIT_WICKETS_REMAINING,
        STAR_UNIT_BALLS,
        STAR_UNIT_BOUNDARIES,
        STAR_UNIT_SIXES,
        STAR_UNIT_CONSECUTIVE_BOUNDARIES,
        STAR_UNIT_CONSECUTIVE_SIXES,
        STAR_UNIT_HITS,
        STAR_UNIT_SIXES,
        STAR_UNIT_RUNS,
        STAR_UNIT_POSITION,
        STAR_UNIT_RUNS,
        STAR_UNIT_BALLS,
        STAR_UNIT_BALLS,
        STAR_UNIT_BALLS,
        STAR_UNIT_BALLS,
    };
    std::vector<CLevelData*> all = challenges();
    // The two levels without a number have star thresholds as well, so they are added by id.
    all.push_back(levels->getLevelDataInfo("INFINITE"));
    all.push_back(levels->getLevelDataInfo("TUTORIAL"));
    for (CLevelData* level : all) {
        const level_type type = level->getLevelType();
        const unsigned t1 = level->getStar1ThresholdValue(), t2 = level->getStar2ThresholdValue(),
                       t3 = level->getStar3ThresholdValue();
        const std::string id = level->getLevelId();
        if (type >= LEVEL_TYPE_SLOG) {
            EXPECT_EQ(level->getStarThresholdUnitForLevel(), unitOfType[type]) << id;
        }
        // Only the second and third thresholds are compared for this type, and they may be equal;
        // the first is left unchecked.
        if (type == LEVEL_TYPE_WORLD_DOMINATION) {
            EXPECT_LE(t3, t2) << id << ": three stars for a won spin";
        } else if (type == LEVEL_TYPE_CHASE || type == LEVEL_TYPE_LAST_MAN_STANDING ||
                   type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH) {
            // Fewer balls, or a better position, earn more stars.
            EXPECT_TRUE(t3 < t2 && t2 < t1) << id;
        } else {
            // Counts that grow with success: the first two thresholds may be equal, but the third
            // must be higher. 10, 10, 20 passes and 10, 20, 20 fails. Level types below
            // LEVEL_TYPE_SLOG are judged by this rule too.
            EXPECT_TRUE(t1 <= t2 && t2 < t3) << id;
        }
    }
}

// Most checks compare two conditions for equality, so they work in both directions: the HUD may
// not appear on another level type, and the level type may not appear with another HUD.
TEST_F(PackagedDocumentsTest, HudsSuitTheirLevelTypes) {
    for (CLevelData* level : challenges()) {
        const int hud = level->getLevelHudType();
        // Folds the second skin's numbers onto the first: HUD 1 and HUD 7 both give 1, HUD 6 and
        // HUD 12 both give 6. The result can then be compared with the HUD_T1 names alone.
        const int variant = (hud - 1) % 6 + 1;  // the same six HUDs on both skins
        const level_type type = level->getLevelType();
        const std::string id = level->getLevelId();
        EXPECT_EQ(variant == HUD_T1_STANDARD_PLUS_COUNTER,
                  type >= LEVEL_TYPE_BOUNDARIES && type <= LEVEL_TYPE_CONSECUTIVE_SIXES)
            << id;
        EXPECT_EQ(variant == HUD_T1_SCORE_PLUS_TIMER, type == LEVEL_TYPE_TIME_ATTACK) << id;
        EXPECT_EQ(variant == HUD_T1_TWO_COUNTERS, type == LEVEL_TYPE_SIX_DERBY) << id;
        EXPECT_EQ(variant == HUD_T1_LEADERBOARD_LMS, type == LEVEL_TYPE_LAST_MAN_STANDING) << id;
        if (type == LEVEL_TYPE_SIX_DERBY) {
            // The lives picture exists for 1 to 9 lives.
            EXPECT_TRUE(level->getTargetForLevel() >= 1 && level->getTargetForLevel() <= 9) << id;
        }
        // For a time attack the overs field holds the length of the clock in seconds, so a zero
        // would leave no time to play.
        if (type == LEVEL_TYPE_TIME_ATTACK) {
            EXPECT_GT(level->getNumOversInLevel(), 0) << id << ": clock seconds";
        }
        if (type == LEVEL_TYPE_CHASE || type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH) {
            EXPECT_GT(level->getTargetForLevel(), 0u) << id;
        }
    }
}

TEST_F(PackagedDocumentsTest, BowlingTeamsAndBowlerSequencesExistInTheTeamsDocument) {
    std::vector<CLevelData*> all = challenges();
    all.push_back(levels->getLevelDataInfo("INFINITE"));
    all.push_back(levels->getLevelDataInfo("TUTORIAL"));
    for (CLevelData* level : all) {
        const std::string id = level->getLevelId();
        // Resolves the team ids into team objects, so it has to come before the two getters below.
        // With false, the user's team must end up as the batting side.
        level->setBattingAndBowlingTeamObjects(false);
        EXPECT_EQ(level->getBattingTeam(), teams->getUserTeamData()) << id;
        CTeamData* bowling = level->getBowlingTeam();
        ASSERT_NE(bowling, nullptr) << id << " names the team " << level->getBowlingTeamID();
        eng::Array* bowlers = bowling->getBowlers();
        ASSERT_NE(bowlers, nullptr) << id;
        const unsigned bowlerCount = static_cast<unsigned>(bowlers->count());
        // The caller gives back the array that getBowlers returned. The count is copied out first,
        // because the array must not be touched after this release.
        bowlers->release();
        ASSERT_NE(level->getBowlingIndices(), nullptr) << id;
        for (eng::Array* order : {level->getBowlingIndices(), level->getBowlingIndicesForEndlessLoop()}) {
            // The endless-loop order is optional for a level; the ordinary order was already
            // asserted, so only the second list can be skipped here.
            if (!order) continue;
            for (eng::Ref* entry : *order) {
                // Entries are texts that hold positions counted from 1, not array indices. With
                // five bowlers "1" to "5" pass, while "0" and "6" fail.
                const unsigned position = static_cast<eng::String*>(entry)->uintValue();
                EXPECT_TRUE(position >= 1 && position <= bowlerCount) << id << ": bowler " << position;
            }
        }
    }
    // The endless level is the one that must have a loop order; the loop above would have passed
    // over a missing one silently.
    EXPECT_NE(levels->getLevelDataInfo("INFINITE")->getBowlingIndicesForEndlessLoop(), nullptr);
}

TEST_F(PackagedDocumentsTest, LoopingLevelsContinueTheChallengeNumbers) {
    // Read before the update, because the call raises the total; the old value marks where the
    // added levels start.
    const unsigned total = levels->getTotalLevels();
    EXPECT_TRUE(levels->updateLoopingLevels(total));
    // Without this the loop below could run zero times and the test would pass with nothing added.
    ASSERT_GT(levels->getTotalLevels(), total);
    for (unsigned n = total + 1; n <= levels->getTotalLevels(); ++n) {
        CLevelData* copy = levels->getLevelDataInfo(std::to_string(n));
        ASSERT_NE(copy, nullptr) << n;
        // An added level must carry its new number in the record as well as in its id, since base
        // rewards are computed from the record's number.
        EXPECT_EQ(copy->getLevelNumber(), n);
    }
    // The log is not cleared in this test, so a warning from the loading in SetUp fails it as
    // well.
    EXPECT_FALSE(logs->contains("WARNING: "));
}

TEST_F(PackagedDocumentsTest, RewardsOfThePackagedRules) {
    CRewardsData* rewards = levels->getRewardsData();
    // Starting from 0 with a strict comparison means that even the first challenge must pay at
    // least 1, and that two neighbouring levels may not pay the same.
    unsigned previous = 0;
    for (CLevelData* level : challenges()) {
        const unsigned base = rewards->getBaseRewardValue(level->getLevelNumber());
        EXPECT_GT(base, previous) << "rewards grow with the level number";
        previous = base;
    }
    EndlessPartnershipData* partnership = levels->getEndlessPartnershipData();
    EXPECT_EQ(partnership->getRegainWicketCostUnit(), REWARD_UNIT_DOLLARS);
    EXPECT_EQ(partnership->getRegainWicketCostsArray()->count(), 5u);
    // A unit count of 0 is accepted by the reader but pays nothing for that category, so a zero in
    // the packaged document would go unnoticed without these three checks.
    EXPECT_GT(partnership->getRewardOversUnitCount(), 0u);
    EXPECT_GT(partnership->getRewardScoreUnitCount(), 0u);
    EXPECT_GT(partnership->getRewardSixesUnitCount(), 0u);
}

TEST_F(PackagedDocumentsTest, ItemCatalogueHasDefaultsBundlesAndEveryKind) {
    EXPECT_LE(items->getSkillHandicapValue(), 1.0f);
    EXPECT_GT(items->getSkillHandicapValue(), 0.0f);
    const char* const prefix = "com.glentworks.bramlow2.";
    // The items ending in 00 are the starting equipment: they must exist and be available without
    // any unlocking.
    for (const char* kind : {"bat00", "shoes00", "gloves00"}) {
        SkillData* item = items->getSkillItemObject(std::string(prefix) + kind);
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_TRUE(item->isSkillAvailable()) << kind;
    }
    for (const char* kind : {"outfit00", "headwear00"}) {
        StyleData* item = items->getStyleItemObject(std::string(prefix) + kind);
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_TRUE(item->isStyleAvailable()) << kind;
    }

    // Bundle ids are collected from the power skills alone. The set merges the items that share a
    // bundle, so the size below counts different bundles, and each id must be found in the map
    // built in SetUp.
    std::set<std::string> bundleIds;
    for (unsigned i = 0; i < items->getNumberOfPowerSkills(); ++i) {
        if (items->getPowerSkillObject(i)->isBundleItem())
            bundleIds.insert(items->getPowerSkillObject(i)->getBundleId());
    }
    EXPECT_GE(bundleIds.size(), 2u);
    for (const std::string& bundleId : bundleIds) EXPECT_NE(items->getItemBundleObject(bundleId), nullptr) << bundleId;

    // Every list is filled, its items are of the list's kind, and every unlock kind occurs.
    std::set<int> skillUnlocks, styleUnlocks;
    // Pairs each list's count with a pointer to its member getter and the expected kind, so one
    // loop checks all four lists. A new skill list needs a row here to be covered.
    const struct {
        unsigned count;
        SkillData* (ItemsDataManager::*at)(unsigned) const;
        item_type kind;
    } skillLists[] = {{items->getNumberOfPowerSkills(), &ItemsDataManager::getPowerSkillObject, ITEM_TYPE_BAT},
                      {items->getNumberOfSpeedSkills(), &ItemsDataManager::getSpeedSkillObject, ITEM_TYPE_SHOES},
                      {items->getNumberOfTimingSkills(), &ItemsDataManager::getTimingSkillObject, ITEM_TYPE_GLOVES},
                      {items->getNumberOfTrophiesItem(), &ItemsDataManager::getTrophySkillObject, ITEM_TYPE_TROPHY}};
    for (const auto& list : skillLists) {
        EXPECT_GE(list.count, 1u) << list.kind;
        for (unsigned i = 0; i < list.count; ++i) {
            // The inner parentheses are required, because a call binds tighter than the
            // pointer-to-member operator.
            SkillData* item = (items->*list.at)(i);
            // The kind is looked up from the id alone, so an item filed in the wrong list, or with
            // an id of another kind, is found here.
            EXPECT_EQ(items->getItemType(item->getSkillId()), list.kind) << item->getSkillId();
            skillUnlocks.insert(item->getSkillUnlockInfo()->getSkillUnlockType());
        }
    }
    // The same layout as for skills, in a separate type because the getters return StyleData.
    const struct {
        unsigned count;
        StyleData* (ItemsDataManager::*at)(unsigned) const;
        item_type kind;
    } styleLists[] = {
        {items->getNumberOfShotStyles(), &ItemsDataManager::getShotStyleObject, ITEM_TYPE_SHOT},
        {items->getNumberOfOutfitStyles(), &ItemsDataManager::getOutfitStyleObject, ITEM_TYPE_OUTFIT},
        {items->getNumberOfHeadWearStyles(), &ItemsDataManager::getHeadWearStyleObject, ITEM_TYPE_HEADWEAR}};
    for (const auto& list : styleLists) {
        EXPECT_GE(list.count, 1u) << list.kind;
        for (unsigned i = 0; i < list.count; ++i) {
            StyleData* item = (items->*list.at)(i);
            EXPECT_EQ(items->getItemType(item->getStyleId()), list.kind) << item->getStyleId();
            styleUnlocks.insert(item->getStyleUnlockInfo()->getStyleUnlockType());
            // The written type text must be one of the table, or it silently becomes "login".
            if (item->getStyleUnlockInfo()->getStyleUnlockType() == STYLE_UNLOCK_TYPE_LOGIN) {
                // A misspelt type text would also arrive here as the login type; comparing the
                // text itself tells it apart from a real "login".
                EXPECT_EQ(item->getStyleUnlockInfo()->getStyleUnlockTypeStr(), "login") << item->getStyleId();
            }
        }
    }
    EXPECT_EQ(skillUnlocks.size(), 2u);
    // Relies on the enumerators running from 0 without gaps and on STYLE_UNLOCK_TYPE_FRIENDS being
    // the last. A kind added after it changes the expected size.
    EXPECT_EQ(styleUnlocks.size(), static_cast<size_t>(STYLE_UNLOCK_TYPE_FRIENDS + 1));
    // A level-based skill names a challenge that exists.
    for (const auto& list : skillLists) {
        for (unsigned i = 0; i < list.count; ++i) {
            SkillUnlockInfo* unlock = (items->*list.at)(i)->getSkillUnlockInfo();
            if (unlock->getSkillUnlockType() == SKILL_UNLOCK_TYPE_LEVEL_BASED) {
                // The threshold of such a skill is used directly as a level id, so it has to match
                // an existing id exactly.
                EXPECT_NE(levels->getLevelDataInfo(unlock->getSkillUnlockThreshold()), nullptr);
            }
        }
    }
}

// Compares two sets of names for equality, so a shot sold as an item but absent from the batsmen's
// lists fails, and so does a listed shot with no item.
TEST_F(PackagedDocumentsTest, ShotItemsAreTheFeaturedBatsmensStylishShots) {
    std::set<std::string> stylish;
    // Only these two batsmen have a list; asking for any other player type gives null.
    for (UserPlayerType batsman : {USER_PLAYER_TYPE_ORSEL, USER_PLAYER_TYPE_TAVIN}) {
        eng::Array* shots = _attributes->getStylishShotsData()->getPlayerStylishShotsArray(batsman);
        ASSERT_NE(shots, nullptr);
        for (eng::Ref* shot : *shots) stylish.insert(static_cast<eng::String*>(shot)->getText());
    }
    std::set<std::string> shotItems;
    for (unsigned i = 0; i < items->getNumberOfShotStyles(); ++i)
        shotItems.insert(items->getShotStyleObject(i)->getStyleName());
    EXPECT_EQ(shotItems, stylish);
}

}  // namespace
