// A returning player's launch in a process of its own, reporting whether the
// network stack is mapped, for tests/engine/CurlLibraryTest.cpp:
//   kxnetworkstacklaunch WRITABLE_DIR
// It prints "after the launch: libcurl mapped: no, libcrypto mapped: no" (or
// "yes") once the launch has shown its first screen, then sends one request
// to a port of this machine that nothing listens on and prints the same for
// "after a request", with ", answered: failed", when its completion has run.
#include <link.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "host/HostSession.h"

namespace {

struct Search {
    const char* name;
    bool found;
};

const char* mapped(const char* library) {
    Search search{library, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* wanted = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, wanted->name)) wanted->found = true;
            return 0;
        },
        &search);
    return search.found ? "yes" : "no";
}

void report(const char* when, const std::string& answer) {
    std::printf("%s: libcurl mapped: %s, libcrypto mapped: %s%s\n", when, mapped("libcurl.so"), mapped("libcrypto.so"),
                answer.empty() ? "" : (", answered: " + answer).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kxnetworkstacklaunch WRITABLE_DIR\n");
        return 2;
    }
    eng::setLogToStderr(false);
    host::Options options;
    options.resources = KX_RESOURCES_DIR;
    options.writable = argv[1];
    options.offline = true;
    options.returningPlayer = true;
    if (!host::startPlatform(options) || !host::launchGame(1080.0f, 1920.0f)) return 1;
    report("after the launch", "");

    std::string answer = "none";
    auto* request = new eng::HttpRequest();
    // Port 1 on the loopback address: refused at once.
    request->setUrl("http://127.0.0.1:1/");
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setResponseCallback([&answer](eng::HttpClient*, eng::HttpResponse* response) {
        answer = response->isSucceed() ? "succeeded" : "failed";
    });
    eng::HttpClient::getInstance()->send(request);
    request->release();
    eng::HttpClient::getInstance()->waitForIdle(10000);
    eng::Director::getInstance()->stepFrame();
    report("after a request", answer);
    host::finish();
    eng::HttpClient::destroyInstance();
    return 0;
}
