#include <gtest/gtest.h>

#include "Classes/Managers/ServerSettings.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "support/EngineTest.h"

class ServerSettingsTest : public kxtest::EngineTest {
protected:
    void TearDown() override {
        ServerSettings::getInstance()->reset();
        EngineTest::TearDown();
    }
};

TEST_F(ServerSettingsTest, OnlyHttpsOrALoopbackHostIsAccepted) {
    struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://data.example.org", true},
        {"http://127.0.0.1:8180", true},
        {"http://localhost:9000/", true},
        {"http://[::1]:8080", true},
        {"http://data.example.org", false},
        {"http://127.evil.org", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
        // A user part names another host than the one it seems to.
        {"http://127.0.0.1:80@other.host", false},
        {"http://127.0.0.1@other.host:8180", false},
        {"http://user:secret@127.0.0.1:8180", false},
        {"https://user@data.example.org", false},
        {"http://127.0.0.1:8180?x=", false},
        {"http://127.0.0.1:8180#/db", false},
        {"http://127.0.0.1:8180/base", true},
        {"HTTPS://data.example.org", true},
        // What readers of URLs read differently is refused outright.
        {"http://127.0.0.1\\@other.host", false},
        {"http://127.0.0.1 @other.host", false},
        {"http://127.0.0.1%40other.host", false},
        {"http://a@b@127.0.0.1", false},
        {"http:/127.0.0.1", false},
        {"http://[::1", false},
        {"http://127.0.0.1:99999", false},
        {"http://127.0.0.1:", false},
        {"https://data.example.org/base path", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerSettings::isAcceptableBaseUrl(c.url), c.accepted) << c.url;

    ServerSettings::getInstance()->setStaticDataBaseUrl("https://data.example.org/");
    EXPECT_EQ(ServerSettings::getInstance()->getStaticDataBaseUrl(), "https://data.example.org");
    ServerSettings::getInstance()->setStaticDataBaseUrl("http://data.example.org");
    EXPECT_EQ(ServerSettings::getInstance()->getStaticDataBaseUrl(), "https://data.example.org");
    EXPECT_TRUE(logs->contains("the static data host must use https unless it is on this machine"));
}

TEST_F(ServerSettingsTest, OverridesGivenBeforeTheSearchPathsExistLeaveTheRestOfTheDocumentToBeRead) {
    // The host program gives its data host before the launch installs the search paths.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({});
    const std::string folder = kxtest::makeTempDir();
    kxtest::writeFile(folder + ServerSettings::kFileName,
                      R"({"static_data_base_url": "https://data.example.org", "ca_bundle": "/deploy/ca.pem"})");
    struct Case {
        const char* name;
        bool hostGivesTheBundle;
        const char* bundle;
    } cases[] = {{"the data host alone", false, "/deploy/ca.pem"},
                 {"the data host and a bundle", true, "/host/ca.pem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerSettings* settings = ServerSettings::getInstance();
        settings->reset();
        files->setSearchPaths({});
        settings->setStaticDataBaseUrl("https://override.example.org");
        if (c.hostGivesTheBundle) settings->setCaBundlePath("/host/ca.pem");
        files->setSearchPaths({folder});
        EXPECT_EQ(settings->getStaticDataBaseUrl(), "https://override.example.org");
        EXPECT_EQ(settings->getCaBundlePath(), c.bundle);
        EXPECT_EQ(eng::HttpClient::getCaBundle(), c.bundle);
    }
    kxtest::removeTree(folder);
}
