#include "Screens/ScreenSamples.h"

namespace kxtest {

ScreenArguments sampleScreenArguments(ScreenName screen) {
    switch (screen) {
        case SCREEN_CHALLENGE_POST_GAME:
        case SCREEN_INFINITE_POST_GAME:
            return PostGameArguments{};
        default:
            return ScreenArguments();
    }
}

}  // namespace kxtest
