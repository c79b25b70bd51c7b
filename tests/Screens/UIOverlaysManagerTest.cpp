/*
 * Drives a stack of overlays through pushes, replacements and closes, and checks what each leaves
 * on the overlays below. A push gives a full screen the next z order from a counter and appends
 * one entry to the saved states of every stacked overlay, the new one included. A close takes one
 * entry off the others again, so the two have to balance for an overlay to return to its earlier
 * visibility. Popups take a fixed z order and leave the counter alone.
 */
#include "Classes/Screens/UIOverlaysManager.h"

#include <gtest/gtest.h>

#include "Classes/Screens/UIOverlay.h"
#include "Screens/ScreenFixture.h"
#include "engine/Scene.h"

namespace {

using States = std::vector<UIOverlayState>;
// One-letter names let an expected state stack be read as a row, oldest entry first.
constexpr UIOverlayState S = UIOverlayStateShown;
constexpr UIOverlayState H = UIOverlayStateHidden;

class UIOverlaysManagerTest : public kxtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        stack = UIOverlaysManager::create();
        scene()->addChild(stack);
    }
    // "credits" and "disclaimer" are full screens, "daily_bonus_popup" a popup.
    UIOverlay* make(const char* layout) { return kxtest::LayoutScreen::create(layout, context()); }
    UIOverlaysManager* stack = nullptr;
};

TEST_F(UIOverlaysManagerTest, PushesGiveZOrdersAndSaveStatesAndAPopupCloseRestoresThem) {
    UIOverlay* a = make("credits");
    UIOverlay* b = make("disclaimer");
    UIOverlay* popup = make("daily_bonus_popup");
    ASSERT_TRUE(popup->getIsPopup());
    stack->overlayNeedsDisplay(a, false, true);  // an empty stack ignores the flags
    stack->overlayNeedsDisplay(b, false, false);
    // Copies taken before the popup, {S, S} for a and {S} for b, against which the stacks are
    // compared once it has closed.
    const States aBefore = a->getStateStack();
    const States bBefore = b->getStateStack();
    stack->overlayNeedsDisplay(popup, false, false);

    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    // 0x7ffffffe is one below the largest 32-bit int, which keeps a popup over every counted
    // screen. The counter therefore stays at 2, the next z order after 0 and 1.
    EXPECT_EQ(popup->getLocalZOrder(), 0x7ffffffe);
    EXPECT_EQ(stack->getZCounter(), 2);
    EXPECT_TRUE(a->getBackgroundState());
    EXPECT_TRUE(b->getBackgroundState());
    EXPECT_EQ(a->getStateStack(), (States{S, S, S}));
    EXPECT_EQ(b->getStateStack(), (States{S, S}));
    EXPECT_EQ(popup->getStateStack(), (States{S}));

    // Closing pops the entry that the popup's push added: a goes from {S, S, S} to {S, S} and b
    // from {S, S} to {S}. As b is on top again, it also leaves the background state.
    stack->closeOverlay(popup);
    EXPECT_EQ(a->getStateStack(), aBefore);
    EXPECT_EQ(b->getStateStack(), bBefore);
    EXPECT_FALSE(b->getBackgroundState());
    EXPECT_TRUE(a->getShowing() && b->getShowing());
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(stack->getZCounter(), 2);
    EXPECT_EQ(stack->getTopOverlay(), b);
}

TEST_F(UIOverlaysManagerTest, HidingPushHidesEveryOverlayUntilItCloses) {
    UIOverlay* a = make("credits");
    UIOverlay* b = make("disclaimer");
    stack->overlayNeedsDisplay(a, false, true);
    stack->overlayNeedsDisplay(b, false, true);
    EXPECT_FALSE(a->getShowing());
    EXPECT_FALSE(a->isVisible());
    // The first entry dates from a's own push, where the hiding flag had no effect on an empty
    // stack. The second comes from b's push, which hid a; closing b drops it and a shows again.
    EXPECT_EQ(a->getStateStack(), (States{S, H}));
    stack->closeOverlay(b);
    EXPECT_TRUE(a->getShowing());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getStateStack(), (States{S}));
    EXPECT_EQ(stack->getZCounter(), 1);
}

TEST_F(UIOverlaysManagerTest, ReplacingTheTopKeepsItsZOrderAndTheStatesBelow) {
    UIOverlay* a = make("credits");
    UIOverlay* b = make("disclaimer");
    UIOverlay* c = make("HelpScreen");
    stack->overlayNeedsDisplay(a, false, false);
    stack->overlayNeedsDisplay(b, false, false);
    // The replacement takes over z order 1 from b, so the counter stays at 2 instead of reaching
    // 3. No entry is added to a, which keeps the two it had from its own push and b's.
    stack->overlayNeedsDisplay(c, true, false);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(c->getLocalZOrder(), 1);
    EXPECT_EQ(stack->getZCounter(), 2);
    EXPECT_EQ(a->getStateStack(), (States{S, S}));
    EXPECT_EQ(stack->getOverLayArray()->count(), 2u);
}

