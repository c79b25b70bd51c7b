#pragma once
// A menu that gives its items the press feedback itself: for an item with
// decoration children (found through the "menuitem" child) the decorations
// shrink, otherwise the item does; the "menuitem" child's sound plays on release.
#include <vector>

#include "engine/Menu.h"

class KXMenu : public eng::Menu {
public:
    template <typename... More>
    static KXMenu* create(eng::MenuItem* first, More... more) {
        return createWithArray(itemsUpToNull({first, static_cast<eng::MenuItem*>(more)...}));
    }
    static KXMenu* createWithItems(eng::MenuItem* first, std::initializer_list<eng::MenuItem*> rest);
    static KXMenu* createWithArray(const std::vector<eng::MenuItem*>& items);
    ~KXMenu() override = default;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    friend struct eng::Construction;
    KXMenu() = default;
    eng::MenuItem* layoutItem() const;
    void pressFeedback(eng::MenuItem* item, bool pressed);
    void scaleDecorations(eng::MenuItem* layout, bool pressed);
};
