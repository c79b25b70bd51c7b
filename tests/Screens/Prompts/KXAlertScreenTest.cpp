/*
 * Raises alerts on the running scene and checks how they look, what they block and how they close.
 * An alert is found again by counting the scene's children of its type, so closing is judged by
 * its absence from the scene. OK removes it within the tap, while the back key removes it after a
 * short wait and is ignored while the alert is busy. Closing also reaches past the alert to the
 * shell's overlay stack, whose top overlay gets its background flag cleared. The last test depends
 * on running its first part before the shell exists.
 */
#include "Classes/Screens/Prompts/KXAlertScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

class KXAlertScreenTest : public kxtest::ScreenFixture {
protected:
    // Raised the way every caller does: on the running scene, above everything.
    KXAlertScreen* raise(const std::string& message, const std::string& title = "Error") {
        // A failed creation is handed back as null after the wait, so each test asserts on the
        // result first.
        KXAlertScreen* alert = KXAlertScreen::create(message, title);
        if (alert) scene()->addChild(alert, KXAlertScreen::kZOrder);
        stepSeconds(2.0);  // entry transitions done
        return alert;
    }
    // The element called the Ok button is a holder; the item that takes the touch is its child
    // with the layout manager's menu item name. Null comes back if the holder is missing.
    eng::Node* okItem(KXAlertScreen* alert) {
        eng::Node* button = alert->getAlertElements()->get<eng::Node>(KXAlertScreen::kOkButtonName);
        return button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    }
    // The label under the panel that shows the text.
    eng::Label* labelShowing(KXAlertScreen* alert, const std::string& text) {
        // Labels are told apart by their exact text among the panel's direct children, and the
        // first match wins, so a title and a message with the same text couldn't be distinguished.
        eng::Node* panel = alert->getAlertElements()->get<eng::Node>(KXAlertScreen::kPanelName);
        if (!panel) return nullptr;
        for (eng::Node* child : panel->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child); label && label->getString() == text) return label;
        return nullptr;
    }
    size_t alertsOnScene() {
        size_t count = 0;
        for (eng::Node* child : scene()->getChildren()) count += dynamic_cast<KXAlertScreen*>(child) ? 1 : 0;
        return count;
    }
};

TEST_F(KXAlertScreenTest, BuildsTheTitleTheWrappedMessageAndTheOkButtonFromItsEntry) {
    std::string message;
    // Sixty times eleven characters make 660, far more than fits on one line, and the text keeps
    // its trailing space, which the label must keep too.
    for (int word = 0; word < 60; ++word) message += "connection ";
    KXAlertScreen* alert = raise(message, "OOPS!");
    ASSERT_NE(alert, nullptr);
    eng::Node* panel = alert->getAlertElements()->get<eng::Node>(KXAlertScreen::kPanelName);
    ASSERT_NE(panel, nullptr);
    const float textWidth = 0.95f * panel->getContentSize().width;

    // Title and message follow the same rules: both are laid out in a box 95% as wide as the
    // panel, and their drawn content must stay inside it.
    for (const std::string& text : {message, std::string("OOPS!")}) {
        eng::Label* label = labelShowing(alert, text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->getLocalZOrder(), 999);
        EXPECT_FLOAT_EQ(label->getDimensions().width, textWidth);
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
        EXPECT_LE(label->getContentSize().width, textWidth);
    }
    // The long message wraps onto several lines of the same width.
    EXPECT_GT(labelShowing(alert, message)->getContentSize().height,
              2 * labelShowing(alert, "OOPS!")->getContentSize().height);

    eng::Node* ok = okItem(alert);
    ASSERT_NE(ok, nullptr);
    bool readsOk = false;
    for (eng::Node* child : ok->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) readsOk |= label->getString() == "OK";
    EXPECT_TRUE(readsOk) << "the Ok label is upper case in its font size";

    // The dimming square covers the window's longer side behind everything.
    bool dimmed = false;
    // The safe area is a colour layer as well and is a child of the alert, so it is left out
    // before opacity and size are compared.
    for (eng::Node* child : alert->getChildren())
        if (auto* layer = dynamic_cast<eng::LayerColor*>(child); layer && layer != alert->getSafeAreaLayer())
            dimmed |= layer->getOpacity() == 190 && layer->getContentSize().width == 2048.0f;
    EXPECT_TRUE(dimmed);
}

