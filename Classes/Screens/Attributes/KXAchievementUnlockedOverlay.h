#pragma once
// The celebration of an unlocked stylish shot: its name, the batsman in his
// own skin playing the shot, the unlocked-shot banner and fireworks, and a
// Facebook button to brag. It closes itself 2.5 s after the batsman's shot
// ends (or on a timer when the batsman or his shot cannot play) and then
// announces "achievement_unlocked_overlay_screen_closed". The back key does
// nothing here.
#include <string>

#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/TeamManager/PlayerEnums.h"

namespace eng {
class SkeletonAnimation;
}

class KXAchievementUnlockedOverlay : public KXBaseLayer {
public:
    static constexpr const char* kClosedEvent = "achievement_unlocked_overlay_screen_closed";
    static constexpr const char* kStatusEvent = "FBStatusUpdated";
    static constexpr const char* kFacebookButton = LayoutElements::achievement_unlocked_overlay::BTN_Social_Facebook;
    static constexpr const char* kShotNameLabel = LayoutElements::achievement_unlocked_overlay::unlocked_shot_name;
    static constexpr float kAnimationDelay = 0.2f;
    static constexpr float kShotDelay = 1.0f;
    static constexpr float kCloseDelay = 2.5f;

    // The table's factory: the batsman and shot of its arguments.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAchievementUnlockedOverlay() override;

    void backButtonPressed(eng::Ref* sender) override;

    void playAchievementUnlockedAnimation(float dt);
    void playShotAnimation(float dt);
    void closeScreen(float dt);
    void facebookBragButtonPressCallback(eng::Ref* sender);
    void onFacebookStatusUpdated(eng::EventCustom* event);
    void disableFBBtn(float dt);
    void loadScreenAssets();

    static const char* skinFor(UserPlayerType playerType);

    eng::SkeletonAnimation* getBatsman() const { return batsman; }
    const std::string& getShotId() const { return shotId; }
    bool isClosing() const { return closing; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override {
        return {{kFacebookButton, handler(&KXAchievementUnlockedOverlay::facebookBragButtonPressCallback)}};
    }
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXAchievementUnlockedOverlay() = default;
    void scheduleClose();

    std::string shotId;
    UserPlayerType playerType = USER_PLAYER_TYPE_ORSEL;
    eng::EventListenerCustom* statusListener = nullptr;
    eng::SkeletonAnimation* batsman = nullptr;
    bool closing = false;
};
