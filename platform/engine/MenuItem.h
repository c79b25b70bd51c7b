#pragma once
// Base of the items a menu holds: a callback that receives the item as
// sender, an enabled flag and a selected state. A disabled item ignores
// touches; activating it does nothing.
#include <functional>

#include "engine/Node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool initWithCallback(const Callback& callback);
    using Node::init;

    // Runs the callback with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const Callback& callback) { _callback = callback; }

    // The item's box in its parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

protected:
    friend struct Construction;
    MenuItem() = default;

private:
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

}  // namespace eng
