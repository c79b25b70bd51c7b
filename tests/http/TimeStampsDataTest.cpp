#include <gtest/gtest.h>

#include <string>

#include "Classes/GameDataUtility/TimeStampsData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Ref.h"
#include "support/EngineTest.h"

namespace {

class TimeStampsDataTest : public kxtest::EngineTest {
protected:
    TimeStampsData* load(const std::string& text) {
        kxtest::writeFile(writable("timeStamps.json"), text);
        return TimeStampsData::create();
    }
};

struct TagAccessors {
    const char* tag;
    long (TimeStampsData::*getTime)() const;
    unsigned (TimeStampsData::*getDelay)() const;
    std::string (TimeStampsData::*getDate)() const;
    void (TimeStampsData::*setTime)(long);
    void (TimeStampsData::*setDate)(const char*);
};

#define ROW(Word, tag)                                                                                                \
    {                                                                                                                 \
        tag, &TimeStampsData::getDownloadTimeStampFor##Word##JSON, &TimeStampsData::getUpdateIntervalFor##Word##JSON, \
            &TimeStampsData::getLastModifiedTimeStampFor##Word##JSON,                                                 \
            &TimeStampsData::setDownloadTimeStampFor##Word##JSON,                                                     \
            &TimeStampsData::setLastModifiedTimeStampFor##Word##JSON                                                  \
    }

const TagAccessors kAccessors[] = {
    ROW(CopyData, "copy_data"),
    ROW(LevelsData, "levels_data"),
    ROW(RewardData, "reward_data"),
    ROW(CurrencyData, "currency_data"),
    ROW(TeamDataMale, "team_data_male"),
    ROW(AttributesData, "attributes_data"),
    ROW(AdvertisingData, "advertising_data"),
    ROW(EndlessRunnerData, "endless_runner_data"),
    ROW(EndlessRunnerLevelData, "endless_runner_level_data"),
    ROW(ItemsData, "item_data"),
    ROW(TeamDataFemale, "team_data_female"),
    ROW(BundleData, "bundle_data"),
    ROW(RatingPrompt, "rating_prompt"),
    ROW(CrossPromo, "cross_promo"),
    ROW(MoreGames, "more_games"),
};
#undef ROW

TEST_F(TimeStampsDataTest, EveryAccessorReadsAndWritesItsOwnTagOnly) {
    std::string text = "{";
    for (size_t i = 0; i < std::size(kAccessors); ++i) {
        if (i) text += ",";
        text += "\"" + std::string(kAccessors[i].tag) + "\":{\"time_stamp\":\"" + std::to_string(1000 + i) +
                "\",\"delay\":\"" + std::to_string(i) + "\",\"last_modified\":\"date " + std::to_string(i) + "\"}";
    }
    text += "}";
    TimeStampsData* store = load(text);
    ASSERT_TRUE(store->hasData());
    for (size_t i = 0; i < std::size(kAccessors); ++i) {
        const TagAccessors& a = kAccessors[i];
        SCOPED_TRACE(a.tag);
        EXPECT_EQ((store->*a.getTime)(), static_cast<long>(1000 + i));
        EXPECT_EQ((store->*a.getDelay)(), i);
        EXPECT_EQ((store->*a.getDate)(), "date " + std::to_string(i));
    }
    for (size_t i = 0; i < std::size(kAccessors); ++i) {
        const TagAccessors& a = kAccessors[i];
        (store->*a.setTime)(5000000000L + static_cast<long>(i));  // past 32 bits
        (store->*a.setDate)(("new " + std::to_string(i)).c_str());
    }
    ASSERT_TRUE(store->updateTimeStampsJSON());

    TimeStampsData* again = TimeStampsData::create();
    for (size_t i = 0; i < std::size(kAccessors); ++i) {
        const TagAccessors& a = kAccessors[i];
        SCOPED_TRACE(a.tag);
        EXPECT_EQ((again->*a.getTime)(), 5000000000L + static_cast<long>(i));
        EXPECT_EQ((again->*a.getDelay)(), i) << "the interval is never rewritten";
        EXPECT_EQ((again->*a.getDate)(), "new " + std::to_string(i));
    }
    const std::string written = kxtest::readFile(writable("timeStamps.json"));
    EXPECT_NE(written.find("\"time_stamp\" : \"5000000000\""), std::string::npos) << written;
}

TEST_F(TimeStampsDataTest, AbsentEntriesAndMembersReadAsDefaultsAndAreNeverCreated) {
    TimeStampsData* store = load(R"({
        "copy_data": {"time_stamp": "1767225600", "last_modified": "Thu, 30 Oct 2014 06:43:50 GMT"},
        "levels_data": {"delay": "24", "last_modified": "x"},
        "reward_data": "not an entry"
    })");
    EXPECT_EQ(store->getDownloadTimeStampForCopyDataJSON(), 1767225600L);
    EXPECT_EQ(store->getUpdateIntervalForCopyDataJSON(), 0u);
    EXPECT_EQ(store->getDownloadTimeStampForLevelsDataJSON(), 0L);
    EXPECT_EQ(store->getUpdateIntervalForLevelsDataJSON(), 24u);
    for (const TagAccessors& a : kAccessors) {
        if (std::string(a.tag) == "copy_data" || std::string(a.tag) == "levels_data") continue;
        SCOPED_TRACE(a.tag);
        EXPECT_EQ((store->*a.getTime)(), 0L);
        EXPECT_EQ((store->*a.getDelay)(), 0u);
        EXPECT_EQ((store->*a.getDate)(), "");
        (store->*a.setTime)(7);
        (store->*a.setDate)("created?");
        EXPECT_EQ((store->*a.getTime)(), 0L);
    }
    store->setLastModifiedTimeStampForCopyDataJSON(nullptr);
    EXPECT_EQ(store->getLastModifiedTimeStampForCopyDataJSON(), "Thu, 30 Oct 2014 06:43:50 GMT");