TEST_F(KXAlertScreenTest, OkClosesAtOnceAndTouchesElsewhereReachNothingBelow) {
    kxtest::LayoutScreen* below = openLayout("settings");
    ASSERT_NE(below, nullptr);
    stepSeconds(2.0);
    eng::Node* belowButton = below->getElement("BTN_Close")->getChildByName(KXLayoutManager::kMenuItemName);
    // The point is worked out before the alert goes up, so the tap lands exactly where the button
    // below would have answered.
    const eng::Vec2 belowPoint = eng::InputInjector::worldCentreOf(belowButton);

    KXAlertScreen* alert = raise("No connection");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(kxtest::tapAt(belowPoint));
    EXPECT_TRUE(navigations.empty()) << "the alert swallows the touch";
    EXPECT_EQ(alertsOnScene(), 1u);

    ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(okItem(alert))));
    // No time is stepped after the tap, so the alert has to be gone before the tap returns.
    EXPECT_EQ(alertsOnScene(), 0u);
}

TEST_F(KXAlertScreenTest, TheBackKeyClosesAQuarterSecondLaterUnlessTheAlertIsBusy) {
    KXAlertScreen* busy = raise("Wait");
    ASSERT_NE(busy, nullptr);
    busy->setBusy(true);
    kxtest::releaseBackKey();
    // Half a second is twice the delay of the back key, enough to show that the release was
    // dropped and not merely put off.
    stepSeconds(0.5);
    EXPECT_EQ(alertsOnScene(), 1u);
    // Taken away by hand because the counts that follow expect to find just the second alert.
    busy->removeFromParent();

    ASSERT_NE(raise("Gone soon"), nullptr);
    kxtest::releaseBackKey();
    stepSeconds(0.2);
    EXPECT_EQ(alertsOnScene(), 1u);
    // A second release during the wait: the close stops the pending call.
    kxtest::releaseBackKey();
    // The alert goes 0.3 seconds after the first release. Had the second release, at 0.2, started
    // the quarter second afresh, it would still be there until 0.45.
    stepSeconds(0.1);
    EXPECT_EQ(alertsOnScene(), 0u);
    // Runs well past both delays, so a call left pending on the removed alert would strike here.
    stepSeconds(0.5);
}

TEST_F(KXAlertScreenTest, ClosingClearsTheBackgroundFlagOfTheStacksTopOverlay) {
    // With no shell yet there is no stack: closing only removes the alert.
    KXAlertScreen* early = raise("Starting");
    ASSERT_NE(early, nullptr);
    early->okButtonCallback(nullptr);
    // Closing must look the shell up without creating it. This has to be checked before
    // getInstance is called below, which brings the shell into being.
    EXPECT_EQ(KXShellController::getExistingInstance(), nullptr);
    EXPECT_EQ(alertsOnScene(), 0u);

    UIOverlaysManager* stack = KXShellController::getInstance()->getUIOverlaysManager();
    scene()->addChild(stack);
    // An empty stack: closing only removes the alert.
    KXAlertScreen* alert = raise("Nothing stacked");
    ASSERT_NE(alert, nullptr);
    alert->okButtonCallback(nullptr);
    EXPECT_EQ(alertsOnScene(), 0u);

    kxtest::LayoutScreen* screen = kxtest::LayoutScreen::create("credits", context());
    stack->overlayNeedsDisplay(screen, false, false);
    // The flag is raised by hand, so finding it false afterwards can be put down to the closing of
    // the alert.
    screen->setBackgroundState(true);
    alert = raise("Covered");
    ASSERT_NE(alert, nullptr);
    alert->okButtonCallback(nullptr);
    EXPECT_FALSE(screen->getBackgroundState());
    EXPECT_EQ(alertsOnScene(), 0u);
}

}  // namespace
