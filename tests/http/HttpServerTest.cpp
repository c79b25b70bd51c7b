#include "http/HttpServerTest.h"

#include "Classes/KXShellController.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"

namespace kxtest {

void HttpServerTest::SetUp() {
    // Process-wide singletons: made before the live-object baseline.
    KX::Http::getInstance();
    KXShellController::getInstance();
    HostAppTest::SetUp();
    docs = makeTempDir();
    ASSERT_TRUE(server.start(docs));
    ServerSettings::getInstance()->setStaticDataBaseUrl(server.baseUrl());
    // Answers past the game's 30 s read time-out show up within two seconds.
    eng::HttpClient::setTimeoutLimitForTests(2);
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    stepFrames(1);
}

void HttpServerTest::TearDown() {
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setTimeoutLimitForTests(0);
    ServerSettings::getInstance()->reset();
    server.stop();
    removeTree(docs);
    HostAppTest::TearDown();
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
