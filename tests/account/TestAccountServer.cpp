/*
 * Starts the account service as a child process and talks to it in two ways: what it received is
 * read from the log file it writes, and its state and behaviour are reached by small HTTP requests
 * over a plain socket. start() has to come first, as it sets both the log's path and the process
 * whose port the requests use. Failures in the socket exchange come back as an empty text and not
 * as an error.
 */
#include "account/TestAccountServer.h"

#include <arpa/inet.h>
#include <json/json.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace kxtest {

bool TestAccountServer::start(const std::string& folder, const std::string& signingKey) {
    _log = folder + "account-requests.log";
    return _process.start(std::string(KX_SOURCE_DIR) + "/tools/test-account-server",
                          {"--request-log", _log, "--max-seconds", "120"}, {"KX_ACCOUNT_SIGNING_KEY=" + signingKey});
}

void TestAccountServer::stop() { _process.stop(); }

std::vector<TestAccountServer::Request> TestAccountServer::requests() const {
    std::vector<Request> result;
    // The file is read from its beginning on each call, so the result always holds the requests
    // since the start, not just the new ones.
    std::ifstream in(_log);
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    for (std::string line; std::getline(in, line);) {
        Json::Value entry;
        std::string errors;
        // A line that is not complete JSON is passed over, such as one the service is still
        // writing.
        if (!reader->parse(line.data(), line.data() + line.size(), &entry, &errors)) continue;
        Request request{entry["request_line"].asString(), {}, entry["body"].asString()};
        if (request.requestLine.find(" /control/") != std::string::npos) continue;
        for (const Json::Value& header : entry["headers"]) request.headers.push_back(header.asString());
        result.push_back(request);
    }
    return result;
}

std::string TestAccountServer::exchange(const std::string& method, const std::string& path,
                                        const std::string& body) const {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "";
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(_process.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        std::ostringstream request;
        // "Connection: close" makes the service end the connection after its answer, which is how
        // the loop below knows that it has everything. On a connection kept open, it would sit out
        // the full poll timeout.
        request << method << " " << path << " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                << "Content-Length: " << body.size() << "\r\n\r\n"
                << body;
        const std::string text = request.str();
        // MSG_NOSIGNAL turns a connection closed by the service into an error return; without it,
        // SIGPIPE would end the test program.
        if (::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size())) {
            char buffer[4096];
            for (;;) {
                pollfd ready{fd, POLLIN, 0};
                // The five seconds apply to each wait for more data, not to the whole answer.
                if (::poll(&ready, 1, 5000) <= 0) break;
                const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                answer.append(buffer, static_cast<size_t>(n));
            }
        }
    }
    ::close(fd);
    const size_t bodyStart = answer.find("\r\n\r\n");
    // The status line and the headers are cut off, so callers cannot tell an error status from
    // success except by the body.
    return bodyStart == std::string::npos ? "" : answer.substr(bodyStart + 4);
}

std::string TestAccountServer::state() const { return exchange("GET", "/control/state", ""); }

std::string TestAccountServer::control(const std::string& path, const std::string& json) const {
    return exchange("POST", path, json);
}

void TestAccountServer::behave(const std::string& path, const std::string& behaviourJson) const {
    Json::Value behaviour;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    reader->parse(behaviourJson.data(), behaviourJson.data() + behaviourJson.size(), &behaviour, &errors);
    // Set after parsing, so the argument wins over any "path" in the given JSON.
    behaviour["path"] = path;
    control("/control/behaviour", Json::writeString(Json::StreamWriterBuilder(), behaviour));
}

}  // namespace kxtest
