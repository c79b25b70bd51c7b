#include "http/NginxServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/EngineTest.h"

namespace kxtest {

namespace {

int freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

void makeParents(const std::string& file) {
    for (size_t i = 1; i < file.size(); ++i)
        if (file[i] == '/') ::mkdir(file.substr(0, i).c_str(), 0755);
}

}  // namespace

std::string NginxServer::program() {
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return "";
}

bool NginxServer::run(const std::string& command) {
    if (std::system((command + " >>" + _dir + "setup.log 2>&1").c_str()) == 0) return true;
    _error = "failed: " + command + "\n" + readFile(_dir + "setup.log");
    return false;
}

bool NginxServer::start(int upstreamPort) {
    const std::string nginx = program();
    if (nginx.empty()) {
        _error = "nginx is not installed";
        return false;
    }
    _dir = makeTempDir();
    ::mkdir((_dir + "docs").c_str(), 0755);
    ::mkdir((_dir + "temp").c_str(), 0755);
    // A certificate authority of this test only, and a certificate for the
    // loopback address signed by it.
    writeFile(_dir + "server.ext", "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    if (!run("openssl req -x509 " + key + " -keyout " + _dir + "ca.key -out " + _dir +
             "ca.pem -days 2 -subj /CN=kx-test-ca") ||
        !run("openssl req " + key + " -keyout " + _dir + "server.key -out " + _dir +
             "server.csr -subj /CN=127.0.0.1") ||
        !run("openssl x509 -req -in " + _dir + "server.csr -CA " + _dir + "ca.pem -CAkey " + _dir +
             "ca.key -CAcreateserial -days 2 -extfile " + _dir + "server.ext -out " + _dir + "server.pem"))
        return false;

    _port = freeLoopbackPort();
    if (_port == 0) {
        _error = "no free loopback port";
        return false;
    }
    std::ostringstream conf;
    conf << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << _dir << "nginx.pid;\n"
         << "error_log " << _dir << "error.log;\nevents { worker_connections 64; }\n"
         << "http {\n  log_format kx '$request_method $uri $server_protocol';\n"
         << "  access_log " << _dir << "access.log kx;\n"
         << "  client_body_temp_path " << _dir << "temp/body;\n  proxy_temp_path " << _dir << "temp/proxy;\n"
         << "  fastcgi_temp_path " << _dir << "temp/fastcgi;\n  uwsgi_temp_path " << _dir << "temp/uwsgi;\n"
         << "  scgi_temp_path " << _dir << "temp/scgi;\n  default_type application/json;\n"
         << "  server {\n    listen 127.0.0.1:" << _port << " ssl http2;\n"
         << "    ssl_certificate " << _dir << "server.pem;\n    ssl_certificate_key " << _dir << "server.key;\n"
         << "    root " << _dir << "docs;\n";
    if (upstreamPort > 0)
        conf << "    location / {\n      proxy_pass http://127.0.0.1:" << upstreamPort << ";\n"
             << "      proxy_http_version 1.1;\n    }\n";
    conf << "  }\n}\n";
    writeFile(_dir + "nginx.conf", conf.str());

    _pid = ::fork();
    if (_pid == 0) {
        ::execl(nginx.c_str(), "nginx", "-p", _dir.c_str(), "-e", (_dir + "error.log").c_str(), "-c",
                (_dir + "nginx.conf").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (_pid < 0) {
        _error = "could not start nginx";
        return false;
    }
    for (int i = 0; i < 100; ++i) {
        if (accepts(_port)) return true;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            _error = "nginx stopped at once:\n" + readFile(_dir + "error.log");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    _error = "nginx did not listen on port " + std::to_string(_port);
    return false;
}

void NginxServer::stop() {
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(_pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(_pid, &status, WNOHANG) == 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
        }
        _pid = -1;
    }
    if (!_dir.empty()) removeTree(_dir);
    _dir.clear();
}

void NginxServer::putDocument(const std::string& path, const std::string& body, long modified) {
    const std::string file = _dir + "docs" + path;
    makeParents(file);
    writeFile(file, body);
    const timeval times[2] = {{modified, 0}, {modified, 0}};
    ::utimes(file.c_str(), times);
}

std::vector<std::string> NginxServer::requests() const {
    std::vector<std::string> lines;
    std::ifstream in(_dir + "access.log");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> NginxServer::requestsOnceLogged(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::string> lines = requests();
    while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = requests();
    }
    return lines;
}

}  // namespace kxtest
