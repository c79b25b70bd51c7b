// The router's rows of the attributes, pressed on the real screens: the
// batsmen's way to their pages, a paid upgrade, the shot popups and the
// achievements page.
#include <string>

#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Classes/Screens/Attributes/KXAttributesAchievementScreen.h"
#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"
#include "Classes/Screens/Attributes/KXAttributesScreen.h"
#include "Classes/Screens/Challenge/KXChallengeSelectScreen.h"
#include "Classes/Screens/Challenge/KXMenuBatsmen.h"
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "shell/ShellScreensTest.h"

namespace {

using kxtest::ShellScreensTest;

// Drives the attributes screens through the shell's router and real button presses, then checks
// which overlay is on top, whether the one below still shows, and what was paid and saved. Tests
// either go through the batsmen on the challenge selection or open a player's page directly by
// short name. From the page they press on to an upgrade, a shot popup or the achievements. Popups
// leave the attributes showing, while a full page hides them until it is closed.
class KXShellControllerNavigationAttributesTest : public ShellScreensTest {
protected:
    // The attributes screen opened as a batsman button opens it, landed.
    KXAttributesScreen* openAttributes(const char* shortName) {
        shell->UIButtonPressedCallback(nullptr, SCREEN_ATTRIBUTES, NavigationData(eng::String::create(shortName)));
        stepSeconds(0.6);
        return top<KXAttributesScreen>();
    }
    static KXAttributesPageLayer* shownPage(KXAttributesScreen* screen) {
        // The pager numbers its pages from 1 and the array counts from 0, so page 1 is read at
        // index 0.
        return screen->getPages()->at<KXAttributesPageLayer>(
            static_cast<size_t>(screen->getPager()->getCurrentPageNo() - 1));
    }
    static SpriteButton* timingButton(KXAttributesPageLayer* page) {
        // The cast gives null when the page has no such element or it is not a sprite button.
        return dynamic_cast<SpriteButton*>(page->getElement("player_timing_purchase_button"));
    }
};

TEST_F(KXShellControllerNavigationAttributesTest, EachBatsmanOfTheSelectionOpensHisOwnPage) {
    struct Case {
        const char* button;
        const char* name;
    } cases[] = {{KXMenuBatsmen::kTavinButtonName, "T.Mentry"}, {KXMenuBatsmen::kOrselButtonName, "O.Quarne"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each batsman from an empty stack, so the screen found on top belongs to this pass
        // and not to the one before.
        stack()->closeAllOverlays();
        shell->UIButtonPressedCallback(nullptr, SCREEN_CHALLENGE_SELECT, NavigationData());
        auto* selection = top<KXChallengeSelectScreen>();
        ASSERT_NE(selection, nullptr);
        auto* batsman = dynamic_cast<SpineButton*>(selection->getSafeAreaLayer()->getChildByName(c.button));
        ASSERT_NE(batsman, nullptr);
        // The touch goes to the button's hit layer, a separate node from the animated button that
        // was found by name.
        ASSERT_TRUE(tap(batsman->getHitLayer()));
        stepSeconds(0.6);
        auto* attributes = top<KXAttributesScreen>();
        ASSERT_NE(attributes, nullptr);
        EXPECT_FALSE(selection->getShowing());
        // Both batsmen open the same kind of screen, so only the player on the shown page tells
        // whether the right one was reached.
        EXPECT_EQ(shownPage(attributes)->getPlayer()->getPlayerName(), c.name);
    }
}

TEST_F(KXShellControllerNavigationAttributesTest, APaidUpgradeIsOnDiskWhenShownAndAnUnpaidOneChangesNothing) {
    KXAttributesScreen* screen = openAttributes("O.Quarne");
    ASSERT_NE(screen, nullptr);
    KXAttributesPageLayer* page = shownPage(screen);
    CPlayerData* orsel = page->getPlayer();
    const int timing = orsel->getTimingAttribute();
    // Four attribute points make one skill step, and the price is looked up by step. With a timing
    // of 8 the price is that of step 2; after the upgrade the attribute is 12 and the label reads
    // 3.
    const unsigned price = shell->getAttributesController()->getAttributesCostsData()->getSkillUpgradeCost(
        timing / 4, ATTRIBUTE_TYPE_TIMING);
    ASSERT_GT(price, 0u);
    // Five dollars over the price tell an exact deduction from one that empties the balance.
    save()->setUserDollarAmount(price + 5);
    ASSERT_TRUE(tap(timingButton(page)));
    EXPECT_EQ(balance(), 5u);
    EXPECT_EQ(orsel->getTimingAttribute(), timing + 4);
    auto* shown = dynamic_cast<eng::Label*>(page->getElement("player_timing_label"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), std::to_string(timing / 4 + 1));
    eng::Director::getInstance()->stepFrame();
    // The amount is stored as a quoted string, so the closing quote in the pattern keeps 5 from
    // matching 50.
    EXPECT_NE(kxtest::readFile(writable("userData.json")).find("\"playerCurrencyAmount\":\"5\""), std::string::npos);
    const std::string team = kxtest::readFile(writable("userTeamData.json"));
    // The team file holds the attribute itself, not the step on the label: for the example above
    // it is 12 and not 3.
    EXPECT_NE(team.find("\"timing\":\"" + std::to_string(timing + 4) + "\""), std::string::npos) << team;

    // With nothing to spend, the second tap must leave the balance, attribute and label as the
    // first left them, and bring up the popup instead.
    save()->setUserDollarAmount(0);
    ASSERT_TRUE(tap(timingButton(page)));
    EXPECT_EQ(balance(), 0u);
    EXPECT_EQ(orsel->getTimingAttribute(), timing + 4);
    EXPECT_EQ(shown->getString(), std::to_string(timing / 4 + 1));
    ASSERT_NE(top<KXNotEnoughCurrencyScreen>(), nullptr);
    EXPECT_TRUE(screen->getShowing()) << "the popup lies over the attributes";
}

TEST_F(KXShellControllerNavigationAttributesTest, ALockedShotOpensItsPopupOverThePageAndAnUnlockedOneItsOverlay) {
    KXAttributesScreen* screen = openAttributes("O.Quarne");
    ASSERT_NE(screen, nullptr);
    KXAttributesPageLayer* page = shownPage(screen);
    CPlayerData* orsel = page->getPlayer();
    // Shot 2 is locked below 40 points; a stronger player would make the press take the other
    // path.
    ASSERT_LT(orsel->getOverallAttributePoints(), 40);
    page->shotPressed(2);
    auto* popup = top<KXAttributeLockedShotPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(screen->getShowing());
    // Showing and in the background at once is the state of a screen with a popup over it; closing
    // the popup clears only the background flag.
    EXPECT_TRUE(screen->getBackgroundState());
    auto* points = dynamic_cast<eng::Label*>(popup->getElement(KXAttributeLockedShotPopup::kPointsLabel));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getString(), std::to_string(orsel->getOverallAttributePoints()) + "/40");
    ASSERT_TRUE(press(popup, KXAttributeLockedShotPopup::kCloseName));
    EXPECT_EQ(top(), screen);
    EXPECT_FALSE(screen->getBackgroundState());

    // Shot 1 with 20 points: the page's own press leads to the shot-unlocked overlay.
    orsel->setTimingAttribute(orsel->getTimingAttribute() + 4 * (20 - orsel->getOverallAttributePoints()));
    screen->show();
    logs->clear();
    page->shotPressed(1);
    ASSERT_NE(top(), nullptr);
    // Identified by its screen name, not by a class as the locked popup is.
    EXPECT_EQ(top()->getScreenName(), SCREEN_ACHIEVEMENT_UNLOCKED);
    EXPECT_TRUE(screen->getShowing()) << "the overlay goes over the page";
}

TEST_F(KXShellControllerNavigationAttributesTest, TheAchievementsPageOpensOverTheAttributesAndClosesBackToThem) {
    KXAttributesScreen* screen = openAttributes("T.Mentry");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(press(screen, KXAttributesScreen::kNextName));
    auto* achievements = top<KXAttributesAchievementScreen>();
    ASSERT_NE(achievements, nullptr);
    EXPECT_FALSE(screen->getShowing());
    ASSERT_TRUE(press(achievements, KXBaseLayer::kBackButtonName));
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(screen->getShowing());
    ASSERT_TRUE(press(screen, KXBaseLayer::kBackButtonName));
    // The attributes were opened on an empty stack, so going back from them leaves nothing.
    EXPECT_EQ(depth(), 0u);
}

}  // namespace
