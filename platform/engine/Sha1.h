#pragma once
// SHA-1 message digest (OpenSSL EVP) written as 40 lower-case hex digits.
#include <cstddef>
#include <string>

namespace eng {

// The digest of the bytes; "" only when the digest library fails (logged).
std::string sha1Hex(const void* data, size_t length);
std::string sha1Hex(const std::string& text);

}  // namespace eng
