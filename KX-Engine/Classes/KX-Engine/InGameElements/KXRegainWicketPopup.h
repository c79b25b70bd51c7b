#pragma once
// The offer made right after a wicket where the level allows a regain: a
// free regain while the level has free ones left for the player, otherwise a
// rewarded video (when one is available and the device is online) or a
// payment in dollars, each with a skip. It reports one decision through its
// close callback; the match scene, its parent, removes it.
#include <functional>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

class CLevelInfo;
class CUserData;

namespace eng {
class LayerColor;
}

class KXRegainWicketPopup : public KXBaseLayer {
public:
    using CloseCallback = std::function<void(bool regained)>;

    static constexpr const char* kLayoutName = "regain_wicket_popup";
    static constexpr const char* kFreeName = LayoutElements::regain_wicket_popup::BTN_Regain_Wicket_Free;
    static constexpr const char* kVideoName = LayoutElements::regain_wicket_popup::BTN_Regain_Wicket;
    static constexpr const char* kCashName = LayoutElements::regain_wicket_popup::BTN_Regain_Wicket_Cash;
    static constexpr const char* kSkipName = LayoutElements::regain_wicket_popup::BTN_Blank;
    static constexpr const char* kMessageName = LayoutElements::regain_wicket_popup::regain_wicket_popup_message;
    static constexpr const char* kCostLabelName = LayoutElements::regain_wicket_popup::cash_label;
    static constexpr const char* kBalanceLabelName = LayoutElements::regain_wicket_popup::currency_amount;
    static constexpr const char* kCashPanelName = LayoutElements::regain_wicket_popup::HUD_cash_panel;
    static constexpr const char* kCurrencyClosedEvent = "notEnoughCurrencyCloseButton";
    static constexpr int kAdsScreenZOrder = 500;

    static KXRegainWicketPopup* create(const HandleHUDVisibilityFunc& hud, const CloseCallback& close, unsigned cost,
                                       CUserData* userData);
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXRegainWicketPopup() override;

    virtual bool getIsMatchRestarted() const { return isMatchRestarted; }
    virtual void setIsMatchRestarted(bool restarted) { isMatchRestarted = restarted; }
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    using KXBaseLayer::init;
    bool init(const HandleHUDVisibilityFunc& hud, const CloseCallback& close, unsigned cost, CUserData* userData);

    // Button handlers.
    void freeRegainWicketButtonPressCallback(eng::Ref* sender);
    void regainWicketButtonPressCallback(eng::Ref* sender);
    void regainWicketAdCallback(eng::Ref* sender);
    void skipBtnPressedCallback(eng::Ref* sender);
    // The rewarded video's result, then its closing.
    void collectRewardCallback(bool watched);
    void closeAdCallback(UIOverlay* overlay, ScreenName screen, const NavigationData& data);
    void notEnoughCurrencyCloseButtonPressed(eng::EventCustom* event);

    bool isFreeRegainAvailable() const;
    eng::LayerColor* getDimmingLayer() const { return dimmingLayer; }
    unsigned getCost() const { return cost; }

private:
    friend struct eng::Construction;
    KXRegainWicketPopup();

    void loadScreenAssets();
    CLevelInfo* levelInfo() const;
    void incrementFreeRegainsUsedCount();
    void firebaseRegainWicketEvent(const std::string& action);
    void hideElement(const char* name);
    bool isElementVisible(const char* name) const;
    void close(bool regained);

    CloseCallback closeCallback;
    unsigned cost = 0;
    bool rewarded = false;
    eng::LayerColor* dimmingLayer = nullptr;
    eng::EventListenerCustom* currencyPopupListener = nullptr;
    CUserData* userData = nullptr;
    bool isMatchRestarted = false;
};
