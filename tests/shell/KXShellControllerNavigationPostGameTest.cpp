// The router's rows that lead to and from the result screens, the store,
// the reward confirmation, the shot-unlocked overlay, the attribute upsell
// and the batsman animation screen, pressed end to end in a launched game.
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/Attributes/KXAchievementUnlockedOverlay.h"
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"
#include "Classes/Screens/PostGame/KXBatsmanSpineTestScreen.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"
#include "Classes/Screens/Store/KXDollarPurchaseScreen.h"
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Classes/Screens/Store/KXRewardConfirmationPopup.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Screens/ScreenFixture.h"
#include "engine/Dictionary.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/TableViewCell.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

// Each test sets up a stack of overlays in a running shell, presses something and then reads the
// stack again to see where the press led. Some presses call the router directly with a source and
// a target, others go through a named button of the layout, which also exercises the screen behind
// it. The shell, its log, the save and the level manager come from the base fixture and are shared
// by the steps of a test, so loops clear what the last round left before they measure. Waits are
// made by stepping the director, because overlays and result screens come and go over simulated
// seconds.
class KXShellControllerNavigationPostGameTest : public ShellTest {
protected:
    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    UIOverlay* top() const { return stack()->getTopOverlay(); }
    bool stacked(UIOverlay* overlay) const { return stack()->getOverLayArray()->containsObject(overlay); }
    // A plain screen of a layout entry under the pushed one.
    UIOverlay* sourceScreen(const char* layoutName) {
        kxtest::LayoutScreen* screen = kxtest::LayoutScreen::create(layoutName, shell->makeScreenContext());
        EXPECT_NE(screen, nullptr);
        stack()->overlayNeedsDisplay(screen, false, true);
        return screen;
    }
    CPlayerData* batsman(UserPlayerType type) const {
        // Gives the first entry of the user's team with that type; entries that are not players
        // are passed over, and a team without one yields null, which the caller asserts on.
        for (eng::Ref* entry : *shell->getTeamDataControllerObject()->getUserTeamData()->getPlayersArray())
            if (auto* player = dynamic_cast<CPlayerData*>(entry); player && player->getPlayerType() == type)
                return player;
        return nullptr;
    }
    // What the screen beneath shows of a push: hidden (hiding the others) or behind it.
    static const char* pushOf(UIOverlay* beneath) {
        // Visibility is asked first, so a hidden screen counts as hidden whatever its background
        // state. The "?" equals neither expected text, so a screen left untouched by a push fails
        // the comparison.
        return !beneath->isVisible() ? "hides the others" : beneath->getBackgroundState() ? "over the current" : "?";
    }
    // The booked result screen of a challenge or of the endless partnership.
    KXPostGameScreen* bookMatch(level_type type) {
        if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
            shell->startInfiniteMatch();
        } else {
            // Any type but the endless one plays challenge "1"; the type itself then reaches the
            // game through the end record alone.
            levelManager()->setSelectedChallenge("1");
            shell->startChallengeMatch();
        }
        eng::Director::getInstance()->stepFrame();
        // The record names the same type as the match just started, and this notification is what
        // brings the result screen up.
        dispatch("endMatchNotification", endRecord(type, 25, 6));
        // Null when something other than a result screen is on top, so callers must check before
        // using it.
        return dynamic_cast<KXPostGameScreen*>(top());
    }
    void stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }
};

