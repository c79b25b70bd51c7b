// The account service reached over HTTPS, as a deployment reaches it: Debian's
// nginx with a certificate from an authority made for the test passes every
// request on to the loopback account service. A peer that the bundle does
// not vouch for is refused before anything is sent.
#include <string>
#include <utility>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "account/AccountServiceTest.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "http/NginxServer.h"

namespace {

class KXShellControllerAccountHttpsTest : public kxtest::AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        if (kxtest::NginxServer::program().empty())
            GTEST_SKIP() << "nginx is not installed and could not be (tools/install-deps installs nginx-light)";
        ASSERT_TRUE(nginx.start(server.port())) << nginx.error();
        ASSERT_TRUE(AccountServiceSettings::getInstance()->setBaseUrl(nginx.baseUrl()));
        // A 30 s time-out lasts about five seconds: TLS over loopback needs no more.
        eng::HttpClient::setTimeoutScaleForTests(170);
    }
    void TearDown() override {
        ServerSettings::getInstance()->reset();
        nginx.stop();
        AccountServiceTest::TearDown();
    }
    KXShellController* shell() { return KXShellController::getInstance(); }
    eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

    kxtest::NginxServer nginx;
};

TEST_F(KXShellControllerAccountHttpsTest, ASignInGoesOverTlsOnlyToAPeerTheBundleVouchesFor) {
    installSave(300);
    settings()->setStringForKey("deviceId", "dev-42");
    listen("userDataUpdatedOnAuth");

    // The system's authorities know nothing of the test's own: refused, nothing reaches the service.
    ServerSettings::getInstance()->setCaBundlePath("");
    ASSERT_TRUE(shell()->loginUserViaDeviceId());
    settle();
    EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{
                            {"Something went wrong. It probably isn't your fault. Try again in a while!\n"
                             "HTTP Status Code: 0",
                             "OOPS!"}}));
    EXPECT_TRUE(logs->contains("certificate"));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(nginx.requests().empty());
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 0);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));
    scene()->removeAllChildren();

    // With the test's authority in the bundle the signed request goes through nginx to the service.
    ServerSettings::getInstance()->setCaBundlePath(nginx.caBundle());
    ASSERT_TRUE(shell()->loginUserViaDeviceId());
    settle();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 1);
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "anonymous");
    EXPECT_EQ(shell()->getUserDataControllerObject()->getUserData()->getUserId(), 1001u);
    const std::vector<kxtest::TestAccountServer::Request> received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].requestLine.rfind("POST /api/pellock2/user/auth", 0), 0u) << received[0].requestLine;
    const std::vector<std::string> logged = nginx.requestsOnceLogged(1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(" HTTP/2.0"), std::string::npos) << logged[0];
}

}  // namespace
