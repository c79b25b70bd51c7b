#pragma once
// The base of every screen and popup that can sit on the overlay stack: its
// identity, its popup and background flags, the navigation callback it was
// made with, a stack of saved shown/hidden states that the overlay stack
// keeps in step, and an invisible safe-area layer that parents the layout's
// elements.
#include <vector>

#include "Classes/Screens/ScreenName.h"
#include "engine/Layer.h"

namespace eng {
class EventListenerTouch;
class LayerColor;
class Touch;
}  // namespace eng

enum UIOverlayState { UIOverlayStateShown = 0, UIOverlayStateHidden = 1 };

class UIOverlay : public eng::Layer {
public:
    static constexpr const char* kSafeAreaLayerName = "safe_area_layer";
    static constexpr int kTopZOrder = 0x7ffffffe;

    ~UIOverlay() override;
    // Claims every touch that reaches the overlay; a hidden one (or one under
    // a hidden parent) is never asked.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    virtual void hideAndUpdateState();
    virtual void restorePreviousState();
    virtual void removeLayerOffset();
    virtual void incrementStack();
    virtual void remove();
    virtual void checkAndDisplayHUDs() {}
    virtual void blockTouchesToLowerLayers(bool block);
    virtual void onOverlayLoadComplete() {}
    virtual ScreenName getScreenName() const { return screenName; }
    virtual bool getIsPopup() const { return isPopup; }
    virtual bool getBackgroundState() const { return backgroundState; }
    virtual void setBackgroundState(bool background) { backgroundState = background; }
    using eng::Layer::init;
    virtual bool init(NavigationCallback navigation);
    virtual void show();
    virtual void hide();
    virtual void saveCurrentState();
    // Turns the sender's layout target text (its user data) into a screen and
    // calls the navigation callback with it; 0 when the sender names none.
    virtual void changeScreenButtonCallback(eng::Ref* sender, const NavigationData& data = NavigationData());
    virtual bool getShowing() const { return showing; }
    virtual void setShowing(bool shown) { showing = shown; }

    eng::LayerColor* getSafeAreaLayer() const { return safeAreaLayer; }
    // Saved states, oldest first.
    const std::vector<UIOverlayState>& getStateStack() const { return stateStack; }

protected:
    UIOverlay() = default;

    ScreenName screenName = SCREEN_NONE;
    bool isPopup = false;
    bool backgroundState = false;
    NavigationCallback navigationCallback;
    eng::LayerColor* safeAreaLayer = nullptr;
    eng::EventListenerTouch* touchListener = nullptr;
    std::vector<UIOverlayState> stateStack;
    bool showing = false;

private:
    void buildSafeAreaLayer();
};
