/*
 * Builds the popup from a text and up to three callbacks and checks that the callbacks alone
 * decide which buttons exist. Each callback writes a word into a list kept by the fixture, so a
 * press can be traced to the button it came from. The popup is added straight to the scene with no
 * navigation callback, which is why the shell's navigation list must stay empty. It also has to
 * keep touches that miss its buttons from the screen underneath.
 */
#include "Classes/Screens/Prompts/KXNotificationPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/KXLayoutManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

class KXNotificationPopupTest : public kxtest::ScreenFixture {
protected:
    // A callback that records the button's name, or none.
    KXNotificationPopup::ButtonCallback recorder(bool given, const char* name) {
        // An empty callback is the sign for "no such button"; the popup must then leave the button
        // out instead of showing one that does nothing.
        if (!given) return {};
        // The name is kept as a bare pointer and the fixture by address, so callers pass literals
        // and the popup must not be pressed after the test has ended.
        return [this, name](eng::Ref*) { pressed.push_back(name); };
    }
    KXNotificationPopup* raise(const std::string& text, bool close, bool yes, bool no) {
        KXNotificationPopup* popup =
            KXNotificationPopup::create(text, recorder(close, "close"), recorder(yes, "yes"), recorder(no, "no"));
        if (popup) scene()->addChild(popup, 0x7ffffffe);
        stepSeconds(2.0);  // entry transitions done
        return popup;
    }
    std::vector<std::string> pressed;
};

TEST_F(KXNotificationPopupTest, OnlyTheButtonsWithACallbackAreBuiltAndEachCallsItsOwn) {
    // The three flags, the button names, the recorded words and the given array all run in the
    // order close, yes, no. They are joined by index alone, so a change to one order has to be
    // made in all of them.
    struct Case {
        bool close, yes, no;
    } cases[] = {{true, false, false}, {false, true, true}, {true, true, true}};
    const char* names[] = {KXNotificationPopup::kCloseButtonName, KXNotificationPopup::kYesButtonName,
                           KXNotificationPopup::kNoButtonName};
    const char* recorded[] = {"close", "yes", "no"};
    for (const Case& c : cases) {
        KXNotificationPopup* popup = raise("Sign in?", c.close, c.yes, c.no);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getScreenName(), SCREEN_NOTIFICATION_POPUP);
        EXPECT_EQ(popup->getName(), "notification_popup");
        const bool given[] = {c.close, c.yes, c.no};
        for (int i = 0; i < 3; ++i) {
            // Checks both directions: a button with a callback exists, and one without is absent.
            // For {false, true, true} the close button has to be missing.
            EXPECT_EQ(popup->getElement(names[i]) != nullptr, given[i]) << names[i];
            if (!given[i]) continue;
            // Emptied before each press, so the comparison accepts exactly one call and only from
            // this button. The popup stays up between presses, as the next button is pressed on
            // the same one.
            pressed.clear();
            ASSERT_TRUE(pressButton(popup, names[i]));
            EXPECT_EQ(pressed, std::vector<std::string>{recorded[i]});
        }
        popup->removeFromParent();
    }
    EXPECT_TRUE(navigations.empty()) << "the popup has no navigation callback";
}

TEST_F(KXNotificationPopupTest, TheLabelShowsTheTextCentredInPlaceOfItsCopyText) {
    // The second text is 300 letters without a space, leaving no word break to wrap at; the label
    // must still return it unchanged.
    for (const std::string& text : {std::string("No leaderboard data"), std::string(300, 'x')}) {
        KXNotificationPopup* popup = raise(text, true, false, false);
        ASSERT_NE(popup, nullptr);
        auto* label = dynamic_cast<eng::Label*>(popup->getElement(KXNotificationPopup::kLabelName));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
        popup->removeFromParent();
    }
}

TEST_F(KXNotificationPopupTest, TapsOutsideItsButtonsDoNotReachTheScreenBelow) {
    kxtest::LayoutScreen* below = openLayout("settings");
    ASSERT_NE(below, nullptr);
    stepSeconds(2.0);
    const eng::Vec2 belowPoint = eng::InputInjector::worldCentreOf(
        below->getElement("BTN_Close")->getChildByName(KXLayoutManager::kMenuItemName));

    // Raised without a close button, so the spot above the close button of the screen below has no
    // counterpart on the popup.
    ASSERT_NE(raise("Sign in?", false, true, true), nullptr);
    kxtest::tapAt(belowPoint);
    EXPECT_TRUE(navigations.empty());
    // Together with the empty navigation list this shows that the tap set off neither the screen
    // below nor one of the popup's own buttons.
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
