/*
 * Fires a menu item on touch-down and uses the end of the touch to drop the highlight and go back
 * to waiting. The inherited touch state links the two handlers: the first leaves it at
 * TRACKING_TOUCH, and the second asserts that it finds it so.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"

#include "engine/FadeTo.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

MenuCustom* MenuCustom::createWithItems(eng::MenuItem* first, std::initializer_list<eng::MenuItem*> more) {
    std::vector<eng::MenuItem*> items;
    if (first) {
        items.push_back(first);
        for (eng::MenuItem* item : more) {
            // A null ends the list, so (a, b, null, c) gives a and b. A null first item gives an
            // empty menu.
            if (!item) break;
            items.push_back(item);
        }
    }
    return createWithArray(items);
}

MenuCustom* MenuCustom::createWithArray(const std::vector<eng::MenuItem*>& items) {
    return eng::create<MenuCustom>(&MenuCustom::initWithArray, items);
}

MenuCustom::~MenuCustom() { eng::log("DESTRUCTOR FINISH: MenuCustom"); }

bool MenuCustom::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (_state != State::WAITING || !isVisibleWithAncestors() || !_enabled) return false;
    eng::MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    // State and selection are set before the item is activated, so a touch that begins during the
    // callback is refused.
    _state = State::TRACKING_TOUCH;
    _selectedItem = item;
    item->selected();
    // The callback may take the menu down; the listener holds it for this handler.
    item->activate();
    return true;
}

void MenuCustom::onTouchEnded(eng::Touch*, eng::Event*) {
    if (_state != State::TRACKING_TOUCH) ENG_ASSERT(false, kEndedWhileWaiting);
    retain();
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
    release();
}

void MenuCustom::fadeOut(float seconds) { runAction(eng::FadeTo::create(seconds, 0)); }

void MenuCustom::fadeIn(float seconds) { runAction(eng::FadeTo::create(seconds, 255)); }
