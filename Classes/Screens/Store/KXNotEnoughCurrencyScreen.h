#pragma once
// The popup that says a payment in dollars failed for lack of dollars and
// offers the currency store or closing. It announces its own removal with
// "notEnoughCurrencyCloseButton", whoever takes it off the overlay stack.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"

class KXNotEnoughCurrencyScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "not_enough_currency_screen";
    static constexpr const char* kBuyName = LayoutElements::not_enough_currency_screen::BTN_Blank_Small;
    static constexpr const char* kCloseName = LayoutElements::not_enough_currency_screen::BTN_Close;
    static constexpr const char* kClosedEvent = "notEnoughCurrencyCloseButton";

    static KXNotEnoughCurrencyScreen* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                             unsigned amount);
    // The table's factory: the amount of its arguments, 0 without any.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXNotEnoughCurrencyScreen() override;

    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void remove() override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void backButtonPressed(eng::Ref* sender) override;
    virtual unsigned getRequiredTransactionAmount() const { return requiredTransactionAmount; }

    using KXBaseLayer::init;
    bool init(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud, unsigned amount);
    void buyButtonPressCallback(eng::Ref* sender);

private:
    friend struct eng::Construction;
    KXNotEnoughCurrencyScreen() = default;

    unsigned requiredTransactionAmount = 0;
};
