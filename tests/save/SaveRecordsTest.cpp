// The level and item records of the save.
#include "Classes/UserDataManager/CItemInfo.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "engine/UserDefault.h"
#include "save/SaveTest.h"

namespace {

using kxtest::SaveTest;

// Builds level and item records from small JSON dictionaries, reads them through their getters,
// changes them and checks what toDictionary hands back. Most values live in the record itself and
// travel with that dictionary. The failed count takes another path: it sits in the engine's
// UserDefault settings under the level id, so the tests that read or raise it install the
// catalogues first. The class adds nothing to SaveTest, whose helpers supply the parsed
// dictionaries and the captured log.
class SaveRecordsTest : public SaveTest {};

// The input gives stars as a bare 2 and the other numbers as text. Both forms read as numbers, and
// the written record holds text again.
TEST_F(SaveRecordsTest, LevelRecordReadsEveryKeyAndWritesItBack) {
    installCatalogues();
    CLevelInfo* record = CLevelInfo::create(dict(
        R"({"id": "4", "metric": "balls", "best": "27", "stars": 2, "previousStars": "1", "playedCount": "5",
            "freeRegainsUsedCount": "1", "power": "8", "speed": "4", "timing": "12"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getLevelId(), "4");
    EXPECT_EQ(record->getPersonalBest(), 27u);
    EXPECT_EQ(record->getStarsEarned(), 2u);
    EXPECT_EQ(record->getPreviousStarsEarned(), 1u);
    EXPECT_EQ(record->getPlayedCount(), 5u);
    EXPECT_EQ(record->getFreeRegainsUsedCount(), 1u);
    EXPECT_EQ(record->getPowerSkillLevel(), 8u);
    EXPECT_EQ(record->getSpeedSkillLevel(), 4u);
    EXPECT_EQ(record->getTimingSkillLevel(), 12u);
    EXPECT_EQ(record->getCrownHolderForLevel(), nullptr);

    // Raises the count from 1 to 2 so that the dictionary written next must show the record's
    // present state and not the input.
    record->incrementFreeRegainsUsedCount();
    eng::Dictionary* written = record->toDictionary();
    // Vectors compare element by element, so a change in the order of the written keys fails here
    // as well as a lost or added key.
    EXPECT_EQ(written->textKeys(),
              (std::vector<std::string>{"id", "metric", "best", "stars", "previousStars", "playedCount",
                                        "freeRegainsUsedCount", "power", "speed", "timing"}));
    EXPECT_EQ(written->textForKey("metric"), "balls");
    EXPECT_EQ(written->textForKey("stars"), "2");
    EXPECT_EQ(written->textForKey("freeRegainsUsedCount"), "2");
    EXPECT_FALSE(written->hasKey("crown"));

    // An empty object reads as the defaults.
    CLevelInfo* blank = CLevelInfo::create(dict("{}"));
    EXPECT_EQ(blank->getLevelId(), "");
    EXPECT_EQ(blank->getPlayedCount(), 0u);
    EXPECT_EQ(blank->getFailedCount(), 0);

    // A null dictionary yields a null record and a logged error, so callers have to test the
    // result before using it.
    EXPECT_EQ(CLevelInfo::create(nullptr), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to CLevelInfo::create."));
}

// After setStarsEarned(2) both values are 2: the previous stars take the new value and do not keep
// the old 1.
TEST_F(SaveRecordsTest, StarsUpdateMovesThePreviousStarsAlong) {
    CLevelInfo* record = CLevelInfo::create(dict(R"({"id": "2", "stars": "1", "previousStars": "1"})"));
    record->setStarsEarned(2);
    EXPECT_EQ(record->getStarsEarned(), 2u);
    EXPECT_EQ(record->getPreviousStarsEarned(), 2u);
}

TEST_F(SaveRecordsTest, CrownIsACopyThatTravelsWithTheRecord) {
    eng::Dictionary* source = dict(R"({"id": "3", "crown": {"name": "Ana", "score": "88"}})");
    CLevelInfo* record = CLevelInfo::create(source);
    ASSERT_NE(record->getCrownHolderForLevel(), nullptr);
    // The record keeps its own copy: the caller's object may change afterwards.
    source->get<eng::Dictionary>("crown")->setObject(eng::String::create("Bo"), "name");
    EXPECT_EQ(record->getCrownHolderForLevel()->textForKey("name"), "Ana");

    eng::Dictionary* crown = record->toDictionary()->get<eng::Dictionary>("crown");
    ASSERT_NE(crown, nullptr);
    // The written crown is a second copy, so whoever edits the dictionary cannot change the record
    // through it.
    EXPECT_NE(crown, record->getCrownHolderForLevel());
    EXPECT_EQ(crown->textForKey("name"), "Ana");
    EXPECT_EQ(crown->textForKey("score"), "88");
}

TEST_F(SaveRecordsTest, FailedCountIsTheSettingUnderTheLevelId) {
    installCatalogues();
    CLevelInfo* first = CLevelInfo::create(dict(R"({"id": "7"})"));
    EXPECT_EQ(first->getFailedCount(), 0);
    first->incrementFailedCount();
    first->incrementFailedCount();
    // The fallback of -1 tells an absent entry from a stored one; two increments from 0 must have
    // stored 2.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("7", -1), 2);
    // A second record built from the same id starts at 2, because the count comes from the
    // settings and not from the dictionary.
    EXPECT_EQ(CLevelInfo::create(dict(R"({"id": "7"})"))->getFailedCount(), 2);
    // The count is not part of the level object.
    EXPECT_FALSE(first->toDictionary()->hasKey("failedCount"));
}

// Both ids are also names of real settings. The record still counts from 0 to 1 for its caller,
// while the settings keep "true" and "2".
TEST_F(SaveRecordsTest, FailedCountNeverTouchesSettingsOfUnknownIds) {
    installCatalogues();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey("isSound", true);
    settings->setStringForKey("controls", "2");

    for (const char* id : {"isSound", "controls"}) {
        SCOPED_TRACE(id);
        CLevelInfo* record = CLevelInfo::create(dict(std::string(R"({"id": ")") + id + "\"}"));
        EXPECT_EQ(record->getFailedCount(), 0);
        record->incrementFailedCount();
        EXPECT_EQ(record->getFailedCount(), 1);
    }
    EXPECT_TRUE(settings->getBoolForKey("isSound", false));
    EXPECT_EQ(settings->getStringForKey("controls"), "2");
}

TEST_F(SaveRecordsTest, ItemRecordReadsItsFlags) {
    CItemInfo* record = CItemInfo::create(dict(R"({"id": "com.glentworks.bramlow2.bat02", "equipped": "true"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getItemId(), "com.glentworks.bramlow2.bat02");
    EXPECT_TRUE(record->isEquipped());
    EXPECT_FALSE(record->isNew());
    EXPECT_FALSE(record->isUnused());
    EXPECT_EQ(record->getUnlockType(), "");

    eng::Dictionary* written = record->toDictionary();
    // The input had two keys, yet five are written: absent flags come out as "false" and the
    // absent unlock type as an empty text.
    EXPECT_EQ(written->count(), 5u);
    EXPECT_EQ(written->textForKey("id"), "com.glentworks.bramlow2.bat02");
    EXPECT_EQ(written->textForKey("unlocked"), "");
    EXPECT_EQ(written->textForKey("equipped"), "true");
    EXPECT_EQ(written->textForKey("unused"), "false");
    EXPECT_EQ(written->textForKey("new"), "false");

    record->toggleEquipped();
    record->toggleNew();
    EXPECT_FALSE(record->isEquipped());
    EXPECT_TRUE(record->isNew());
    EXPECT_EQ(record->toDictionary()->textForKey("new"), "true");

    EXPECT_EQ(CItemInfo::create(nullptr), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to CItemInfo::create."));
}

// A quoted text counts as true unless it is "false", "0" or empty. The comparison is
// case-sensitive, so "False" reads as true.
TEST_F(SaveRecordsTest, ItemFlagTexts) {
    const struct {
        const char* json;
        bool equipped;
    } cases[] = {
        {R"("yes")", true},    {R"("False")", true}, {R"("true")", true}, {"true", true},   {"1", true},
        {R"("false")", false}, {R"("0")", false},    {R"("")", false},    {"false", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The case text is pasted in without added quotes, so the table decides the JSON type: "1"
        // gives a number and R"("yes")" a string.
        CItemInfo* record = CItemInfo::create(dict(std::string(R"({"id": "x", "equipped": )") + c.json + "}"));
        EXPECT_EQ(record->isEquipped(), c.equipped);
    }
}

}  // namespace
