#pragma once
// The strip at the top of menu screens: the player's dollars with thousands
// separators, a button to the currency store and one for a rewarded video.
// A new balance is counted to over 1.2 s from the value shown.
#include <functional>
#include <string>

#include "Classes/Screens/ScreenName.h"
#include "engine/ActionTweenDelegate.h"
#include "engine/Layer.h"

class UIOverlay;
namespace eng {
class Dictionary;
class Label;
class Ref;
class String;
}  // namespace eng

class KXCurrencyHUDView : public eng::Layer, public eng::ActionTweenDelegate {
public:
    using NavigationCallback = std::function<void(UIOverlay*, ScreenName, void*)>;

    static constexpr const char* kLayoutName = "currency_hud_view";
    static constexpr const char* kAmountLabel = "currency_amount";
    static constexpr const char* kCashButton = "currency_hud_cash_sp";
    static constexpr const char* kRewardButton = "reward_video";
    static constexpr const char* kPanelPicture = "HUD_cash_panel.png";
    static constexpr const char* kTweenKey = "glent_dollars";
    static constexpr float kCountDuration = 1.2f;
    static constexpr unsigned kNoAmount = 4294967295u;

    // Null, with a log line, when the view cannot be built.
    static KXCurrencyHUDView* create(const NavigationCallback& navigation, unsigned amount);
    ~KXCurrencyHUDView() override = default;

    using eng::Layer::init;
    bool init(const NavigationCallback& navigation, unsigned amount);
    void update(float dt) override { eng::Layer::update(dt); }

    void setStoreBtnAvailability(bool rewardButtonVisible, bool enabled);
    void updateView(unsigned amount, bool animated);
    void updateTweenActionWithDoubleValue(double value, const std::string& key) override;
    void updateTweenAction(float, const std::string&) override {}

    std::string getFormattedStringForLabel(unsigned value) const;
    unsigned getValueFromFormattedString(eng::String* text) const;
    void buyCashButtonPressCallback(eng::Ref* sender);
    void rewardButtonCallback(eng::Ref* sender);

    unsigned getCurrentAmount() const { return _currentAmount; }
    eng::Label* getAmountLabel() const { return _amountLabel; }
    // The view's elements by name: "currency_amount" and the two button menus.
    eng::Node* getElement(const std::string& name) const;

private:
    friend struct eng::Construction;
    KXCurrencyHUDView() = default;
    eng::Node* addButton(eng::Dictionary* element, eng::Node* parent, void (KXCurrencyHUDView::*press)(eng::Ref*));
    void placeByFraction(eng::Node* node, eng::Dictionary* element, const eng::Size& parentSize) const;
    void changeScreenButtonCallback(eng::Ref* sender);

    NavigationCallback _navigation;
    unsigned _currentAmount = 0;
    eng::Label* _amountLabel = nullptr;
};

// Shrinks the label to the width when it is wider; never grows it back.
void setLabelSizeToFitWidth(eng::Label* label, float maximumWidth);
