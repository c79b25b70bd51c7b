/*
 * Turns touches into item selection and activation. The listener set up at initialisation forwards
 * to four virtual handlers, which share _state and _selectedItem: a claimed touch starts tracking,
 * moves change the selection, and an end or a cancel returns the menu to waiting. Hit tests go
 * from the world point to menu space and then through the children from the top down. The
 * assertions in the handlers only log, so the code after them runs in either state.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace eng {

const char* const Menu::kEndedWhileWaiting = "Menu: a touch ended while the menu tracked none";

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray(itemsUpToNull({item})); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return eng::create<Menu>(&Menu::initWithArray, items);
}

std::vector<MenuItem*> Menu::itemsUpToNull(std::initializer_list<MenuItem*> items) {
    std::vector<MenuItem*> result;
    for (MenuItem* item : items) {
        if (!item) break;
        result.push_back(item);
    }
    return result;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    // A layer is placed by its corner, so this puts the menu's origin at the window centre: in a
    // 480 by 320 window it is (240, 160), and an item at (0, 0) sits in the middle.
    setPosition(win.width / 2.0f, win.height / 2.0f);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    int z = 0;
    // Rising z orders 0, 1, 2 put later items on top, so they win where items overlap.
    for (MenuItem* item : items) addChild(item, z++);

    EventListenerTouch* listener = EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // The menu keeps itself alive while a handler runs: a callback may remove it.
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        retain();
        const bool claimed = onTouchBegan(touch, event);
        release();
        return claimed;
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) {
        retain();
        onTouchMoved(touch, event);
        release();
    };
    listener->onTouchEnded = [this](Touch* touch, Event* event) {
        retain();
        onTouchEnded(touch, event);
        release();
    };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) {
        retain();
        onTouchCancelled(touch, event);
        release();
    };
    return getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !_enabled || !isVisibleWithAncestors()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    // Set before selected() runs, so an override of it already sees the menu as tracking.
    _state = State::TRACKING_TOUCH;
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    ENG_ASSERT(_state == State::TRACKING_TOUCH, "Menu: a touch moved while the menu tracked none");
    MenuItem* item = getItemForTouch(touch);
    // The item is null when the touch has left all items. The menu goes on tracking then, and
    // sliding back onto an item selects it again.
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    ENG_ASSERT(_state == State::TRACKING_TOUCH, kEndedWhileWaiting);
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    // The menu is back to waiting before the callback runs, so a callback that removes the menu
    // leaves onExit no touch to drop.
    _state = State::WAITING;
    if (!item) return;
    // Held because the callback may remove the item from the menu.
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    ENG_ASSERT(_state == State::TRACKING_TOUCH, "Menu: a touch was cancelled while the menu tracked none");
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}

MenuItem* Menu::getItemForTouch(Touch* touch) const {
    return touch ? getItemAtWorldPoint(touch->getLocation()) : nullptr;
}

MenuItem* Menu::getItemAtWorldPoint(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    const std::vector<Node*>& children = getChildren();
    // Children are sorted by rising z order, so the reverse walk meets the topmost first. Children
    // that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::onExit() {
    // Without this reset a menu that left the scene mid-touch would come back still tracking, and
    // would refuse each new touch.
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        _state = State::WAITING;
    }
    Layer::onExit();
}

}  // namespace eng
