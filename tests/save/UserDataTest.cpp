// The save model: reading the save tree, pushing it into the catalogues and
// writing it back.
#include <functional>

#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/UserDataManager/CItemInfo.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "engine/UserDefault.h"
#include "save/SaveTest.h"

namespace {

using kxtest::EventRecorder;
using kxtest::SaveTest;

// Creating a model does more than parse a save: it also writes level results and item states into
// the catalogues that levels() and items() return. Each test therefore begins with its catalogues
// already installed, and a test that wants them untouched by an earlier load has to install them
// again itself.
class UserDataTest : public SaveTest {
protected:
    // The catalogues go in after the base fixture is set up and before the test body, so the first
    // model a test creates already has entries to fill.
    void SetUp() override {
        SaveTest::SetUp();
        installCatalogues();
    }
};

// An empty level array is enough to build a model, while a save with no level array builds none.
// The defaults are not all zero: one challenge is unlocked, the avatar is male and ads are on.
TEST_F(UserDataTest, EmptyLevelListGivesTheDefaults) {
    // Both recorders have to exist before loadSave, because the events they catch are sent while
    // the save is being loaded.
    EventRecorder unlocked("ChallengeUnlockedEvent");
    EventRecorder currency("currency_updated");
    CUserDataManager* manager = loadSave(R"({"levels": []})");
    CUserData* model = manager->getUserData();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getUserId(), 0u);
    EXPECT_EQ(model->getUserDollarAmount(), 0u);
    EXPECT_EQ(model->getUnlockedChallengesCount(), 1u);
    EXPECT_EQ(model->getPartnershipsPlayed(), 0u);
    EXPECT_EQ(model->getDisplayName(), "");
    EXPECT_TRUE(model->isMaleAvatar());
    EXPECT_TRUE(model->isShowAdsEnabled());
    EXPECT_FALSE(model->isBowlerRatingPopupViewed());
    EXPECT_FALSE(model->isTimingSkillViewed());
    EXPECT_EQ(model->getNumberOfLevelsPlayed(), 0u);
    EXPECT_EQ(model->getNumberOfItemsAvailable(), 0u);
    // Comparing the whole vector checks the number of events as well as their text, so a load that
    // announced the same value twice would fail here.
    EXPECT_EQ(unlocked.texts, (std::vector<std::string>{"1"}));
    EXPECT_EQ(currency.texts, (std::vector<std::string>{"0"}));

    // The item array exists (empty), so the model writes a save.
    eng::Dictionary* tree = model->toUserDataDictionary();
    ASSERT_NE(tree, nullptr);
    // The written tree has its full set of 28 top-level entries even though the save that was read
    // had one. The round-trip test expects the same number from a well-filled save, so adding or
    // dropping a written key changes both places.
    EXPECT_EQ(tree->count(), 28u);
    EXPECT_EQ(tree->get<eng::Array>("items")->count(), 0u);
}

