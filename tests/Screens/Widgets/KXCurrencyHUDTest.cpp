/*
 * Drives the currency display at three levels: the view alone, the controller over a save model,
 * and the shell's callback over both. The view turns an amount into a grouped label and counts
 * towards a new one frame by frame, so the tests step frames (60 to the second) and read the label
 * back. The controller takes its balance and its parent layer from the sources given to it, and
 * refreshes when a save is rebuilt or "currency_updated" is sent. A save model therefore has to be
 * installed before a controller test can expect a given balance.
 */
#include <gtest/gtest.h>

#include "Classes/KXShellController.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDController.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/String.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

class KXCurrencyHUDTest : public kxtest::WidgetTest {
protected:
    // Each button press adds the screen it asks for to targets, so a test can compare the order of
    // taps. The view joins the scene here, and a failed create comes back as null without touching
    // the scene.
    KXCurrencyHUDView* makeView(unsigned amount) {
        KXCurrencyHUDView* view = KXCurrencyHUDView::create(
            [this](UIOverlay*, ScreenName target, const NavigationData&) { targets.push_back(target); }, amount);
        if (view) scene->addChild(view);
        return view;
    }
    // The balance and overlay layer as the shell gives them, read when asked.
    static KXCurrencyHUDController::Sources shellSources() {
        // Neither function keeps a pointer: both go through the shell at each call. That matters
        // because installSave replaces the save model under a living controller. Without a user
        // data manager or a save the balance reads 0, and without an overlay manager the layer is
        // null.
        KXCurrencyHUDController::Sources sources;
        sources.balance = [] {
            CUserDataManager* users = KXShellController::getInstance()->getUserDataControllerObject();
            CUserData* save = users ? users->getUserData() : nullptr;
            return save ? save->getUserDollarAmount() : 0u;
        };
        sources.overlaysLayer = []() -> eng::Node* {
            UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
            return overlays ? overlays->getUIOverlaysLayer() : nullptr;
        };
        return sources;
    }
    std::string shown(KXCurrencyHUDView* view) const { return view->getAmountLabel()->getString(); }
    // A save model of the given balance swapped in for the shell's current one.
    void installSave(unsigned dollars) {
        KXShellController* shell = KXShellController::getInstance();
        // The manager is made once; later calls swap the save model inside it, which is how a test
        // imitates a rebuild.
        if (!shell->getUserDataControllerObject()) shell->installUserDataController(new CUserDataManager());
        eng::Dictionary* save = eng::Dictionary::create();
        save->setObject(eng::String::create(std::to_string(dollars)), "playerCurrencyAmount");
        save->setObject(eng::Array::create(), "levels");  // a save model needs its level list
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the
        // test would run on with the former save.
        ASSERT_TRUE(shell->getUserDataControllerObject()->initializeUserDataManager(save));
    }

    // Screens asked for by the buttons of a view from makeView, in the order of the taps.
    std::vector<ScreenName> targets;
};

TEST_F(KXCurrencyHUDTest, ShowsTheBalanceAtOnceAndCountsToANewOneOverOnePointTwoSeconds) {
    KXCurrencyHUDView* view = makeView(1234567);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown(view), "1,234,567");

    view->updateView(1234600, true);
    step(36);  // 0.6 s: on the way
    const unsigned halfway = view->getValueFromFormattedString(eng::String::create(shown(view)));
    EXPECT_GT(halfway, 1234567u);
    EXPECT_LT(halfway, 1234600u);
    step(36);
    EXPECT_EQ(shown(view), "1,234,600");
    // More frames after the end of the count show that it rests on the target and does not run
    // past it.
    step(5);
    EXPECT_EQ(shown(view), "1,234,600");
}

