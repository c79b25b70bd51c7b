#pragma once
// The menu of the batting tap buttons. An item is activated the moment a
// finger lands on it, not when the finger lifts: the delivery times the
// touch-down itself. The whole menu fades when the scene shows or hides the
// controls; a faded menu still takes touches.
#include <vector>

#include "engine/Menu.h"

class MenuCustom : public eng::Menu {
public:
    // The items up to the first null.
    template <typename... More>
    static MenuCustom* create(eng::MenuItem* first, More... more) {
        return createWithItems(first, {static_cast<eng::MenuItem*>(more)...});
    }
    static MenuCustom* createWithItems(eng::MenuItem* first, std::initializer_list<eng::MenuItem*> more);
    static MenuCustom* createWithArray(const std::vector<eng::MenuItem*>& items);
    ~MenuCustom() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void fadeOut(float seconds);
    void fadeIn(float seconds);

private:
    friend struct eng::Construction;
    MenuCustom() = default;
};
