#include "Classes/Screens/UIOverlaysManager.h"

UIOverlaysManager* UIOverlaysManager::create() {
    auto* stack = new UIOverlaysManager();
    if (stack->init()) {
        stack->autorelease();
        return stack;
    }
    delete stack;
    return nullptr;
}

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
