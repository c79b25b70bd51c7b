#pragma once
// The writable "timeStamps.json": per document tag, the time its refresh
// interval counts from ("time_stamp"), the interval in hours ("delay") and the
// server's Last-Modified date of the held copy ("last_modified"). Changes
// live in memory until updateTimeStampsJSON() writes them.
#include <string>

#include "engine/DataTree.h"

class TimeStampsData : public eng::Ref {
public:
    static constexpr const char* kFileName = "timeStamps.json";

    // Autoreleased; returned also when reading failed (it then holds no tree).
    static TimeStampsData* create();
    ~TimeStampsData() override;

    bool parseTimeStampsJSONFile(const char* name);
    // The document's text, read as the file is (the file's reading ends here).
    bool parseTimeStampsText(const std::string& text);
    // Writes the tree as indented JSON; false without a tree or when writing fails.
    bool updateTimeStampsJSON();

    bool hasData() const { return _data != nullptr; }

    // The members of one tag's entry; absent tree, entry or member give 0, 0, "".
    long getDownloadTimeStamp(const std::string& tag) const;
    unsigned getUpdateInterval(const std::string& tag) const;
    std::string getLastModifiedTimeStamp(const std::string& tag) const;
    // Replace a member of an existing entry; no entry is ever created.
    void setDownloadTimeStamp(const std::string& tag, long seconds);
    void setLastModifiedTimeStamp(const std::string& tag, const char* date);

#define KX_TIME_STAMP_ACCESSORS(Word, tag)                                                                \
    long getDownloadTimeStampFor##Word##JSON() const { return getDownloadTimeStamp(tag); }                \
    unsigned getUpdateIntervalFor##Word##JSON() const { return getUpdateInterval(tag); }                  \
    std::string getLastModifiedTimeStampFor##Word##JSON() const { return getLastModifiedTimeStamp(tag); } \
    void setDownloadTimeStampFor##Word##JSON(long seconds) { setDownloadTimeStamp(tag, seconds); }        \
    void setLastModifiedTimeStampFor##Word##JSON(const char* date) { setLastModifiedTimeStamp(tag, date); }

    KX_TIME_STAMP_ACCESSORS(CopyData, "copy_data")
    KX_TIME_STAMP_ACCESSORS(LevelsData, "levels_data")
    KX_TIME_STAMP_ACCESSORS(RewardData, "reward_data")
    KX_TIME_STAMP_ACCESSORS(CurrencyData, "currency_data")
    KX_TIME_STAMP_ACCESSORS(TeamDataMale, "team_data_male")
    KX_TIME_STAMP_ACCESSORS(AttributesData, "attributes_data")
    KX_TIME_STAMP_ACCESSORS(AdvertisingData, "advertising_data")
    KX_TIME_STAMP_ACCESSORS(EndlessRunnerData, "endless_runner_data")
    KX_TIME_STAMP_ACCESSORS(EndlessRunnerLevelData, "endless_runner_level_data")
    KX_TIME_STAMP_ACCESSORS(ItemsData, "item_data")
    KX_TIME_STAMP_ACCESSORS(TeamDataFemale, "team_data_female")
    KX_TIME_STAMP_ACCESSORS(BundleData, "bundle_data")
    KX_TIME_STAMP_ACCESSORS(RatingPrompt, "rating_prompt")
    KX_TIME_STAMP_ACCESSORS(CrossPromo, "cross_promo")
    KX_TIME_STAMP_ACCESSORS(MoreGames, "more_games")
#undef KX_TIME_STAMP_ACCESSORS

private:
    friend struct eng::Construction;
    TimeStampsData() = default;
    eng::Dictionary* entryFor(const std::string& tag) const;

    eng::Dictionary* _data = nullptr;
};
