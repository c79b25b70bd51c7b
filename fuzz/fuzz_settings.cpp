// The settings store: any bytes as its file are read, or kept aside with the
// store starting empty; then values (the input's own bytes among them, UTF-8
// or not) set in a frame are written together and read back byte for byte
// after a restart.
#include <cstdio>

#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    const std::string file = folder + eng::UserDefault::kFileName;
    eng::FileUtils::getInstance()->writeStringToFile(fuzz::text(data, size), file);
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->reopen();
    std::remove((file + ".damaged").c_str());

    const std::string raw = fuzz::text(data, size < 64 ? size : 64);
    settings->setStringForKey("fuzz_value", raw);
    settings->setStringForKey("k:" + raw, "fuzz_key");
    settings->setIntegerForKey("fuzz_count", static_cast<int>(size));
    eng::UserDefault::writeUnwrittenSets();
    settings->reopen();
    if (settings->getStringForKey("fuzz_value") != raw || settings->getStringForKey("k:" + raw) != "fuzz_key" ||
        settings->getIntegerForKey("fuzz_count") != static_cast<int>(size))
        __builtin_trap();
    fuzz::endInput();
    return 0;
}
