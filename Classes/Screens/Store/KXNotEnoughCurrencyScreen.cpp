/*
 * Passes both button presses to the base layer's screen change and leaves the closing announcement
 * to remove. Listeners therefore hear of the popup's end by whichever route it is taken down, not
 * just through its own buttons.
 */
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

KXNotEnoughCurrencyScreen::~KXNotEnoughCurrencyScreen() = default;

UIOverlay* KXNotEnoughCurrencyScreen::createFromContext(const ScreenContext& context) {
    // Without arguments no failed amount is known.
    if (!std::holds_alternative<std::monostate>(context.arguments) &&
        !screenArguments<NotEnoughCurrencyArguments>(context, "KXNotEnoughCurrencyScreen::create"))
        return nullptr;
    KXNotEnoughCurrencyScreen* screen = makeScreen<KXNotEnoughCurrencyScreen>(SCREEN_NOT_ENOUGH_CURRENCY, context);
    if (!screen) eng::log("ERROR: failed to create KXNOtEnoughCurrencyScreen");
    return screen;
}

bool KXNotEnoughCurrencyScreen::prepareScreen(const ScreenContext& context) {
    // Any other kind of arguments gives null here, and the amount keeps its initial 0.
    if (const auto* arguments = std::get_if<NotEnoughCurrencyArguments>(&context.arguments))
        requiredTransactionAmount = arguments->amount;
    return true;
}

KXBaseLayer::ScreenButtons KXNotEnoughCurrencyScreen::screenButtons() {
    return {{kBuyName, handler(&KXNotEnoughCurrencyScreen::buyButtonPressCallback)},
            {kCloseName, handler(&KXNotEnoughCurrencyScreen::backButtonPressed)}};
}

void KXNotEnoughCurrencyScreen::buyButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXNotEnoughCurrencyScreen::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXNotEnoughCurrencyScreen::remove() {
    // Dispatched before the base removal, while the popup is still intact; after UIOverlay::remove
    // this object may no longer exist.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kClosedEvent);
    UIOverlay::remove();
}
