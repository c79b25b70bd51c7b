#include "Screens/ScreenSamples.h"

namespace kxtest {

ScreenArguments sampleScreenArguments(ScreenName screen) {
    switch (screen) {
        case SCREEN_CHALLENGE_POST_GAME:
        case SCREEN_INFINITE_POST_GAME:
            return PostGameArguments{};
        case SCREEN_MAIN_MENU:
            return MainMenuArguments{};
        case SCREEN_DAILY_BONUS:
            return DailyBonusArguments{1000, false, true};
        default:
            return ScreenArguments();
    }
}

}  // namespace kxtest
