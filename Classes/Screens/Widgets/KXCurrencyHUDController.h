#pragma once
// Owns the one currency display of the run: follows "currency_updated" and
// puts the display on and off the overlay stack's layer. The balance is read
// from the save model the shell controller holds at that moment, since a
// save rebuilt from a server record replaces that model.
#include <functional>

#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"
#include "engine/Ref.h"

namespace eng {
class Event;
class EventListenerCustom;
class Node;
}  // namespace eng

class KXCurrencyHUDController : public eng::Ref {
public:
    static constexpr const char* kCurrencyUpdatedEvent = "currency_updated";
    static constexpr int kListenerPriority = 30;
    static constexpr int kViewZOrder = 2147483645;

    // Null, with a log line, when the display cannot be built.
    static KXCurrencyHUDController* create(const KXCurrencyHUDView::NavigationCallback& navigation);
    ~KXCurrencyHUDController() override;

    bool initializeCurrencyHUDController(const KXCurrencyHUDView::NavigationCallback& navigation);
    void showCurrencyHUD(bool rewardButtonVisible, bool buttonsEnabled);
    void hideCurrencyHUD();
    void currencyUpdatedEvent(eng::Event* event);

    KXCurrencyHUDView* getView() const { return _view; }
    // The current save model's balance; 0 while there is none.
    static unsigned currentBalance();

private:
    friend struct eng::Construction;
    KXCurrencyHUDController() = default;
    static eng::Node* overlaysLayer();

    KXCurrencyHUDView* _view = nullptr;
    eng::EventListenerCustom* _listener = nullptr;
};