// Each row is one JSON member, a reader that turns the resulting value into text, and the text
// expected. Booleans go through std::to_string too, so they appear as "1" and "0". The rows cover
// values given as text and as bare numbers, text that is no number, and numbers outside the range
// of the field.
TEST_F(UserDataTest, ScalarReadings) {
    // The store holds 4 so that the last row can tell this fallback apart from the plain default
    // of 1, which is checked after the loop once the key is gone.
    eng::UserDefault::getInstance()->setIntegerForKey("upsell_count", 4);
    const struct {
        // A bare member without the surrounding braces, which the loop adds.
        const char* json;
        // Returns text for every kind of value, so one table can hold flags, numbers and names.
        std::function<std::string(CUserData*)> read;
        const char* expected;
    } cases[] = {
        {R"("maleAvatar": "no")", [](CUserData* m) { return std::to_string(m->isMaleAvatar()); }, "1"},
        {R"("maleAvatar": "0")", [](CUserData* m) { return std::to_string(m->isMaleAvatar()); }, "0"},
        {R"("maleAvatar": "")", [](CUserData* m) { return std::to_string(m->isMaleAvatar()); }, "0"},
        {R"("showAds": false)", [](CUserData* m) { return std::to_string(m->isShowAdsEnabled()); }, "0"},
        {R"("unlockedChallenges": "0")", [](CUserData* m) { return std::to_string(m->getUnlockedChallengesCount()); },
         "0"},
        {R"("unlockedChallenges": "12abc")",
         [](CUserData* m) { return std::to_string(m->getUnlockedChallengesCount()); }, "12"},
        {R"("userId": 4711)", [](CUserData* m) { return std::to_string(m->getUserId()); }, "4711"},
        {R"("playerCurrencyAmount": "x")", [](CUserData* m) { return std::to_string(m->getUserDollarAmount()); }, "0"},
        {R"("bundleUpsellShownCount": "3")", [](CUserData* m) { return std::to_string(m->getUpsellShownCount()); },
         "3"},
        {R"("displayName": "Sam")", [](CUserData* m) { return m->getDisplayName(); }, "Sam"},
        // Numbers past 32 bits are held at the bounds, never wrapped.
        {R"("playerCurrencyAmount": "5000000000")",
         [](CUserData* m) { return std::to_string(m->getUserDollarAmount()); }, "4294967295"},
        {R"("playerCurrencyAmount": 5000000000)", [](CUserData* m) { return std::to_string(m->getUserDollarAmount()); },
         "4294967295"},
        {R"("playerCurrencyAmount": "-1")", [](CUserData* m) { return std::to_string(m->getUserDollarAmount()); }, "0"},
        {R"("userId": "4294967295")", [](CUserData* m) { return std::to_string(m->getUserId()); }, "4294967295"},
        {R"("unlockedChallenges": "-3")", [](CUserData* m) { return std::to_string(m->getUnlockedChallengesCount()); },
         "0"},
        {R"("bundleUpsellShownCount": "9999999999")",
         [](CUserData* m) { return std::to_string(m->getUpsellShownCount()); }, "2147483647"},
        {R"("levels": [{"id": "1", "best": "5000000000", "stars": "-1"}])",
         [](CUserData* m) {
             // This looks the record up by its position, not by its id: position 0 holds the level
             // with id "1". The row tests both bounds at once, with 5000000000 held at 4294967295
             // and -1 held at 0.
             CLevelInfo* record = m->getLevelInfoObject(0u);
             return std::to_string(record->getPersonalBest()) + "/" + std::to_string(record->getStarsEarned());
         },
         "4294967295/0"},
        // Absent: the settings store's count.
        {R"("partnershipsPlayed": "2")", [](CUserData* m) { return std::to_string(m->getUpsellShownCount()); }, "4"},
    };
    // A new model is built for each row, so no row sees a value that an earlier one set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Without a level array no model is built, so an empty one is put in front unless the row
        // brings its own. For example, the userId row becomes {"levels": [], "userId": 4711},
        // while the row that starts with "levels" is only wrapped in braces.
        const std::string levels = std::string(c.json).find("\"levels\"") == 0 ? "" : R"("levels": [], )";
        CUserData* model = CUserData::create(dict("{" + levels + c.json + "}"));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(c.read(model), c.expected);
    }
    // With the count in neither the save nor the settings store, the answer is 1. The order of
    // lookup is therefore save, then store, then this default.
    eng::UserDefault::getInstance()->removeKey("upsell_count");
    EXPECT_EQ(CUserData::create(dict(R"({"levels": []})"))->getUpsellShownCount(), 1);
}

