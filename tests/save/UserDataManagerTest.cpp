// The save-data manager: loading and recovering the save file, the dollars,
// the item-list repair, booking match results and writing the file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/UserDataManager/CItemInfo.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/UserDefault.h"
#include "save/SaveTest.h"

namespace {

using kxtest::EventRecorder;
using kxtest::readFile;
using kxtest::SaveTest;
using kxtest::writeFile;

// Drives the save manager through loading, repair, booking, paying and writing, and judges it by
// the model in memory, the bytes of userData.json and the currency_updated events. A typical test
// puts a JSON save on the writable path, loads it with a new manager installed in the shell, calls
// that manager and compares these views. Loading also fills the level and item catalogues, so the
// fixture installs them first. Writes pass through the engine's FileWriter and can fail after the
// call has returned, so the failure tests flush it before they look at the callback's answer and
// the restored balance.
const char* const kBat = "com.glentworks.bramlow2.bat";
const char* const kShoes = "com.glentworks.bramlow2.shoes";
const char* const kGloves = "com.glentworks.bramlow2.gloves";
const char* const kOutfit = "com.glentworks.bramlow2.outfit";
const char* const kHeadwear = "com.glentworks.bramlow2.headwear";
const char* const kTrophy = "com.glentworks.bramlow2.trophy";
const char* const kShot = "com.glentworks.bramlow2.shot";

// Flags are written as quoted texts. For bat02 and true the result carries "equipped": "true" and
// "unused": "false".
std::string item(const std::string& id, bool equipped) {
    return R"({"id": ")" + id + R"(", "equipped": ")" + (equipped ? "true" : "false") + R"(", "unused": "false"})";
}

// Installs the catalogues before each test body runs, because loading a save marks the equipped
// kit in the item catalogue and booking looks levels up in the level catalogue.
class UserDataManagerTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        installCatalogues();
    }

    // "id:equipped" for each dictionary of a repaired list, "*" marking equipped.
    static std::vector<std::string> summary(eng::Array* list) {
        std::vector<std::string> out;
        for (eng::Ref* object : *list) {
            auto* entry = static_cast<eng::Dictionary*>(object);
            std::string id = entry->textForKey("id");
            // Keeps what follows the last dot, so "com.glentworks.bramlow2.bat02" becomes "bat02".
            // An id without a dot stays whole, since npos + 1 wraps to 0.
            id = id.substr(id.rfind('.') + 1);
            out.push_back(id + (entry->textForKey("equipped") == "true" ? "*" : ""));
        }
        return out;
    }

    // Joins ready-made JSON objects with commas and parses the result. No entries give "[]", an
    // empty list and not a null one.
    eng::Array* list(const std::vector<std::string>& entries) {
        std::string json = "[";
        for (size_t i = 0; i < entries.size(); ++i) json += (i ? "," : "") + entries[i];
        return convertJsonStringToArray(json + "]");
    }
};

// No save is on the writable path here, so the manager falls back to the packaged one.
TEST_F(UserDataManagerTest, NewPlayerStartsFromThePackagedSave) {
    EventRecorder currency("currency_updated");
    CUserDataManager* manager = loadSave();
    CUserData* model = manager->getUserData();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getNumberOfLevelsPlayed(), 0u);
    EXPECT_EQ(model->getNumberOfItemsAvailable(), 5u);
    // The expected text is taken from the model, so the test holds whatever amount the packaged
    // save starts with.
    EXPECT_EQ(currency.texts, (std::vector<std::string>{std::to_string(model->getUserDollarAmount())}));
    // Every slot is filled, so a match start has its kit.
    EXPECT_EQ(items()->getEquippedPowerSkill()->getSkillId(), std::string(kBat) + "00");
    EXPECT_EQ(items()->getEquippedSpeedSkill()->getSkillId(), std::string(kShoes) + "00");
    EXPECT_EQ(items()->getEquippedTimingSkill()->getSkillId(), std::string(kGloves) + "00");
    EXPECT_NE(items()->getEquippedOutfit(), nullptr);
    EXPECT_NE(items()->getEquippedHeadWear(), nullptr);
    // Loading alone creates no file; the player's own save appears with the first write.
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));

    // The first write creates the player's own save.
    ASSERT_TRUE(manager->writeToUserDataJSON());
    EXPECT_NE(savedTree(), nullptr);
}

