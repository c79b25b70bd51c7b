#pragma once
// An item made of sub-items, one of which shows: the selected index.
// Activation first advances the index (wrapping) and then runs the
// callback, so the callback reads the new index.
#include <initializer_list>
#include <vector>

#include "engine/MenuItem.h"

namespace eng {

class MenuItemToggle : public MenuItem {
public:
    // The sub-items are retained; null entries end the list.
    static MenuItemToggle* createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
    template <typename... More>
    static MenuItemToggle* createWithCallback(const Callback& callback, MenuItem* first, More... more) {
        return createWithCallback(callback, std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...});
    }
    bool initWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
    using MenuItem::initWithCallback;
    ~MenuItemToggle() override;

    // Out-of-range indexes are ignored with a log line.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _index; }
    MenuItem* getSelectedItem() const;
    const std::vector<MenuItem*>& getSubItems() const { return _items; }
    void addSubItem(MenuItem* item);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    friend struct Construction;
    MenuItemToggle() = default;

private:
    void showCurrent();

    std::vector<MenuItem*> _items;
    unsigned _index = 0;
    MenuItem* _shown = nullptr;
};

}  // namespace eng
