/*
 * Checks the SHA-1 helper against published digests and for text that holds a zero byte.
 */
#include "engine/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sha1Test, StandardVectorsAsLowerCaseHex) {
    struct Case {
        std::string text;
        const char* digest;
    } cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::sha1Hex(c.text), c.digest) << c.text.substr(0, 20);
}

TEST(Sha1Test, EmbeddedZeroBytesCount) {
    // The explicit length 3 keeps the zero and the "b"; built from the bare literal, the string
    // would stop after "a" and equal the one it is compared with.
    const std::string withZero("a\0b", 3);
    EXPECT_NE(eng::sha1Hex(withZero), eng::sha1Hex(std::string("a")));
    EXPECT_EQ(eng::sha1Hex(withZero), eng::sha1Hex(withZero.data(), withZero.size()));
}

}  // namespace