TEST_F(KXCurrencyHUDTest, ANewBalanceDuringACountRestartsFromTheValueShownAndTheSameValueStopsIt) {
    KXCurrencyHUDView* view = makeView(1000);
    view->updateView(2000, true);
    step(30);
    const std::string midway = shown(view);
    // The target is read back from the label itself, so it equals the value on show and there is
    // nothing left to count. Had the count to 2000 gone on, 80 frames would have been enough to
    // finish it.
    view->updateView(view->getValueFromFormattedString(eng::String::create(midway)), true);
    step(80);
    EXPECT_EQ(shown(view), midway) << "a change to the value shown stops the count where it stands";

    view->updateView(500, true);
    step(1);
    const unsigned first = view->getValueFromFormattedString(eng::String::create(shown(view)));
    // Counting down must begin at the midway value. A start from the abandoned target of 2000
    // would put the first frame above it, while a jump straight to the new amount would fail the
    // check against 500.
    EXPECT_LE(first, view->getValueFromFormattedString(eng::String::create(midway)));
    EXPECT_GT(first, 500u);
    step(80);
    EXPECT_EQ(shown(view), "500");
}

TEST_F(KXCurrencyHUDTest, FormatsAndReadsBackAmounts) {
    KXCurrencyHUDView* view = makeView(0);
    EXPECT_EQ(shown(view), "0");
    struct Case {
        unsigned value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {4294967295u, "0000000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(view->getFormattedStringForLabel(c.value), c.text);
        // The largest unsigned value is formatted as seven zeros, which cannot be turned back into
        // 4294967295, so the other rows alone are checked in both directions.
        if (c.value != 4294967295u) {
            EXPECT_EQ(view->getValueFromFormattedString(eng::String::create(c.text)), c.value);
        }
    }
}

// The helper scales a label down to a width but does not scale it up again. A text of width W
// fitted into W / 2 gets the scale 0.5; the text "1" would fit at full size, yet the label stays
// at 0.5. A null label is logged and otherwise ignored.
TEST_F(KXCurrencyHUDTest, ALongAmountShrinksTheLabelAndAShorterOneKeepsTheScale) {
    eng::Label* label = eng::Label::createWithTTF("1,234,567,890", "", 40);
    const float width = label->getContentSize().width;
    ASSERT_GT(width, 0);
    setLabelSizeToFitWidth(label, width / 2);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    label->setString("1");
    setLabelSizeToFitWidth(label, width / 2);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    setLabelSizeToFitWidth(nullptr, 10);
    EXPECT_TRUE(logs->hasLine("Invalid input argument passed to setLabelSizeToFitWidth()"));
}

TEST_F(KXCurrencyHUDTest, TheButtonsAskForTheirLayoutTargets) {
    KXCurrencyHUDView* view = makeView(10);
    ASSERT_NE(view, nullptr);
    // The order of the names here is the order of the screens expected in targets. The tappable
    // item is the child named "menuitem", not the element itself.
    for (const char* button : {"currency_hud_cash_sp", "reward_video"}) {
        eng::Node* item = view->getElement(button)->getChildByName("menuitem");
        EXPECT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(item))) << button;
    }
    EXPECT_EQ(targets, (std::vector<ScreenName>{SCREEN_DOLLAR_PURCHASE, SCREEN_REWARD_CONFIRMATION}));

    // The two buttons are turned off differently: the reward button disappears, while the cash
    // menu stops taking touches.
    view->setStoreBtnAvailability(false, false);
    EXPECT_FALSE(view->getElement("reward_video")->isVisible());
    EXPECT_FALSE(dynamic_cast<eng::Menu*>(view->getElement("currency_hud_cash_sp"))->isEnabled());
}

TEST_F(KXCurrencyHUDTest, TheControllerFollowsTheSaveModelTheShellHoldsNow) {
    installSave(1234567);
    KXCurrencyHUDController* controller = KXCurrencyHUDController::create(nullptr, shellSources());
    ASSERT_NE(controller, nullptr);
    // Keeps the controller alive over the frames stepped below; the release at the end of the test
    // pairs with it.
    controller->retain();
    // The count runs on the overlay layer, as in the shell.
    scene->addChild(KXShellController::getInstance()->getUIOverlaysManager());
    controller->showCurrencyHUD(true, true);
    EXPECT_EQ(shown(controller->getView()), "1,234,567");

    // A rebuild from a server record frees the old model and announces the balance.
    installSave(1234600);
    // 80 frames are about 1.33 s, enough for a whole count of 1.2 s.
    step(80);
    EXPECT_EQ(shown(controller->getView()), "1,234,600");

    KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->setUserDollarAmount(7);
    // The event carries no amount, so the 7 can reach the label only through the balance source,
    // read again from the current save.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("currency_updated");
    step(80);
    EXPECT_EQ(shown(controller->getView()), "7");
    controller->release();
}

