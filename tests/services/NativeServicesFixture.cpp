/*
 * Gives each service test its game singletons and host, records the custom events it asks to hear,
 * and builds the save and advertising documents it feeds to the game. The listeners added by hear
 * append to _heard while frames are stepped, and heard filters that list by name. saveJson makes
 * the text that installSave writes and then has loaded through the shell. Tear-down waits for the
 * Java thread before it destroys the singletons that thread could still be using.
 */
#include "services/NativeServicesFixture.h"

#include <json/json.h>

#include <memory>
#include <thread>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/FyberHelper.h"
#include "KX-Common/Utilities/FyberHelper_android.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SocialManager.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "support/GameSingletons.h"

namespace kxtest {

void ServicesTest::SetUp() {
    makeLastingGameSingletons();
    HostAppTest::SetUp();
    _heard.clear();
}

void ServicesTest::TearDown() {
    // EXPECT and not ASSERT: if the wait fails the test is marked as failed, but the singletons
    // are still destroyed and the base still cleans up.
    EXPECT_TRUE(host().waitForJavaThread());
    resetGameSingletons();
    HostAppTest::TearDown();
}

void ServicesTest::hear(std::initializer_list<const char*> names, bool withText) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    for (const char* name : names) {
        // Copied into a string that the listener keeps by value, so the caller's array of names
        // need not outlive this call.
        const std::string eventName = name;
        events->addCustomEventListener(
            eventName,
            [this, eventName, withText](eng::EventCustom* event) {
                HeardEvent heard;
                heard.name = eventName;
                // The cast is not checked, so withText may be set only for events whose user data
                // is an engine string or null; null leaves the text "".
                auto* text = static_cast<eng::String*>(event->getUserData());
                if (withText && text) heard.text = text->getText();
                heard.frame = frames();
                heard.onMainThread = std::this_thread::get_id() == _mainThread;
                _heard.push_back(heard);
            },
            7);
    }
}

// Returns copies in order of arrival, so a result stays valid after _heard is cleared or grows.
std::vector<HeardEvent> ServicesTest::heard(const std::string& name) const {
    std::vector<HeardEvent> result;
    for (const HeardEvent& event : _heard)
        if (event.name == name) result.push_back(event);
    return result;
}

void ServicesTest::installSave(const std::string& json) {
    KXShellController* shell = KXShellController::getInstance();
    shell->installLevelDataController(new CLevelDataManager());
    auto* items = new ItemsDataManager();
    shell->installItemsDataController(items);
    // On failure ASSERT leaves this helper alone: no save is written and no user data manager
    // installed, while the calling test runs on.
    ASSERT_TRUE(items->initializeItemBundlesMap());
    // Written before the user data manager is created, so that the manager finds this text and not
    // the packaged save.
    writeWritable("userData.json", json);
    shell->installUserDataController(new CUserDataManager());
}

std::string ServicesTest::saveJson(std::initializer_list<unsigned> stars, bool showAds, unsigned unlockedChallenges,
                                   unsigned partnershipsPlayed) {
    // The packaged new-player save with the fields the test cares about changed.
    Json::Value save;
    std::string errors;
    const std::string packaged = readFile(eng::FileUtils::getInstance()->fullPathForFilename("userData.json"));
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // An unreadable packaged save gives "" and does not fail the test at this point.
    if (!reader->parse(packaged.data(), packaged.data() + packaged.size(), &save, &errors)) return "";
    // Numbers and flags go into the save as texts, "1" and "true", not as JSON numbers or
    // booleans.
    save["unlockedChallenges"] = std::to_string(unlockedChallenges);
    save["partnershipsPlayed"] = std::to_string(partnershipsPlayed);
    save["showAds"] = showAds ? "true" : "false";
    Json::Value levels(Json::arrayValue);
    unsigned id = 1;
    // Ids count up from 1 in list order: {3, 0} gives level "1" with "3" stars and level "2" with
    // "0", both played once. An empty list leaves an empty array, without the packaged records.
    for (unsigned earned : stars) {
        Json::Value level;
        level["id"] = std::to_string(id++);
        level["stars"] = std::to_string(earned);
        level["playedCount"] = "1";
        levels.append(level);
    }
    save["levels"] = levels;
    return Json::writeString(Json::StreamWriterBuilder(), save);
}

uint64_t ServicesTest::frames() const { return eng::Director::getInstance()->getTotalFrames(); }

std::string ServicesTest::advertisingJson(bool entry, bool endless, float endlessDelay, bool challenge,
                                          float challengeDelay, bool partnership) {
    auto flag = [](bool on) { return on ? std::string("true") : std::string("false"); };
    // %g drops trailing zeros, so 30 is written as 30 and 0.5 as 0.5, both valid JSON numbers.
    auto number = [](float value) { return eng::String::createWithFormat("%g", value)->getText(); };
    return "{\"entry_ad\":{\"show_ad\":" + flag(entry) + ",\"delay_interval\":0}," +
           "\"endless_post_game\":{\"show_ad\":" + flag(endless) + ",\"delay_interval\":" + number(endlessDelay) +
           "},\"challenge_post_game\":{\"show_ad\":" + flag(challenge) +
           ",\"delay_interval\":" + number(challengeDelay) +
           "},\"endless_partnership\":{\"show_ad\":" + flag(partnership) + ",\"first_trigger\":2,\"loop_interval\":4}}";
}

}  // namespace kxtest
