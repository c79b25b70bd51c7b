/*
 * Connects the balance source, the currency view and the update event. The balance is read afresh
 * when the view is built and at each event; the event object itself is not consulted. Showing and
 * hiding place or toggle the same retained view.
 */
#include "Classes/Screens/Widgets/KXCurrencyHUDController.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"

KXCurrencyHUDController* KXCurrencyHUDController::create(const KXCurrencyHUDView::NavigationCallback& navigation,
                                                         Sources sources) {
    return eng::create<KXCurrencyHUDController>(&KXCurrencyHUDController::initializeCurrencyHUDController, navigation,
                                                std::move(sources));
}

KXCurrencyHUDController::~KXCurrencyHUDController() {
    // The listener goes first, since its callback uses this object and the view. Both pointers may
    // be null after a failed start.
    if (_listener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    if (_listener) _listener->release();
    if (_view) _view->release();
}

bool KXCurrencyHUDController::initializeCurrencyHUDController(const KXCurrencyHUDView::NavigationCallback& navigation,
                                                              Sources given) {
    // Has to precede the view's creation: currentBalance reads these sources and would give 0
    // without them.
    sources = std::move(given);
    _view = KXCurrencyHUDView::create(navigation, currentBalance());
    if (!_view) {
        eng::log("ERROR: Invalid input argument passed to KXCurrencyHUDModel::initializeCurrencyHUDController.\n");
        return false;
    }
    // The view has no parent until the first showCurrencyHUD, so this reference keeps it alive.
    _view->retain();
    _listener = eng::EventListenerCustom::create(kCurrencyUpdatedEvent,
                                                 [this](eng::EventCustom* event) { currencyUpdatedEvent(event); });
    _listener->retain();
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_listener, kListenerPriority);
    return true;
}

void KXCurrencyHUDController::showCurrencyHUD(bool rewardButtonVisible, bool buttonsEnabled) {
    eng::Node* layer = overlaysLayer();
    if (!layer) return;
    if (_view->getParent() == layer) {
        _view->setVisible(true);
    } else {
        // The overlays layer may differ from the one the view was put on; passing false asks for
        // no cleanup during the move.
        if (_view->getParent()) _view->removeFromParentAndCleanup(false);
        layer->addChild(_view, kViewZOrder);
    }
    _view->setStoreBtnAvailability(rewardButtonVisible, buttonsEnabled);
}

void KXCurrencyHUDController::hideCurrencyHUD() {
    eng::Node* layer = overlaysLayer();
    // A view lying on some other layer is left as it is.
    if (layer && layer->getChildByName(KXCurrencyHUDView::kLayoutName) && _view->getParent() == layer) {
        _view->setVisible(false);
    }
}

void KXCurrencyHUDController::currencyUpdatedEvent(eng::Event*) { _view->updateView(currentBalance(), true); }
