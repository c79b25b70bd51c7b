/*
 * Follows one touch at a time over the menu's items and shows the press by shrinking, which is
 * undone when the finger leaves the item, lifts or the touch is cancelled. _state lets a new touch
 * in only while the menu waits, and _selectedItem is the item under the finger, null once it
 * slides off. No original scale is stored: a release divides by what the press multiplied, so
 * presses and releases must come in pairs.
 */
#include "Classes/Screens/Widgets/KXMenu.h"

#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {

float pressed(float scale, bool down) {
    return static_cast<float>(down ? scale * KXMenuItemSprite::kPressScale : scale / KXMenuItemSprite::kPressScale);
}

}  // namespace

// The list ends at the first null: (a, null, b) gives a alone, and a null first gives an empty
// list whatever follows.
KXMenu* KXMenu::createWithItems(eng::MenuItem* first, std::initializer_list<eng::MenuItem*> rest) {
    std::vector<eng::MenuItem*> items;
    if (first) {
        items.push_back(first);
        for (eng::MenuItem* item : rest) {
            if (!item) break;
            items.push_back(item);
        }
    }
    return createWithArray(items);
}

KXMenu* KXMenu::createWithArray(const std::vector<eng::MenuItem*>& items) {
    return eng::create<KXMenu>(&KXMenu::initWithArray, items);
}

// Looks among the menu's own children, not the pressed item's, so all items share one layout item.
// Null when there is no such child or it is not a MenuItem.
eng::MenuItem* KXMenu::layoutItem() const { return dynamic_cast<eng::MenuItem*>(getChildByName("menuitem")); }

void KXMenu::scaleDecorations(eng::MenuItem* layout, bool down) {
    for (eng::Node* child : layout->getChildren()) {
        const std::string& name = child->getName();
        if (name == "normal_image" || name == "selected_image" || name == "menuitem") continue;
        child->setScale(pressed(child->getScale(), down));
    }
}

void KXMenu::pressFeedback(eng::MenuItem* item, bool down) {
    if (eng::MenuItem* layout = layoutItem()) {
        scaleDecorations(layout, down);
    } else if (item) {
        item->setScale(pressed(item->getScale(), down));
    }
}

bool KXMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (_state != State::WAITING || !_enabled || !isVisibleWithAncestors()) return false;
    eng::MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem = item;
    item->selected();
    pressFeedback(item, true);
    return true;
}

void KXMenu::onTouchMoved(eng::Touch* touch, eng::Event*) {
    ENG_ASSERT(_state == State::TRACKING_TOUCH, "Menu: a touch moved while the menu tracked none");
    eng::MenuItem* item = getItemForTouch(touch);
    if (item == _selectedItem) return;
    if (_selectedItem) {
        _selectedItem->unselected();
        pressFeedback(_selectedItem, false);
    }
    _selectedItem = item;
    if (_selectedItem) {
        _selectedItem->selected();
        pressFeedback(_selectedItem, true);
    }
}

void KXMenu::onTouchEnded(eng::Touch*, eng::Event*) {
    ENG_ASSERT(_state == State::TRACKING_TOUCH, kEndedWhileWaiting);
    // The item's callback may drop the menu, the item or the layout, so all three are held until
    // the last use below.
    retain();
    eng::MenuItem* item = _selectedItem;
    // Cleared before activate(), so a cancel arriving during the callback finds no item and cannot
    // undo the press twice.
    _selectedItem = nullptr;
    if (item) {
        item->retain();
        eng::MenuItem* layout = layoutItem();
        if (layout) layout->retain();
        if (!layout) item->setScale(pressed(item->getScale(), false));
        item->unselected();
        item->activate();
        if (layout) {
            KXScreensManager::sharedManager()->playSoundEffect(layout);
            scaleDecorations(layout, false);
            layout->release();
        }
        item->release();
    }
    // Set after activate() has returned; until then onTouchBegan refuses new touches.
    _state = State::WAITING;
    release();
}

void KXMenu::onTouchCancelled(eng::Touch*, eng::Event*) {
    if (_selectedItem) {
        _selectedItem->unselected();
        pressFeedback(_selectedItem, false);
    }
    _selectedItem = nullptr;
    _state = State::WAITING;
}