// The JSON breaks off inside the level list, so it cannot be parsed. The manager moves it aside
// under another name and builds the model of a new player.
TEST_F(UserDataManagerTest, DamagedSaveIsKeptAsideAndTheGameGoesOn) {
    const std::string damaged = R"({"userId": "12", "playerCurrencyAmount": "9000", "levels": [)";
    writeFile(writable("userData.json"), damaged);
    CUserDataManager* manager = loadSave();
    ASSERT_NE(manager->getUserData(), nullptr);
    EXPECT_EQ(manager->getUserData()->getNumberOfItemsAvailable(), 5u);
    EXPECT_EQ(readFile(writable("userData.json.damaged")), damaged);
    EXPECT_TRUE(logs->contains("userData.json.damaged"));

    // Writing the new save leaves the damaged bytes where they were kept.
    ASSERT_TRUE(manager->addCurrency(1));
    EXPECT_NE(savedTree(), nullptr);
    EXPECT_EQ(readFile(writable("userData.json.damaged")), damaged);

    // A second damaged save does not take the first one's place.
    writeFile(writable("userData.json"), "not json at all");
    manager = loadSave();
    ASSERT_NE(manager->getUserData(), nullptr);
    EXPECT_EQ(readFile(writable("userData.json.damaged")), damaged);
    EXPECT_EQ(readFile(writable("userData.json.damaged-2")), "not json at all");
}

// When the rename fails, the damaged file is still the player's only copy. The manager then has no
// model, and without a model each write or balance change is refused, which leaves those bytes
// alone.
TEST_F(UserDataManagerTest, ADamagedSaveThatCannotBeKeptAsideBuildsNoModelAndIsNeverOverwritten) {
    const std::string damaged = R"({"userId": "12", "playerCurrencyAmount": "9000", "levels": [)";
    writeFile(writable("userData.json"), damaged);
    // Behaves like a failing rename call: errno is set and -1 returned. The manager meets it when
    // it tries to move the damaged save away.
    eng::FileSystemCalls::getInstance()->setRename([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    CUserDataManager* manager = loadSave();
    // The new player's save would be written over the only copy of the old one.
    EXPECT_EQ(manager->getUserData(), nullptr);
    EXPECT_TRUE(logs->contains("could not be read, nor be kept aside. No save model is built"));
    EXPECT_FALSE(manager->writeToUserDataJSON());
    EXPECT_FALSE(manager->addCurrency(1));
    EXPECT_EQ(readFile(writable("userData.json")), damaged);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json.damaged")));
}

// These texts are valid JSON but give no usable level list: no "levels" key, a text in its place,
// and a list without a single object in it. They are treated like a save that cannot be parsed.
TEST_F(UserDataManagerTest, ASaveWithoutALevelListIsKeptAsideAndTheNextWriteSucceeds) {
    for (const std::string damaged :
         {"{}", R"({"playerCurrencyAmount": "9000", "levels": "none", "items": []})",
          R"({"playerCurrencyAmount": "9000", "levels": [1, "x", null, [2]], "items": []})"}) {
        SCOPED_TRACE(damaged);
        // Clears the copy kept in the previous round. Otherwise the new one would be stored under
        // the "-2" name and the comparison below would read the older bytes.
        std::remove(writable("userData.json.damaged").c_str());
        CUserDataManager* manager = loadSave(damaged);
        ASSERT_NE(manager->getUserData(), nullptr);
        EXPECT_EQ(manager->getUserData()->getNumberOfItemsAvailable(), 5u) << "the new player's kit";
        EXPECT_EQ(readFile(writable("userData.json.damaged")), damaged);
        // The write that follows recovery has to succeed, which shows that the replacement model
        // can be turned back into a full save with a level list.
        ASSERT_TRUE(manager->addCurrency(1));
        ASSERT_NE(savedTree(), nullptr);
        EXPECT_NE(savedTree()->get<eng::Array>("levels"), nullptr);
    }
}

// Neither the writable path nor the test's own resources offer a save, so even the fallback fails.
// The manager object still exists, and its calls must cope with a null model.
TEST_F(UserDataManagerTest, NoReadableSaveAnywhereLeavesNoModel) {
    useOwnResources();
    CUserDataManager* manager = loadSave();
    EXPECT_EQ(manager->getUserData(), nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: Failed to parse userData.json"));
    EXPECT_TRUE(logs->contains(
        "ERROR: No data available to create an array. CUserDataManager::initializeUserDataManager failed!"));
    EXPECT_TRUE(logs->contains("FATAL ERROR: Failed to initialize UserDataManager."));
    EXPECT_FALSE(manager->writeToUserDataJSON());
    EXPECT_FALSE(manager->addCurrency(5));
    // Any balance would cover an amount of 0, so this false comes from the absent model and not
    // from the price.
    EXPECT_FALSE(manager->deductCurrency(0));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));
}

TEST_F(UserDataManagerTest, DeductingWritesOnlyWhenTheBalanceCovers) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "100", "levels": [], "items": []})");
    // Made after the load, so the announcement sent by loading is not among the recorded texts.
    EventRecorder currency("currency_updated");

    // The whole balance may be spent: 100 from 100 leaves 0, which is written and announced once.
    EXPECT_TRUE(manager->deductCurrency(100));
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 0u);
    ASSERT_NE(savedTree(), nullptr);
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "0");
    EXPECT_EQ(currency.texts, (std::vector<std::string>{"0"}));

    // Removing the file makes a write visible: if the refused deduction saved anything,
    // userData.json would be back.
    std::remove(writable("userData.json").c_str());
    EXPECT_FALSE(manager->deductCurrency(101));
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 0u);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));
    // Still the single text from the first deduction, so a refusal announces nothing.
    EXPECT_EQ(currency.texts.size(), 1u);
}