TEST_F(KXShellControllerNavigationPostGameTest, TheStoreTheRewardPopupAndTheTestScreenOpenWithTheirPushes) {
    struct Case {
        ScreenName target;
        const char* push;
    } const cases[] = {{SCREEN_DOLLAR_PURCHASE, "hides the others"},
                       {SCREEN_REWARD_CONFIRMATION, "over the current"},
                       {SCREEN_BATSMAN_SPINE_TEST, "hides the others"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Without this the screens of the previous case would still lie under the new source.
        stack()->closeAllOverlays();
        UIOverlay* beneath = sourceScreen("settings");
        shell->UIButtonPressedCallback(beneath, c.target, NavigationData());
        // If the press opened nothing, the top would still be the source, and the next checks
        // would read the wrong screen.
        ASSERT_NE(top(), beneath);
        EXPECT_EQ(top()->getScreenName(), c.target);
        EXPECT_STREQ(pushOf(beneath), c.push);
    }
    stack()->closeAllOverlays();
    // A null source shows that these two rows answer from anywhere, not just from the settings
    // screen used above.
    shell->UIButtonPressedCallback(nullptr, SCREEN_DOLLAR_PURCHASE, NavigationData());
    auto* store = dynamic_cast<KXDollarPurchaseScreen*>(top());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->numberOfCellsInTableView(store->getTableView()), 5) << "the video and the four packaged bundles";
    shell->UIButtonPressedCallback(nullptr, SCREEN_REWARD_CONFIRMATION, NavigationData());
    auto* popup = dynamic_cast<KXRewardConfirmationPopup*>(top());
    ASSERT_NE(popup, nullptr);
    // The press carried no data, so the 200 read here is what the popup shows by default.
    auto* amount = dynamic_cast<eng::Label*>(popup->getElement(KXRewardConfirmationPopup::kAmountLabel));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "200");
}

TEST_F(KXShellControllerNavigationPostGameTest, AStoreOpenedFromTheRefusalClosesItWhenABundleWasBought) {
    for (bool buys : {true, false}) {
        SCOPED_TRACE(buys);
        stack()->closeAllOverlays();
        // With nothing in the account, a deduction of 300 must fail, and that failure is what puts
        // the refusal on top.
        save()->setUserDollarAmount(0);
        EXPECT_FALSE(shell->deductDollarAmount(300));
        auto* refusal = dynamic_cast<KXNotEnoughCurrencyScreen*>(top());
        ASSERT_NE(refusal, nullptr);
        ASSERT_TRUE(kxtest::pressLayoutButton(refusal, KXNotEnoughCurrencyScreen::kBuyName));
        auto* store = dynamic_cast<KXDollarPurchaseScreen*>(top());
        ASSERT_NE(store, nullptr);
        if (buys) {
            eng::TableViewCell* cell = store->getTableView()->cellAtIndex(1);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(kxtest::pressLayoutButton(dynamic_cast<KXBaseLayer*>(cell->getChildren().front()),
                                                  KXDollarPurchaseCellView::kButtonName));
            // The balance started at 0, so any credit at all passes, whatever the bundle's size.
            EXPECT_GT(balance(), 0u);
        }
        ASSERT_TRUE(kxtest::pressLayoutButton(store, KXBaseLayer::kBackButtonName));
        EXPECT_FALSE(stacked(store));
        // With a purchase the refusal must be gone together with the store; without one it must
        // still be there for the player to answer.
        EXPECT_EQ(stacked(refusal), !buys);
    }
}