// Turns on one key at a time and reads all the flags back, so two flags sharing a key, or a reader
// looking at the wrong one, would show up. A new flag needs a row here to be covered.
TEST_F(UserDataTest, EachFlagHasItsOwnKey) {
    const struct {
        // Serves both as the key in the save that is read and as the key in the tree that is
        // written.
        const char* key;
        std::function<bool(const CUserData*)> read;
    } flags[] = {
        {"playedSlog", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_SLOG); }},
        {"playedChase", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_CHASE); }},
        {"playedSurvive", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_SURVIVE); }},
        {"playedSixes", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_SIXES); }},
        {"playedBoundaries", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_BOUNDARIES); }},
        {"playedNoDots", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_NO_DOTS); }},
        {"playedSixDerby", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_SIX_DERBY); }},
        {"playedTimeAttack", [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_TIME_ATTACK); }},
        {"playedConsecutiveSixes",
         [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_CONSECUTIVE_SIXES); }},
        {"playedConsecutiveBoundaries",
         [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_CONSECUTIVE_BOUNDARIES); }},
        {"playedLastManStanding",
         [](const CUserData* m) { return m->isLevelTypePlayed(LEVEL_TYPE_LAST_MAN_STANDING); }},
        {"playedBowlerRating", [](const CUserData* m) { return m->isBowlerRatingPopupViewed(); }},
        {"playedFlair", [](const CUserData* m) { return m->isBatsmanFlairPopupViewed(); }},
        {"playedConfidence", [](const CUserData* m) { return m->isBatsmanConfidencePopupViewed(); }},
        {"playedPower", [](const CUserData* m) { return m->isPowerSkillViewed(); }},
        {"playedSpeed", [](const CUserData* m) { return m->isSpeedSkillViewed(); }},
        {"playedTiming", [](const CUserData* m) { return m->isTimingSkillViewed(); }},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.key);
        // The raw string pieces close around the key, so the playedSlog row gives {"levels": [],
        // "playedSlog": "true"}.
        CUserData* model = CUserData::create(dict(std::string(R"({"levels": [], ")") + flag.key + R"(": "true"})"));
        int set = 0;
        // Counts how many readers answer true. Together with the check that this row's own reader
        // does, a count of 1 proves that none of the others reacted to the key.
        for (const auto& other : flags) set += other.read(model) ? 1 : 0;
        EXPECT_TRUE(flag.read(model));
        EXPECT_EQ(set, 1);
        eng::Dictionary* tree = model->toUserDataDictionary();
        // The same test in the writing direction. The two keys are compared as pointers, not as
        // text, which works because both come from the same table: a row's pointer equals itself
        // and differs from that of a row with another key.
        for (const auto& other : flags)
            EXPECT_EQ(tree->textForKey(other.key), other.key == flag.key ? "true" : "false") << other.key;
    }
}

// Marking a level type as played has an effect only for types that have a flag in the save. For
// the others the call must leave the model, and so the written save, exactly as it was.
TEST_F(UserDataTest, OnlyNarrativeLevelTypesAreMarkedPlayed) {
    for (int type = LEVEL_TYPE_TUTORIAL; type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER; ++type) {
        SCOPED_TRACE(type);
        // A new model for each type keeps marks from adding up, so a change can only come from the
        // type being tried.
        CUserData* model = CUserData::create(dict(R"({"levels": []})"));
        // The whole tree is taken as text before the mark, so a change to any key counts, not just
        // to the one belonging to this type.
        const std::string before = getJsonStringForData(model->toUserDataDictionary());
        model->markLevelTypeAsPlayed(static_cast<level_type>(type));
        // This relies on the order of the enumeration: the types with a flag lie together from
        // LEVEL_TYPE_SLOG to LEVEL_TYPE_LAST_MAN_STANDING. A type without a flag placed between
        // them would be expected to have one.
        const bool hasFlag = type >= LEVEL_TYPE_SLOG && type <= LEVEL_TYPE_LAST_MAN_STANDING;
        EXPECT_EQ(model->isLevelTypePlayed(static_cast<level_type>(type)), hasFlag);
        EXPECT_EQ(getJsonStringForData(model->toUserDataDictionary()) != before, hasFlag);
    }
}

