/*
 * Presses menu items and checks what a press does: the picture shrinks to 0.9 of its size, the
 * release fires the callback, and a sound named by the item's layout element is played. The
 * element is a dictionary attached as the item's user object, and an item without one stays
 * silent. KXMenuItemSprite does this for itself, while KXMenu does it for a plain sprite item
 * placed inside it. Touches go through the input injector to a menu in the scene; the sound test
 * calls activate directly.
 */
#include <gtest/gtest.h>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Widgets/KXMenu.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/AudioEngine.h"
#include "engine/Dictionary.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/internal/InputInjector.h"

namespace {

class KXMenuItemSpriteTest : public kxtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        KXSoundManager::sharedManager()->switchSoundEffects(true);
        // Sound calls are recorded by the shared audio engine, so the records are emptied to leave
        // a test with its own plays only.
        eng::AudioEngine::getInstance()->clearRecords();
    }
    KXMenuItemSprite* makeItem(const char* disabled = "") {
        KXMenuItemSprite* item = KXMenuItemSprite::create([this](eng::Ref*) { ++fired; }, "HUD_cash.png", disabled);
        EXPECT_NE(item, nullptr);
        return item;
    }
    // The menu sits at the origin, so the item's position within it is also its position in the
    // scene, far from the point used for dragging off.
    eng::Menu* inMenu(eng::MenuItem* item) {
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(eng::Vec2(0, 0));
        item->setPosition(eng::Vec2(300, 300));
        scene->addChild(menu);
        return menu;
    }

    // Number of times the callback of an item ran; the items of one test share it.
    int fired = 0;
};

TEST_F(KXMenuItemSpriteTest, APressShrinksTheCentredItemOrTheChildrenOfAnOffCentreOneAndReleasesBack) {
    for (bool centred : {true, false}) {
        SCOPED_TRACE(centred ? "centred" : "anchored at (0, 0.5)");
        KXMenuItemSprite* item = makeItem();
        // Scaling works about the anchor point. An item anchored at its left edge would shrink
        // towards that edge, so its children are scaled instead and the item keeps its own scale.
        item->setAnchorPoint(centred ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0, 0.5f));
        item->setScale(1.3f);
        inMenu(item);
        eng::Node* picture = item->getNormalImage();
        eng::InputInjector* input = eng::InputInjector::getInstance();
        ASSERT_TRUE(input->touchBegan(0, eng::InputInjector::worldCentreOf(item)));
        // The press multiplies the scale the item already has: 1.3 becomes 1.17. The release must
        // bring back 1.3 and not 1, so the earlier scale has to be remembered.
        EXPECT_FLOAT_EQ(item->getScale(), centred ? 1.3f * 0.9f : 1.3f);
        EXPECT_FLOAT_EQ(picture->getScale(), centred ? 1.0f : 0.9f);
        input->touchEnded(0, eng::InputInjector::worldCentreOf(item));
        EXPECT_FLOAT_EQ(item->getScale(), 1.3f);
        EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    }
    // One call from each of the two rounds. The first item is still in the scene during the second
    // round, and must not fire again.
    EXPECT_EQ(fired, 2);
}

TEST_F(KXMenuItemSpriteTest, DraggingOffAPressedItemUnselectsItAndFiresNothing) {
    KXMenuItemSprite* item = makeItem();
    inMenu(item);
    eng::InputInjector* input = eng::InputInjector::getInstance();
    input->touchBegan(0, eng::InputInjector::worldCentreOf(item));
    input->touchMoved(0, eng::Vec2(1500, 1500));
    // The scale is back as soon as the touch leaves the item, before the finger is lifted.
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    input->touchEnded(0, eng::Vec2(1500, 1500));
    EXPECT_EQ(fired, 0);
}

TEST_F(KXMenuItemSpriteTest, AnItemPlaysItsLayoutSoundAndOneWithoutALayoutFiresSilently) {
    KXMenuItemSprite* silent = makeItem();
    silent->activate();
    EXPECT_TRUE(effectsPlayed().empty());
    KXMenuItemSprite* item = makeItem();
    eng::Dictionary* element = eng::Dictionary::create();
    // The layout gives the bare sound name; the file played is that name with ".wav" added.
    element->setObject(eng::String::create("button_standard"), "sound");
    item->setUserObject(element);
    item->activate();
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"button_standard.wav"}));
    EXPECT_EQ(fired, 2);
}

TEST_F(KXMenuItemSpriteTest, AnEmptyDisabledNameUsesThePictureAndARefusedNameMakesNoItem) {
    KXMenuItemSprite* item = makeItem();
    auto* normal = dynamic_cast<eng::Sprite*>(item->getNormalImage());
    auto* disabled = dynamic_cast<eng::Sprite*>(item->getDisabledImage());
    ASSERT_TRUE(normal && disabled);
    EXPECT_EQ(disabled->getTexturePath(), normal->getTexturePath());
    // A name that climbs out of the resource folder yields no item at all, rather than an item
    // without a picture.
    EXPECT_EQ(KXMenuItemSprite::create(nullptr, "../CommonAssets/HUD_cash.png", ""), nullptr);
}

TEST_F(KXMenuItemSpriteTest, AKXMenuShrinksTheDecorationsOfItsLayoutItemAndPlaysItsSound) {
    // A plain engine item has no press effect of its own here, so the shrinking badge and the
    // sound come from the KXMenu around it.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        eng::Sprite::create("HUD_cash.png"), eng::Sprite::create("HUD_cash.png"), [this](eng::Ref*) { ++fired; });
    item->setName("menuitem");
    eng::Dictionary* element = eng::Dictionary::create();
    element->setObject(eng::String::create("button_standard"), "sound");
    item->setUserObject(element);
    eng::Sprite* badge = eng::Sprite::create("HUD_cash.png");
    item->addChild(badge);
    KXMenu* menu = KXMenu::create(item, nullptr);
    ASSERT_NE(menu, nullptr);
    menu->setPosition(eng::Vec2(0, 0));
    item->setPosition(eng::Vec2(300, 300));
    scene->addChild(menu);
    eng::InputInjector* input = eng::InputInjector::getInstance();
    ASSERT_TRUE(input->touchBegan(0, eng::InputInjector::worldCentreOf(item)));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.9f);
    input->touchEnded(0, eng::InputInjector::worldCentreOf(item));
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"button_standard.wav"}));
}

}  // namespace
