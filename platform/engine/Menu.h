#pragma once
// A layer of menu items that handles one touch at a time through a
// swallowing touch listener with the menu's scene-graph priority.
//
// Standard behaviour, each step overridable:
//   - began: refused while tracking a touch, or when the menu is disabled
//     or it or an ancestor is invisible; otherwise the item under the touch
//     is selected and the touch claimed (refused when there is none);
//   - moved: another item under the touch becomes the selected one, with no
//     activation;
//   - ended: the selected item is unselected and then activated;
//   - cancelled: the selected item is unselected.
// The menu then waits again. It holds a reference to itself while it
// handles a touch. Opacity and colour reach its items.
#include <initializer_list>
#include <vector>

#include "engine/Layer.h"

namespace eng {

class MenuItem;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };
    static const char* const kEndedWhileWaiting;

    static Menu* create();
    // The items up to the first null.
    template <typename... More>
    static Menu* create(MenuItem* first, More... more) {
        return createWithArray(itemsUpToNull({first, static_cast<MenuItem*>(more)...}));
    }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static std::vector<MenuItem*> itemsUpToNull(std::initializer_list<MenuItem*> items);

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // The topmost enabled, visible item whose box in menu space holds the point.
    MenuItem* getItemForTouch(Touch* touch) const;
    MenuItem* getItemAtWorldPoint(const Vec2& world) const;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // Leaving the scene drops a touch in progress.
    void onExit() override;

protected:
    friend struct Construction;
    Menu() = default;

    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;
    bool _enabled = true;
};

}  // namespace eng
