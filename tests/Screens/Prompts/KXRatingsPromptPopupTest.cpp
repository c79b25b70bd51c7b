// The ratings prompt: its button and its text panel rate, skip leaves by its
// own target, and the back key skips a quarter of a second later.
#include "Classes/Screens/Prompts/KXRatingsPromptPopup.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "support/InputHelpers.h"

namespace {

class KXRatingsPromptPopupTest : public kxtest::ScreenFixture {
protected:
    // Opens the popup and brings it to its restored state. A null popup is handed back as it is,
    // so that the calling test fails at its own ASSERT instead of crashing here.
    KXRatingsPromptPopup* open() {
        auto* popup = static_cast<KXRatingsPromptPopup*>(openScreen(SCREEN_RATINGS_PROMPT));
        if (popup) popup->restorePreviousState();
        return popup;
    }
};

TEST_F(KXRatingsPromptPopupTest, TheButtonAndThePanelRateAndSkipLeavesByItsTarget) {
    KXRatingsPromptPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    auto* message = dynamic_cast<eng::Label*>(popup->getElement(KXRatingsPromptPopup::kMessageLabelName));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    for (const char* name :
         {KXRatingsPromptPopup::kRateName, KXRatingsPromptPopup::kPanelName, KXRatingsPromptPopup::kSkipName})
        ASSERT_TRUE(pressButton(popup, name));
    // Three presses must give three records in the order of the names above: the button, the
    // panel, then skip. The first two carry SCREEN_NONE as their target.
    ASSERT_EQ(navigations.size(), 3u);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    EXPECT_EQ(navigations[1].target, SCREEN_NONE);
    EXPECT_EQ(navigations[2].target, SCREEN_CLOSE);
    for (const auto& navigation : navigations) EXPECT_EQ(navigation.source, popup);
}

TEST_F(KXRatingsPromptPopupTest, TheBackKeySkipsOnlyWhileTheSkipButtonShowsOnAnUncoveredPopup) {
    // One state of the popup when the key arrives: whether it is set to the background, whether
    // its skip button is hidden, and whether a skip is expected.
    struct Case {
        const char* what;
        bool background, skipHidden, skips;
    };
    const Case cases[] = {
        {"on top", false, false, true}, {"covered", true, false, false}, {"skip hidden", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        navigations.clear();
        // A new popup for each row, so the background flag and the hidden button of one case do
        // not carry over to the next.
        KXRatingsPromptPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        popup->setBackgroundState(c.background);
        popup->getElement(KXRatingsPromptPopup::kSkipName)->setVisible(!c.skipHidden);
        kxtest::releaseBackKey();
        // The two steps bracket the quarter-second delay: at 0.2 seconds nothing may have left
        // yet, and at 0.3 the skip must be there.
        stepSeconds(0.2);
        EXPECT_TRUE(navigations.empty());
        stepSeconds(0.1);
        // For the covered and the hidden case this is the real check: the list is still empty
        // after the delay has run out.
        ASSERT_EQ(navigations.size(), c.skips ? 1u : 0u);
        if (c.skips) {
            EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
        }
        // Taken off the scene so that the next row's back key meets one popup, not two.
        popup->removeFromParent();
    }
}

}  // namespace
