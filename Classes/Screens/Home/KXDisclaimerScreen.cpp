/*
 * Supplies the title, left alignment and failure messages that the shared scrolling screen reads
 * through its page reference, plus the factory function.
 */
#include "Classes/Screens/Home/KXDisclaimerScreen.h"

const KXScrollingTextScreen::Page KXDisclaimerScreen::kPage = {
    "KXDisclaimerScreen::create", "DISCLAIMER", eng::TextHAlignment::LEFT,
    "FATAL ERROR: Failed to read the disclaimer text from copyData.json"};

KXDisclaimerScreen::~KXDisclaimerScreen() = default;

UIOverlay* KXDisclaimerScreen::createFromContext(const ScreenContext& context) {
    return makeScreen<KXDisclaimerScreen>(SCREEN_DISCLAIMER, context);
}