// The balance is a 32-bit unsigned number and stops at its maximum. 4294967000 + 295 reaches
// 4294967295 exactly, and adding 1000 more leaves it there, where plain addition would wrap round
// to 999.
TEST_F(UserDataManagerTest, AddingWritesAndAnnouncesAndNeverWraps) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "4294967000", "levels": [], "items": []})");
    EventRecorder currency("currency_updated");

    // Adding 0 changes no balance but still writes the file and sends an event, hence the first of
    // the three recorded texts.
    EXPECT_TRUE(manager->addCurrency(0));
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "4294967000");
    EXPECT_TRUE(manager->addCurrency(295));
    EXPECT_TRUE(manager->addCurrency(1000));
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 4294967295u);
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "4294967295");
    EXPECT_EQ(currency.texts, (std::vector<std::string>{"4294967000", "4294967295", "4294967295"}));
}

// Shows the two stages of a write: the call accepts it, and the callback later tells whether the
// file was really replaced.
TEST_F(UserDataManagerTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "70", "levels": [], "items": []})");
    ASSERT_TRUE(manager->writeToUserDataJSON());
    const std::string before = savedFile();

    // A folder where the writer puts its temporary file makes every write fail.
    ASSERT_EQ(mkdir(writable("userData.json.kxpartial").c_str(), 0755), 0);
    // Starts as true so that the check below passes only if the callback has run and delivered
    // false.
    bool written = true;
    // The true returned here means that the write was taken on, not that it worked; the failure is
    // known once the writer has been flushed.
    EXPECT_TRUE(manager->writeToUserDataJSON([&written](bool replaced) { written = replaced; }));
    eng::FileWriter::getInstance()->flush();
    EXPECT_FALSE(written);
    EXPECT_TRUE(logs->contains("ERROR: CUserDataManager::writeToUserDataJSON failed to write to \"userData.json\"."));
    bool stands = true;
    manager->addCurrency(5, [&stands](bool kept) { stands = kept; });
    // Read before the flush on purpose: the model already shows 70 + 5 = 75, and it returns to 70
    // when the write turns out to have failed.
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 75u) << "made at once, taken back if not written";
    eng::FileWriter::getInstance()->flush();
    EXPECT_FALSE(stands);
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 70u);
    // The failure hit the temporary file, so the save written earlier keeps its exact bytes.
    EXPECT_EQ(savedFile(), before);
    rmdir(writable("userData.json.kxpartial").c_str());
}

// Checks the same rollback for both directions of a balance change, this time with an error raised
// by the device while bytes are written and not by a blocked path.
TEST_F(UserDataManagerTest, WithTheDiskFullTheBalanceInMemoryIsTheOneOnDisk) {
    if (!eng::FileUtils::getInstance()->isFileExist("/dev/full") && access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full on this machine";
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "70", "levels": [], "items": []})");
    ASSERT_TRUE(manager->writeToUserDataJSON());
    eng::FileWriter::getInstance()->flush();
    EventRecorder currency("currency_updated");
    // addCurrency and deductCurrency share one signature, so a member-function pointer lets both
    // go through identical steps.
    const struct {
        const char* what;
        bool (CUserDataManager::*change)(unsigned, std::function<void(bool)>);
        unsigned amount;
    } cases[] = {{"adding", &CUserDataManager::addCurrency, 30}, {"deducting", &CUserDataManager::deductCurrency, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The writer's temporary file lands on a device that is always full.
        ASSERT_EQ(symlink("/dev/full", writable("userData.json.kxpartial").c_str()), 0);
        logs->clear();
        bool stands = true;
        (manager->*c.change)(c.amount, [&stands](bool kept) { stands = kept; });
        eng::FileWriter::getInstance()->flush();
        EXPECT_FALSE(stands);
        // The logged number must be that of a full disk, which proves that the write failed for
        // the intended reason.
        EXPECT_TRUE(logs->contains("Error number: " + std::to_string(ENOSPC)));
        // Without the rollback the balance would be 70 + 30 = 100 after adding and 70 - 20 = 50
        // after deducting.
        EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 70u);
        EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "70");
        // Removes the link itself and not the device. It has to go before the next round, because
        // symlink fails when the name already exists.
        std::remove(writable("userData.json.kxpartial").c_str());
    }
    // The event waits for the write to succeed. Sending it at once would show players a balance
    // that is then taken back.
    EXPECT_TRUE(currency.texts.empty()) << "no balance is announced that the save does not hold";
}

