#include "Classes/Screens/PostGame/KXPostGameScreen.h"

#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "engine/String.h"

KXPostGameScreen::~KXPostGameScreen() { eng::safeRelease(_model); }

bool KXPostGameScreen::init(ScreenName screen, const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                            const AdCallback& ads) {
    if (!KXBaseLayer::init(navigation, hud)) return false;
    screenName = screen;
    _ads = ads;
    populateBaseScreen(eng::String::create(screenTypeToString(screen)));
    setName(screenTypeToString(screen));
    return true;
}

void KXPostGameScreen::showResults(KXPostGameScreenModel* model) {
    if (!model || model == _model) return;
    model->retain();
    eng::safeRelease(_model);
    _model = model;
    _rewardsPaid = false;
}

KXPostGameScreen::AddCurrencyCallback KXPostGameScreen::payer() const {
    return _model ? _model->getFuncAddCurrency() : AddCurrencyCallback();
}

unsigned KXPostGameScreen::payRewards() {
    if (!_model || _rewardsPaid) return 0;
    _rewardsPaid = true;
    const unsigned total = rewardTotal();
    AddCurrencyCallback pay = payer();
    if (total > 0 && pay) pay(total);
    return total;
}

void KXPostGameScreen::moveOn(bool restart) {
    if (!navigationCallback) return;
    _moveOnText = restart ? "restart" : "next";
    // The router reads the data as the text of the choice.
    changeScreenButtonCallback(nullptr, NavigationData(_moveOnText));
}
