#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/TeamManager/CPlayerData.h"

KXAttributeUpsellLayer::~KXAttributeUpsellLayer() {
    eng::safeRelease(_model);
    eng::safeRelease(_offer);
}

bool KXAttributeUpsellLayer::init(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                  CLevelData* level, KXChallengePreGameScreenModel* model,
                                  KXDollarPurchaseCellViewModel* offer) {
    if (!eng::Layer::init() || !model) return false;
    _navigation = navigation;
    _hud = hud;
    _level = level;
    _model = model;
    _model->retain();
    _offer = offer;
    eng::safeRetain(_offer);
    setName(screenTypeToString(SCREEN_ATTRIBUTE_UPSELL));
    if (CPlayerData* player = model->getPlayerToUpgrade())
        _shownValue = static_cast<unsigned>(player->getPlayerAttributeValue(model->getAttributeToUpgrade()));
    return true;
}

void KXAttributeUpsellLayer::updateAttributeBar(unsigned newAttributeValue) {
    _shownValue = newAttributeValue;
    _upgradeButtonVisible = false;
}

bool KXAttributeUpsellLayer::upgrade() {
    if (!_upgrade) return false;
    return _upgrade(_model->getAttributeToUpgrade(), _model->getPlayerToUpgrade(), SCREEN_ATTRIBUTE_UPSELL);
}