// An empty list is repaired to one default item for each of the five slots, all of them equipped,
// so a match can start with a full kit.
TEST_F(UserDataManagerTest, RepairOfAnEmptyItemList) {
    // A bare manager is enough here: the repair works on the list passed in and needs no loaded
    // model.
    CUserDataManager manager;
    eng::Array* repaired = manager.validateUserItemsList(eng::Array::create());
    ASSERT_NE(repaired, nullptr);
    EXPECT_EQ(summary(repaired),
              (std::vector<std::string>{"bat00*", "shoes00*", "gloves00*", "outfit00*", "headwear00*"}));
    for (eng::Ref* object : *repaired) {
        auto* entry = static_cast<eng::Dictionary*>(object);
        // Added items are marked "default" as their unlock type, and are neither unused nor new.
        EXPECT_EQ(entry->textForKey("unlocked"), "default");
        EXPECT_EQ(entry->textForKey("unused"), "false");
        EXPECT_EQ(entry->textForKey("new"), "false");
    }
    // Null is an error and gives null back; it is not treated like an empty list.
    EXPECT_EQ(manager.validateUserItemsList(nullptr), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input arguments passed to CUserDataManager::validateUserItemsList"));
}

// The expected lists show the order of the result: trophies and shots first, as they came, then
// bats, shoes, gloves, outfits and headwear. Within a slot the input order stays and an absent
// default is put at the end. The first equipped item of a slot wins, and if none is equipped the
// first one in the slot becomes so: shoes01 is chosen, and shoes00 is added unequipped behind it.
TEST_F(UserDataManagerTest, RepairKeepsOneEquippedItemPerSlotAndTheDefaults) {
    // These are std::string copies because two character pointers cannot be joined with +, as b +
    // "02" needs.
    const std::string b = kBat, s = kShoes, g = kGloves, o = kOutfit, h = kHeadwear, t = kTrophy, sh = kShot;
    const struct {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::string> expected;
    } cases[] = {
        {"two equipped bats",
         {item(b + "02", true), item(b + "03", true)},
         {"bat02*", "bat03", "bat00", "shoes00*", "gloves00*", "outfit00*", "headwear00*"}},
        {"shoes all unequipped, no default shoes",
         {item(s + "01", false), item(s + "02", false)},
         {"bat00*", "shoes01*", "shoes02", "shoes00", "gloves00*", "outfit00*", "headwear00*"}},
        {"trophies and shots only",
         {item(sh + "02", false), item(t + "01", false), item(sh + "01", false)},
         {"shot02", "trophy01", "shot01", "bat00*", "shoes00*", "gloves00*", "outfit00*", "headwear00*"}},
        {"complete list stays as it is, in slot order",
         {item(h + "00", true), item(o + "00", true), item(g + "00", true), item(s + "00", true), item(b + "00", true)},
         {"bat00*", "shoes00*", "gloves00*", "outfit00*", "headwear00*"}},
        {"equipped item behind an unequipped default",
         {item(g + "00", false), item(g + "02", true)},
         {"bat00*", "shoes00*", "gloves00", "gloves02*", "outfit00*", "headwear00*"}},
    };
    CUserDataManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves every case, so a result must not depend on the list repaired before
        // it.
        eng::Array* repaired = manager.validateUserItemsList(list(c.input));
        ASSERT_NE(repaired, nullptr);
        EXPECT_EQ(summary(repaired), c.expected);
    }
}

