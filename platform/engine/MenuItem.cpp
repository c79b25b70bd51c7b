#include "engine/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create() { return create(Callback()); }

MenuItem* MenuItem::create(const Callback& callback) {
    return eng::create<MenuItem>(&MenuItem::initWithCallback, callback);
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may remove this item; it and the function live to the end.
    retain();
    const Callback callback = _callback;
    callback(this);
    release();
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

}  // namespace eng