// The assertions read the catalogues and not the model, because the point is that creating the
// model is enough to carry the saved results over. The values are text in the save and numbers in
// the catalogue, so "14" must arrive as 14.
TEST_F(UserDataTest, LevelRecordsFillTheLevelCatalogueAndItemsTheItemCatalogue) {
    CUserData* model = CUserData::create(dict(R"({
        "unlockedChallenges": "3",
        "levels": [{"id": "1", "best": "14", "stars": "3", "previousStars": "2", "playedCount": "4"},
                   {"id": "2", "best": "9", "stars": "1", "playedCount": "1", "crown": {"name": "Kai"}}],
        "items": [{"id": "com.glentworks.bramlow2.bat02", "equipped": "true", "new": "true", "unused": "false"},
                  {"id": "com.glentworks.bramlow2.gloves01", "equipped": "false", "new": "false",
                   "unused": "true"}]})"));
    ASSERT_NE(model, nullptr);
    CLevelData* first = levels()->getLevelDataInfo("1");
    EXPECT_EQ(first->getPersonalBest(), 14u);
    EXPECT_EQ(first->getStarsEarned(), 3u);
    EXPECT_EQ(first->getPreviousStarsEarned(), 2u);
    EXPECT_EQ(first->getPlayedCount(), 4u);
    // Checked with ASSERT, since the next line reads a name through this pointer.
    ASSERT_NE(levels()->getLevelDataInfo("2")->getCrownHolderInfo(), nullptr);
    EXPECT_EQ(levels()->getLevelDataInfo("2")->getCrownHolderInfo()->textForKey("name"), "Kai");

    SkillData* bat = items()->getSkillItemObject("com.glentworks.bramlow2.bat02");
    EXPECT_TRUE(bat->isSkillAvailable());
    // Compares pointers: the equipped power item is the catalogue's own entry, so a change to one
    // is seen through the other.
    EXPECT_EQ(items()->getEquippedPowerSkill(), bat);
    EXPECT_TRUE(bat->isNewSkillItem());
    EXPECT_FALSE(bat->isSkillUnused());
    // Being listed in the save is what makes an item available. The gloves are neither equipped
    // nor new and still count as owned.
    SkillData* gloves = items()->getSkillItemObject("com.glentworks.bramlow2.gloves01");
    EXPECT_TRUE(gloves->isSkillAvailable());
    EXPECT_FALSE(gloves->isSkillEquipped());
    EXPECT_TRUE(gloves->isSkillUnused());
}

// A level id that the catalogue does not have must not cost the player the rest of the save. The
// unknown record stands between two known ones, so stopping at it would lose level 2 and the
// items.
TEST_F(UserDataTest, UnknownLevelIdIsKeptAndTheRestStillLoads) {
    EventRecorder currency("currency_updated");
    CUserDataManager* manager = loadSave(R"({
        "playerCurrencyAmount": "40",
        "levels": [{"id": "1", "best": "12", "stars": "2", "playedCount": "3"},
                   {"id": "999", "metric": "runs", "best": "77", "stars": "3", "playedCount": "9",
                    "crown": {"name": "Old"}},
                   {"id": "2", "best": "8", "stars": "1", "playedCount": "1"}],
        "items": [{"id": "com.glentworks.bramlow2.bat01", "equipped": "true", "unused": "false"}]})");
    CUserData* model = manager->getUserData();
    ASSERT_NE(model, nullptr);
    // The quoted id must appear in the log, but loading still counts as successful, so the line
    // about a failed model must not.
    EXPECT_TRUE(logs->contains("\"999\""));
    EXPECT_FALSE(logs->contains("FATAL ERROR: Failed to initialize UserData object."));

    // The levels after the unknown one still reach the catalogue, and the
    // items are read.
    EXPECT_EQ(levels()->getLevelDataInfo("2")->getPersonalBest(), 8u);
    EXPECT_EQ(model->getNumberOfItemsAvailable(), 1u);
    EXPECT_EQ(items()->getEquippedPowerSkill()->getSkillId(), "com.glentworks.bramlow2.bat01");

    // Later changes reach the file, with the unknown record as it was.
    ASSERT_TRUE(manager->addCurrency(10));
    eng::Dictionary* saved = savedTree();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->textForKey("playerCurrencyAmount"), "50");
    eng::Array* records = saved->get<eng::Array>("levels");
    // All three records are written and keep their order, which is why the unknown one is still
    // found at position 1.
    ASSERT_EQ(records->count(), 3u);
    auto* kept = records->at<eng::Dictionary>(1);
    EXPECT_EQ(kept->textForKey("id"), "999");
    EXPECT_EQ(kept->textForKey("best"), "77");
    EXPECT_EQ(kept->textForKey("playedCount"), "9");
    EXPECT_EQ(kept->get<eng::Dictionary>("crown")->textForKey("name"), "Old");
    EXPECT_EQ(saved->get<eng::Array>("items")->count(), 1u);
}

