// The reward confirmation popup: its three states, the watched reward that
// is credited once whichever way the player leaves, and the close.
#include <string>
#include <vector>

#include "Classes/Screens/Store/KXRewardConfirmationPopup.h"
#include "Screens/OnlineScreenFixture.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/String.h"
#include "support/InputHelpers.h"

namespace {

using Popup = KXRewardConfirmationPopup;

class RewardConfirmationPopupTest : public kxtest::OnlineScreenFixture {
protected:
    // By default the popup offers 200 for a video still to be watched. A true second field opens
    // it with the reward already earned, showing the collect button at once.
    Popup* open(RewardConfirmationArguments arguments = {200, false, true}) {
        auto* popup = dynamic_cast<Popup*>(openScreen(SCREEN_REWARD_CONFIRMATION, arguments));
        if (popup) popup->restorePreviousState();
        return popup;
    }
    // A missing label reads as "?", which fails the comparison with a message instead of crashing
    // on a null pointer.
    static std::string text(Popup* popup, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(popup->getElement(name));
        return label ? label->getString() : "?";
    }
    size_t closes() const { return navigationsTo(SCREEN_CLOSE).size(); }
};

TEST_F(RewardConfirmationPopupTest, TheStateFollowsTheVideoAtOpeningAndAfterIt) {
    struct Case {
        // Both have to be true for the offer to watch; either one missing leads to the same OK
        // state. A null button marks the watch state, which is recognised below by its text being
        // neither the OK nor the collect one.
        bool video, online;
        const char* button;
        bool cashShown;
    } const cases[] = {
        {true, true, nullptr, true}, {false, true, Popup::kOkText, false}, {true, false, Popup::kOkText, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "watch");
        // Set before the popup opens, because the popup picks its state from these conditions
        // while opening.
        setReady(true, c.video, c.online);
        Popup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, Popup::kAmountLabel), "200");
        if (c.button) {
            EXPECT_EQ(popup->getButtonText(), c.button);
            EXPECT_EQ(text(popup, Popup::kMessage), Popup::kNoVideoText);
        } else {
            EXPECT_NE(popup->getButtonText(), Popup::kOkText);
            EXPECT_NE(popup->getButtonText(), Popup::kCollectText);
        }
        EXPECT_EQ(visible(popup, Popup::kCash), c.cashShown);
        // The close button comes and goes with the cash here: without a video the OK button is the
        // way out.
        EXPECT_EQ(visible(popup, Popup::kCloseName), c.cashShown);
        popup->removeFromParent();
    }
}

TEST_F(RewardConfirmationPopupTest, NoVideoOkClosesAtOnceAndCreditsNothing) {
    setReady(true, false, true);
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    pressButton(popup, Popup::kButtonName);
    // No time is stepped after the press, so this close can't depend on a delay or a coin flight.
    EXPECT_EQ(closes(), 1u);
    EXPECT_TRUE(credits.empty());
}

TEST_F(RewardConfirmationPopupTest, AWatchedRewardIsCreditedOnceByCollectByTheBackKeyOrByBoth) {
    enum class Leave { Collect, BackKey, CollectThenBackKey };
    for (Leave leave : {Leave::Collect, Leave::BackKey, Leave::CollectThenBackKey}) {
        SCOPED_TRACE(static_cast<int>(leave));
        // The three ways share one fixture, so the records of the way before are emptied;
        // otherwise the counts of 1 below would add up.
        credits.clear();
        navigations.clear();
        adRequests.clear();
        Popup* popup = open();
        ASSERT_NE(popup, nullptr);
        pressButton(popup, Popup::kButtonName);
        ASSERT_EQ(adRequests.size(), 1u);
        EXPECT_EQ(adRequests[0].type, ADVERTISEMENT_TYPE_REWARDED_VIDEO);
        adRequests[0].onClose(true);
        EXPECT_EQ(popup->getButtonText(), Popup::kCollectText);
        EXPECT_EQ(text(popup, Popup::kMessage), Popup::kCollectMessage);
        EXPECT_FALSE(visible(popup, Popup::kCloseName));
        // Pressed twice on purpose: the second press must bring neither a second credit nor a
        // second close.
        if (leave != Leave::BackKey) {
            pressButton(popup, Popup::kButtonName);
            pressButton(popup, Popup::kButtonName);
        }
        // For the third way the key is released straight after collecting, so its waiting time and
        // the coin flight overlap; still only one credit and one close may come out.
        if (leave != Leave::Collect) kxtest::releaseBackKey();
        stepSeconds(0.2);
        EXPECT_EQ(closes(), 0u) << "the back key waits a quarter of a second";
        // At 2.2 s after leaving, both the key's wait and the coin flight with its closing pause
        // are over, so a second close would have shown by now.
        stepSeconds(2.0);
        EXPECT_EQ(credits, (std::vector<unsigned>{200}));
        EXPECT_EQ(closes(), 1u);
        popup->removeFromParent();
    }
}

TEST_F(RewardConfirmationPopupTest, AfterCollectItClosesHalfASecondAfterItsOwnCoinsHaveLanded) {
    Popup* popup = open({200, true, true});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getButtonText(), Popup::kCollectText);
    pressButton(popup, Popup::kButtonName);
    stepSeconds(0.3);
    // The store beneath flies under the same id: its coins landing close nothing here.
    dispatch(KXBaseLayer::kRewardCompletedEvent, eng::String::create(Popup::kFlight));
    // This is 1.2 s after the press. Had the foreign event at 0.3 s counted, the close would have
    // come half a second later, at 0.8 s, and the next check would catch it.
    stepSeconds(0.9);
    EXPECT_EQ(closes(), 0u);
    // By 2.2 s the popup's own coins have landed and the half second after them has passed.
    stepSeconds(1.0);
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(credits, (std::vector<unsigned>{200}));
}

TEST_F(RewardConfirmationPopupTest, AVideoClosedEarlyLeavesTheOfferInPlace) {
    Popup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The caption is kept from before the video, so the test needs no fixed text for the watch
    // state.
    const std::string watch = popup->getButtonText();
    pressButton(popup, Popup::kButtonName);
    ASSERT_EQ(adRequests.size(), 1u);
    adRequests[0].onClose(false);
    EXPECT_EQ(popup->getButtonText(), watch);
    // The offer is not used up by the early close: a second press asks for another video, and
    // still nothing is credited.
    pressButton(popup, Popup::kButtonName);
    EXPECT_EQ(adRequests.size(), 2u);
    EXPECT_TRUE(credits.empty());
}

}  // namespace
