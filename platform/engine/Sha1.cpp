#include "engine/Sha1.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Log.h"

namespace eng {

std::string sha1Hex(const void* data, size_t length) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data, length) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &digestLength) != 1) {
        log("ERROR: the SHA-1 digest could not be computed.");
        return "";
    }
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digestLength * 2);
    for (unsigned int i = 0; i < digestLength; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

std::string sha1Hex(const std::string& text) { return sha1Hex(text.data(), text.size()); }

}  // namespace eng