// Replacement either succeeds as a whole or leaves the present model in use. A copy without items,
// a null copy and levels that are no list are each refused.
TEST_F(UserDataManagerTest, ReplacingTheSaveWithTheServiceCopy) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "10", "levels": [], "items": []})");
    CUserData* before = manager->getUserData();
    const std::string file = savedFile();
    EventRecorder currency("currency_updated");

    eng::Dictionary* withoutItems = dict(R"({"playerCurrencyAmount": "99", "levels": []})");
    EXPECT_FALSE(manager->recreateUserData(withoutItems));
    // Compares pointers: after a refusal the very same model object is still in place, so callers
    // holding it are not left with a stale one.
    EXPECT_EQ(manager->getUserData(), before);
    EXPECT_FALSE(manager->recreateUserData(nullptr));
    // Levels that are no list build no model: the one in use stays and is still written.
    eng::Dictionary* levelsNoList = dict(R"({"playerCurrencyAmount": "99", "levels": "x", "items": []})");
    EXPECT_FALSE(manager->recreateUserData(levelsNoList));
    EXPECT_EQ(manager->getUserData(), before);
    EXPECT_TRUE(logs->hasLine("ERROR: CUserDataManager::recreateUserData failed to initialize the UserData object."));
    // The kept model can still be turned into a dictionary, so the failed attempt did not damage
    // it.
    EXPECT_NE(before->toUserDataDictionary(), nullptr);

    // The shell rebuilds the catalogues just before.
    installCatalogues();
    // Both bats claim the slot, so this copy needs the repair before a model can be built from it.
    eng::Dictionary* copy = dict(R"({"playerCurrencyAmount": "99", "levels": [],
        "items": [{"id": "com.glentworks.bramlow2.bat01", "equipped": "true"},
                  {"id": "com.glentworks.bramlow2.bat02", "equipped": "true"}]})");
    ASSERT_TRUE(manager->recreateUserData(copy));
    CUserData* model = manager->getUserData();
    EXPECT_NE(model, before);
    EXPECT_EQ(model->getUserDollarAmount(), 99u);
    // The caller's own dictionary now holds the repaired list, so recreateUserData changes the
    // copy that it is given.
    EXPECT_EQ(
        summary(copy->get<eng::Array>("items")),
        (std::vector<std::string>{"bat01*", "bat02", "bat00", "shoes00*", "gloves00*", "outfit00*", "headwear00*"}));
    // Three bats, the two sent and the added default, plus one default for each of the four other
    // slots make 7.
    EXPECT_EQ(model->getNumberOfItemsAvailable(), 7u);
    // The item catalogue follows the new model as well: bat01 was the first equipped bat in the
    // list.
    EXPECT_EQ(items()->getEquippedPowerSkill()->getSkillId(), "com.glentworks.bramlow2.bat01");
    // Nothing is written or announced; the caller writes afterwards.
    EXPECT_TRUE(currency.texts.empty());
    // The file still has the bytes read before the first attempt, so a caller that wants to keep
    // the service copy must write it.
    EXPECT_EQ(savedFile(), file);
}

// A booking takes the result dictionary, the value that may become the new best, and a flag. It
// changes the record and the level catalogue in memory and leaves the file alone, so the caller
// has to write afterwards.
TEST_F(UserDataManagerTest, BookingAMatchResult) {
    CUserDataManager* manager = loadSave(R"({"levels": [{"id": "3", "best": "4", "stars": "2", "playedCount": "2"}],
        "items": [{"id": "com.glentworks.bramlow2.bat02", "equipped": "true"},
                  {"id": "com.glentworks.bramlow2.shoes01", "equipped": "true"},
                  {"id": "com.glentworks.bramlow2.gloves03", "equipped": "true"}]})");
    CUserData* model = manager->getUserData();
    const std::string file = savedFile();

    // A level without a record gets one.
    ASSERT_TRUE(manager->updateUserStats(dict(R"({"id": "4", "stars": "1"})"), 9, false));
    CLevelInfo* fresh = model->getLevelInfoObject("4");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getPlayedCount(), 1u);
    EXPECT_EQ(fresh->getPersonalBest(), 9u);
    EXPECT_EQ(fresh->getStarsEarned(), 1u);
    EXPECT_EQ(fresh->getMetric(), "balls");
    // The skill levels are taken from the equipped kit at booking time: 8 from bat02, 4 from
    // shoes01 and 12 from gloves03.
    EXPECT_EQ(fresh->getPowerSkillLevel(), 8u);
    EXPECT_EQ(fresh->getSpeedSkillLevel(), 4u);
    EXPECT_EQ(fresh->getTimingSkillLevel(), 12u);
    EXPECT_EQ(levels()->getLevelDataInfo("4")->getStarsEarned(), 1u);
    // With the flag false the best of 9 stays in the record and the catalogue keeps 0. With true,
    // as in the next booking, 11 reaches both.
    EXPECT_EQ(levels()->getLevelDataInfo("4")->getPersonalBest(), 0u);

    // Fewer stars than before change no stars; a new best is kept.
    ASSERT_TRUE(manager->updateUserStats(dict(R"({"id": "3", "stars": "1"})"), 11, true));
    CLevelInfo* record = model->getLevelInfoObject("3");
    EXPECT_EQ(record->getStarsEarned(), 2u);
    EXPECT_EQ(record->getPersonalBest(), 11u);
    EXPECT_EQ(levels()->getLevelDataInfo("3")->getStarsEarned(), 2u);
    EXPECT_EQ(levels()->getLevelDataInfo("3")->getPersonalBest(), 11u);
    // Sums the records: 2 stars for level 3 and 1 for level 4.
    EXPECT_EQ(manager->getTotalStarsEarned(), 3u);

    // Refused: unknown level, missing keys; nothing changes and nothing is written.
    EXPECT_FALSE(manager->updateUserStats(dict(R"({"id": "999", "stars": "3"})"), 50, true));
    EXPECT_EQ(model->getLevelInfoObject("999"), nullptr);
    EXPECT_FALSE(manager->updateUserStats(dict(R"({"id": "3"})"), 50, true));
    EXPECT_FALSE(manager->updateUserStats(nullptr, 50, true));
    EXPECT_EQ(record->getPersonalBest(), 11u);
    EXPECT_EQ(model->getNumberOfLevelsPlayed(), 2u);
    // This covers the two accepted bookings too: neither of them wrote the save.
    EXPECT_EQ(savedFile(), file);
}

