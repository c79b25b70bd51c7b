#pragma once
// Debian's nginx on a free loopback port over HTTPS with HTTP/2, for one test:
// a throwaway certificate authority and a server certificate for 127.0.0.1
// are made with openssl in a folder of the test's own, the documents are
// served from its "docs/" folder (or every request is passed on to a plain
// HTTP server on another loopback port), and every request is logged with
// its protocol. The server is stopped (and only it) when the test ends.
#include <sys/types.h>

#include <string>
#include <vector>

namespace kxtest {

class NginxServer {
public:
    // The nginx program, or "" when it is not installed.
    static std::string program();

    // False (with the reason in error()) when the server did not come up.
    // With a port, every request goes on to http://127.0.0.1:port instead.
    bool start(int upstreamPort = 0);
    void stop();
    ~NginxServer() { stop(); }

    const std::string& error() const { return _error; }
    int port() const { return _port; }
    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }
    // The certificate authority that signed the server's certificate.
    std::string caBundle() const { return _dir + "ca.pem"; }

    // Writes a document under the served folder, dated (Last-Modified) at the
    // given time in seconds since 1970.
    void putDocument(const std::string& path, const std::string& body, long modified);
    // "METHOD PATH PROTOCOL" of each request served so far, oldest first.
    std::vector<std::string> requests() const;
    // The same, once at least `count` are logged or five seconds have gone:
    // nginx logs a request after its answer is sent, so a client can hold
    // the answer before the line is written.
    std::vector<std::string> requestsOnceLogged(std::size_t count) const;

private:
    bool run(const std::string& command);

    std::string _dir;
    std::string _error;
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace kxtest
