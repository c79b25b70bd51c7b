#pragma once
// The first scene of every launch: the splash, held until a minimum time has
// passed and the ad side has reported its first loaded ad or timed out; then
// it records that the splash was shown and hands over to the second half of
// start-up, once.
#include "Classes/Screens/Widgets/LoadingAnimation.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Layer.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
class Node;
class Scene;
class Sprite;
}  // namespace eng

class KXAndroidLoadingScreen : public eng::Layer {
public:
    static constexpr float kPictureSwitchSeconds = 2.0f;
    static constexpr float kMinimumSeconds = 4.0f;
    static constexpr float kLongestAdWaitSeconds = 7.0f;
    static constexpr const char* kFirstAdLoadedEvent = "first_ad_loaded";
    static constexpr const char* kSplashShownKey = SettingsKeys::kSplashShown;
    static constexpr const char* kFirstSplashPicture = "BG_Dorvex_Splash.png";
    static constexpr const char* kSecondSplashPicture = "BG_Splash.png";
    static constexpr const char* kLoadingLogoPicture = LoadingAnimation::kLogoPicture;
    static constexpr const char* kLoadingBarPicture = LoadingAnimation::kBarPicture;

    // A new autoreleased scene holding one loading layer, turned by the screen's rotation angle.
    static eng::Scene* scene();
    static KXAndroidLoadingScreen* create();
    ~KXAndroidLoadingScreen() override;
    using eng::Layer::init;
    bool init() override;

    void splashScreenTimeout(float dt);
    void loaderScreenTimeout(float dt);
    void adLoadingTimeout(float dt);
    void firstAdLoadedEvent(eng::EventCustom* event);
    // Hands over once both waits are over; later calls do nothing.
    void endSplash();

    eng::Sprite* getSplashSprite() const { return splashSprite; }
    bool hasEnded() const { return ended; }

private:
    friend struct eng::Construction;
    KXAndroidLoadingScreen() = default;

    eng::EventListenerCustom* firstAdLoadedListener = nullptr;
    eng::Sprite* splashSprite = nullptr;  // a child of the layer
    bool minimumTimeElapsed = false;
    bool adWaitFinished = false;
    bool ended = false;
};
