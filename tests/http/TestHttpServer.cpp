#include "http/TestHttpServer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdio>
#include <sstream>

#include "support/EngineTest.h"

namespace kxtest {

namespace {

void makeParents(const std::string& file) {
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1))
        ::mkdir(file.substr(0, slash).c_str(), 0755);
}

}  // namespace

bool TestHttpServer::start(const std::string& root) {
    stop();
    _root = root;
    _requestsBefore = 0;
    if (!_root.empty() && _root.back() != '/') _root += '/';
    _requestLog = _root + ".requests.log";
    return _process.start(std::string(KX_SOURCE_DIR) + "/tools/test-http-server",
                          {"--root", _root, "--request-log", _requestLog, "--max-seconds", "120"});
}

void TestHttpServer::stop() { _process.stop(); }

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_process.port()) + path;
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
