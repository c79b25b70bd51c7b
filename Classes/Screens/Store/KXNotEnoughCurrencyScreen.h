#pragma once
// The popup that says a payment in dollars failed for lack of dollars and
// offers the currency store or closing. It announces its own removal with
// "notEnoughCurrencyCloseButton", whoever takes it off the overlay stack.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"

class KXNotEnoughCurrencyScreen : public KXBaseLayer {
public:
    static constexpr const char* kBuyName = LayoutElements::not_enough_currency_screen::BTN_Blank_Small;
    static constexpr const char* kCloseName = LayoutElements::not_enough_currency_screen::BTN_Close;
    static constexpr const char* kClosedEvent = "notEnoughCurrencyCloseButton";

    // The table's factory: the amount of its arguments, 0 without any.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXNotEnoughCurrencyScreen() override;

    void remove() override;
    void backButtonPressed(eng::Ref* sender) override;
    virtual unsigned getRequiredTransactionAmount() const { return requiredTransactionAmount; }

    void buyButtonPressCallback(eng::Ref* sender);

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override { blockTouchesToLowerLayers(true); }
    // Unlike the base rule, the close button's visibility does not count.
    BackKey backKey() override { return {kCloseName, false, nullptr}; }

private:
    friend struct eng::Construction;
    KXNotEnoughCurrencyScreen() = default;

    unsigned requiredTransactionAmount = 0;
};
