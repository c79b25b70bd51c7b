/*
 * Checks which document path, tag and time-outs HttpManagerWrapper uses for a game_data value, and
 * that a value without a document sends nothing. Requests go to the suite's loopback server, and
 * settle() waits for the worker and steps the frame that runs the callbacks. The target platform
 * is process-wide state that the cases change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Managers/HttpManagerWrapper.h"
#include "engine/Application.h"
#include "http/HttpServerTest.h"

namespace {

class HttpManagerWrapperTest : public kxtest::HttpServerTest {
protected:
    void TearDown() override {
        // The cases end on IPad; without this the next test would start with that platform.
        eng::Application::getInstance()->setTargetPlatform(eng::Platform::Android);
        HttpServerTest::TearDown();
    }
    HttpManagerWrapper wrapper;
};

TEST_F(HttpManagerWrapperTest, GameDataRequestsGoToTheConfiguredHostWithTheirTagAndTimeOuts) {
    struct Case {
        game_data value;
        eng::Platform platform;
        const char* requestLine;
    } cases[] = {
        {COPY_DATA, eng::Platform::Android, "GET /db/bramlowtq_dorvex/copyData.json HTTP/1.1"},
        {CURRENCY_DATA, eng::Platform::Android, "GET /db/bramlowtq_dorvex/currencyData.json HTTP/1.1"},
        {RATING_PROMPT, eng::Platform::Android, "GET /db/bramlow2_v1.2.0/rating.json HTTP/1.1"},
        {MORE_GAMES, eng::Platform::Android, "GET /db/moregames/Bramlow2-Google.json HTTP/1.1"},
        {MORE_GAMES, eng::Platform::IPhone, "GET /db/moregames/Bramlow2-iPhone.json HTTP/1.1"},
        {MORE_GAMES, eng::Platform::IPad, "GET /db/moregames/Bramlow2-iPad.json HTTP/1.1"},
    };
    std::vector<std::string> expected, tags;
    for (const Case& c : cases) {
        // Must come before the request: the path of MORE_GAMES depends on the platform, while its
        // tag does not, hence three equal tags below.
        eng::Application::getInstance()->setTargetPlatform(c.platform);
        wrapper.getGameDataJSON(
            c.value,
            [&tags](eng::HttpClient*, eng::HttpResponse* response) {
                tags.push_back(response->getHttpRequest()->getTag());
            },
            "");
        expected.push_back(c.requestLine);
    }
    // The time-outs are read from the shared client, where the wrapper's requests left them.
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForRead(), 30);
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForConnect(), 10);
    settle();
    // The documents are fetched side by side: they arrive and answer in any order.
    std::vector<std::string> lines = server.requestLines();
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"copy_data", "currency_data", "more_games", "more_games", "more_games",
                                              "rating_prompt"}));
}

TEST_F(HttpManagerWrapperTest, AnUnknownDocumentOnlyLogs) {
    int calls = 0;
    wrapper.getGameDataJSON(
        GAME_DATA_NONE, [&calls](eng::HttpClient*, eng::HttpResponse*) { ++calls; }, "");
    settle();
    // The log line is the only sign of the mistake: the caller gets no callback, not even a failed
    // one.
    EXPECT_TRUE(logs->hasLine("ERROR: Unknown GameDataType passed an input."));
    EXPECT_TRUE(server.requestLines().empty());
    EXPECT_EQ(calls, 0);
}

}  // namespace
