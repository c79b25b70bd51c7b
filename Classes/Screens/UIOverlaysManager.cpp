#include "Classes/Screens/UIOverlaysManager.h"

UIOverlaysManager* UIOverlaysManager::create() { return eng::create<UIOverlaysManager>(); }

UIOverlaysManager::~UIOverlaysManager() {
    unblockAllTouches();
    eng::safeRelease(overlayArray);
}

bool UIOverlaysManager::init() {
    if (!eng::Layer::init()) return false;
    zCounter = 0;
    overlaysLayer = eng::Layer::create();
    if (!overlaysLayer) return false;
    // The stack's child list keeps the overlays layer alive.
    addChild(overlaysLayer, 2);
    overlayArray = eng::Array::create();
    overlayArray->retain();
    return true;
}
