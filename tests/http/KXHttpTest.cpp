/*
 * Exercises the KX::Http wrapper online and offline, using the test server's echo to see what was
 * really put on the wire. A request's callback fills a Seen during the frame step in settle().
 * Offline, GET, PUT and DELETE raise an alert and drop the callback, whereas POST reports a failed
 * response one frame later. The time-outs belong to the shared client and last until they are set
 * again or the client is removed.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "http/HttpServerTest.h"

namespace {

struct Seen {
    int calls = 0;
    bool succeed = false;
    std::string tag;
    std::string body;
};

class KXHttpTest : public kxtest::HttpServerTest {
protected:
    // The callback holds a reference to seen, so the Seen must outlive the settle() or frame step
    // that delivers the response.
    KX::Http::Callback record(Seen& seen) {
        return [&seen](eng::HttpClient*, eng::HttpResponse* response) {
            ++seen.calls;
            seen.succeed = response->isSucceed();
            seen.tag = response->getHttpRequest()->getTag();
            seen.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
        };
    }

    static Json::Value parse(const std::string& text) {
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
        return root;
    }

    // The echoed header lines that are not libcurl's own.
    static std::vector<std::string> ourHeaders(const Json::Value& echo) {
        std::vector<std::string> lines;
        for (const auto& line : echo["headers"]) {
            const std::string text = line.asString();
            if (text.rfind("Host:", 0) != 0 && text.rfind("Content-Length:", 0) != 0) lines.push_back(text);
        }
        return lines;
    }

    KX::Http* http() { return KX::Http::getInstance(); }
};

TEST_F(KXHttpTest, OfflineGetPutAndDeleteRaiseOneAlertAndNeverCallBack) {
    setOnline(false);
    Seen seen;
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"GET", [&] { http()->getRequest(server.url("/echo"), record(seen), 30, 10, "copy_data", ""); }},
        {"PUT", [&] { EXPECT_FALSE(http()->putRequest(server.url("/echo"), "{}", record(seen), "", "")); }},
        {"DELETE", [&] { http()->deleteRequest(server.url("/echo"), record(seen)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case drops the alert of the one before, so a count of 1 means
        // that this call raised exactly one.
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        stepFrames(1);
        c.call();
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        // alertCount() gives 0 when no scene is running, so this fatal check also protects the use
        // of scene and of its last child below.
        ASSERT_EQ(alertCount(), 1);
        auto* alert = dynamic_cast<KXAlertScreen*>(scene->getChildren().back());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getTitle(), "Error");
        EXPECT_EQ(alert->getMessage(), "Please make sure you are connected to the Internet and try again.");
        // The largest 32-bit signed value: no sibling can have a higher order than the alert.
        EXPECT_EQ(alert->getLocalZOrder(), 2147483647);
        settle();
        // Further frames must neither add a second alert nor run a late callback.
        stepFrames(2);
        EXPECT_EQ(alertCount(), 1);
    }
    EXPECT_EQ(seen.calls, 0);
    EXPECT_TRUE(server.requestLines().empty());
}

TEST_F(KXHttpTest, OfflinePostLogsAndIsReportedAsAFailedResponseOnTheNextFrame) {
    setOnline(false);
    Seen seen;
    http()->postRequest(server.url("/echo"), "{}", record(seen), "X-Signature: abc", "", "glentWorks");
    EXPECT_TRUE(logs->hasLine("ERROR: Failed to make the POST request due to internet connectivity failure."));
    // The failure is not reported from inside postRequest, so a caller can finish its own work
    // before the callback runs.
    EXPECT_EQ(seen.calls, 0);
    stepFrames(1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_FALSE(seen.succeed);
    EXPECT_EQ(seen.tag, "glentWorks");
    settle();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(alertCount(), 0);
    EXPECT_TRUE(server.requestLines().empty());
}

TEST_F(KXHttpTest, PostSendsItsHeadersInTheFixedOrderAndTheExactBody) {
    const std::string body = "{\"login\":\"a\",\"method\":\"glentworks\"}";
    // The fifth argument of postRequest goes out first and the fourth last, with the two fixed
    // JSON lines between them. An empty fifth argument adds no line at all.
    struct Case {
        const char* headerB;
        std::vector<std::string> expected;
    } cases[] = {
        {"X-Extra: b", {"X-Extra: b", "Content-Type: application/json", "Accept: application/json", "X-Signature: 1f"}},
        {"", {"Content-Type: application/json", "Accept: application/json", "X-Signature: 1f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerB);
        Seen seen;
        http()->postRequest(server.url("/echo"), body, record(seen), "X-Signature: 1f", c.headerB, "glentWorks");
        settle();
        ASSERT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.succeed);
        EXPECT_EQ(seen.tag, "glentWorks");
        Json::Value echo = parse(seen.body);
        EXPECT_EQ(echo["request_line"].asString(), "POST /echo HTTP/1.1");
        EXPECT_EQ(ourHeaders(echo), c.expected);
        EXPECT_EQ(echo["body"].asString(), body);
    }
}

TEST_F(KXHttpTest, GetCarriesItsOneHeaderLineAndTagAndSetsTheSharedTimeOuts) {
    // Before any GET the engine's defaults apply, also to a POST.
    EXPECT_EQ(http()->getConnectTimeout(), 30);
    EXPECT_EQ(http()->getReadTimeout(), 60);
    // A null tag or header line counts as an empty one. The null tag is turned into "" before the
    // comparison further down, since a std::string must not be compared with a null pointer.
    struct Case {
        const char* tag;
        const char* headerLine;
        std::vector<std::string> expected;
    } cases[] = {
        {"copy_data", "", {"Accept: */*"}},
        {"", "X-Only: 1", {"Accept: */*", "X-Only: 1"}},
        {nullptr, nullptr, {"Accept: */*"}},
    };
    for (const Case& c : cases) {
        Seen seen;
        // The read time-out comes before the connect time-out in the arguments: 30 is for reading
        // and 10 for connecting, as the checks after the loop confirm.
        http()->getRequest(server.url("/echo"), record(seen), 30, 10, c.tag, c.headerLine);
        settle();
        ASSERT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.tag, c.tag ? c.tag : "");
        Json::Value echo = parse(seen.body);
        EXPECT_EQ(echo["request_line"].asString(), "GET /echo HTTP/1.1");
        EXPECT_EQ(ourHeaders(echo), c.expected);
    }
    EXPECT_EQ(http()->getConnectTimeout(), 10);
    EXPECT_EQ(http()->getReadTimeout(), 30);
}

