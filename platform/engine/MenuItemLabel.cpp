/*
 * Wraps one node as the visible part of a menu item and takes over its size.
 */
#include "engine/MenuItemLabel.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return eng::create<MenuItemLabel>(&MenuItemLabel::initWithLabel, label, callback);
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (label) {
        // Detached first, because addChild refuses a node that still has a parent.
        label->removeFromParentAndCleanup(true);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2::ZERO);
        addChild(label);
    }
    if (_label) removeChild(_label, true);
    _label = label;
    // The item's touch box follows from this size; without a label it is empty.
    setContentSize(_label ? _label->getContentSize() : Size::ZERO);
}

}  // namespace eng
