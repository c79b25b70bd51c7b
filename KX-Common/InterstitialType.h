#pragma once
// The interstitial placements: the one set of numbers the advertising rules,
// the match and the ads bridge use for them.
#include <cstdint>

enum InterstitialType : int32_t {
    INTERSTITIAL_ENTRY = 0,
    INTERSTITIAL_CHALLENGE_POST_GAME = 1,
    INTERSTITIAL_ENDLESS_POST_GAME = 2,
    INTERSTITIAL_NONE = 3,
    INTERSTITIAL_ENDLESS_PARTNERSHIP = 4,
};