TEST_F(UIOverlaysManagerTest, AnOverlayNamedLikeAStackedOneIsNotPushed) {
    UIOverlay* a = make("credits");
    stack->overlayNeedsDisplay(a, false, false);
    // Both modes are tried because with replaceTop the overlay of the same name is the very one to
    // be replaced; even then a stays and the twin is dropped.
    for (bool replaceTop : {false, true}) {
        UIOverlay* twin = make("credits");
        stack->overlayNeedsDisplay(twin, replaceTop, false);
        EXPECT_EQ(twin->getParent(), nullptr);
        EXPECT_EQ(stack->getTopOverlay(), a);
        EXPECT_EQ(stack->getZCounter(), 1);
        EXPECT_EQ(a->getStateStack(), (States{S}));
    }
}

TEST_F(UIOverlaysManagerTest, ClosingAnOverlayOutsideTheStackOnlyDetachesIt) {
    UIOverlay* a = make("credits");
    UIOverlay* b = make("disclaimer");
    stack->overlayNeedsDisplay(a, false, false);
    stack->overlayNeedsDisplay(b, false, false);
    UIOverlay* stranger = make("HelpScreen");
    // The stranger hangs on the scene itself, not on the stack, so a parent is there to be
    // removed. No saved state may be popped for it, or a and b would lose entries that belong to
    // their own pushes.
    scene()->addChild(stranger);
    stack->closeOverlay(stranger);
    EXPECT_EQ(stranger->getParent(), nullptr);
    EXPECT_EQ(stack->getZCounter(), 2);
    EXPECT_EQ(a->getStateStack(), (States{S, S}));
    EXPECT_EQ(b->getStateStack(), (States{S}));
    EXPECT_TRUE(logs->contains("is not in the stack"));

    // Null is logged as an error and leaves the stack as it was.
    stack->closeOverlay(nullptr);
    EXPECT_TRUE(
        logs->hasLine("ERROR: Invalid argumen passed to UIOverlaysManager::closeOverlay(UIOverlay *a_ptrOverlay)"));
    EXPECT_EQ(stack->getZCounter(), 2);
}

TEST_F(UIOverlaysManagerTest, ClosingTheLowerOfTwoLeavesTheUpperShown) {
    UIOverlay* a = make("credits");
    UIOverlay* b = make("disclaimer");
    stack->overlayNeedsDisplay(a, false, false);
    stack->overlayNeedsDisplay(b, false, false);
    stack->closeOverlay(a);
    EXPECT_TRUE(b->getShowing());
    // b held a single entry, from its own push, and closing a popped it. An empty state stack is
    // thus valid for an overlay that is still shown.
    EXPECT_TRUE(b->getStateStack().empty());
    EXPECT_EQ(stack->getZCounter(), 1);
}

TEST_F(UIOverlaysManagerTest, CloseAllEmptiesTheStackAndCloseBeforeScreenStopsAtTheTarget) {
    EXPECT_EQ(stack->getTopOverlay(), nullptr);
    UIOverlay* a = make("credits");
    UIOverlay* b = make("settings");
    UIOverlay* c = make("disclaimer");
    UIOverlay* d = make("HelpScreen");
    // Pushed in this order, the four get z orders 0 to 3 and the counter reaches 4.
    for (UIOverlay* overlay : {a, b, c, d}) stack->overlayNeedsDisplay(overlay, false, false);

    stack->closeTopOverlaysBeforeScreen(SCREEN_MAIN_MENU);  // not stacked: nothing happens
    EXPECT_EQ(stack->getOverLayArray()->count(), 4u);
    // Closes from the top down to the target and keeps the target: d and c go, b becomes the top
    // and leaves the background, and the counter falls from 4 to 2.
    stack->closeTopOverlaysBeforeScreen(SCREEN_SETTINGS);
    EXPECT_EQ(stack->getTopOverlay(), b);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_FALSE(b->getBackgroundState());
    EXPECT_EQ(stack->getZCounter(), 2);

    stack->closeAllOverlays();
    EXPECT_EQ(stack->getOverLayArray()->count(), 0u);
    EXPECT_EQ(stack->getZCounter(), 0);
    EXPECT_EQ(a->getParent(), nullptr);
}

}  // namespace
