// The game-data update against a real HTTPS peer: nginx on a loopback port,
// speaking HTTP/2 (whose header names come in lower case), with a certificate
// from a throwaway authority that the client is told to trust.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/ServerSettings.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "hostapp/HostAppFixture.h"
#include "http/NginxServer.h"
#include "support/GameSingletons.h"

namespace {

constexpr long kServedDate = 1767182400;  // Wed, 31 Dec 2025 12:00:00 GMT, newer than the packaged dates

class HttpsPeerTest : public kxtest::HostAppTest {
protected:
    void SetUp() override {
        KX::Http::getInstance();
        KXShellController::getInstance();
        HostAppTest::SetUp();
        if (kxtest::NginxServer::program().empty())
            GTEST_SKIP() << "nginx is not installed and could not be (tools/install-deps installs nginx-light)";
        ASSERT_TRUE(nginx.start()) << nginx.error();
        ServerSettings::getInstance()->setStaticDataBaseUrl(nginx.baseUrl());
        // A 30 s time-out lasts about five seconds: TLS over loopback needs no more.
        eng::HttpClient::setTimeoutScaleForTests(170);
        host().registry().setBoolean("isInternetConnected", true);
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        stepFrames(1);
    }
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setTimeoutScaleForTests(0);
        ServerSettings::getInstance()->reset();
        nginx.stop();
        HostAppTest::TearDown();
        // The shell controller made before the baseline goes after the check.
        kxtest::resetGameSingletons();
        eng::AutoreleasePool::drainAll();
    }

    // What is served for each start-up document: the packaged copy, or a
    // small one where the game packages none.
    static std::string served(game_data value) {
        const std::string packaged = kxtest::readFile(kxtest::resourcesDir() + "/json/" + gamedata::localFileOf(value));
        return packaged.empty() ? R"({"bundles": []})" : packaged;
    }

    // One app start's update, as the shell runs it.
    void startOnce() {
        KXShellController* shell = KXShellController::getInstance();
        shell->updateGameData();
        for (int round = 0; round < 100 && shell->getGameDataUtility(); ++round) {
            eng::HttpClient::getInstance()->waitForIdle(200);
            stepFrames(1);
        }
        ASSERT_EQ(shell->getGameDataUtility(), nullptr) << "the update never completed";
    }
    bool onWritable(const std::string& name) { return eng::FileUtils::getInstance()->isFileExist(writable(name)); }
    std::string storedDate(game_data value) {
        eng::Dictionary* stamps = parseJSONFileAsDict("timeStamps.json", "timeStamps.json");
        auto* entry = stamps ? stamps->get<eng::Dictionary>(gamedata::tagOf(value)) : nullptr;
        return entry ? entry->textForKey("last_modified") : "<none>";
    }

    kxtest::NginxServer nginx;
};

TEST_F(HttpsPeerTest, EveryDocumentServedOverHttp2IsSavedThenSwappedInWithoutAskingAgain) {
    ServerSettings::getInstance()->setCaBundlePath(nginx.caBundle());
    for (game_data value : GameDataUtility::kStartUpOrder)
        nginx.putDocument(gamedata::serverPathOf(value), served(value), kServedDate);

    // First start: the nine requests, each answered over HTTP/2, each newer.
    startOnce();
    const std::vector<std::string> first = nginx.requestsOnceLogged(9);
    ASSERT_EQ(first.size(), 9u);
    for (const std::string& line : first) EXPECT_NE(line.find(" HTTP/2.0"), std::string::npos) << line;
    for (game_data value : GameDataUtility::kStartUpOrder) {
        SCOPED_TRACE(gamedata::tagOf(value));
        EXPECT_EQ(kxtest::readFile(writable(std::string("new_") + gamedata::localFileOf(value))), served(value));
        EXPECT_EQ(storedDate(value).rfind("Wed, 31 Dec 2025 12:00:00 GMT", 0), 0u) << storedDate(value);
    }

    // Second start, an hour on: the downloads are swapped in, nothing is due.
    eng::clock::advance(3600);
    startOnce();
    EXPECT_EQ(nginx.requests().size(), 9u) << "nothing requested";
    for (game_data value : GameDataUtility::kStartUpOrder) {
        SCOPED_TRACE(gamedata::tagOf(value));
        EXPECT_EQ(kxtest::readFile(writable(gamedata::localFileOf(value))), served(value));
        EXPECT_FALSE(onWritable(std::string("new_") + gamedata::localFileOf(value)));
    }

    // A day later each is asked again, found equal and kept, not fetched anew.
    eng::clock::advance(25 * 3600);
    startOnce();
    EXPECT_EQ(nginx.requestsOnceLogged(18).size(), 18u);
    for (game_data value : GameDataUtility::kStartUpOrder)
        EXPECT_FALSE(onWritable(std::string("new_") + gamedata::localFileOf(value))) << gamedata::tagOf(value);
}

TEST_F(HttpsPeerTest, APeerThatTheBundleDoesNotVouchForIsRefused) {
    nginx.putDocument("/db/doc.json", "{}", kServedDate);
    struct Case {
        const char* name;
        std::string bundle;  // "" : the system's authorities, which know nothing of the test's own
        bool succeed;
    } cases[] = {{"system authorities", "", false}, {"the test's authority", nginx.caBundle(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerSettings::getInstance()->setCaBundlePath(c.bundle);
        bool succeed = !c.succeed;
        std::string error;
        auto* request = new eng::HttpRequest();
        request->setUrl(nginx.baseUrl() + "/db/doc.json");
        request->setRequestType(eng::HttpRequest::Type::GET);
        request->setResponseCallback([&](eng::HttpClient*, eng::HttpResponse* response) {
            succeed = response->isSucceed();
            error = response->getErrorBuffer();
        });
        eng::HttpClient::getInstance()->send(request);
        request->release();
        ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(10000));
        stepFrames(1);
        EXPECT_EQ(succeed, c.succeed) << error;
        if (!c.succeed) {
            EXPECT_NE(error.find("certificate"), std::string::npos) << error;
        }
    }
}

}  // namespace
