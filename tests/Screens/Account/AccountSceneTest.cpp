#include "Screens/Account/AccountSceneTest.h"

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "Screens/ScreenFixture.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FacebookPlugin.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "support/GameSingletons.h"

namespace kxtest {

void AccountSceneTest::SetUp() {
    // Made on first use and kept: before the fixture counts the live objects,
    // with the packaged copy texts the scenes show.
    eng::FileUtils::getInstance()->setSearchPaths(AppLifecycle::resourceSearchPaths());
    KXCommonController::getInstance();
    // A pressed button plays its sound; a scene with a banner places the banner ad.
    KXSoundManager::sharedManager();
    KX::Ads::getInstance();
    AccountServiceTest::SetUp();
    eng::FileUtils::getInstance()->setSearchPaths(AppLifecycle::resourceSearchPaths());
    eng::GLView* view = eng::GLView::createWithName("account scene test view");
    view->setFrameSize(1536.0f, 2048.0f);
    eng::Director::getInstance()->setOpenGLView(view);
    host().installFriendlyScript();
    setOnline(true);
    installSave(500);
}

void AccountSceneTest::TearDown() {
    // The scenes go before the services they listen to.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    stepFrames(2);
    KXShellController::getInstance()->enableDataSyncing();
    AccountServiceTest::TearDown();
    // After the check: the next test, of whatever suite, starts from a new run's state.
    resetGameSingletons();
}

SceneContext AccountSceneTest::shellScenes() { return KXShellController::getInstance()->makeSceneContext(); }

void AccountSceneTest::run(eng::Scene* next) {
    ASSERT_NE(next, nullptr);
    eng::Director::getInstance()->replaceScene(next);
    stepFrames(1);
}

bool AccountSceneTest::press(KXBaseLayer* screen, const std::string& name) { return pressLayoutButton(screen, name); }

void AccountSceneTest::type(eng::EditBox* box, const std::string& text) {
    ASSERT_NE(box, nullptr);
    box->beginEditing();
    ASSERT_TRUE(box->typeText(text));
    ASSERT_TRUE(box->pressReturn());
}

void AccountSceneTest::wait(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
        eng::HttpClient* http = eng::HttpClient::getInstance();
        if (http->pendingRequestCount() > 0) http->waitForIdle(5000);
        host().waitForJavaThread();
        stepFrames(1);
    }
}

std::vector<TestAccountServer::Request> AccountSceneTest::requestsTo(const std::string& text) const {
    std::vector<TestAccountServer::Request> found;
    for (const auto& request : server.requests())
        if (request.requestLine.find(text) != std::string::npos) found.push_back(request);
    return found;
}

int AccountSceneTest::addAccount(const std::string& json) {
    const std::string ids = server.control("/control/accounts", "[" + json + "]");
    return eng::String::intOf(ids.substr(1, ids.size() - 2));
}

std::string AccountSceneTest::logText() const {
    std::string text;
    for (const std::string& line : logs->lines()) text += line + "\n";
    return text;
}

}  // namespace kxtest
