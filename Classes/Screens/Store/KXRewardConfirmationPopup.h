#pragma once
// Offers a fixed amount of dollars for a rewarded video. Watch state: its
// button asks for a video; no-video state: an apology and "OK"; collect
// state (the video was watched): "Collect" credits the amount once, flies
// coins to the currency display and closes the popup. The back key closes
// it in every state, crediting a watched reward first when "Collect" was
// not pressed yet.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Store/StoreLayoutElements.h"
#include "Classes/Screens/Widgets/RewardFlightTracker.h"

class KXRewardConfirmationPopup : public KXBaseLayer {
public:
    static constexpr const char* kButtonName = LayoutElements::reward_confirmation_popup::BTN_Blank_Small;
    static constexpr const char* kCloseName = LayoutElements::reward_confirmation_popup::BTN_Close;
    static constexpr const char* kButtonText = LayoutElements::reward_confirmation_popup::reward_confirmation_btn_text;
    static constexpr const char* kMessage =
        LayoutElements::reward_confirmation_popup::reward_confirmation_popup_message;
    static constexpr const char* kAmountLabel =
        LayoutElements::reward_confirmation_popup::reward_confirmation_popup_amount;
    static constexpr const char* kCash = LayoutElements::reward_confirmation_popup::HUD_cash;
    static constexpr const char* kNoVideoText =
        "Sorry, there aren't any videos\navailable at the moment.\n\nPlease try again later.";
    static constexpr const char* kCollectMessage = "Collect your reward";
    static constexpr const char* kCollectText = "Collect";
    static constexpr const char* kOkText = "OK";
    static constexpr const char* kFlight = "match_fee_anim";

    // The table's factory: its arguments' amount and state, the shell's credit and ads services.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXRewardConfirmationPopup() override;

    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void rewardAnimIterated(unsigned int total, std::string id) override;
    void rewardAnimCompleted(eng::EventCustom* event) override;
    void backButtonPressed(eng::Ref* sender) override;

    void updatePopup(bool watched, bool videoAvailable);
    void collectRewardCallback(bool watched);
    void playButtonPressCallback(eng::Ref* sender);
    void playRewardCollectAnimation(float dt);
    void closeScreen(float dt);
    void loadScreenAssets();

    int getCollectedCount() const { return collectedCount; }
    // The text of the state's button: the layout's, "OK" or "Collect".
    std::string getButtonText() const;

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXRewardConfirmationPopup() = default;
    // Credits the amount once; the coins fly only for the button's press.
    void collect(bool withFlight);
    void setText(const char* name, const std::string& text);

    int collectedCount = 0;
    unsigned rewardAmount = 0;
    std::function<void(unsigned)> addCurrencyFunc;
    OpenAdsScreenFunc adsDelegate;
    bool closing = false;
    RewardFlightTracker flights;
};
