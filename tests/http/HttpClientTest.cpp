/*
 * Sends requests through the process-wide HttpClient to loopback servers and checks what the
 * completion callback reports. In the usual path the client's worker does the transfer,
 * waitForIdle returns once the worker is done, and the next Director frame step runs the queued
 * completion on the main thread, where it fills an Answer on the test's stack. A test that waits
 * without stepping a frame therefore sees the request finished but its callback not yet run. The
 * client, its time-outs, the time-out scale and the test server outlive a single test, so SetUp
 * and TearDown put them back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "http/TestHttpServer.h"
#include "support/EngineTest.h"

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

// What a completion reported, or the defaults if none ran. The code starts at -1 because a failed
// transfer reports 0, so the two cases stay apart. Calls are counted, not flagged, so that a
// second delivery shows up too.
struct Answer {
    int calls = 0;
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string header;
    std::string error;
    std::string tag;
    bool clientGiven = false;
};

class HttpClientTest : public kxtest::EngineTest {
protected:
    static void SetUpTestSuite() { kxtest::SuiteServer::start(); }
    static void TearDownTestSuite() { kxtest::SuiteServer::stop(); }
    // The server lives as long as the suite. If its port is not valid, the fatal assertion here
    // keeps the test body from running at all.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_GT(server.port(), 0) << "the suite's test server did not start";
        server.reset();
        _docs = server.root();
    }
    // The client goes first: requests still pending are dropped with it, so no callback can write
    // to an Answer that left the stack with the test body. The scale is static and some tests
    // shorten it, so it is cleared for the next test.
    void TearDown() override {
        HttpClient::destroyInstance();
        HttpClient::setTimeoutScaleForTests(0);
        EngineTest::TearDown();
    }

    // Sends one request whose completion fills the answer.
    void send(HttpRequest::Type type, const std::string& path, Answer& answer,
              const std::vector<std::string>& headers = {}, const std::string& body = "", const std::string& tag = "") {
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setRequestType(type);
        request->setHeaders(headers);
        // An empty body sets no request data at all. Otherwise the size is passed along with the
        // pointer, so a NUL inside the body does not cut it short.
        if (!body.empty()) request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        // The lambda keeps a reference to the caller's answer, which must stay alive until the
        // completion has run or been dropped. Body and header are copied by range, not as C
        // strings, so their full length is kept.
        request->setResponseCallback([&answer](HttpClient* client, HttpResponse* response) {
            ++answer.calls;
            answer.clientGiven = client == HttpClient::getInstance();
            answer.succeed = response->isSucceed();
            answer.code = response->getResponseCode();
            answer.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            answer.header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            answer.error = response->getErrorBuffer();
            answer.tag = response->getHttpRequest()->getTag();
        });
        HttpClient::getInstance()->send(request);
        // Gives up the reference that came with new. The request still has to live until its
        // completion, which reads the tag from it; the live-object counts in later tests would
        // show a reference left over.
        request->release();
    }

    // Bounded wait for the worker, then one main-thread step.
    void finish(int timeoutMs = 5000) {
        // A fatal assertion in a helper leaves only the helper. After a time-out no frame is
        // stepped and the test goes on with calls still 0, which is why callers check that count
        // as well.
        ASSERT_TRUE(HttpClient::getInstance()->waitForIdle(timeoutMs));
        eng::Director::getInstance()->stepFrame();
    }

    // Bad JSON is recorded as a failure but does not stop the test: the caller gets whatever root
    // holds and its own checks run on.
    static Json::Value parse(const std::string& text) {
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
        return root;
    }

    kxtest::TestHttpServer& server = kxtest::SuiteServer::get();
    std::string _docs;
};

TEST_F(HttpClientTest, GetDeliversBodyRawHeadersAndTagOnTheMainThreadOnce) {
    server.putDocument("/db/doc.json", "{\"k\":\"v\"}", "Thu, 30 Oct 2014 06:43:50 GMT");
    Answer answer;
    send(HttpRequest::Type::GET, "/db/doc.json", answer, {}, "", "copy_data");
    // finish() is not used here because it would step the frame at once. The state in between is
    // the point: the worker is idle, the callback has not run, and the request still counts as
    // pending.
    ASSERT_TRUE(HttpClient::getInstance()->waitForIdle(5000));
    EXPECT_EQ(answer.calls, 0) << "completions wait for the main thread";
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 1u);
    eng::Director::getInstance()->stepFrame();
    // A second step would run a completion that had been left in the queue, and calls would then
    // be 2.
    eng::Director::getInstance()->stepFrame();

    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.clientGiven);
    EXPECT_TRUE(answer.succeed);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "{\"k\":\"v\"}");
    EXPECT_EQ(answer.tag, "copy_data");
    EXPECT_EQ(answer.error, "");
    // rfind with position 0 matches only at the start, so this is a prefix check. Together with
    // the last four characters it shows that the header block arrives raw, from the status line to
    // the closing blank line.
    EXPECT_EQ(answer.header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.header;
    EXPECT_NE(answer.header.find("\r\nLast-Modified: Thu, 30 Oct 2014 06:43:50 GMT\r\n"), std::string::npos);
    EXPECT_EQ(answer.header.substr(answer.header.size() - 4), "\r\n\r\n");
    EXPECT_EQ(HttpClient::getInstance()->pendingRequestCount(), 0u);
}

TEST_F(HttpClientTest, OnlyA2xxAnswerOfACompletedTransferSucceeds) {
    HttpClient::getInstance()->setTimeoutForConnect(1);
    HttpClient::getInstance()->setTimeoutForRead(1);
    HttpClient::setTimeoutScaleForTests(100);  // each 1 s time-out lasts 0.1 s
    // Success follows the transfer and the status, not the content: a body that is not JSON still
    // succeeds. A 404 or 500 keeps its code and body but fails with a fixed text. A closed
    // connection or a time-out reports code 0, no body and an error text that is only required not
    // to be empty.
    struct Case {
        const char* path;
        bool succeed;
        long code;
        const char* body;   // nullptr: not checked
        const char* error;  // exact, or nullptr: any non-empty text
    } cases[] = {
        {"/not-json", true, 200, "<html>this is not json</html>", ""},
        {"/status/404", false, 404, "not found", "HTTP status 404"},
        {"/status/500", false, 500, "internal error: the server broke", "HTTP status 500"},
        {"/missing/doc.json", false, 404, nullptr, "HTTP status 404"},
        {"/close", false, 0, "", nullptr},
        {"/slow?seconds=1", false, 0, "", nullptr},
    };
    for (const Case& c : cases) {
        Answer answer;
        send(HttpRequest::Type::GET, c.path, answer);
        finish();
        SCOPED_TRACE(c.path);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.succeed, c.succeed);
        EXPECT_EQ(answer.code, c.code);
        if (c.body) {
            EXPECT_EQ(answer.body, c.body);
        }
        if (c.error) {
            EXPECT_EQ(answer.error, c.error);
        } else {
            EXPECT_FALSE(answer.error.empty());
        }
    }
}

TEST_F(HttpClientTest, AnAnswerPastTheSizeLimitIsRefusedWithoutBeingHeld) {
    const size_t limit = HttpClient::kMaxResponseBytes;
    // Covers both sides of the boundary: exactly limit bytes pass, limit + 1 do not. A chunked
    // answer announces no total length, so the excess can only be noticed while the bytes arrive.
    // The table needs the limit to stay below 50u << 20, which is 52428800 bytes.
    const struct {
        const char* name;
        size_t bytes;
        bool chunked;
        bool refused;
    } cases[] = {
        {"at the limit", limit, false, false},
        {"50 MB with its length", 50u << 20, false, true},
        {"50 MB in chunks", 50u << 20, true, true},
        {"one byte over, in chunks", limit + 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The one-byte document only makes the path exist. The behaviour set next decides the size
        // of the body that is served, and each round replaces it.
        server.putDocument("/big.json", "x");
        server.putBehaviour("/big.json", "{\"body_bytes\": " + std::to_string(c.bytes) +
                                             ", \"chunked\": " + (c.chunked ? "true" : "false") + "}");
        // The address is the same in every case, so a refusal logged by an earlier round would
        // otherwise satisfy the check of a later one.
        logs->clear();
        Answer answer;
        send(HttpRequest::Type::GET, "/big.json", answer);
        finish(20000);
        ASSERT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.succeed, !c.refused);
        if (c.refused) {
            // A refused answer leaves nothing behind, not even the part that arrived before the
            // limit was passed.
            EXPECT_TRUE(answer.body.empty()) << answer.body.size() << " bytes held";
            EXPECT_EQ(answer.error, "the answer is larger than " + std::to_string(limit) + " bytes");
            EXPECT_TRUE(logs->contains("HttpClient: GET " + server.url("/big.json") + " refused"));
        } else {
            EXPECT_EQ(answer.body.size(), c.bytes);
        }
    }
}

TEST_F(HttpClientTest, NoServerAtAllIsAFailedTransfer) {
    // A port that is bound but never listens refuses connections, and no
    // other test can take it meanwhile.
    int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, which asks the system for any free port. getsockname
    // then reads back which one was given, in network byte order.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    auto* request = new HttpRequest();
    request->setUrl("http://127.0.0.1:" + std::to_string(port) + "/echo");
    request->setRequestType(HttpRequest::Type::GET);
    Answer answer;
    request->setResponseCallback([&answer](HttpClient*, HttpResponse* response) {
        ++answer.calls;
        answer.code = response->getResponseCode();
        answer.succeed = response->isSucceed();
        answer.error = response->getErrorBuffer();
    });
    HttpClient::getInstance()->send(request);
    request->release();
    finish();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.succeed);
    // The Answer starts with -1, so 0 shows that the callback really wrote the code of a transfer
    // that got no HTTP status.
    EXPECT_EQ(answer.code, 0);
    EXPECT_FALSE(answer.error.empty());
    ::close(holder);
}

TEST_F(HttpClientTest, EchoShowsMethodHeadersInOrderAndExactBodyBytes) {
    // Seven characters of JSON, the NUL and four of tail make 12. Without the explicit length the
    // string would end after the seventh character and the test would prove nothing about NUL
    // bytes.
    const std::string body("{\"a\":1}\0tail", 12);  // a NUL inside: the length decides
    struct Case {
        HttpRequest::Type type;
        const char* method;
        bool sendsBody;
    } cases[] = {
        {HttpRequest::Type::GET, "GET", false},
        {HttpRequest::Type::POST, "POST", true},
        {HttpRequest::Type::PUT, "PUT", true},
        {HttpRequest::Type::DELETE, "DELETE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Answer answer;
        // X-Second is given before X-First so that sorted headers would fail the comparison, and
        // the empty entry must vanish without disturbing its neighbours.
        send(c.type, "/echo", answer, {"X-Second: 2", "", "Content-Type: application/json", "X-First: 1"},
             c.sendsBody ? body : "");
        finish();
        ASSERT_EQ(answer.calls, 1);
        Json::Value echo = parse(answer.body);
        EXPECT_EQ(echo["request_line"].asString(), std::string(c.method) + " /echo HTTP/1.1");
        std::vector<std::string> ours;
        for (const auto& line : echo["headers"]) {
            const std::string text = line.asString();
            // Keeps only the lines this test set. The HTTP library adds lines of its own, such as
            // Host, which would break the exact comparison.
            if (text.rfind("X-", 0) == 0 || text.rfind("Content-Type", 0) == 0) ours.push_back(text);
            EXPECT_NE(text, "") << "an empty line never reaches the wire";
        }
        EXPECT_EQ(ours, (std::vector<std::string>{"X-Second: 2", "Content-Type: application/json", "X-First: 1"}));
        EXPECT_EQ(echo["body"].asString(), c.sendsBody ? body : "");
    }
}

TEST_F(HttpClientTest, CompletionsComeInAnswerOrderExactlyOnce) {
    for (int i = 0; i < 3; ++i) server.putDocument("/d" + std::to_string(i) + ".json", std::to_string(i));
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        auto* request = new HttpRequest();
        request->setUrl(server.url("/d" + std::to_string(i) + ".json"));
        request->setRequestType(HttpRequest::Type::GET);
        request->setTag("t" + std::to_string(i));
        request->setResponseCallback([&order](HttpClient*, HttpResponse* response) {
            order.push_back(response->getHttpRequest()->getTag() + "=" +
                            std::string(response->getResponseData()->begin(), response->getResponseData()->end()));
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    finish();
    // One step has already delivered all three; another one would add to the vector if a
    // completion were still queued.
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"t0=0", "t1=1", "t2=2"}));
    EXPECT_EQ(server.requestLines().size(), 3u);
}

TEST_F(HttpClientTest, RequestsBesideOthersAreNotHeldByASlowOneAndTheOthersKeepTheirOrder) {
    server.putDocument("/fast.json", "fast");
    std::vector<std::string> order;
    auto sendTagged = [&order, this](const std::string& path, const std::string& tag, bool beside) {
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setRequestType(HttpRequest::Type::GET);
        request->setTag(tag);
        request->setRunsBesideOthers(beside);
        request->setResponseCallback(
            [&order](HttpClient*, HttpResponse* response) { order.push_back(response->getHttpRequest()->getTag()); });
        HttpClient::getInstance()->send(request);
        request->release();
    };
    // Only the first two requests queue behind each other. The third is answered at once, the
    // fourth after about 0.2 s, the first after 0.8 s, and the second only then. The single frame
    // step in finish() delivers all four, so the vector shows the order of the answers and not of
    // the sends.
    sendTagged("/slow?seconds=0.8", "slow", false);
    sendTagged("/echo", "after the slow one", false);
    sendTagged("/fast.json", "beside", true);
    sendTagged("/slow?seconds=0.2", "beside and slow", true);
    finish();
    EXPECT_EQ(order, (std::vector<std::string>{"beside", "beside and slow", "slow", "after the slow one"}));

    // Destroying the client drops a transfer in progress beside the others too.
    const long live = eng::Ref::liveObjectCount();
    sendTagged("/slow?seconds=20", "dropped", true);
    HttpClient::destroyInstance();
    // Gives a completion that survived the client a chance to run. The vector must stay at four
    // entries, and the object count must return to its value from before the dropped request.
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(eng::Ref::liveObjectCount(), live);
}

// The first answer is complete but its queued delivery is lost. If the client matched answers to
// deliveries by position, the second request's completion would pick up the stale "first"; the
// body check rules that out.
TEST_F(HttpClientTest, AnAnswerDroppedWithTheWorkQueueIsNeverHandedToAnotherRequest) {
    server.putDocument("/first.json", "first");
    server.putDocument("/second.json", "second");
    Answer first, second;
    send(HttpRequest::Type::GET, "/first.json", first);
    ASSERT_TRUE(HttpClient::getInstance()->waitForIdle(5000));
    eng::Director::getInstance()->resetForTests();  // the queued completion is dropped
    send(HttpRequest::Type::GET, "/second.json", second);
    finish();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.body, "second");
}

TEST_F(HttpClientTest, TimeOutsAreSharedAndTakenWhenARequestIsSent) {
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 30);
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    client->setTimeoutForConnect(10);
    client->setTimeoutForRead(1);
    EXPECT_EQ(client->getTimeoutForConnect(), 10);
    EXPECT_EQ(client->getTimeoutForRead(), 1);

    // On the tests' scale a second lasts 0.1 s: an answer after 0.6 s fails
    // only if the request kept the 1 s read time-out rather than the 30 s.
    client->setTimeoutForConnect(1);
    HttpClient::setTimeoutScaleForTests(100);
    Answer slow;
    // On this scale 1 s becomes 0.1 s and 30 s becomes 3 s. An answer after 0.6 s lies between the
    // two, so the outcome tells which read time-out the request used.
    send(HttpRequest::Type::GET, "/slow?seconds=0.6", slow);
    client->setTimeoutForRead(30);  // too late for the request already sent
    finish();
    EXPECT_EQ(slow.calls, 1);
    EXPECT_FALSE(slow.succeed);
    EXPECT_EQ(slow.code, 0);
}

TEST_F(HttpClientTest, DestroyingAbortsWhatIsPendingAndTheClientCanBeRecreated) {
    const long live = eng::Ref::liveObjectCount();
    Answer slow, queued;
    send(HttpRequest::Type::GET, "/slow?seconds=20", slow);
    // Neither request runs beside others, so this one waits behind the slow one. Destroying the
    // client thus has to deal with a transfer in progress and with one that has not begun.
    send(HttpRequest::Type::GET, "/echo", queued);
    HttpClient::destroyInstance();  // must not wait for the slow answer
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(queued.calls, 0);
    EXPECT_EQ(eng::Ref::liveObjectCount(), live) << "pending requests are released";

    HttpClient* again = HttpClient::getInstance();
    EXPECT_EQ(again->getTimeoutForRead(), 60);
    Answer answer;
    send(HttpRequest::Type::GET, "/echo", answer);
    finish();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.succeed);
}

TEST_F(HttpClientTest, NeitherBodiesNorSignaturesNorQueriesReachTheLog) {
    // Two paths that fail and one that succeeds, so both outcomes are covered. The log is not
    // cleared in between, and the loop at the end searches the lines of all these requests.
    for (const char* path : {"/status/500", "/close", "/echo"}) {
        Answer answer;
        send(HttpRequest::Type::POST, path, answer, {"X-Signature: 0123456789abcdef"}, "{\"password\":\"hunter2\"}");
        finish();
        EXPECT_EQ(answer.calls, 1);
    }
    // A failed request is logged by its address without the query (a search for a typed e-mail).
    Answer search;
    send(HttpRequest::Type::GET, "/close?q=ann%40example.com#part", search);
    finish();
    EXPECT_FALSE(search.succeed);
    // Requires that the failure was logged at all; without this line the searches below would also
    // pass on an empty log. Only the address up to the question mark may appear.
    EXPECT_TRUE(logs->contains("HttpClient: GET " + server.url("/close") + " failed: "));
    for (const std::string& line : logs->lines()) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
        // Percent-encoding changes only the @ of the typed address, so the domain would still be
        // readable in a logged query.
        EXPECT_EQ(line.find("example.com"), std::string::npos) << line;
        EXPECT_EQ(line.find("#part"), std::string::npos) << line;
    }
}

}  // namespace
