#pragma once
// A picture item: a normal, a selected and a disabled picture (any nodes,
// sprites as a rule), kept as children at the item's corner. The selected
// picture shows while the item is selected, the disabled one while it is
// disabled; without one of them the normal picture shows instead. The
// item's content size is the normal picture's. Opacity and colour reach
// the pictures.
#include "engine/MenuItem.h"

namespace eng {

class MenuItemSprite : public MenuItem {
public:
    // An item without pictures; give them later.
    static MenuItemSprite* create();
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    using Node::init;

    // Each replaces the picture it names; null removes it.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    friend struct Construction;
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item; the tree holds them.
    Node* _normal = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

}  // namespace eng
