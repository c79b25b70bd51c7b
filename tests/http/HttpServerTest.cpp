#include "http/HttpServerTest.h"

#include "Classes/KXShellController.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "support/GameSingletons.h"
#include "support/TimeoutScale.h"

namespace kxtest {

void HttpServerTest::SetUp() {
    // Process-wide singletons: made before the live-object baseline.
    KX::Http::getInstance();
    KXShellController::getInstance();
    KXLayoutManager::getInstance();
    // The controller's start loaded the screen settings; an alert or loader
    // of the test makes them again, and the tear-down resets them.
    ScreenState::resetForTests();
    HostAppTest::SetUp();
    ASSERT_GT(server.port(), 0) << "the suite's test server did not start";
    server.reset();
    docs = server.root();
    ServerSettings::getInstance()->setStaticDataBaseUrl(server.baseUrl());
    // An answer past the game's 30 s read time-out shows up within about a second.
    eng::HttpClient::setTimeoutScaleForTests(kTimeoutMsPerSecond);
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    stepFrames(1);
}

void HttpServerTest::TearDown() {
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setTimeoutScaleForTests(0);
    ServerSettings::getInstance()->reset();
    // An alert or loader raised by the test made these two: the screens
    // manager read the layout with this test's search paths.
    KXScreensManager::resetForTests();
    ScreenState::resetForTests();
    HostAppTest::TearDown();
    // The shell controller made before the baseline goes after the check.
    resetGameSingletons();
    eng::AutoreleasePool::drainAll();
}

void HttpServerTest::setOnline(bool online) { host().registry().setBoolean("isInternetConnected", online); }

void HttpServerTest::settle() {
    ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(5000));
    stepFrames(1);
}

int HttpServerTest::alertCount() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    int count = 0;
    if (scene)
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<KXAlertScreen*>(child)) ++count;
    return count;
}

}  // namespace kxtest
