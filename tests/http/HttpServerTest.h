#pragma once
// Fixture for tests against the loopback test server (one per suite): the
// host-app stand-in as the Java side, a running scene, the static data host pointed at the
// server, and bounded waits for the HTTP worker followed by a frame step.
#include <string>

#include "hostapp/HostAppFixture.h"
#include "http/TestHttpServer.h"

namespace kxtest {

class HttpServerTest : public HostAppTest {
protected:
    static void SetUpTestSuite() { SuiteServer::start(); }
    static void TearDownTestSuite() { SuiteServer::stop(); }
    void SetUp() override;
    void TearDown() override;

    void setOnline(bool online);
    // Waits (bounded) until the worker has answered everything sent, then steps a frame.
    void settle();
    // Children of the running scene that are alerts.
    int alertCount() const;

    TestHttpServer& server = SuiteServer::get();
    std::string docs;
};

}  // namespace kxtest
