#pragma once
// The attribute upsell offered before a challenge: the suggested upgrade,
// a bundle of dollars when the player cannot pay it, and the upgrade button.
#include <functional>

#include "Classes/Screens/ScreenName.h"
#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/Layer.h"

class CLevelData;
class CPlayerData;
class KXChallengePreGameScreenModel;
class KXDollarPurchaseCellViewModel;

class KXAttributeUpsellLayer : public eng::Layer {
public:
    using UpgradeAttributeCallback = std::function<bool(AttributeType, CPlayerData*, ScreenName)>;
    using AddCurrencyFunc = std::function<void(unsigned)>;

    static KXAttributeUpsellLayer* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                          CLevelData* level, KXChallengePreGameScreenModel* model,
                                          KXDollarPurchaseCellViewModel* offer) {
        return eng::create<KXAttributeUpsellLayer>(
            [&](KXAttributeUpsellLayer* l) { return l->init(navigation, hud, level, model, offer); });
    }
    ~KXAttributeUpsellLayer() override;

    void setUpgradeAttributeCallback(const UpgradeAttributeCallback& f) { _upgrade = f; }
    void setAddCurrencyToUserDataFunc(const AddCurrencyFunc& f) { _addCurrency = f; }
    // Shows the new level of the upgraded attribute and hides the upgrade button.
    void updateAttributeBar(unsigned newAttributeValue);
    // The upgrade button: asks the shell for one paid step of the suggested attribute.
    bool upgrade();

    unsigned getShownAttributeValue() const { return _shownValue; }
    bool isUpgradeButtonVisible() const { return _upgradeButtonVisible; }
    KXChallengePreGameScreenModel* getModel() const { return _model; }
    KXDollarPurchaseCellViewModel* getOffer() const { return _offer; }

private:
    friend struct eng::Construction;
    KXAttributeUpsellLayer() = default;
    using eng::Layer::init;
    bool init(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud, CLevelData* level,
              KXChallengePreGameScreenModel* model, KXDollarPurchaseCellViewModel* offer);

    NavigationCallback _navigation;
    HandleHUDVisibilityFunc _hud;
    CLevelData* _level = nullptr;
    KXChallengePreGameScreenModel* _model = nullptr;
    KXDollarPurchaseCellViewModel* _offer = nullptr;
    UpgradeAttributeCallback _upgrade;
    AddCurrencyFunc _addCurrency;
    unsigned _shownValue = 0;
    bool _upgradeButtonVisible = true;
};
