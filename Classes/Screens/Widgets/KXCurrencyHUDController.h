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

    // What the display reads of the shell, each time it needs it: the current
    // save model's balance (0 while there is none) and the layer the overlays
    // lie on (null while there is none).
    struct Sources {
        std::function<unsigned()> balance;
        std::function<eng::Node*()> overlaysLayer;
    };

    // Null, with a log line, when the display cannot be built.
    static KXCurrencyHUDController* create(const KXCurrencyHUDView::NavigationCallback& navigation, Sources sources);
    ~KXCurrencyHUDController() override;

    bool initializeCurrencyHUDController(const KXCurrencyHUDView::NavigationCallback& navigation, Sources sources);
    void showCurrencyHUD(bool rewardButtonVisible, bool buttonsEnabled);
    void hideCurrencyHUD();
    void currencyUpdatedEvent(eng::Event* event);

    KXCurrencyHUDView* getView() const { return _view; }
    unsigned currentBalance() const { return sources.balance ? sources.balance() : 0; }

private:
    friend struct eng::Construction;
    KXCurrencyHUDController() = default;
    eng::Node* overlaysLayer() const { return sources.overlaysLayer ? sources.overlaysLayer() : nullptr; }

    Sources sources;

    KXCurrencyHUDView* _view = nullptr;
    eng::EventListenerCustom* _listener = nullptr;
};
