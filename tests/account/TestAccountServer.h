#pragma once
// Runs tools/test-account-server on the loopback address for one test, with
// the signing key handed over in its environment, and stops it again. Tests
// read what it received and steer its answers through its control paths.
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace kxtest {

class TestAccountServer {
public:
    struct Request {
        std::string requestLine;
        std::vector<std::string> headers;
        std::string body;
    };

    // False when the service did not come up.
    bool start(const std::string& folder, const std::string& signingKey);
    void stop();

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_process.port()); }
    int port() const { return _process.port(); }

    // Requests of the game (control requests left out), oldest first.
    std::vector<Request> requests() const;
    // The service's state as JSON text.
    std::string state() const;
    // A control request (path under "/control/") with a JSON body; the answer's text.
    std::string control(const std::string& path, const std::string& json) const;
    // The next `times` requests of the API path (0: all) get this answer.
    void behave(const std::string& path, const std::string& behaviourJson) const;

private:
    std::string exchange(const std::string& method, const std::string& path, const std::string& body) const;

    std::string _log;
    ServerProcess _process;
};

}  // namespace kxtest
