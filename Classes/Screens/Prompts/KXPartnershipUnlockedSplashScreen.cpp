/*
 * Offers two ways out of the partnership announcement, play and skip. Both go through
 * changeScreenButtonCallback and differ only in the sender they pass.
 */
#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"

KXPartnershipUnlockedSplashScreen::~KXPartnershipUnlockedSplashScreen() = default;

KXBaseLayer::ScreenButtons KXPartnershipUnlockedSplashScreen::screenButtons() {
    return {{kPlayName, handler(&KXPartnershipUnlockedSplashScreen::playButtonPressCallback)},
            {kSkipName, handler(&KXPartnershipUnlockedSplashScreen::skipButtonPressCallback)}};
}

// Null rather than the button: this is what tells play apart from skip in the base class.
void KXPartnershipUnlockedSplashScreen::playButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

void KXPartnershipUnlockedSplashScreen::skipButtonPressCallback(eng::Ref* sender) {
    // The sender is passed on because the skip button carries the target to leave by.
    changeScreenButtonCallback(sender);
}

UIOverlay* KXPartnershipUnlockedSplashScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXPartnershipUnlockedSplashScreen::create")) return nullptr;
    return makeScreen<KXPartnershipUnlockedSplashScreen>(SCREEN_PARTNERSHIP_UNLOCKED, context);
}
