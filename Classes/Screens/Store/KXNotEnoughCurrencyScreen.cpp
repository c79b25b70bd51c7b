#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/String.h"

KXNotEnoughCurrencyScreen* KXNotEnoughCurrencyScreen::create(const NavigationCallback& navigation,
                                                             const HandleHUDVisibilityFunc& hud, unsigned amount) {
    KXNotEnoughCurrencyScreen* screen = eng::create<KXNotEnoughCurrencyScreen>(
        [&](KXNotEnoughCurrencyScreen* made) { return made->init(navigation, hud, amount); });
    if (!screen) eng::log("ERROR: failed to create KXNOtEnoughCurrencyScreen");
    return screen;
}

KXNotEnoughCurrencyScreen::~KXNotEnoughCurrencyScreen() = default;

bool KXNotEnoughCurrencyScreen::init(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                     unsigned amount) {
    if (!KXBaseLayer::init(navigation, hud)) {
        eng::log("ERROR: FAILED to init KXNOtEnoughCurrencyScreen");
        return false;
    }
    screenName = SCREEN_NOT_ENOUGH_CURRENCY;
    requiredTransactionAmount = amount;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    return true;
}

void KXNotEnoughCurrencyScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    KXLayoutManager::PressCallback handler;
    if (name == kBuyName) {
        handler = [this](eng::Ref* sender) { buyButtonPressCallback(sender); };
    } else if (name == kCloseName) {
        handler = [this](eng::Ref* sender) { backButtonPressed(sender); };
    } else {
        return;
    }
    addLayoutButton(element, parent, handler);
}

void KXNotEnoughCurrencyScreen::buyButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXNotEnoughCurrencyScreen::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXNotEnoughCurrencyScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    if (busy || !showing || backgroundState) return;
    // Unlike the base rule, the close button's visibility does not count.
    eng::Node* close = getElement(kCloseName);
    if (!close) return;
    close->runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay), eng::CallFunc::create([this, close] {
                                               backButtonPressed(close->getChildByName(KXLayoutManager::kMenuItemName));
                                           })));
}

void KXNotEnoughCurrencyScreen::remove() {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kClosedEvent);
    UIOverlay::remove();
}

UIOverlay* KXNotEnoughCurrencyScreen::createFromContext(const ScreenContext& context) {
    // Without arguments no failed amount is known.
    if (std::holds_alternative<std::monostate>(context.arguments))
        return create(context.navigation, context.hudVisibility, 0);
    const auto* arguments = screenArguments<NotEnoughCurrencyArguments>(context, "KXNotEnoughCurrencyScreen::create");
    return arguments ? create(context.navigation, context.hudVisibility, arguments->amount) : nullptr;
}
