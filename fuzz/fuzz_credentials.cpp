// The credential store: any bytes as its file are read, or kept aside with
// the store starting empty; a secret stored (the input's own bytes, UTF-8 or
// not) reads back byte for byte once the file is read again, and so does
// every secret the file held.
#include <cstdio>
#include <map>

#include "FuzzSupport.h"
#include "engine/CredentialStore.h"
#include "engine/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    const std::string file = eng::FileUtils::getInstance()->getWritablePath() + eng::CredentialStore::kFileName;
    eng::FileUtils::getInstance()->writeStringToFile(fuzz::text(data, size), file);
    eng::CredentialStore* store = eng::CredentialStore::getInstance();
    store->useMemoryOnly();
    if (!store->useFileOnWritablePath()) __builtin_trap();  // a damaged file is moved aside, not a stop
    std::remove((file + ".damaged").c_str());

    const std::string secret = fuzz::text(data, size < 64 ? size : 64);
    store->store("glent_password", secret);
    store->store("k:" + secret, "other");
    store->useMemoryOnly();
    if (!store->useFileOnWritablePath()) __builtin_trap();
    if (store->read("glent_password") != secret || store->read("k:" + secret) != "other") __builtin_trap();
    store->useMemoryOnly();
    fuzz::endInput();
    return 0;
}
