#pragma once
// The daily bonus popup, regular or missed face. Its one button credits the
// amount at once and flies eight dollar icons to the currency display; when
// the last one lands the popup reports the collection to the shell, which
// closes it and goes on with its prompts. Further presses do nothing.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXDailyBonusLayer : public KXBaseLayer {
public:
    static constexpr const char* kRegularLayoutName = "daily_bonus_popup";
    static constexpr const char* kMissedLayoutName = "missed_daily_bonus_popup";
    static constexpr const char* kCollectName = LayoutElements::daily_bonus_popup::BTN_Blank;
    static constexpr const char* kAmountLabelName = LayoutElements::daily_bonus_popup::daily_bonus_amount_label;
    static constexpr const char* kMessageLabelName = LayoutElements::daily_bonus_popup::daily_bonus_message;
    static constexpr const char* kPanelName = LayoutElements::daily_bonus_popup::PANEL_Challenge_Postgame;
    static constexpr const char* kMissedAmountLabelName =
        LayoutElements::missed_daily_bonus_popup::missed_daily_bonus_amount;
    static constexpr const char* kMissedMessageLabelName =
        LayoutElements::missed_daily_bonus_popup::missed_daily_bonus_message;
    static constexpr const char* kDollarIconName = LayoutElements::daily_bonus_popup::ICON_Dollar;
    static constexpr const char* kFirstTimeMessage = "FREE MONEY!\n\nRETURN EACH DAY TO\nCOLLECT YOUR DAILY BONUS";
    static constexpr const char* kRewardAnimation = "first_time_reward_anim";
    static constexpr unsigned kIcons = 8;
    static constexpr float kIconInterval = 0.1f;
    static constexpr int kCollectZOrder = 2147483646;

    // Null, with "KXDailyBonusLayer failed in create", when it cannot be built.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXDailyBonusLayer() override;

    // The eighth icon of this popup's own collection has landed: reported once.
    void rewardAnimCompleted(eng::EventCustom* event) override;

    void collectBtnPressedCallback(eng::Ref* sender);
    void playBonusCollectionAnimation(float dt);
    // Where the flying icons start, in the safe-area layer; (-1, -1) without the icon.
    eng::Vec2 getGlobalPositionOfDollarIcon() const;

    bool isMissed() const { return missed; }
    bool isCollected() const { return collected; }
    unsigned getAmount() const { return amount; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    const char* layoutEntry() const override { return missed ? kMissedLayoutName : kRegularLayoutName; }
    ScreenButtons screenButtons() override;
    void screenBuilt() override;
    void screenStarted() override { blockTouchesToLowerLayers(true); }

private:
    friend struct eng::Construction;
    KXDailyBonusLayer();

    bool missed = false;
    unsigned amount = 0;
    bool firstTime = false;
    bool collected = false;
    bool reported = false;
    AddCurrencyFunc addCurrencyFunc;
};