TEST_F(KXCurrencyHUDTest, TheControllerPutsTheViewOnTheOverlayLayerAndHidesItThere) {
    installSave(5);
    KXCurrencyHUDController* controller = KXCurrencyHUDController::create(nullptr, shellSources());
    ASSERT_NE(controller, nullptr);
    controller->retain();
    eng::Layer* layer = KXShellController::getInstance()->getUIOverlaysManager()->getUIOverlaysLayer();

    // Hiding before the first show must not mark the view invisible or give it a parent.
    controller->hideCurrencyHUD();  // never shown: nothing happens
    EXPECT_EQ(controller->getView()->getParent(), nullptr);
    EXPECT_TRUE(controller->getView()->isVisible());

    controller->showCurrencyHUD(false, true);
    EXPECT_EQ(controller->getView()->getParent(), layer);
    // Two below the largest int, which keeps the display above practically everything else on the
    // layer.
    EXPECT_EQ(controller->getView()->getLocalZOrder(), 2147483645);
    EXPECT_FALSE(controller->getView()->getElement("reward_video")->isVisible());
    controller->hideCurrencyHUD();
    EXPECT_FALSE(controller->getView()->isVisible());
    // Hiding switches visibility and leaves the view on its layer. The next show therefore makes
    // the same view visible again, and the layer still has one child rather than two.
    EXPECT_EQ(controller->getView()->getParent(), layer);
    controller->showCurrencyHUD(true, true);
    EXPECT_TRUE(controller->getView()->isVisible());
    EXPECT_EQ(layer->getChildren().size(), 1u);
    controller->release();
}

TEST_F(KXCurrencyHUDTest, TheShellHoldsOneDisplayAndItsHudCallbackShowsAndHidesIt) {
    KXShellController* shell = KXShellController::getInstance();
    // The callback is fetched once, before the controller exists, and used again after the set-up.
    // It has to look the controller up when it is called; one bound at this point would stay
    // empty.
    const auto hud = shell->getHandleHUDVisibilityCallback();
    hud(true, true, SCREEN_MAIN_MENU, true);  // before the set-up: nothing to show
    EXPECT_EQ(shell->getCurrencyHUDController(), nullptr);

    shell->setupGameDataControllers();
    KXCurrencyHUDController* controller = shell->getCurrencyHUDController();
    ASSERT_NE(controller, nullptr);
    KXCurrencyHUDView* view = controller->getView();
    // The balance after the set-up is not fixed by this test, so the expected text is made from
    // the save with the view's own formatter.
    EXPECT_EQ(shown(view), view->getFormattedStringForLabel(
                               shell->getUserDataControllerObject()->getUserData()->getUserDollarAmount()));
    // The first argument shows or hides the display. With the second and fourth false, the display
    // appears with both of its buttons turned off.
    hud(true, false, SCREEN_DOLLAR_PURCHASE, false);
    EXPECT_EQ(view->getParent(), shell->getUIOverlaysManager()->getUIOverlaysLayer());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->getElement("reward_video")->isVisible());
    EXPECT_FALSE(dynamic_cast<eng::Menu*>(view->getElement("currency_hud_cash_sp"))->isEnabled());
    hud(false, true, SCREEN_DOLLAR_PURCHASE, true);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(KXCurrencyHUDTest, AControllerWhoseViewCannotBeBuiltIsNull) {
    // With nothing but the json folder to search, building the view fails. The failure travels
    // upwards: the view logs it, the controller logs the missing view as an invalid argument, and
    // create returns null instead of a controller without a view.
    useSearchPaths({"json/"});  // no layout document, no pictures
    EXPECT_EQ(KXCurrencyHUDController::create(nullptr, shellSources()), nullptr);
    EXPECT_TRUE(logs->hasLine("FAILED to create KXCurrencyHUDView"));
    EXPECT_TRUE(
        logs->contains("ERROR: Invalid input argument passed to KXCurrencyHUDModel::initializeCurrencyHUDController."));
}

}  // namespace
