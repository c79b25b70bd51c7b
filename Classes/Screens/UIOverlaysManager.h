#pragma once
// The app's one overlay stack: an engine layer whose overlays layer holds the
// stacked screens and popups in push order. It decides their z order (non-
// popups 0, 1, 2, ... by the z counter, popups all above them) and keeps each
// overlay's saved shown/hidden states in step as overlays are pushed above
// it and closed.
#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlayStack.h"
#include "engine/DataTree.h"
#include "engine/Layer.h"

class UIOverlay;
namespace eng {
class Touch;
}

class UIOverlaysManager : public eng::Layer, public UIOverlayStack {
public:
    static constexpr int kPopupZOrder = 0x7ffffffe;

    // Autoreleased; null when init fails.
    static UIOverlaysManager* create();
    ~UIOverlaysManager() override;
    bool init() override;
    virtual bool onTouchBegan(eng::Touch*, eng::Event*) { return false; }
    virtual void onTouchEnded(eng::Touch*, eng::Event*) {}

    virtual void closeTopOverlaysBeforeScreen(ScreenName target);
    virtual void blockAllTouches() {}
    virtual void unblockAllTouches() {}
    virtual eng::Array* getOverLayArray() const { return overlayArray; }
    // Plain setter: neither retains nor releases.
    virtual void setOverLayArray(eng::Array* overlays) { overlayArray = overlays; }

    // Pushes an overlay: (false, true) for a full screen that hides the ones
    // below, (false, false) for a popup over them; replaceTop drops the top.
    // An overlay named like a stacked one is not pushed.
    void overlayNeedsDisplay(UIOverlay* overlay, bool replaceTop, bool hideOthers);
    void closeOverlay(UIOverlay* overlay);
    void closeAllOverlays();
    void hideAllOverlays() override;
    void restoreAllOverlays();
    void hideOverlay(UIOverlay* overlay);
    bool isOverlayAlreadyPresent(UIOverlay* overlay) const;
    UIOverlay* getTopOverlay() const;

    eng::Node* getOverlayStackNode() override { return this; }
    eng::Layer* getUIOverlaysLayer() const { return overlaysLayer; }
    int getZCounter() const { return zCounter; }

protected:
    friend struct eng::Construction;
    UIOverlaysManager() = default;

    eng::Layer* overlaysLayer = nullptr;
    int zCounter = 0;
    eng::Array* overlayArray = nullptr;

private:
    bool isStacked(UIOverlay* overlay) const;
};