// Covers no level array, text in its place and an object in its place.
TEST_F(UserDataTest, ASaveWhoseLevelsDoNotReadBuildsNoModel) {
    // Such a model could never be written: whoever asked keeps what it has.
    for (const char* save :
         {R"({"playerCurrencyAmount": "5", "items": [{"id": "com.glentworks.bramlow2.bat01"}]})",
          R"({"levels": "x", "items": [{"id": "com.glentworks.bramlow2.bat01"}]})", R"({"levels": {}, "items": []})"}) {
        SCOPED_TRACE(save);
        // Emptied on each pass, so the line found below was logged for this save and not for the
        // one before.
        logs->clear();
        EXPECT_EQ(CUserData::create(dict(save)), nullptr);
        EXPECT_TRUE(logs->contains("FATAL ERROR: Failed to initialize UserData object."));
        // The first two saves list this item, so its staying unavailable shows that a refused save
        // leaves the item catalogue alone.
        EXPECT_FALSE(items()->getSkillItemObject("com.glentworks.bramlow2.bat01")->isSkillAvailable());
    }
}

// The two lookups treat duplicates differently: for levels the first record wins, with a best of
// 1, and for items the last one does, with "new" true. An id that is not in the save gives null
// from both, so callers have to check.
TEST_F(UserDataTest, RepeatedIdsAnswerTheEarlierLevelAndTheLaterItem) {
    CUserData* model = CUserData::create(dict(R"({
        "levels": [{"id": "3", "best": "1"}, {"id": "3", "best": "2"}],
        "items": [{"id": "com.glentworks.bramlow2.shot01", "new": "false"},
                  {"id": "com.glentworks.bramlow2.shot01", "new": "true"}]})"));
    EXPECT_EQ(model->getLevelInfoObject("3")->getPersonalBest(), 1u);
    EXPECT_TRUE(model->getItemInfoObject(std::string("com.glentworks.bramlow2.shot01"))->isNew());
    EXPECT_EQ(model->getLevelInfoObject("4"), nullptr);
    EXPECT_EQ(model->getItemInfoObject(std::string("com.glentworks.bramlow2.shot02")), nullptr);
    EXPECT_TRUE(
        logs->contains("The requested item with ID \"com.glentworks.bramlow2.shot02\" is not available to this user."));
}

// Compares the first written save with the second, not with the input. The input leaves out many
// flags and has an old version text, both of which the first write fills in or replaces.
TEST_F(UserDataTest, WrittenSaveReadsBackTheSame) {
    CUserDataManager* manager = loadSave(R"({
        "userId": "31", "playerCurrencyAmount": "1234", "bundleUpsellShownCount": "2",
        "unlockedChallenges": "4", "partnershipsPlayed": "6", "displayName": "Robin",
        "versionStore": "0.1-android", "maleAvatar": "false", "showAds": "true",
        "playedChase": "true", "playedFlair": "true", "playedTiming": "true",
        "levels": [{"id": "1", "metric": "runs", "best": "12", "stars": "2", "previousStars": "2",
                    "playedCount": "3", "freeRegainsUsedCount": "1", "power": "4", "speed": "0", "timing": "8"},
                   {"id": "INFINITE", "metric": "runs", "best": "150", "stars": "2", "playedCount": "2"}],
        "items": [{"id": "com.glentworks.bramlow2.bat01", "unlocked": "level", "equipped": "true",
                   "unused": "false", "new": "false"},
                  {"id": "com.glentworks.bramlow2.shot05", "unlocked": "tier1_perfect_overs", "equipped": "false",
                   "unused": "true", "new": "true"}]})");
    ASSERT_TRUE(manager->writeToUserDataJSON());
    const std::string first = getJsonStringForData(savedTree());

    eng::Dictionary* tree = savedTree();
    EXPECT_EQ(tree->count(), 28u);
    // The version is not carried over from the save. The "0.1-android" that was read gives way to
    // the value for the running build.
    EXPECT_EQ(tree->textForKey("versionStore"), KX::Helper::getVersionBuildForUserData());
    EXPECT_EQ(tree->textForKey("maleAvatar"), "false");
    EXPECT_EQ(tree->textForKey("playedChase"), "true");
    // A flag that was absent from the input is written out as "false" instead of being left out.
    EXPECT_EQ(tree->textForKey("playedSlog"), "false");
    EXPECT_EQ(tree->textForKey("userId"), "31");
    EXPECT_EQ(tree->get<eng::Array>("levels")->at<eng::Dictionary>(0)->textForKey("freeRegainsUsedCount"), "1");

    // A fresh start reads the file and writes it out unchanged.
    installCatalogues();
    manager = loadSave();
    ASSERT_TRUE(manager->writeToUserDataJSON());
    EXPECT_EQ(getJsonStringForData(savedTree()), first);
}

