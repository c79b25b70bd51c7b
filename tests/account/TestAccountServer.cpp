#include "account/TestAccountServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <json/json.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

extern char** environ;

namespace kxtest {

namespace {

// The first line the service prints (its port), waiting at most five seconds.
int readPort(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 16) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 5000) <= 0 || ::read(fd, &c, 1) != 1) return 0;
        if (c == '\n') break;
        line.push_back(c);
    }
    return std::atoi(line.c_str());
}

}  // namespace

bool TestAccountServer::start(const std::string& folder, const std::string& signingKey) {
    stop();
    _log = folder + "account-requests.log";
    const std::string script = std::string(KX_SOURCE_DIR) + "/tools/test-account-server";
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("KX_ACCOUNT_SIGNING_KEY=", 0) != 0) environment.push_back(*entry);
    environment.push_back("KX_ACCOUNT_SIGNING_KEY=" + signingKey);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {"python3", script, "--request-log", _log, "--max-seconds", "120"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const int spawned = ::posix_spawnp(&_pid, "python3", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    if (spawned != 0) {
        _pid = -1;
        ::close(fromChild[0]);
        stop();
        return false;
    }
    _port = readPort(fromChild[0]);
    ::close(fromChild[0]);
    if (_port <= 0) {
        stop();
        return false;
    }
    return true;
}

void TestAccountServer::stop() {
    if (_input >= 0) {
        ::close(_input);  // the service leaves when its input closes
        _input = -1;
    }
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }
    _port = 0;
}

std::vector<TestAccountServer::Request> TestAccountServer::requests() const {
    std::vector<Request> result;
    std::ifstream in(_log);
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    for (std::string line; std::getline(in, line);) {
        Json::Value entry;
        std::string errors;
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
    address.sin_port = htons(static_cast<uint16_t>(_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        std::ostringstream request;
        request << method << " " << path << " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                << "Content-Length: " << body.size() << "\r\n\r\n"
                << body;
        const std::string text = request.str();
        if (::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size())) {
            char buffer[4096];
            for (;;) {
                pollfd ready{fd, POLLIN, 0};
                if (::poll(&ready, 1, 5000) <= 0) break;
                const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                answer.append(buffer, static_cast<size_t>(n));
            }
        }
    }
    ::close(fd);
    const size_t bodyStart = answer.find("\r\n\r\n");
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
    behaviour["path"] = path;
    control("/control/behaviour", Json::writeString(Json::StreamWriterBuilder(), behaviour));
}

}  // namespace kxtest
