/*
 * Drives menus with injected touches and checks which item is selected, unselected or activated,
 * and in what order. NotingItem writes these events into a list that the tests compare as a whole,
 * so a missing, extra or misplaced event fails. Most tests start from runMenu, which puts two
 * known items on a running scene; touch coordinates are chosen against their boxes. The later
 * tests cover items made of pictures, labels or toggled sub-items, and a menu subclass that
 * activates on touch-down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/internal/InputInjector.h"
#include "support/EngineTest.h"
#include "support/InputHelpers.h"

using namespace eng;

namespace {

// Notes its selection changes and activations as "<name> <what>".
class NotingItem : public MenuItem {
public:
    static NotingItem* create(const std::string& name, std::vector<std::string>* notes) {
        return eng::create<NotingItem>([&](NotingItem* item) {
            item->_notes = notes;
            item->setName(name);
            item->setContentSize(Size(100, 100));
            // The lambda holds its own copies of the name and the list pointer, so the list must
            // outlive the item.
            return item->initWithCallback([notes, name](Ref*) { notes->push_back(name + " callback"); });
        });
    }
    void selected() override {
        // The base runs first, so the item's own state has already changed when the note is
        // written.
        MenuItem::selected();
        _notes->push_back(getName() + " selected");
    }
    void unselected() override {
        MenuItem::unselected();
        _notes->push_back(getName() + " unselected");
    }

private:
    friend struct eng::Construction;
    NotingItem() = default;
    std::vector<std::string>* _notes = nullptr;
};

class MenuTest : public kxtest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    InputInjector* input() { return InputInjector::getInstance(); }

    // A running scene with a menu at (0, 0) holding items "a" at (50, 50)
    // and "b" at (250, 50), each 100 x 100 around its position.
    Menu* runMenu() {
        // Callable again within one test, provided the director was reset in between; it then
        // replaces scene, a and b with new objects.
        scene = Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame();
        a = NotingItem::create("a", &notes);
        b = NotingItem::create("b", &notes);
        a->setPosition(50, 50);
        b->setPosition(250, 50);
        Menu* menu = Menu::create(a, b, nullptr);
        // A menu starts at the window centre, so without this the items' positions would not be
        // world coordinates.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return menu;
    }

    // Plain pointers without a retain: they are good while the scene tree holds the nodes.
    Scene* scene = nullptr;
    NotingItem* a = nullptr;
    NotingItem* b = nullptr;
    std::vector<std::string> notes;
};

// Item a covers x from 0 to 100 and b from 200 to 300, so x = 150 lies on neither. Sliding a, b,
// gap, b gives one unselect on leaving and one select on entering, and lifting on b unselects it
// before its callback runs.
TEST_F(MenuTest, DownMoveUpSelectsWithoutActivatingUntilTheFingerLifts) {
    Menu* menu = runMenu();
    EXPECT_TRUE(input()->touchBegan(0, Vec2(50, 50)));
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    input()->touchMoved(0, Vec2(60, 60));  // same item: nothing
    input()->touchMoved(0, Vec2(250, 60));
    input()->touchMoved(0, Vec2(150, 60));  // between items: none selected
    input()->touchMoved(0, Vec2(260, 40));
    input()->touchEnded(0, Vec2(260, 40));
    EXPECT_EQ(notes, (std::vector<std::string>{"a selected", "a unselected", "b selected", "b unselected", "b selected",
                                               "b unselected", "b callback"}));
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);

    notes.clear();
    input()->touchBegan(1, Vec2(50, 50));
    // A cancelled touch takes the selection back but runs no callback, unlike a lifted one.
    input()->touchCancelled(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"a selected", "a unselected"}));
}

TEST_F(MenuTest, ATouchIsRefusedWhenNothingCanBePressed) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*prepare)(Menu*, MenuItem*);
        Vec2 where;
    } cases[] = {
        {"between items", [](Menu*, MenuItem*) {}, Vec2(150, 50)},
        {"menu disabled", [](Menu* m, MenuItem*) { m->setEnabled(false); }, Vec2(50, 50)},
        {"menu hidden", [](Menu* m, MenuItem*) { m->setVisible(false); }, Vec2(50, 50)},
        {"ancestor hidden", [](Menu* m, MenuItem*) { m->getParent()->setVisible(false); }, Vec2(50, 50)},
        {"item disabled", [](Menu*, MenuItem* i) { i->setEnabled(false); }, Vec2(50, 50)},
        {"item hidden", [](Menu*, MenuItem* i) { i->setVisible(false); }, Vec2(50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes.clear();
        Menu* menu = runMenu();
        c.prepare(menu, a);
        // A refused touch-down leaves the menu waiting, so the later move and end of that finger
        // must leave no note, though both fall on the enabled item b.
        EXPECT_FALSE(input()->touchBegan(0, c.where));
        input()->touchMoved(0, Vec2(250, 50));  // sliding onto a button afterwards does nothing
        input()->touchEnded(0, Vec2(250, 50));
        EXPECT_TRUE(notes.empty());
        // Drops this case's scene, so that its hidden or disabled nodes do not reach the next
        // case.
        director()->resetForTests();
    }
}

TEST_F(MenuTest, ASecondFingerIsRefusedWhileOneIsTracked) {
    runMenu();
    EXPECT_TRUE(input()->touchBegan(0, Vec2(50, 50)));
    EXPECT_FALSE(input()->touchBegan(1, Vec2(250, 50)));
    // Lifting the refused finger over b must neither activate b nor end the tracking of finger 0,
    // which still completes its press on a.
    input()->touchEnded(1, Vec2(250, 50));
    input()->touchEnded(0, Vec2(50, 50));
    EXPECT_EQ(notes, (std::vector<std::string>{"a selected", "a unselected", "a callback"}));
}

TEST_F(MenuTest, TheMenuSwallowsTouchesOnItsItemsOnly) {
    runMenu();
    int below = 0;
    EventListenerTouch* listener = EventListenerTouch::create();
    // Returning false means this listener never claims a touch; it just counts those that get past
    // the menu.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // On an item the menu claims the touch and the count stays 0; in the gap the menu refuses it
    // and the listener hears it.
    kxtest::tapAt(Vec2(50, 50));
    EXPECT_EQ(below, 0);
    kxtest::tapAt(Vec2(150, 50));
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, TheTopmostItemUnderTheTouchWins) {
    Menu* menu = runMenu();
    b->setPosition(60, 60);  // overlaps a, added later
    // With b moved, a covers 0 to 100 and b covers 10 to 110 on both axes, so (55, 55) is inside
    // both. At equal z the later child wins; raising a to z 5 turns the result round.
    EXPECT_EQ(menu->getItemAtWorldPoint(Vec2(55, 55)), b);
    a->setLocalZOrder(5);
    EXPECT_EQ(menu->getItemAtWorldPoint(Vec2(55, 55)), a);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuAndTheItemsByName) {
    Menu* menu = runMenu();
    menu->setName("buttons");
    // The sender is checked before the removal, while the lookup by name still finds it. The menu
    // is removed while it is still handling the touch, so it has to survive until that call
    // returns.
    a->setCallback([menu](Ref* sender) {
        EXPECT_EQ(sender, menu->getChildByName("a"));
        menu->removeFromParent();
    });
    EXPECT_TRUE(kxtest::tapNamed("buttons/a"));
    director()->stepFrame();
    EXPECT_EQ(scene->getChildByName("buttons"), nullptr);
}

TEST_F(MenuTest, EndedWhileWaitingLogsTheAssertionAndGoesOn) {
    Menu* menu = runMenu();
    Touch* touch = Touch::create(0, Vec2(50, 50));
    // Called directly, with no touch-down before it, to reach the state check that injected
    // touches would not reach. The assertion is logged and does not stop the program, and the tap
    // at the end shows the menu still usable.
    menu->onTouchEnded(touch, nullptr);
    EXPECT_TRUE(logs->contains(Menu::kEndedWhileWaiting));
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    EXPECT_TRUE(kxtest::tapAt(Vec2(50, 50)));
}

// Activates on touch-down and only unselects on touch-up.
class ActivateOnDownMenu : public Menu {
public:
    static ActivateOnDownMenu* create(const std::vector<MenuItem*>& items) {
        // Passes the inherited initWithArray to the shared construction helper, so the subclass
        // needs no init of its own.
        return eng::create<ActivateOnDownMenu>(&Menu::initWithArray, items);
    }
    bool onTouchBegan(Touch* touch, Event* event) override {
        // The base call picks the item and starts tracking. It must come first, since
        // _selectedItem can be used only when it returned true.
        if (!Menu::onTouchBegan(touch, event)) return false;
        _selectedItem->activate();
        return true;
    }
    // Does not call the base version, which would activate the item a second time on lifting.
    void onTouchEnded(Touch*, Event*) override {
        if (_state != State::TRACKING_TOUCH) ENG_ASSERT(false, kEndedWhileWaiting);
        // Sliding off the items leaves nothing selected, so the pointer may be null here.
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        // Left in the tracking state, the menu would refuse the next touch as a second finger.
        _state = State::WAITING;
    }

private:
    friend struct eng::Construction;
    ActivateOnDownMenu() = default;
};

TEST_F(MenuTest, ASubclassCanActivateOnTouchDown) {
    runMenu();
    NotingItem* item = NotingItem::create("c", &notes);
    // Well above a and b, whose boxes end at y = 100, so the first menu does not compete for this
    // touch.
    item->setPosition(50, 250);
    ActivateOnDownMenu* menu = ActivateOnDownMenu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    EXPECT_TRUE(input()->touchBegan(0, Vec2(50, 250)));
    EXPECT_EQ(notes, (std::vector<std::string>{"c selected", "c callback"}));
    input()->touchEnded(0, Vec2(50, 250));
    EXPECT_EQ(notes, (std::vector<std::string>{"c selected", "c callback", "c unselected"}));
}

TEST_F(MenuTest, PictureItemShowsThePictureOfItsState) {
    auto picture = [](float w, float h) {
        Node* node = Node::create();
        node->setContentSize(Size(w, h));
        return node;
    };
    Node* normal = picture(80, 40);
    Node* pressed = picture(80, 40);
    Node* disabled = picture(70, 30);
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    // One digit each for the normal, selected and disabled picture, 1 when it is present and
    // visible; "010" means that just the selected one shows.
    auto shown = [&] {
        std::string s;
        for (Node* n : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            s += n && n->isVisible() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");
    item->selected();
    EXPECT_EQ(shown(), "010");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "001");
    item->setEnabled(true);
    EXPECT_EQ(shown(), "100");

    // Replacing a picture; the size follows the normal one.
    Node* bigger = picture(120, 60);
    item->setNormalImage(bigger);
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    EXPECT_EQ(bigger->getParent(), item);
    // The replaced picture is detached from the item, not merely hidden.
    EXPECT_EQ(normal->getParent(), nullptr);

    // Without a selected picture the normal one stays while pressed.
    MenuItemSprite* empty = MenuItemSprite::create();
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    empty->setNormalImage(picture(10, 10));
    empty->selected();
    EXPECT_TRUE(empty->getNormalImage()->isVisible());
}

TEST_F(MenuTest, MenuOpacityReachesItemsAndTheirPictures) {
    Menu* menu = runMenu();
    Node* image = Node::create();
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr, nullptr);
    menu->addChild(item);
    menu->setOpacity(0);
    EXPECT_EQ(a->getDisplayedOpacity(), 0);
    menu->setOpacity(102);
    item->setOpacity(128);
    // Opacity multiplies down the tree: 102 * 128 / 255 = 51.2, cut to 51, and the image's own
    // full opacity changes nothing.
    EXPECT_EQ(image->getDisplayedOpacity(), 51);
    EXPECT_TRUE(kxtest::tapAt(Vec2(50, 50)));  // a faded menu still takes touches
}

TEST_F(MenuTest, ToggleAdvancesItsIndexBeforeTheCallbackAndWraps) {
    Menu* menu = runMenu();
    std::vector<unsigned> seen;
    // Declared ahead of the lambda, which captures it by reference and reads it at tap time, after
    // the assignment below.
    MenuItemToggle* toggle = nullptr;
    // Sub-items note into their own list, apart from the events of a and b.
    std::vector<std::string> sub;
    NotingItem* on = NotingItem::create("on", &sub);
    NotingItem* off = NotingItem::create("off", &sub);
    NotingItem* auto_ = NotingItem::create("auto", &sub);
    toggle = MenuItemToggle::createWithCallback([&](Ref*) { seen.push_back(toggle->getSelectedIndex()); }, on, off,
                                                auto_, nullptr);
    toggle->setName("menuitem");
    toggle->setPosition(50, 250);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->getContentSize(), Size(100, 100));
    EXPECT_EQ(on->getParent(), toggle);

    for (int i = 0; i < 4; ++i) kxtest::tapAt(Vec2(50, 250));
    // The index starts at 0 and moves on before the callback, so the first tap reports 1. With
    // three sub-items the third tap wraps to 0 and the fourth reports 1 again.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
    // The toggle has just the current sub-item as its child; the one left behind loses its parent
    // but can be chosen again.
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);
    // Sub-items only follow the selection; their own callbacks stay silent.
    EXPECT_EQ(std::count(sub.begin(), sub.end(), "on callback"), 0);

    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedItem(), auto_);
    // Valid indexes are 0 to 2, so 3 is logged and the selection stays where it was.
    toggle->setSelectedIndex(3);
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    EXPECT_TRUE(logs->contains("MenuItemToggle: no sub-item 3"));
}

TEST_F(MenuTest, LabelItemTakesItsLabelsSizeAndFires) {
    Menu* menu = runMenu();
    int fired = 0;
    Label* label = Label::createWithTTF("OPEN", "Helvetica-Bold.otf", 10);
    MenuItemLabel* item = MenuItemLabel::create(label, [&](Ref*) { ++fired; });
    item->setName("open");
    item->setPosition(400, 400);
    menu->addChild(item);
    // The item must be as large as its label, since that box is what a tap has to hit.
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    EXPECT_TRUE(kxtest::tapNamed("open"));
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, ADefaultMenuSitsAtTheWindowCentre) {
    Menu* menu = Menu::create();
    const Size win = director()->getWinSize();
    EXPECT_EQ(menu->getPosition(), Vec2(win.width / 2, win.height / 2));
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
}

}  // namespace
