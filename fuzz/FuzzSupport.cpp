#include "FuzzSupport.h"

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace fuzz {

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogToStderr(false);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(KX_FUZZ_RESOURCES);
    files->setSearchPaths({"json/", ""});
    // tools/run-fuzz hands each run a folder of its own and removes it after.
    const char* writable = std::getenv("KX_FUZZ_WRITABLE");
    files->setWritablePath(writable && *writable ? writable : "/tmp/");
}

void endInput() { eng::AutoreleasePool::drainAll(); }

}  // namespace fuzz