    ASSERT_TRUE(store->updateTimeStampsJSON());
    const std::string written = kxtest::readFile(writable("timeStamps.json"));
    EXPECT_EQ(written.find("created?"), std::string::npos) << written;
    EXPECT_EQ(written.find("team_data_male"), std::string::npos);
}

TEST_F(TimeStampsDataTest, AStoreThatCouldNotBeReadKeepsNoTreeAndWritesNothing) {
    struct Case {
        const char* text;
        const char* logged;  // a fragment of the expected line
    } cases[] = {
        {"",
         "ERROR: getDataFromJson failed to read the file timeStamps.json.\nTimeStampsData::parseTimeStampsJSONFile has "
         "failed."},
        {"{\"copy_data\": {", "ERROR: TimeStampsData::parseTimeStampsJSONFile failed to parse the JSON object.\n"},
        {"null", "Assert failed: FATAL ERROR: Failed to parse timeStamp.json."},
        {"[{\"time_stamp\": \"5\"}]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs->clear();
        TimeStampsData* store = load(c.text);
        EXPECT_FALSE(store->hasData());
        if (c.logged) {
            EXPECT_TRUE(logs->contains(c.logged));
        }
        EXPECT_EQ(store->getDownloadTimeStampForCopyDataJSON(), 0L);
        EXPECT_EQ(store->getLastModifiedTimeStampForCopyDataJSON(), "");
        store->setDownloadTimeStampForCopyDataJSON(42);
        EXPECT_FALSE(store->updateTimeStampsJSON());
        EXPECT_EQ(kxtest::readFile(writable("timeStamps.json")), c.text) << "the document stays as it was";
    }
    logs->clear();
    TimeStampsData* store = TimeStampsData::create();
    EXPECT_FALSE(store->parseTimeStampsJSONFile(nullptr));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to TimeStampsData::parseTimeStampsJSONFile"));
}

}  // namespace
