// The permission explanation and its twin for notifications: one button that
// hands the popup to the shell; the permission explanation's back key does
// the same at once, the notification explanation's does nothing.
#include "Classes/Screens/Prompts/KXAndroidPermissionsRationale.h"

#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "support/InputHelpers.h"

namespace {

// Holds what differs between the two popups, so that one test body can serve both. The last field
// is the log line that proves the expected class was constructed, as the popup itself is handled
// through its base class.
struct Twin {
    ScreenName screen;
    const char* title;
    const char* message;
    const char* constructed;
};

const Twin kTwins[] = {
    {SCREEN_ANDROID_PERMISSIONS_RATIONALE, KXAndroidPermissionsRationale::kTitleLabelName,
     KXAndroidPermissionsRationale::kMessageLabelName, "KXAndroidPermissionsRationale: Constructor finished"},
    {SCREEN_NOTIFICATION_EXPLANATION, KXIOSNotificationExplanationPopup::kTitleLabelName,
     KXIOSNotificationExplanationPopup::kMessageLabelName, "KXIOSNotificationExplanationPopup: Constructor finished"},
};

using KXPermissionPromptsTest = kxtest::ScreenFixture;

// Handing over means one navigation whose source is the popup and whose target is no screen. The
// popup doesn't take itself off the scene as far as the test relies on it; each pass removes it,
// so the next one starts without it.
TEST_F(KXPermissionPromptsTest, TheOneButtonHandsThePopupToTheShell) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.constructed);
        // The list is shared by both passes, and the count of one below would fail on the second
        // without this.
        navigations.clear();
        auto* popup = static_cast<KXBaseLayer*>(openScreen(twin.screen));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(logs->contains(twin.constructed));
        for (const char* name : {twin.title, twin.message}) {
            auto* label = dynamic_cast<eng::Label*>(popup->getElement(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER) << name;
        }
        ASSERT_TRUE(pressButton(popup, "BTN_Blank"));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].source, popup);
        EXPECT_EQ(navigations[0].target, SCREEN_NONE);
        popup->removeFromParent();
    }
}

TEST_F(KXPermissionPromptsTest, ThePermissionExplanationsBackKeyAnswersAtOnceInAnyState) {
    struct Case {
        const char* what;
        bool busy, background;
    };
    // Each state is set after opening, one flag at a time, so neither being busy nor being covered
    // may hold the key back. This differs from the alert screen, where a busy alert ignores the
    // key.
    for (const Case& c : {Case{"idle", false, false}, Case{"busy", true, false}, Case{"covered", false, true}}) {
        SCOPED_TRACE(c.what);
        navigations.clear();
        auto* popup = static_cast<KXBaseLayer*>(openScreen(SCREEN_ANDROID_PERMISSIONS_RATIONALE));
        ASSERT_NE(popup, nullptr);
        popup->setBusy(c.busy);
        popup->setBackgroundState(c.background);
        kxtest::releaseBackKey();
        // No time is stepped between the release and this check: an answer that came even one
        // frame later would fail.
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, SCREEN_NONE);
        popup->removeFromParent();
    }
}

TEST_F(KXPermissionPromptsTest, TheNotificationExplanationsBackKeyDoesNothing) {
    auto* popup = static_cast<KXBaseLayer*>(openScreen(SCREEN_NOTIFICATION_EXPLANATION));
    ASSERT_NE(popup, nullptr);
    // The popup is restored before the key is released, so the silence can't be blamed on a popup
    // that was never made active.
    popup->restorePreviousState();
    kxtest::releaseBackKey();
    // An answer might also come late, as the alert's does after a quarter second; half a second
    // covers such a delay.
    stepSeconds(0.5);
    EXPECT_TRUE(navigations.empty());
}

}  // namespace
