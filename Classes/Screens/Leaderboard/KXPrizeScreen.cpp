/*
 * Hands the context straight to makeScreen, reading no arguments from it.
 */
#include "Classes/Screens/Leaderboard/KXPrizeScreen.h"

UIOverlay* KXPrizeScreen::createFromContext(const ScreenContext& context) {
    return makeScreen<KXPrizeScreen>(SCREEN_PRIZE, context);
}
