#pragma once
// The strip at the top of menu screens: the player's dollars with thousands
// separators, a button to the currency store and one for a rewarded video,
// built from its layout entry like every other screen. A new balance is
// counted to over 1.2 s from the value shown.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Widgets/WidgetsLayoutElements.h"
#include "engine/ActionTweenDelegate.h"

namespace eng {
class Dictionary;
class Label;
class Ref;
class String;
}  // namespace eng

class KXCurrencyHUDView : public KXBaseLayer, public eng::ActionTweenDelegate {
public:
    using NavigationCallback = ::NavigationCallback;

    static constexpr const char* kLayoutName = "currency_hud_view";
    static constexpr const char* kAmountLabel = LayoutElements::currency_hud_view::currency_amount;
    static constexpr const char* kCashButton = LayoutElements::currency_hud_view::currency_hud_cash_sp;
    static constexpr const char* kRewardButton = LayoutElements::currency_hud_view::reward_video;
    static constexpr const char* kPanelPicture = "HUD_cash_panel.png";
    static constexpr const char* kTweenKey = "glent_dollars";
    static constexpr float kCountDuration = 1.2f;
    static constexpr unsigned kNoAmount = 4294967295u;

    // Null, with a log line, when the view cannot be built.
    static KXCurrencyHUDView* create(const NavigationCallback& navigation, unsigned amount);
    ~KXCurrencyHUDView() override = default;

    void update(float dt) override { KXBaseLayer::update(dt); }

    void setStoreBtnAvailability(bool rewardButtonVisible, bool enabled);
    void updateView(unsigned amount, bool animated);
    void updateTweenActionWithDoubleValue(double value, const std::string& key) override;
    void updateTweenAction(float, const std::string&) override {}

    std::string getFormattedStringForLabel(unsigned value) const;
    unsigned getValueFromFormattedString(eng::String* text) const;
    void buyCashButtonPressCallback(eng::Ref* sender);
    void rewardButtonCallback(eng::Ref* sender);

    unsigned getCurrentAmount() const { return _currentAmount; }
    eng::Label* getAmountLabel() const;

protected:
    ScreenButtons screenButtons() override;
    // Refuses a view whose entry gives no amount label: it would show nothing.
    void screenBuilt() override;
    void screenStarted() override { updateView(_currentAmount, false); }
    bool tellsCurrencyDisplay() const override { return false; }

private:
    friend struct eng::Construction;
    KXCurrencyHUDView() = default;

    unsigned _currentAmount = 0;
};

// Shrinks the label to the width when it is wider; never grows it back.
void setLabelSizeToFitWidth(eng::Label* label, float maximumWidth);
