#pragma once
// A rate-the-app layer of its own (not an overlay of the shell's stack): a
// full-screen background, a rate button that opens the app's store page and a
// cancel button, with the banner only when its layout entry asks for one.
// Every dismissal (cancel, or the store view closing) counts in
// "rating_count" and ends with "ratingPromptDismissed"; whoever showed the
// layer removes it. The store address is a deployment setting
// (StoreLinkSettings::getRatingLayerLink).
#include "Classes/Screens/Info/InfoLayoutElements.h"
#include "engine/Layer.h"

namespace eng {
class EventListenerTouch;
class Touch;
}  // namespace eng

class KXRatingLayer : public eng::Layer {
public:
    static constexpr const char* kLayoutName = "RatingLayer";
    static constexpr const char* kBackground = "BG_Corporate.png";
    static constexpr const char* kRateName = LayoutElements::RatingLayer::BTN_Rate_Now;
    static constexpr const char* kCancelName = LayoutElements::RatingLayer::BTN_Cancel_IAP;
    static constexpr const char* kDismissedEvent = "ratingPromptDismissed";
    static constexpr float kDismissDelay = 0.2f;

    // A new autoreleased layer ("shellScreenHop" follows), or null.
    static KXRatingLayer* create();
    ~KXRatingLayer() override;

    using eng::Layer::init;
    bool init() override;
    // The layer takes every touch while it is shown.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);

    void populateScreen();
    void startTransitionWithOrientation(bool isOrientationChange);
    void rotateScene() { startTransitionWithOrientation(true); }
    void transitionOutAllChildren();
    void rateButtonCallback(eng::Ref* sender);
    void backButtonCallback(eng::Ref* sender);
    void backFromAppsStoreCallBack() { backButtonCallback(nullptr); }
    void delayedReplaceScene();

    bool getHasBanner() const { return hasBanner; }

private:
    friend struct eng::Construction;
    KXRatingLayer() = default;

    bool hasBanner = false;
    eng::EventListenerTouch* touchListener = nullptr;
};
