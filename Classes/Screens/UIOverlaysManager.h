#pragma once
// The shell's one overlay stack: an engine layer whose overlays layer holds
// the stacked screens and popups. This is the stack's frame (its layers, its
// array and its z counter); pushing and closing overlays build on it.
#include "engine/DataTree.h"
#include "engine/Layer.h"

class UIOverlaysManager : public eng::Layer {
public:
    // Autoreleased; null when init fails.
    static UIOverlaysManager* create();
    ~UIOverlaysManager() override;
    bool init() override;

    virtual void blockAllTouches() {}
    virtual void unblockAllTouches() {}
    virtual eng::Array* getOverLayArray() const { return overlayArray; }
    // Plain setter: neither retains nor releases.
    virtual void setOverLayArray(eng::Array* overlays) { overlayArray = overlays; }

    eng::Layer* getUIOverlaysLayer() const { return overlaysLayer; }
    int getZCounter() const { return zCounter; }

protected:
    friend struct eng::Construction;
    UIOverlaysManager() = default;

    eng::Layer* overlaysLayer = nullptr;
    int zCounter = 0;
    eng::Array* overlayArray = nullptr;
};
