/*
 * Cycles through a list of sub-items, with only the current one in the tree. The list holds its
 * own reference to each sub-item, so those not shown stay alive. Index changes go through
 * showCurrent, which swaps the child and resizes the toggle to fit.
 */
#include "engine/MenuItemToggle.h"

#include "engine/Log.h"

namespace eng {

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items) {
    return eng::create<MenuItemToggle>(
        [&](MenuItemToggle* toggle) { return toggle->initWithCallback(callback, items); });
}

bool MenuItemToggle::initWithCallback(const Callback& callback, const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(callback)) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items) {
        if (!item) break;
        item->retain();
        _items.push_back(item);
    }
    _index = 0;
    showCurrent();
    return true;
}

MenuItemToggle::~MenuItemToggle() {
    // Drops the list's references; the shown item's reference as a child is released later by the
    // Node destructor.
    for (MenuItem* item : _items) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->retain();
    _items.push_back(item);
    if (_items.size() == 1) showCurrent();
}

void MenuItemToggle::showCurrent() {
    MenuItem* current = getSelectedItem();
    if (current == _shown) return;
    // No cleanup, so the item's actions and scheduled callbacks are still there when it shows
    // again.
    if (_shown) removeChild(_shown, false);
    _shown = current;
    if (!current) {
        setContentSize(Size::ZERO);
        return;
    }
    current->removeFromParentAndCleanup(false);
    addChild(current);
    const Size size = current->getContentSize();
    setContentSize(size);
    // Menu items are anchored at their middle by default, so half the size makes the item fill the
    // toggle: 80 by 40 goes to (40, 20).
    current->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _items.size()) {
        log("MenuItemToggle: no sub-item %u of %zu", index, _items.size());
        return;
    }
    _index = index;
    showCurrent();
}

MenuItem* MenuItemToggle::getSelectedItem() const { return _index < _items.size() ? _items[_index] : nullptr; }

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // With three sub-items, index 2 is followed by (2 + 1) % 3 = 0. An empty toggle skips this and
    // still runs its callback.
    if (!_items.empty()) setSelectedIndex((_index + 1) % _items.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _items) item->setEnabled(enabled);
}

}  // namespace eng
