/*
 * Builds and clears the surroundings of an account-service test and gives it ways to look at the
 * result. A test installs a save if it needs one, sends requests to the loopback server, settles,
 * and then reads recorded events, alerts or loaders. Events are kept as text per event name, while
 * alerts and loaders are read straight from the running scene. The singletons used here outlive a
 * single test, so what set-up changes in them has to be undone in tear-down.
 */
#include "account/AccountServiceTest.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "support/GameSingletons.h"
#include "support/TimeoutScale.h"

namespace kxtest {

// The order matters: the server needs the folder, and its address can be handed to the settings
// only once it has started.
void AccountServiceTest::SetUp() {
    // Process-wide singletons: made before the live-object baseline. The
    // engine's reset below leaves the match engine deaf, so a match start
    // that a completion sends builds no match.
    makeLastingGameSingletons();
    KXShellController::getInstance();
    KXLayoutManager::getInstance();
    // The controller's start loaded the screen settings; the alerts and the
    // loader of the test make them again, and the tear-down resets them.
    ScreenState::resetForTests();
    HostAppTest::SetUp();
    _folder = makeTempDir();
    ASSERT_TRUE(server.start(_folder, kSigningKey));
    AccountServiceSettings* settings = AccountServiceSettings::getInstance();
    settings->reset();
    ASSERT_TRUE(settings->setBaseUrl(server.baseUrl()));
    ASSERT_TRUE(settings->setSigningKey(kSigningKey));
    eng::CredentialStore::getInstance()->useMemoryOnly();
    // A 30 s time-out lasts about a second.
    eng::HttpClient::setTimeoutScaleForTests(kTimeoutMsPerSecond);
    // The alert and loader helpers read the running scene, so one must exist before a test raises
    // anything.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    stepFrames(1);
}

void AccountServiceTest::TearDown() {
    // The client goes before the server it talks to is stopped and before that server's folder is
    // removed.
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setTimeoutScaleForTests(0);
    AccountServiceSettings::getInstance()->reset();
    eng::CredentialStore::getInstance()->useMemoryOnly();
    KXShellController* shell = KXShellController::getInstance();
    // The shell controller lives on past the base tear-down, so it must let go of the test's
    // controllers before that point.
    shell->installUserDataController(nullptr);
    shell->installItemsDataController(nullptr);
    shell->installLevelDataController(nullptr);
    server.stop();
    removeTree(_folder);
    // An alert or loader raised by the test made these two: the screens
    // manager read the layout with this test's search paths.
    KXScreensManager::resetForTests();
    ScreenState::resetForTests();
    HostAppTest::TearDown();
    // The shell controller made before the baseline, and what a test that
    // allowed lingering objects left, go after the check.
    resetGameSingletons();
    eng::AutoreleasePool::drainAll();
}

// Only the host's flag changes. The loopback server keeps running, so going offline here is not
// the same as a failed connection.
void AccountServiceTest::setOnline(bool online) { host().registry().setBoolean("isInternetConnected", online); }

// The wait is limited to 5000 ms. Callbacks run on a frame, not on the worker, hence the step
// after it. A failed ASSERT leaves only this helper, and the calling test goes on.
void AccountServiceTest::settle() {
    ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(5000));
    stepFrames(1);
}

// The changed save is written to the writable path before the user data manager is made, so the
// file is in place by then. If an ASSERT fails on the way, no user data controller is installed.
void AccountServiceTest::installSave(unsigned dollars, const std::string& levelsJson) {
    KXShellController* shell = KXShellController::getInstance();
    shell->installLevelDataController(new CLevelDataManager());
    auto* items = new ItemsDataManager();
    shell->installItemsDataController(items);
    ASSERT_TRUE(items->initializeItemBundlesMap());
    eng::Dictionary* save =
        convertJsonStringToDictionary(readFile(eng::FileUtils::getInstance()->fullPathForFilename("userData.json")));
    ASSERT_NE(save, nullptr);
    // The amount is stored as text: 250 dollars become the string "250".
    save->setObject(eng::String::create(std::to_string(dollars)), "playerCurrencyAmount");
    save->setObject(convertJsonStringToArray(levelsJson), "levels");
    writeFile(writable("userData.json"), getStyledJsonStringForData(save));
    shell->installUserDataController(new CUserDataManager());
}

std::string AccountServiceTest::savedFile() const { return readFile(writable("userData.json")); }

void AccountServiceTest::listen(const std::string& event) {
    // Creates the empty list at once, before the first dispatch.
    _heard[event];
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        event,
        [this, event](eng::EventCustom* custom) {
            // The cast is unchecked, so only events whose user data is null or an eng::Ref can be
            // listened to.
            eng::Ref* data = static_cast<eng::Ref*>(custom->getUserData());
            std::string text;
            // The two known objects are recognised by address first, so they are named and never
            // passed to the JSON writer.
            if (data == KXShellController::getInstance())
                text = "shell";
            else if (data && data == _namedOwner)
                text = "owner";
            else if (auto* dictionary = dynamic_cast<eng::Dictionary*>(data); dictionary && dictionary->count() == 0)
                text = "{}";  // the writer gives an empty dictionary as null
            else if (data)
                text = getJsonStringForData(data);
            // Drops one closing newline, so tests can compare with plain one-line JSON.
            if (!text.empty() && text.back() == '\n') text.pop_back();
            _heard[event].push_back(text);
        },
        1);
}

// An event that was never listened to and one that was never dispatched both give 0.
int AccountServiceTest::heardCount(const std::string& event) const {
    auto found = _heard.find(event);
    return found == _heard.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<std::string> AccountServiceTest::heardData(const std::string& event) const {
    auto found = _heard.find(event);
    return found == _heard.end() ? std::vector<std::string>{} : found->second;
}

// The success flag is separate from the code, so a test can pair an error code such as 500 with a
// transfer that succeeded. The body is stored as bare bytes without a closing zero.
eng::HttpResponse* AccountServiceTest::answer(long code, const std::string& body, const std::string& tag,
                                              bool succeeded) {
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setTag(tag);
    auto* response = new eng::HttpResponse(request);
    response->autorelease();
    response->setResponseCode(code);
    response->setSucceed(succeeded);
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    return response;
}

eng::Scene* AccountServiceTest::scene() { return eng::Director::getInstance()->getRunningScene(); }

// Looks at direct children of the scene only, and a child must match by both tag and type.
int AccountServiceTest::loaderCount() const {
    int count = 0;
    for (eng::Node* child : scene()->getChildren())
        if (child->getTag() == KXLoaderScreen::kTag && dynamic_cast<KXLoaderScreen*>(child)) ++count;
    return count;
}

std::vector<std::pair<std::string, std::string>> AccountServiceTest::alerts() const {
    std::vector<std::pair<std::string, std::string>> found;
    for (eng::Node* child : scene()->getChildren())
        if (auto* alert = dynamic_cast<KXAlertScreen*>(child))
            found.emplace_back(alert->getMessage(), alert->getTitle());
    return found;
}

}  // namespace kxtest