// Played counts are part of the level record, while failed counts are kept in the settings under
// the level id. The second level is named after a real setting to check that counting and
// resetting leave that setting alone.
TEST_F(UserDataManagerTest, PlayedAndFailedCounts) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey("isSound", true);
    CUserDataManager* manager = loadSave(R"({"levels": [{"id": "7", "playedCount": "2"},
                                                         {"id": "isSound", "playedCount": "1"}], "items": []})");
    EXPECT_EQ(manager->getPlayedCountForLevel("7"), 2u);
    EXPECT_TRUE(manager->incrementPlayedCountForLevel("7"));
    EXPECT_EQ(manager->getPlayedCountForLevel("7"), 3u);
    // The new count is passed on to the level catalogue too, so both places agree on 3.
    EXPECT_EQ(levels()->getLevelDataInfo("7")->getPlayedCount(), 3u);
    // Incrementing does not create a record. Level 8 has none, so the call returns false and the
    // count reads as 0.
    EXPECT_FALSE(manager->incrementPlayedCountForLevel("8"));
    EXPECT_EQ(manager->getPlayedCountForLevel("8"), 0u);

    EXPECT_TRUE(manager->incrementFailedCountForLevel("7"));
    // Succeeds because the record exists, although its count must not be stored over the setting
    // of the same name.
    EXPECT_TRUE(manager->incrementFailedCountForLevel("isSound"));
    EXPECT_FALSE(manager->incrementFailedCountForLevel("8"));
    EXPECT_EQ(manager->getFailedCountForLevel("7"), 1u);
    EXPECT_EQ(settings->getIntegerForKey("7", -1), 1);

    manager->resetLevelFailedCountFromLevelInfo();
    // The entry is set to 0 and not removed; a removed one would give the fallback of -1.
    EXPECT_EQ(settings->getIntegerForKey("7", -1), 0);
    EXPECT_EQ(settings->getStringForKey("isSound"), "true");
}

// Asks about owned and unowned items, then loads a second save to see which shots are listed as
// unlocked.
TEST_F(UserDataManagerTest, ItemQuestionsAndOwnedShots) {
    CUserDataManager* manager = loadSave(R"({"levels": [], "items": [
        {"id": "com.glentworks.bramlow2.bat00", "equipped": "true", "unused": "false"},
        {"id": "com.glentworks.bramlow2.trophy01", "new": "true"}]})");
    // Without a shot among the items the answer is null and not an empty dictionary, so callers
    // must check it.
    EXPECT_EQ(manager->getUnlockedShots(), nullptr);
    EXPECT_TRUE(manager->isItemAvailable("com.glentworks.bramlow2.bat00"));
    EXPECT_TRUE(manager->isItemEquipped("com.glentworks.bramlow2.bat00"));
    // An item that the player does not own counts as not equipped, and the question leaves a line
    // in the log.
    EXPECT_FALSE(manager->isItemEquipped("com.glentworks.bramlow2.bat04"));
    EXPECT_TRUE(
        logs->contains("The requested item with ID \"com.glentworks.bramlow2.bat04\" is not available to this user."));
    manager->toggleItemState("com.glentworks.bramlow2.bat00");
    EXPECT_FALSE(manager->isItemEquipped("com.glentworks.bramlow2.bat00"));
    manager->toggleNewFlagOfItem("com.glentworks.bramlow2.trophy01");
    EXPECT_FALSE(manager->getUserData()->getItemInfoObject(std::string("com.glentworks.bramlow2.trophy01"))->isNew());

    manager = loadSave(R"({"levels": [], "items": [
        {"id": "com.glentworks.bramlow2.shot01", "unused": "false"},
        {"id": "com.glentworks.bramlow2.bat01"},
        {"id": "com.glentworks.bramlow2.shot06", "unused": "true"}]})");
    eng::Dictionary* shots = manager->getUnlockedShots();
    ASSERT_NE(shots, nullptr);
    // The keys are shot names and not item ids, and bat01 is left out. Each value is the text of
    // the item's unused flag: "false" for shot01, "true" for shot06.
    EXPECT_EQ(shots->textKeys(), (std::vector<std::string>{"bouncer_ramp", "straight_pull"}));
    EXPECT_EQ(shots->textForKey("bouncer_ramp"), "false");
    EXPECT_EQ(shots->textForKey("straight_pull"), "true");
}

