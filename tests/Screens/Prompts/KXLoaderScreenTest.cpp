/*
 * Adds and removes the loading screen through the global helpers and watches the running scene for
 * the outcome. The loader is recognised by its tag, and a second request leaves the first one in
 * place. Every request announces a hop through a custom event, which the fixture counts with its
 * own listener. The other tests look at the picture the loader draws and at touches, which it
 * keeps from the screen below but not from an alert above it.
 */
#include "Classes/Screens/Prompts/KXLoaderScreen.h"

#include <gtest/gtest.h>

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

class KXLoaderScreenTest : public kxtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The lambda holds the fixture's address and changes its counter, so the listener must not
        // outlive the fixture.
        hopListener = eng::EventListenerCustom::create("shellScreenHop", [this](eng::EventCustom*) { ++hops; });
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(hopListener, 1);
    }
    void TearDown() override {
        // Taken off before the base class clears up, in the reverse order of SetUp, while the
        // dispatcher can still be relied on.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(hopListener);
        ScreenFixture::TearDown();
    }
    // Counts every child with the loader's tag, so a duplicate would be seen; loader() below
    // returns a single node and could hide it.
    size_t loadersOnScene() {
        size_t count = 0;
        for (eng::Node* child : scene()->getChildren()) count += child->getTag() == KXLoaderScreen::kTag ? 1 : 0;
        return count;
    }
    KXLoaderScreen* loader() { return dynamic_cast<KXLoaderScreen*>(scene()->getChildByTag(KXLoaderScreen::kTag)); }

    eng::EventListenerCustom* hopListener = nullptr;
    int hops = 0;
};

TEST_F(KXLoaderScreenTest, ASecondAddKeepsTheOneLoaderButCountsTwoHops) {
    addLoaderScreen();
    KXLoaderScreen* first = loader();
    ASSERT_NE(first, nullptr);
    addLoaderScreen();
    stepSeconds(0.1);  // the unused second loader goes with the frame
    EXPECT_EQ(loadersOnScene(), 1u);
    // Comparing the pointers shows that the first loader survived, not just that one loader is
    // left.
    EXPECT_EQ(loader(), first);
    EXPECT_EQ(first->getLocalZOrder(), 0x7ffffffe);
    // The hop is announced even when the new loader is thrown away, so the counter follows
    // requests and not loaders shown.
    EXPECT_EQ(hops, 2);

    removeLoaderScreen(0);
    EXPECT_EQ(loadersOnScene(), 0u);
    // Compares the number of children before and after, so a removal that took some other node
    // would be noticed.
    const size_t children = scene()->getChildren().size();
    removeLoaderScreen(0);  // none shown: nothing happens
    EXPECT_EQ(scene()->getChildren().size(), children);
}

TEST_F(KXLoaderScreenTest, TheBarTurnsOverTheCentredLogoOnADimmedScreen) {
    addLoaderScreen();
    KXLoaderScreen* shown = loader();
    ASSERT_NE(shown, nullptr);
    eng::LayerColor* safe = shown->getSafeAreaLayer();
    eng::Sprite* pictures[2] = {nullptr, nullptr};
    eng::LayerColor* dim = nullptr;
    int index = 0;
    // The pictures are told apart by their order among the safe area's children: the first sprite
    // is the logo, the second the bar. Adding another sprite before them would shift both roles.
    // The index limit keeps further sprites from running past the array.
    for (eng::Node* child : safe->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite && index < 2) pictures[index++] = sprite;
        if (auto* layer = dynamic_cast<eng::LayerColor*>(child)) dim = layer;
    }
    ASSERT_NE(pictures[0], nullptr);
    ASSERT_NE(pictures[1], nullptr);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 190);
    // The dimming layer has to lie below the pictures, or it would darken them along with the
    // screen.
    EXPECT_LT(dim->getLocalZOrder(), pictures[0]->getLocalZOrder());
    eng::Sprite* bar = pictures[1];
    for (eng::Sprite* picture : pictures) {
        EXPECT_EQ(picture->getLocalZOrder(), 0x7fffffff);
        EXPECT_FLOAT_EQ(picture->getPositionX(), safe->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(picture->getPositionY(), safe->getContentSize().height / 2);
    }
    stepSeconds(0.25);
    // Half a turn after a quarter second, which at a steady pace is a full turn every half second.
    // The tolerance of one degree allows for frame steps; the logo must not turn at all.
    EXPECT_NEAR(bar->getRotation(), 180.0f, 1.0f);
    EXPECT_FLOAT_EQ(pictures[0]->getRotation(), 0.0f);
}

TEST_F(KXLoaderScreenTest, NoTouchReachesBelowTheLoaderButAnAlertAboveItStillWorks) {
    kxtest::LayoutScreen* below = openLayout("settings");
    ASSERT_NE(below, nullptr);
    stepSeconds(2.0);
    // Measured before the loader appears, so the same spot can be tapped through it.
    const eng::Vec2 belowPoint = eng::InputInjector::worldCentreOf(
        below->getElement("BTN_Close")->getChildByName(KXLayoutManager::kMenuItemName));

    addLoaderScreen();
    // The tap is reported as taken although the button beneath doesn't navigate: the loader has
    // consumed it.
    EXPECT_TRUE(kxtest::tapAt(belowPoint));
    EXPECT_TRUE(navigations.empty());

    KXAlertScreen* alert = KXAlertScreen::create("Failed", "Error");
    ASSERT_NE(alert, nullptr);
    scene()->addChild(alert, KXAlertScreen::kZOrder);
    stepSeconds(2.0);
    eng::Node* ok = alert->getAlertElements()
                        ->get<eng::Node>(KXAlertScreen::kOkButtonName)
                        ->getChildByName(KXLayoutManager::kMenuItemName);
    ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(ok)));
    size_t alerts = 0;
    for (eng::Node* child : scene()->getChildren()) alerts += dynamic_cast<KXAlertScreen*>(child) ? 1 : 0;
    EXPECT_EQ(alerts, 0u);
    // The alert's OK closes just the alert. The loader stays until it is removed by its own call.
    EXPECT_EQ(loadersOnScene(), 1u);
}

}  // namespace
