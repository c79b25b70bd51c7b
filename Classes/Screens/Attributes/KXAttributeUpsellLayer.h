#pragma once
// The one upgrade offered between picking a challenge and its pre-game
// popup: a batsman's attribute at the price of its next point, with the
// batsman, the attribute's badge and points, a message in his name and a
// meter of the points he still lacks for his next stylish shot. When his
// dollars fall short a bundle is offered first. Skip and a finished upgrade
// lead on to the pre-game popup ("skip", "upgrade"); an upgrade that unlocks
// a shot shows the achievement-unlocked overlay first.
#include <functional>
#include <string>

#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/TeamManager/PlayerEnums.h"

namespace eng {
class EventListenerCustom;
class Label;
}  // namespace eng
class CLevelData;
class CPlayerData;
class KXChallengePreGameScreenModel;
class KXDollarPurchaseCellViewModel;
class SpineButton;

class KXAttributeUpsellLayer : public KXBaseLayer {
public:
    static constexpr const char* kUpgradeButton = LayoutElements::attribute_upsell_layer::BTN_Buy_Upsell;
    static constexpr const char* kSkipButton = LayoutElements::attribute_upsell_layer::BTN_Skip_Upgrade;
    static constexpr const char* kSkipBundleButton = LayoutElements::attribute_upsell_layer::BTN_Skip_IAP;
    static constexpr const char* kBundleButton = LayoutElements::attribute_upsell_layer::IAP_Btn;
    static constexpr const char* kBundlePanel = LayoutElements::attribute_upsell_layer::PANEL_IAP_Help_Discount;
    static constexpr const char* kUnlockPanel = LayoutElements::attribute_upsell_layer::unlock_shot_panel;
    static constexpr const char* kUnlockMessage = LayoutElements::attribute_upsell_layer::unlock_shot_message;
    static constexpr const char* kBarName = LayoutElements::attribute_upsell_layer::KxVR_Attributes_ProgBar_Empty;
    static constexpr const char* kOverlayClosedEvent = "achievement_unlocked_overlay_screen_closed";
    static constexpr int kBundleMessageTag = 999;

    // The table's factory: its arguments' offer, the shell's upgrade, credit and analytics.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAttributeUpsellLayer() override;

    virtual AddCurrencyFunc getAddCurrencyToUserDataFunc() const { return addCurrencyFunc; }
    virtual void setAddCurrencyToUserDataFunc(AddCurrencyFunc addCurrency) { addCurrencyFunc = std::move(addCurrency); }
    void setUpgradeAttributeCallback(UpgradeAttributeFunc upgrade) { upgradeFunc = std::move(upgrade); }

    // Called by the shell's upgrade from this screen: the new points show and
    // the upgrade button goes.
    void updateAttributeBar(unsigned newAttributeValue);
    void updateUpsellView();
    void updateAttributeSkillLevel(unsigned attributeValue);
    void setUpgradeBadge();
    void updateUpgradeMessage();
    void updateUnlockShotPanel();
    void updateSkillMeter(int points, int required);
    void upgradeButtonPressCallback(eng::Ref* sender);
    void attributeUpgradeCompleted(float dt);
    void openShotUnlockedPopup();
    void skipButtonPressCallback(eng::Ref* sender);
    void bundleButtonPressCallback(eng::Ref* sender);
    // The level of the batsman's next stylish shot: his unlocked shots plus one.
    unsigned getIndexOfShotToUnlock() const;

    unsigned getShownAttributeValue() const { return shownValue; }
    bool isUpgradeButtonVisible() const;
    KXChallengePreGameScreenModel* getModel() const { return offer; }
    KXDollarPurchaseCellViewModel* getOffer() const { return bundleOffer; }
    SpineButton* getBatsmanButton() const { return batsmanButton; }

protected:
    // Refuses a layer without an offer (every upsell consumed).
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;
    BackKey backKey() override {
        return {kSkipButton, true, handler(&KXAttributeUpsellLayer::skipButtonPressCallback)};
    }

private:
    friend struct eng::Construction;
    KXAttributeUpsellLayer() = default;
    void loadScreenAssets();
    void showBundleView();
    void navigateOn(const char* text);
    void showElement(const char* name, bool visible);
    eng::Label* label(const char* name) const;
    std::string firstName() const;

    CLevelData* level = nullptr;
    SpineButton* batsmanButton = nullptr;
    KXChallengePreGameScreenModel* offer = nullptr;
    KXDollarPurchaseCellViewModel* bundleOffer = nullptr;
    UpgradeAttributeFunc upgradeFunc;
    AddCurrencyFunc addCurrencyFunc;
    eng::EventListenerCustom* overlayClosedListener = nullptr;
    unsigned shownValue = 0;
    bool upgraded = false;
    bool bundleTaken = false;
    bool waitingForOverlay = false;
    bool navigated = false;
};