// The save names no shoes, so the repair supplies shoes00, which gives a speed of 0. Bat04 gives a
// power of 16 and gloves02 a timing of 8.
TEST_F(UserDataManagerTest, SkillValuesComeFromTheEquippedKit) {
    CUserDataManager* manager = loadSave(R"({"levels": [], "items": [
        {"id": "com.glentworks.bramlow2.bat04", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.gloves02", "equipped": "true"},
        {"id": "com.glentworks.bramlow2.bat01"}]})");
    EXPECT_EQ(manager->getUserPowerSkillValue(), 16u);
    EXPECT_EQ(manager->getUserSpeedSkillValue(), 0u);
    EXPECT_EQ(manager->getUserTimingSkillValue(), 8u);
    // Shoes00 is owned by its document rule; gloves02 is the best gloves owned.
    EXPECT_EQ(manager->getTotalModifierValuesOfAvailableItems(), 16u + 0u + 8u);
    // The save has no level records, so the metric comes from the level catalogue. An unknown id
    // gives an empty text.
    EXPECT_EQ(manager->getStarsMetricForLevel("9"), "runs");
    EXPECT_EQ(manager->getStarsMetricForLevel("999"), "");
}

}  // namespace

namespace {

using Kind = OwedRewards::Kind;

// The debt is 0 + 35 + 70 = 105. Paying it raises the balance from 100 to 205 and drops the owed
// entry from the saved file, so loading that file again finds nothing to pay.
TEST_F(UserDataManagerTest, WhatAPayoutLeftOwedIsPaidOnceAtTheNextLoad) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "100", "levels": [], "items": [],
        "owedRewards": {"firstTime": "0", "performance": "35", "base": "70"}})");
    EXPECT_EQ(manager->getOwedRewards().total(), 105u);
    EXPECT_EQ(manager->payLeftOverRewards(), 105u);
    EXPECT_TRUE(
        logs->contains("CUserDataManager: 105 dollars of rewards left unpaid by a result screen are paid now."));
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "205");
    EXPECT_FALSE(savedTree()->hasKey(OwedRewards::kSaveKey));

    // Loads from the file and not from memory, which proves that the payment and the cleared debt
    // were both saved.
    manager = loadSave();
    EXPECT_EQ(manager->payLeftOverRewards(), 0u);
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 205u);

    // Amounts that are not plain numbers are owed as nothing, never wrapped into a fortune.
    manager = loadSave(R"({"playerCurrencyAmount": "1", "levels": [], "items": [],
        "owedRewards": {"firstTime": "-5", "performance": "12abc", "base": "1e9"}})");
    // A sign, trailing letters and an exponent each make an amount count as 0, so the sum is 0
    // too.
    EXPECT_EQ(manager->payLeftOverRewards(), 0u);
}

// Follows the debt through the file. Base grows from 70 to 140, paying 52 takes the balance from
// 10 to 62, and paying 140 takes it to 202. Balance and debt have to change in one write, or a
// stop between two writes could pay a reward twice or lose it.
TEST_F(UserDataManagerTest, EachPaymentTakesItsRewardOffWhatIsOwedInTheSameWrite) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "10", "levels": [], "items": []})");
    OwedRewards booked;
    booked.add(Kind::FirstTime, 52);
    booked.add(Kind::Base, 70);
    manager->oweRewards(booked);
    ASSERT_TRUE(manager->writeToUserDataJSON());
    EXPECT_TRUE(manager->addToOwedReward(Kind::Base, 70));  // doubled by a video
    EXPECT_TRUE(manager->payReward(Kind::FirstTime, 52));
    eng::Dictionary* owed = savedTree()->get<eng::Dictionary>(OwedRewards::kSaveKey);
    ASSERT_NE(owed, nullptr);
    // A paid kind stays in the entry as "0" while another kind is still owed.
    EXPECT_EQ(owed->textForKey("firstTime"), "0");
    EXPECT_EQ(owed->textForKey("base"), "140");
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "62");
    EXPECT_TRUE(manager->payReward(Kind::Base, 140));
    // With the last amount paid the whole entry disappears from the save.
    EXPECT_FALSE(savedTree()->hasKey(OwedRewards::kSaveKey));
    EXPECT_EQ(savedTree()->textForKey("playerCurrencyAmount"), "202");
}

