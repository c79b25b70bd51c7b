/*
 * Shows the balance and counts it towards a new one. updateView parses the number out of the
 * label, starts a tween from there, and each tween step writes a formatted number back. The label
 * text is thus the starting point of the next count, so formatting and parsing have to stay each
 * other's inverse.
 */
#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/support.h"
#include "engine/ActionTween.h"
#include "engine/Dictionary.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/String.h"

namespace {
constexpr int kButtonZOrder = 2;
// On a panel picture 400 wide the amount may take up 196.
constexpr float kLabelWidthShare = 0.49f;
}  // namespace

KXCurrencyHUDView* KXCurrencyHUDView::create(const NavigationCallback& navigation, unsigned amount) {
    ScreenContext context;
    context.navigation = navigation;
    KXCurrencyHUDView* view = eng::create<KXCurrencyHUDView>([&](KXCurrencyHUDView* created) {
        // Stored before the layout is built, because screenStarted passes it to updateView.
        created->_currentAmount = amount;
        return created->initLayout(kLayoutName, context);
    });
    if (!view) eng::log("FAILED to create KXCurrencyHUDView");
    return view;
}

KXBaseLayer::ScreenButtons KXCurrencyHUDView::screenButtons() {
    return {{kRewardButton, handler(&KXCurrencyHUDView::rewardButtonCallback), ButtonKind::Menu, kButtonZOrder},
            {kCashButton, handler(&KXCurrencyHUDView::buyCashButtonPressCallback), ButtonKind::Menu, kButtonZOrder}};
}

void KXCurrencyHUDView::screenBuilt() {
    if (!getAmountLabel()) refuseScreen();
}

eng::Label* KXCurrencyHUDView::getAmountLabel() const { return dynamic_cast<eng::Label*>(getElement(kAmountLabel)); }

void KXCurrencyHUDView::setStoreBtnAvailability(bool rewardButtonVisible, bool enabled) {
    eng::Node* reward = getElement(kRewardButton);
    if (reward) reward->setVisible(rewardButtonVisible);
    for (const char* name : {kCashButton, kRewardButton}) {
        if (auto* menu = dynamic_cast<eng::Menu*>(getElement(name))) menu->setEnabled(enabled);
    }
}

void KXCurrencyHUDView::updateView(unsigned amount, bool animated) {
    _currentAmount = amount;
    const float duration = animated ? kCountDuration : 0.0f;
    eng::Label* label = getAmountLabel();
    const std::string text = label ? label->getString() : std::string();
    // An empty label counts as kNoAmount, so that even a first balance of 0 differs from it and
    // gets written.
    const unsigned shown = text.empty() ? kNoAmount : getValueFromFormattedString(eng::String::create(text));
    // Two counts at once would both write the label. A count from 1,000 to 2,000 that is stopped
    // at 1,400 by a balance of 3,000 goes on from 1,400.
    stopAllActions();
    if (amount != shown) {
        // The ends are doubles because a float cannot hold every whole number above 16,777,216.
        runAction(
            eng::ActionTween::create(duration, kTweenKey, static_cast<double>(shown), static_cast<double>(amount)));
    }
}

void KXCurrencyHUDView::updateTweenActionWithDoubleValue(double value, const std::string&) {
    eng::Label* label = getAmountLabel();
    if (!label) return;
    // The cast drops the fraction: 1234.9 is shown as 1,234.
    label->setString(getFormattedStringForLabel(static_cast<unsigned>(value)));
    // Made just to measure the picture; it is not added to the view.
    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (panel) setLabelSizeToFitWidth(label, kLabelWidthShare * panel->getContentSize().width);
}

std::string KXCurrencyHUDView::getFormattedStringForLabel(unsigned value) const {
    // Tested before the cast to int, which would turn this marker into -1.
    if (value == kNoAmount) return "0000000";
    return formatNumberByAddingCommas(static_cast<int>(value))->getCString();
}

// "1,234,567" loses its commas and gives 1234567; text that does not start with a number gives 0.
unsigned KXCurrencyHUDView::getValueFromFormattedString(eng::String* text) const {
    if (!text) return 0;
    std::string digits = text->getCString();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return static_cast<unsigned>(std::strtoul(digits.c_str(), nullptr, 10));
}

void KXCurrencyHUDView::buyCashButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXCurrencyHUDView::rewardButtonCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void setLabelSizeToFitWidth(eng::Label* label, float maximumWidth) {
    if (!label) {
        eng::log("Invalid input argument passed to setLabelSizeToFitWidth()");
        return;
    }
    const float width = label->getContentSize().width;
    // A label 245 wide with a limit of 196 is scaled to 0.8. The test for a positive width also
    // keeps an empty label out of the division.
    if (width > 0 && width > maximumWidth) label->setScale(maximumWidth / width);
}
