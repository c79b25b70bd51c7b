#pragma once
// An item around a label (or any node), kept as a child at the item's
// corner; the item takes the label's size when the label is set.
#include "engine/MenuItem.h"

namespace eng {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback = Callback());
    bool initWithLabel(Node* label, const Callback& callback);
    using Node::init;

    void setLabel(Node* label);
    Node* getLabel() const { return _label; }

protected:
    friend struct Construction;
    MenuItemLabel() = default;

private:
    Node* _label = nullptr;  // a child; the tree holds it
};

}  // namespace eng