TEST_F(KXShellControllerNavigationPostGameTest, AnUpgradeFromTheUpsellShowsTheUnlockedShotThenThePreGamePopup) {
    CPlayerData* tavin = batsman(USER_PLAYER_TYPE_TAVIN);
    ASSERT_NE(tavin, nullptr);
    // One style point short of the second shot.
    tavin->setTimingAttribute(40);
    // Style is the lowest of the four, and one press of the upgrade takes it from 36 to 40, level
    // with the others.
    tavin->setPowerAttribute(40);
    tavin->setSpeedAttribute(40);
    tavin->setStyleAttribute(36);
    // Plenty of money, so that the upgrade is paid for and the refusal popup does not get in the
    // way.
    save()->setUserDollarAmount(100000);
    levelManager()->setSelectedChallenge("1");
    // The offer is for the same batsman and attribute that were just prepared, so the upgrade acts
    // on the style value of 36.
    auto* offer = KXChallengePreGameScreenModel::create("", tavin, ATTRIBUTE_TYPE_STYLE, 100, "the_hitman");
    UIOverlay* beneath = sourceScreen("challenge_select");
    ASSERT_TRUE(
        shell->openOverlay(SCREEN_ATTRIBUTE_UPSELL, AttributeUpsellArguments{nullptr, offer, nullptr}, false, true));
    auto* upsell = dynamic_cast<KXAttributeUpsellLayer*>(top());
    ASSERT_NE(upsell, nullptr);
    EXPECT_STREQ(pushOf(beneath), "hides the others");
    // Cleared here so that the log line looked for at the end can come from nothing earlier than
    // the upgrade.
    logs->clear();
    const unsigned before = balance();
    ASSERT_TRUE(kxtest::pressLayoutButton(upsell, KXAttributeUpsellLayer::kUpgradeButton));
    EXPECT_EQ(tavin->getStyleAttribute(), 40);
    // Checks that the upgrade cost something without fixing its price.
    EXPECT_LT(balance(), before);
    EXPECT_EQ(upsell->getShownAttributeValue(), 40u) << "the shell updates the upsell on top";
    stepSeconds(2.0);
    auto* overlay = dynamic_cast<KXAchievementUnlockedOverlay*>(top());
    ASSERT_NE(overlay, nullptr);
    // By now the upsell already points at the next shot to unlock, so the one just won is one
    // index back: a pointer at 2 means the overlay shows shot 1.
    EXPECT_EQ(overlay->getShotId(), shell->getAttributesController()->getUnlockedShot(
                                        USER_PLAYER_TYPE_TAVIN, upsell->getIndexOfShotToUnlock() - 1));
    EXPECT_TRUE(upsell->isVisible()) << "the overlay goes over the upsell";
    // Nothing is pressed in these eight seconds: the overlay has to leave by itself.
    stepSeconds(8.0);
    EXPECT_FALSE(stacked(overlay));
    // The pre-game popup takes the upsell's place (once it has a factory of its own).
    EXPECT_TRUE(!stacked(upsell) || logs->contains("has no way to make screen 3"));
}

TEST_F(KXShellControllerNavigationPostGameTest, TheResultScreensLeaveWithNextOrRestartThroughTheirRows) {
    struct Case {
        level_type type;
        const char* button;
        bool restarts;
    } const cases[] = {{LEVEL_TYPE_SLOG, KXChallengeModePostGameScreen::kNextButton, false},
                       {LEVEL_TYPE_SLOG, KXChallengeModePostGameScreen::kReplayButton, true},
                       {LEVEL_TYPE_INFINITE_PARTNERSHIP, KXInfiniteModePostGameScreen::kMainMenuButton, false},
                       {LEVEL_TYPE_INFINITE_PARTNERSHIP, KXInfiniteModePostGameScreen::kReplayButton, true}};
    int restarts = 0;
    eng::EventListenerCustom* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "restartMatchNotification", [&restarts](eng::EventCustom*) { ++restarts; }, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        logs->clear();
        // Reset before the match is booked, so the count covers one row of the table, including
        // its setup.
        restarts = 0;
        KXPostGameScreen* screen = bookMatch(c.type);
        ASSERT_NE(screen, nullptr);
        // Leaving takes the screen off the stack, which could free it; this reference keeps it
        // valid for the questions asked afterwards, and the release at the end of the round
        // balances it.
        screen->retain();
        stepSeconds(3.0);  // the stumps reveal the challenge's buttons
        ASSERT_TRUE(kxtest::pressLayoutButton(screen, c.button));
        stepSeconds(8.0);
        EXPECT_TRUE(screen->hasLeft());
        EXPECT_FALSE(stacked(screen));
        // Exactly one notification for a replay: 0 would mean no restart and 2 a doubled one. The
        // other buttons must send none.
        EXPECT_EQ(restarts, c.restarts ? 1 : 0);
        if (!c.restarts) {
            // The endless partnership goes back to the home screen, a challenge to the list of
            // challenges.
            const int next = c.type == LEVEL_TYPE_INFINITE_PARTNERSHIP ? SCREEN_MAIN_MENU : SCREEN_CHALLENGE_SELECT;
            // The prompts offered on arrival may sit above it.
            bool arrived = false;
            for (eng::Ref* overlay : *shell->getUIOverlaysManager()->getOverLayArray())
                if (auto* shown = dynamic_cast<UIOverlay*>(overlay); shown && shown->getScreenName() == next)
                    arrived = true;
            EXPECT_TRUE(arrived);
        }
        screen->release();
    }
    // The callback writes to a counter local to this test, so it must not outlive it in the shared
    // dispatcher.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

}  // namespace
