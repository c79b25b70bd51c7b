/*
 * Supplies the title, centred alignment and failure messages that the shared scrolling screen
 * reads through its page reference, plus the factory.
 */
#include "Classes/Screens/Home/KXCreditsScreen.h"

const KXScrollingTextScreen::Page KXCreditsScreen::kPage = {
    "KXCreditsScreen::create", "CREDITS", eng::TextHAlignment::CENTER,
    "FATAL ERROR: Failed to read the Credits text from copyData.json"};

KXCreditsScreen::~KXCreditsScreen() = default;

UIOverlay* KXCreditsScreen::createFromContext(const ScreenContext& context) {
    return makeScreen<KXCreditsScreen>(SCREEN_CREDITS, context);
}