TEST_F(KXHttpTest, PutAndDeleteReachTheServer) {
    Seen put, del;
    EXPECT_TRUE(http()->putRequest(server.url("/echo"), "{\"a\":\"1\"}", record(put), "X-Signature: 2e", ""));
    http()->deleteRequest(server.url("/echo"), record(del));
    // One wait covers both requests, as each has its own Seen and the two answers cannot be mixed
    // up.
    settle();
    ASSERT_EQ(put.calls, 1);
    ASSERT_EQ(del.calls, 1);
    Json::Value echoPut = parse(put.body);
    EXPECT_EQ(echoPut["request_line"].asString(), "PUT /echo HTTP/1.1");
    EXPECT_EQ(ourHeaders(echoPut), (std::vector<std::string>{"Content-Type: application/json",
                                                             "Accept: application/json", "X-Signature: 2e"}));
    EXPECT_EQ(echoPut["body"].asString(), "{\"a\":\"1\"}");
    EXPECT_EQ(put.tag, "");
    Json::Value echoDelete = parse(del.body);
    EXPECT_EQ(echoDelete["request_line"].asString(), "DELETE /echo HTTP/1.1");
    EXPECT_EQ(echoDelete["body"].asString(), "");
}

TEST_F(KXHttpTest, RemovingTheClientResetsItsTimeOutsAndLaterRequestsStillWork) {
    http()->setConnectTimeout(5);
    http()->setReadTimeout(7);
    EXPECT_EQ(http()->getConnectTimeout(), 5);
    EXPECT_EQ(http()->getReadTimeout(), 7);
    http()->removeHttpClient();
    // Asking for a time-out after the removal already gives the defaults of 30 and 60, not the 5
    // and 7 set above. Code that removes the client must set its own values again.
    EXPECT_EQ(http()->getConnectTimeout(), 30);
    EXPECT_EQ(http()->getReadTimeout(), 60);
    Seen seen;
    http()->getRequest(server.url("/echo"), record(seen), 30, 10, "t", "");
    settle();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.succeed);
}

}  // namespace
