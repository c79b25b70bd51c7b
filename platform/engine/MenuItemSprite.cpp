/*
 * Keeps up to three pictures as children and shows at most one of them. The setters swap a picture
 * through replaceImage, and state changes go through the base class first; both then call
 * updateImagesVisibility, which derives what to show from the enabled and selected flags.
 */
#include "engine/MenuItemSprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create() { return create(nullptr, nullptr, nullptr, Callback()); }

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    return eng::create<MenuItemSprite>(&MenuItemSprite::initWithNormalSprite, normal, selected, disabled, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to one of the three members, so it must hold the new picture before
// visibility is worked out.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image) {
        image->removeFromParentAndCleanup(true);
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image);
    // Runs even when the same picture is set again, so that call refreshes the item's size.
    setContentSize(_normal ? _normal->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabled, image); }

// Disabled wins over selected: an item that is both shows the disabled picture, or the normal one
// if there is none.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normal;
    if (!isEnabled() && _disabled)
        shown = _disabled;
    else if (isEnabled() && isSelected() && _selectedImage)
        shown = _selectedImage;
    for (Node* image : {_normal, _selectedImage, _disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace eng
