// Headless host program: starts the engine layer the way the app would and
// prints the log.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    std::string resources = KX_DEFAULT_RESOURCES;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) resources = argv[++i];
    }
    eng::FileUtils::getInstance()->setResourceRoot(resources);
    eng::log("host: resources at %s", resources.c_str());
    return 0;
}
