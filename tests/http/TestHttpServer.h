#pragma once
// Starts tools/test-http-server on the loopback address and stops it again. A
// suite shares one: reset() empties its folder and its request list between
// tests. Documents live in a folder of the suite's own.
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace kxtest {

class TestHttpServer {
public:
    // Serves the documents under root; false when the server did not come up.
    bool start(const std::string& root);
    void stop();

    int port() const { return _process.port(); }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path) const;
    std::string baseUrl() const { return url(""); }

    // Request lines the server has received since start or reset, oldest first.
    std::vector<std::string> requestLines() const;
    // Removes every document and behaviour and forgets the requests so far.
    void reset();
    const std::string& root() const { return _root; }

    // Writes a document under the root, with its Last-Modified date when not empty.
    void putDocument(const std::string& path, const std::string& body, const std::string& lastModified = "");
    // Replaces the answer for a document path: see the script's sidecar ".meta.json".
    void putBehaviour(const std::string& path, const std::string& metaJson);
    void removeDocument(const std::string& path);

private:
    std::string _root;
    std::string _requestLog;
    ServerProcess _process;
    size_t _requestsBefore = 0;
};

// The one server of a suite, started before its first test and stopped after
// its last; each test starts from an empty folder.
//   static void SetUpTestSuite() { kxtest::SuiteServer::start(); }
//   static void TearDownTestSuite() { kxtest::SuiteServer::stop(); }
class SuiteServer {
public:
    static void start();
    static void stop();
    // The running server, reset for the test that calls it first.
    static TestHttpServer& get();
};

}  // namespace kxtest
