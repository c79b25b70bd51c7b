/*
 * Gives an overlay its touch listener, its safe-area child and a history of shown and hidden
 * states. init builds the first two and empties the history; after that show and hide change what
 * is seen. The saving methods push the present state, while restorePreviousState drops the newest
 * entry and applies the one beneath it, so pushes and restores have to come in pairs.
 */
#include "Classes/Screens/UIOverlay.h"

#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

UIOverlay::~UIOverlay() {
    // touchListener is still null when init was not run or stopped at the layer's own init.
    if (touchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
}

bool UIOverlay::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

bool UIOverlay::init(NavigationCallback navigation) {
    if (!eng::Layer::init()) return false;
    touchListener = eng::EventListenerTouch::create();
    // A hidden overlay takes no touch, blocking or not.
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return isVisibleWithAncestors() && onTouchBegan(touch, event);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    buildSafeAreaLayer();
    navigationCallback = std::move(navigation);
    // An empty history is what makes the next restorePreviousState act as a first display.
    stateStack.clear();
    return true;
}

void UIOverlay::buildSafeAreaLayer() {
    ScreenState* screen = ScreenState::getInstance();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = screen->getVisibleOrigin();
    eng::Size size = visible;
    eng::Vec2 position = origin;
    // With a visible height of 1000 the column is 560 wide; without a safe area the layer covers
    // the whole visible size.
    if (screen->isSafeAreaEnabled()) {
        // The left edge of a centred 9:16 column.
        size.width = static_cast<float>(static_cast<double>(visible.height) * 0.56);
        position.x = origin.x + visible.width * screen->getOffsetMultiplier();
    }
    safeAreaLayer = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), size.width, size.height);
    safeAreaLayer->setName(kSafeAreaLayerName);
    safeAreaLayer->setPosition(position);
    // Invisible, but sized so that layout fractions can refer to it.
    safeAreaLayer->setOpacity(0);
    addChild(safeAreaLayer, kTopZOrder);
}

void UIOverlay::show() {
    // Set before the HUD hook runs, so that an override asking getShowing already gets true.
    showing = true;
    setVisible(true);
    checkAndDisplayHUDs();
}

void UIOverlay::hide() {
    stopAllActions();
    setVisible(false);
    showing = false;
}

void UIOverlay::saveCurrentState() { stateStack.push_back(showing ? UIOverlayStateShown : UIOverlayStateHidden); }

void UIOverlay::incrementStack() { saveCurrentState(); }

// Hiding has to come first: saveCurrentState records the showing flag, and the other order would
// save an overlay on display as shown.
void UIOverlay::hideAndUpdateState() {
    hide();
    saveCurrentState();
}

// Example: an overlay with history [shown] gets [shown, hidden] when a full screen covers it.
// Restoring pops the hidden entry, finds shown on top and shows it again. If a popup had opened
// over it while it was hidden, [shown, hidden, hidden] would shrink to [shown, hidden] and it
// would stay hidden.
void UIOverlay::restorePreviousState() {
    if (stateStack.empty()) {
        // First display.
        showing = true;
        saveCurrentState();
        show();
        setBackgroundState(false);
        return;
    }
    stateStack.pop_back();
    if (stateStack.empty()) {
        // No earlier state: shown, and the next restore counts as a first display.
        show();
        return;
    }
    if (stateStack.back() == UIOverlayStateShown)
        show();
    else
        hide();
}

void UIOverlay::remove() { removeFromParentAndCleanup(true); }

void UIOverlay::removeLayerOffset() {
    if (safeAreaLayer) safeAreaLayer->setPosition(0, 0);
}

void UIOverlay::blockTouchesToLowerLayers(bool block) {
    if (touchListener) touchListener->setSwallowTouches(block);
}

void UIOverlay::changeScreenButtonCallback(eng::Ref* sender, const NavigationData& data) {
    if (!navigationCallback) {
        ENG_ASSERT(false,
                   "FATAL ERROR: UIOverlay::closeOverlay was called from a class which doesn't have any valid function "
                   "pointer to call for closing the overlay.");
        return;
    }
    // The callback still runs with this value when the sender is no node or carries no user data.
    ScreenName target = SCREEN_NONE;
    if (auto* node = dynamic_cast<eng::Node*>(sender)) {
        // User data is read as a C string, so a button wired to this method has to carry
        // zero-terminated text or null.
        if (node->getUserData()) target = stringToScreenType(static_cast<const char*>(node->getUserData()));
    }
    navigationCallback(this, target, data);
}
