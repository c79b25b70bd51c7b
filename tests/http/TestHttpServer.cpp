#include "http/TestHttpServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/EngineTest.h"

namespace kxtest {

namespace {

void makeParents(const std::string& file) {
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1))
        ::mkdir(file.substr(0, slash).c_str(), 0755);
}

// Reads one line from fd, waiting at most timeoutMs in all.
bool readLine(int fd, std::string& line, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    line.clear();
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char c;
        ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return false;
        if (c == '\n') return true;
        line.push_back(c);
    }
}

}  // namespace

bool TestHttpServer::start(const std::string& root) {
    stop();
    _root = root;
    _requestsBefore = 0;
    if (!_root.empty() && _root.back() != '/') _root += '/';
    _requestLog = _root + ".requests.log";
    const std::string script = std::string(KX_SOURCE_DIR) + "/tools/test-http-server";

    int in[2], out[2];
    if (::pipe(in) != 0) return false;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execlp("python3", "python3", script.c_str(), "--root", _root.c_str(), "--request-log", _requestLog.c_str(),
                 "--max-seconds", "120", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::fcntl(in[1], F_SETFD, FD_CLOEXEC);
    _pid = pid;
    _stdin = in[1];
    std::string line;
    bool ok = readLine(out[0], line, 10000);
    ::close(out[0]);
    if (!ok || (_port = std::atoi(line.c_str())) <= 0) {
        stop();
        return false;
    }
    return true;
}

void TestHttpServer::stop() {
    if (_stdin >= 0) {
        ::close(_stdin);  // the server leaves when its input closes
        _stdin = -1;
    }
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }
    _port = 0;
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> TestHttpServer::requestLines() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(_requestLog));
    size_t seen = 0;
    for (std::string line; std::getline(in, line); ++seen)
        if (seen >= _requestsBefore) lines.push_back(line);
    return lines;
}

void TestHttpServer::reset() {
    _requestsBefore += requestLines().size();
    // Every entry but the request log goes; the folder itself stays served.
    const std::string log = _requestLog.substr(_root.size());
    if (DIR* dir = ::opendir(_root.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name != log) removeTree(_root + name);
        }
        ::closedir(dir);
    }
}

namespace {
TestHttpServer* s_suiteServer = nullptr;
}

void SuiteServer::start() {
    stop();
    s_suiteServer = new TestHttpServer();
    if (!s_suiteServer->start(makeTempDir())) {
        delete s_suiteServer;
        s_suiteServer = nullptr;
    }
}

void SuiteServer::stop() {
    if (!s_suiteServer) return;
    const std::string root = s_suiteServer->root();
    delete s_suiteServer;
    s_suiteServer = nullptr;
    removeTree(root);
}

TestHttpServer& SuiteServer::get() {
    static TestHttpServer none;  // a suite whose server did not come up: every check on it fails
    return s_suiteServer ? *s_suiteServer : none;
}

void TestHttpServer::putDocument(const std::string& path, const std::string& body, const std::string& lastModified) {
    const std::string file = _root + (path.empty() || path[0] != '/' ? path : path.substr(1));
    makeParents(file);
    writeFile(file, body);
    if (lastModified.empty())
        std::remove((file + ".last-modified").c_str());
    else
        writeFile(file + ".last-modified", lastModified);
}

void TestHttpServer::putBehaviour(const std::string& path, const std::string& metaJson) {
    const std::string file = _root + (path.empty() || path[0] != '/' ? path : path.substr(1));
    makeParents(file);
    if (::access(file.c_str(), F_OK) != 0) writeFile(file, "");
    writeFile(file + ".meta.json", metaJson);
}

void TestHttpServer::removeDocument(const std::string& path) {
    const std::string file = _root + (path.empty() || path[0] != '/' ? path : path.substr(1));
    std::remove(file.c_str());
    std::remove((file + ".last-modified").c_str());
    std::remove((file + ".meta.json").c_str());
}

}  // namespace kxtest