// Here one failed write must undo several things together: the balance, the owed amount and the
// times of the bonus collection.
TEST_F(UserDataManagerTest, APaymentThatCannotBeWrittenLeavesBalanceDebtAndBonusAsTheyWere) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "70", "levels": [], "items": [],
        "owedRewards": {"base": "30"}})");
    // This credit is written before the folder blocks the path, so it is the state to return to:
    // 70 + 1000 = 1070, with 30 still owed.
    ASSERT_TRUE(manager->creditDailyBonus(1000, {"1717236000", "1717286400"}));
    const std::string before = savedFile();
    ASSERT_EQ(mkdir(writable("userData.json.kxpartial").c_str(), 0755), 0);
    std::vector<bool> stood;
    auto heard = [&stood](bool kept) { stood.push_back(kept); };
    // Four changes are made in a row before the writer is flushed, so undoing them must also work
    // when they overlap.
    manager->payReward(Kind::Base, 30, heard);
    manager->addToOwedReward(Kind::Base, 30);
    manager->creditDailyBonus(1000, {"1717322400", "1717372800"}, heard);
    manager->payLeftOverRewards();
    eng::FileWriter::getInstance()->flush();
    // Two of the four calls passed the callback, and both hear that their change was not kept.
    EXPECT_EQ(stood, (std::vector<bool>{false, false}));
    rmdir(writable("userData.json.kxpartial").c_str());
    eng::FileWriter::getInstance()->flush();  // the save asked for again after each failure
    // The blocking folder is gone by now, so a later write can succeed; it must hold the restored
    // values and so match the earlier bytes.
    EXPECT_EQ(savedFile(), before);
    EXPECT_EQ(manager->getUserData()->getUserDollarAmount(), 1070u);
    // A debt of 0 would mean that the failed payment had stuck, and 60 that the failed addition
    // had.
    EXPECT_EQ(manager->getOwedRewards().total(), 30u);
    EXPECT_EQ(manager->getBonusCollection().lastCollected, "1717236000");
}

// The service copy replaces the balance and the lists but not the debt or the bonus times. Taking
// those from it could pay a reward again or allow a second bonus collection.
TEST_F(UserDataManagerTest, TheBonusCollectionAndTheDebtStayTheDevicesWhenTheServiceCopyReplacesTheSave) {
    CUserDataManager* manager = loadSave(R"({"playerCurrencyAmount": "5", "levels": [], "items": [],
        "owedRewards": {"base": "30"}, "dailyBonusCollected": {"last_bonus_collected_timestamp": "1717236000",
        "next_bonus_timestamp": "1717286400"}})");
    eng::Dictionary* copy = convertJsonStringToDictionary(
        R"({"playerCurrencyAmount": "900", "levels": [], "items": [], "owedRewards": {"base": "5000"}})");
    ASSERT_TRUE(manager->recreateUserData(copy));
    // recreateUserData does not write, so the save is written and loaded again to check what
    // really reaches the file.
    ASSERT_TRUE(manager->writeToUserDataJSON());
    manager = loadSave();
    // The 30 owed on the device wins over the 5000 in the copy.
    EXPECT_EQ(manager->getOwedRewards().total(), 30u);
    EXPECT_EQ(manager->getBonusCollection().lastCollected, "1717236000");
    EXPECT_EQ(manager->getBonusCollection().nextBonus, "1717286400");
}

}  // namespace

namespace {

TEST_F(UserDataManagerTest, TheSaveIsWrittenCompactlyAndAStyledOneReadsAsBefore) {
    // The packaged save is styled, as every save written before was.
    CUserDataManager* manager = loadSave(readFile(kxtest::resourcesDir() + "/json/userData.json"));
    ASSERT_TRUE(manager->addCurrency(25));
    const std::string compact = savedFile();
    // A line break followed by a space is the sign of indentation; the text is printed on failure.
    EXPECT_EQ(compact.find("\n "), std::string::npos) << compact;
    eng::Dictionary* model = manager->getUserData()->toUserDataDictionary();
    // Both sides go through the same styling, which cancels differences in white space and leaves
    // the contents to be compared.
    EXPECT_EQ(getStyledJsonStringForData(convertJsonStringToDictionary(compact)), getStyledJsonStringForData(model))
        << "only the white space differs";
    manager = loadSave();
    ASSERT_TRUE(manager->writeToUserDataJSON());
    // Compares bytes, so loading and writing without a change must also keep the order of the keys
    // and the form of the values.
    EXPECT_EQ(savedFile(), compact) << "a compact save reads back to the same save";
}

}  // namespace
