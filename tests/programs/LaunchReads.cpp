// The launch the exec benchmark times (kxhost --launch-only --offline) in a
// process of its own, printing each file it reads, for
// tests/bench/LaunchDocumentsTest.cpp:
//   kxlaunchreads WRITABLE_DIR
// One "read PATH" line a file, in the order read, from the start of the
// platform to the launch's first screen; then "launched" when it came up.
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/internal/FileReadObserver.h"
#include "host/HostSession.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kxlaunchreads WRITABLE_DIR\n");
        return 2;
    }
    eng::setLogToStderr(false);
    std::mutex mutex;
    eng::setFileReadObserver([&mutex](const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        std::printf("read %s\n", path.c_str());
    });
    host::Options options;
    options.resources = KX_RESOURCES_DIR;
    options.writable = argv[1];
    options.offline = true;
    const bool launched = host::startPlatform(options) && host::launchGame(1080.0f, 1920.0f);
    eng::setFileReadObserver(nullptr);
    std::printf("%s\n", launched ? "launched" : "did not launch");
    std::fflush(stdout);
    // As the timed launch ends: at its first screen, with nothing written.
    std::_Exit(launched ? 0 : 1);
}
