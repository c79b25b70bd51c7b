/*
 * Computes SHA-1 through libcrypto functions that are looked up at run time. The first digest
 * loads the library and resolves its functions, and later ones share that table while making a
 * context of their own. If loading fails, it is not tried again, and every digest returns "".
 */
#include "engine/Sha1.h"

#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace {

// libcrypto's digest entry points, opened at the first digest rather than
// linked: a launch that signs nothing maps none of it. (The HTTP worker's
// libcurl brings it in too, so after a first transfer it is there already.)
struct DigestLibrary {
#if OPENSSL_VERSION_MAJOR >= 3
    // Chosen by the version of the headers, so that the function types below fit the library that
    // is opened.
    static constexpr const char* kName = "libcrypto.so.3";
#else
    static constexpr const char* kName = "libcrypto.so.1.1";
#endif
    // decltype does not evaluate its operand, so these take the exact signatures from the headers
    // without a link-time reference to the functions.
    decltype(&::EVP_MD_CTX_new) contextNew = nullptr;
    decltype(&::EVP_MD_CTX_free) contextFree = nullptr;
    decltype(&::EVP_DigestInit_ex) digestInit = nullptr;
    decltype(&::EVP_DigestUpdate) digestUpdate = nullptr;
    decltype(&::EVP_DigestFinal_ex) digestFinal = nullptr;
    decltype(&::EVP_sha1) sha1 = nullptr;
    bool usable = false;

    DigestLibrary() {
        void* handle = ::dlopen(kName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            log("ERROR: the digest library %s could not be loaded: %s", kName, reason ? reason : "no reason given");
            return;
        }
        // True only when all six are found; the chain stops at the first missing one, so just that
        // one is logged.
        usable = resolve(handle, "EVP_MD_CTX_new", contextNew) && resolve(handle, "EVP_MD_CTX_free", contextFree) &&
                 resolve(handle, "EVP_DigestInit_ex", digestInit) &&
                 resolve(handle, "EVP_DigestUpdate", digestUpdate) &&
                 resolve(handle, "EVP_DigestFinal_ex", digestFinal) && resolve(handle, "EVP_sha1", sha1);
        // Kept open: the library is process-wide and stays until the end.
    }

    template <typename Function>
    static bool resolve(void* handle, const char* symbol, Function& into) {
        into = reinterpret_cast<Function>(::dlsym(handle, symbol));
        if (!into) log("ERROR: the digest library %s has no %s", kName, symbol);
        return into != nullptr;
    }
};

const DigestLibrary& digestLibrary() {
    // A local static is constructed once, at the first call, even when several threads arrive
    // together.
    static const DigestLibrary library;
    return library;
}

}  // namespace

std::string sha1Hex(const void* data, size_t length) {
    const DigestLibrary& crypto = digestLibrary();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    // Without a usable library both pointers are null, and unique_ptr does not call its deleter
    // for a null pointer.
    std::unique_ptr<EVP_MD_CTX, decltype(crypto.contextFree)> context(crypto.usable ? crypto.contextNew() : nullptr,
                                                                      crypto.usable ? crypto.contextFree : nullptr);
    // The null context is tested first, which keeps the unresolved function pointers from being
    // called. The EVP calls return 1 on success, and the first failure skips the rest.
    if (!context || crypto.digestInit(context.get(), crypto.sha1(), nullptr) != 1 ||
        crypto.digestUpdate(context.get(), data, length) != 1 ||
        crypto.digestFinal(context.get(), digest, &digestLength) != 1) {
        log("ERROR: the SHA-1 digest could not be computed.");
        return "";
    }
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digestLength * 2);
    for (unsigned int i = 0; i < digestLength; ++i) {
        // High half first: the byte 0x3a becomes "3a", and the 20 bytes of a digest become 40
        // digits.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

std::string sha1Hex(const std::string& text) { return sha1Hex(text.data(), text.size()); }

}  // namespace eng
