#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"

#include <algorithm>

#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/ActionTween.h"
#include "engine/Dictionary.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/String.h"

namespace {

constexpr float kAmountFontSize = 40.0f;
constexpr int kButtonZOrder = 2;
constexpr float kLabelWidthShare = 0.49f;

float number(eng::Dictionary* position, const char* key, float fallback) {
    eng::String* text = position ? position->get<eng::String>(key) : nullptr;
    return text ? text->floatValue() : fallback;
}

}  // namespace

KXCurrencyHUDView* KXCurrencyHUDView::create(const NavigationCallback& navigation, unsigned amount) {
    KXCurrencyHUDView* view =
        eng::create<KXCurrencyHUDView>([&](KXCurrencyHUDView* created) { return created->init(navigation, amount); });
    if (!view) eng::log("FAILED to create KXCurrencyHUDView");
    return view;
}

void KXCurrencyHUDView::placeByFraction(eng::Node* node, eng::Dictionary* element, const eng::Size& parentSize) const {
    eng::Dictionary* position = element ? element->get<eng::Dictionary>("position") : nullptr;
    const bool landscape = ScreenState::getInstance()->getIsLandscape();
    const float x = number(position, landscape ? "landscape_x" : "x", 0.5f);
    const float y = number(position, landscape ? "landscape_y" : "y", 0.5f);
    const float ax = number(position, landscape ? "landscape_anchor_x" : "anchor_x", 0.5f);
    const float ay = number(position, landscape ? "landscape_anchor_y" : "anchor_y", 0.5f);
    node->setAnchorPoint(eng::Vec2(ax, ay));
    node->setPosition(eng::Vec2(x * parentSize.width, y * parentSize.height));
}

bool KXCurrencyHUDView::init(const NavigationCallback& navigation, unsigned amount) {
    if (!eng::Layer::init()) return false;
    setName(kLayoutName);
    _navigation = navigation;
    _currentAmount = amount;

    KXScreensManager* screens = KXScreensManager::sharedManager();
    screens->setAssetsInfoDict(eng::String::create(kLayoutName));
    eng::Dictionary* elements = screens->getAssetsProp();
    eng::Dictionary* panelEntry = elements ? elements->get<eng::Dictionary>("HUD_cash_panel") : nullptr;
    eng::Dictionary* labelEntry = elements ? elements->get<eng::Dictionary>(kAmountLabel) : nullptr;
    eng::Dictionary* cashEntry = elements ? elements->get<eng::Dictionary>(kCashButton) : nullptr;
    eng::Dictionary* rewardEntry = elements ? elements->get<eng::Dictionary>(kRewardButton) : nullptr;
    if (!panelEntry || !labelEntry || !cashEntry || !rewardEntry) return false;

    const eng::Size layoutSize = ScreenState::getInstance()->getVisibleSizeForLayoutManager();
    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (!panel) return false;
    panel->setName("HUD_cash_panel");
    panel->setUserObject(panelEntry);
    placeByFraction(panel, panelEntry, layoutSize);
    addChild(panel, 1);

    _amountLabel = eng::Label::createWithTTF("", "", kAmountFontSize);
    _amountLabel->setName(kAmountLabel);
    _amountLabel->setUserObject(labelEntry);
    placeByFraction(_amountLabel, labelEntry, panel->getContentSize());
    panel->addChild(_amountLabel, 1);

    if (!addButton(cashEntry, panel, &KXCurrencyHUDView::buyCashButtonPressCallback)) return false;
    if (!addButton(rewardEntry, this, &KXCurrencyHUDView::rewardButtonCallback)) return false;
    updateView(amount, false);
    return true;
}

eng::Node* KXCurrencyHUDView::addButton(eng::Dictionary* element, eng::Node* parent,
                                        void (KXCurrencyHUDView::*press)(eng::Ref*)) {
    const std::string picture = element->textForKey("asset_image") + ".png";
    KXMenuItemSprite* item =
        KXMenuItemSprite::create([this, press](eng::Ref* sender) { (this->*press)(sender); }, picture.c_str(), "");
    if (!item) return nullptr;
    item->setName("menuitem");
    item->setUserObject(element);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setName(element->textForKey("name"));
    menu->setIgnoreAnchorPointForPosition(true);
    menu->setPosition(eng::Vec2(0, 0));
    menu->setContentSize(parent->getContentSize());
    placeByFraction(
        item, element,
        parent == this ? ScreenState::getInstance()->getVisibleSizeForLayoutManager() : parent->getContentSize());
    parent->addChild(menu, kButtonZOrder);
    return menu;
}

eng::Node* KXCurrencyHUDView::getElement(const std::string& name) const { return findDescendantByName(name); }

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
    const std::string& text = _amountLabel->getString();
    const unsigned shown = text.empty() ? kNoAmount : getValueFromFormattedString(eng::String::create(text));
    stopAllActions();
    if (amount != shown) {
        runAction(
            eng::ActionTween::create(duration, kTweenKey, static_cast<double>(shown), static_cast<double>(amount)));
    }
}

void KXCurrencyHUDView::updateTweenActionWithDoubleValue(double value, const std::string&) {
    _amountLabel->setString(getFormattedStringForLabel(static_cast<unsigned>(value)));
    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (panel) setLabelSizeToFitWidth(_amountLabel, kLabelWidthShare * panel->getContentSize().width);
}

std::string KXCurrencyHUDView::getFormattedStringForLabel(unsigned value) const {
    if (value == kNoAmount) return "0000000";
    return formatNumberByAddingCommas(static_cast<int>(value))->getCString();
}

unsigned KXCurrencyHUDView::getValueFromFormattedString(eng::String* text) const {
    if (!text) return 0;
    std::string digits = text->getCString();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return static_cast<unsigned>(std::strtoul(digits.c_str(), nullptr, 10));
}

void KXCurrencyHUDView::changeScreenButtonCallback(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    auto* element = item ? dynamic_cast<eng::Dictionary*>(item->getUserObject()) : nullptr;
    const ScreenName target = element ? stringToScreenType(element->textForKey("button_response_screen")) : SCREEN_NONE;
    if (_navigation) _navigation(nullptr, target, nullptr);
}

void KXCurrencyHUDView::buyCashButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXCurrencyHUDView::rewardButtonCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void setLabelSizeToFitWidth(eng::Label* label, float maximumWidth) {
    if (!label) {
        eng::log("Invalid input argument passed to setLabelSizeToFitWidth()");
        return;
    }
    const float width = label->getContentSize().width;
    if (width > 0 && width > maximumWidth) label->setScale(maximumWidth / width);
}
