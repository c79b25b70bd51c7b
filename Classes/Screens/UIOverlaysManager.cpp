/*
 * Keeps the stacked overlays in an array, which gives their order, and under one layer, which
 * draws them. A push makes the overlays below save a state, and a close makes the remaining ones
 * restore one, so both sides have to stay balanced. The z counter moves along with them, but for
 * non-popups alone.
 */
#include "Classes/Screens/UIOverlaysManager.h"

#include <vector>

#include "Classes/Screens/UIOverlay.h"
#include "engine/Log.h"

UIOverlaysManager* UIOverlaysManager::create() { return eng::create<UIOverlaysManager>(); }

UIOverlaysManager::~UIOverlaysManager() {
    unblockAllTouches();
    // getTopOverlay gives null when init ended before the array was made.
    if (UIOverlay* top = getTopOverlay()) top->hideAndUpdateState();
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
    // Pairs with the release in the destructor.
    overlayArray->retain();
    return true;
}

UIOverlay* UIOverlaysManager::getTopOverlay() const {
    return overlayArray ? dynamic_cast<UIOverlay*>(overlayArray->getLastObject()) : nullptr;
}

bool UIOverlaysManager::isStacked(UIOverlay* overlay) const { return overlayArray->containsObject(overlay); }

// Compares names, not objects, so a second instance of a stacked screen counts as present;
// isStacked asks about the object itself.
bool UIOverlaysManager::isOverlayAlreadyPresent(UIOverlay* overlay) const {
    if (!overlay) return false;
    for (eng::Ref* object : *overlayArray) {
        auto* stacked = dynamic_cast<UIOverlay*>(object);
        if (stacked && stacked->getName() == overlay->getName()) return true;
    }
    return false;
}

void UIOverlaysManager::overlayNeedsDisplay(UIOverlay* overlay, bool replaceTop, bool hideOthers) {
    if (!overlay) return;
    UIOverlay* top = getTopOverlay();
    if (top) {
        // Leaves before anything has changed, so a duplicate disturbs neither the counter nor the
        // histories, even with replaceTop set.
        if (isOverlayAlreadyPresent(overlay)) return;
        // The overlays below save nothing in this case: one overlay leaves and one arrives, so a
        // single later close still matches their histories.
        if (replaceTop) {
            // Gives the z order back: with screens at 0 and 1 the counter is 2, drops to 1, and
            // the replacement is placed at 1.
            if (!top->getIsPopup()) --zCounter;
            // Keeps top alive until remove has returned, whichever of array and layer held the
            // last reference.
            top->retain();
            overlayArray->removeObject(top);
            top->remove();
            top->release();
        } else if (hideOthers) {
            hideAllOverlays();
        } else {
            top->setBackgroundState(true);
            for (eng::Ref* object : *overlayArray)
                if (auto* stacked = dynamic_cast<UIOverlay*>(object)) stacked->incrementStack();
        }
    }
    overlayArray->addObject(overlay);
    if (overlay->getIsPopup()) {
        overlaysLayer->addChild(overlay, kPopupZOrder);
    } else {
        overlaysLayer->addChild(overlay, zCounter);
        ++zCounter;
    }
    // A newly initialised overlay has an empty history, so this shows it and records its first
    // state.
    overlay->restorePreviousState();
    overlay->onOverlayLoadComplete();
}

void UIOverlaysManager::closeOverlay(UIOverlay* overlay) {
    if (!overlay) {
        eng::log("ERROR: Invalid argumen passed to UIOverlaysManager::closeOverlay(UIOverlay *a_ptrOverlay)");
        return;
    }
    if (!isStacked(overlay)) {
        // Not ours: the counter and the saved states of the stacked overlays stay as they are.
        eng::log("UIOverlaysManager::closeOverlay: the overlay \"%s\" is not in the stack; it is only detached",
                 overlay->getName().c_str());
        overlay->remove();
        return;
    }
    if (!overlay->getIsPopup()) --zCounter;
    overlay->retain();
    overlayArray->removeObject(overlay);
    overlay->remove();
    overlay->release();
    // Runs after the removal, so the closed overlay is not restored along with the others.
    restoreAllOverlays();
}

void UIOverlaysManager::closeAllOverlays() {
    // closeOverlay returns early on null, which an object that is no UIOverlay becomes here, and
    // leaves it in the array. The count fixed beforehand still ends the loop, and removeAllObjects
    // drops what is left.
    const size_t count = overlayArray->count();
    for (size_t index = 0; index < count && !overlayArray->empty(); ++index)
        closeOverlay(dynamic_cast<UIOverlay*>(overlayArray->getFirstObject()));
    overlayArray->removeAllObjects();
}

void UIOverlaysManager::hideAllOverlays() {
    // Walks a copy, so an override that changes the array cannot upset the loop.
    const std::vector<eng::Ref*> overlays = overlayArray->items();
    for (eng::Ref* object : overlays)
        if (auto* overlay = dynamic_cast<UIOverlay*>(object)) overlay->hideAndUpdateState();
}

void UIOverlaysManager::restoreAllOverlays() {
    const std::vector<eng::Ref*> overlays = overlayArray->items();
    for (eng::Ref* object : overlays)
        if (auto* overlay = dynamic_cast<UIOverlay*>(object)) overlay->restorePreviousState();
    if (UIOverlay* top = getTopOverlay()) top->setBackgroundState(false);
}

void UIOverlaysManager::hideOverlay(UIOverlay* overlay) {
    if (overlay) overlay->hideAndUpdateState();
}

// Searches from the top down. With A, B, C, D stacked and B as target, D is closed first and then
// C; a target that is not stacked closes nothing.
void UIOverlaysManager::closeTopOverlaysBeforeScreen(ScreenName target) {
    const std::vector<eng::Ref*>& overlays = overlayArray->items();
    size_t found = overlays.size();
    for (size_t index = overlays.size(); index-- > 0;) {
        auto* overlay = dynamic_cast<UIOverlay*>(overlays[index]);
        if (overlay && stringToScreenType(overlay->getName()) == target) {
            found = index;
            break;
        }
    }
    if (found == overlays.size()) return;
    // Collected before closing, because each closeOverlay shrinks the array that the overlays
    // reference looks into.
    std::vector<UIOverlay*> above;
    for (size_t index = overlays.size(); index-- > found + 1;)
        if (auto* overlay = dynamic_cast<UIOverlay*>(overlays[index])) above.push_back(overlay);
    for (UIOverlay* overlay : above) closeOverlay(overlay);
}