TEST_F(UserDataTest, UnlockingAndAccountChanges) {
    CUserData* model = CUserData::create(dict(R"({"levels": [], "unlockedChallenges": "3"})"));
    // Created after the model, so the only event it can hold is the one sent by the increment,
    // with the new total of 4 as its text.
    EventRecorder unlocked("ChallengeUnlockedEvent");
    model->incrementUnlockedChallengesCount();
    EXPECT_EQ(unlocked.texts, (std::vector<std::string>{"4"}));

    model->updateDisplayNameAndUserId("Pat", 88);
    EXPECT_EQ(model->getDisplayName(), "Pat");
    EXPECT_EQ(model->getUserId(), 88u);
    // The id is kept in two places, the model and the settings store, and the update must change
    // both.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("userId", 0), 88);
}

// A match result may raise a record but never lower it. The first update brings 1 star and a score
// of 2 against a stored 2 stars and best of 4, so both stay. The second brings 3 stars and 6, and
// both are taken over.
TEST_F(UserDataTest, MatchEndUpdateOfALevelRecord) {
    CUserData* model = CUserData::create(dict(R"({"levels": [{"id": "5", "best": "4", "stars": "2"},
                                                             {"id": "6", "playedCount": "1"}],
        "items": [{"id": "com.glentworks.bramlow2.bat02", "equipped": "true"},
                  {"id": "com.glentworks.bramlow2.gloves03", "equipped": "true"}]})"));
    CLevelInfo* record = model->getLevelInfoObject("5");
    model->updateLevelStatsInUserData(record, 1, 2, false);
    EXPECT_EQ(record->getPersonalBest(), 4u);
    EXPECT_EQ(record->getStarsEarned(), 2u);
    // The saved record has no skill levels, so these values come from the update, made while bat02
    // and gloves03 are equipped. They are stored even though the result itself was no improvement.
    EXPECT_EQ(record->getPowerSkillLevel(), 8u);
    EXPECT_EQ(record->getSpeedSkillLevel(), 0u);
    EXPECT_EQ(record->getTimingSkillLevel(), 12u);

    model->updateLevelStatsInUserData(record, 3, 6, true);
    EXPECT_EQ(record->getPersonalBest(), 6u);
    EXPECT_EQ(record->getStarsEarned(), 3u);
    // After this update the previous stars equal the new 3, not the 2 the record had before.
    EXPECT_EQ(record->getPreviousStarsEarned(), 3u);

    // Level 6 has a played count of 1 and answers true, so the question is meant to be asked once
    // the first play has been counted. An empty id simply answers false.
    EXPECT_FALSE(model->isPlayedFirstTime("5"));
    EXPECT_TRUE(model->isPlayedFirstTime("6"));
    EXPECT_FALSE(model->isPlayedFirstTime(""));
}

}  // namespace
