// The screens of the index that nothing in the game opens, so that the
// playthrough cannot show them (its opening comment lists them): each is
// opened once here the way the game would if something asked, through the
// router's row or the shell's factory, and builds from its layout entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Home/KXMainMenuScreen.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/NavigationData.h"
#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"
#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "shell/ShellTest.h"

namespace {

class ScreensNothingOpensTest : public kxtest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The entry advertisement comes and goes; the home screen is left.
        for (int i = 0; i < 10; ++i) {
            host().waitForJavaThread();
            eng::Director::getInstance()->stepFrame();
        }
        home = dynamic_cast<KXBaseLayer*>(stack()->getTopOverlay());
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->getScreenName(), SCREEN_MAIN_MENU);
    }

    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    static void stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }

    // The screen's entry in the packaged layout document, or null.
    static eng::Dictionary* layoutEntry(const std::string& name) {
        eng::Array* screens = KXScreensManager::sharedManager()->getScreensList();
        if (!screens) return nullptr;
        for (eng::Ref* object : *screens)
            if (auto* entry = dynamic_cast<eng::Dictionary*>(object); entry && entry->textForKey("screen") == name)
                return entry;
        return nullptr;
    }

    // Entries of the document that set a flag of the screen and build nothing.
    static bool isScreenFlag(const std::string& type) {
        return type == "banner" || type == "disable_layer_offset" || type == "is_currency_hud_needed" ||
               type == "is_pop_up";
    }

    // The screen is on top of the stack, named as its entry, and holds every
    // element the entry lists.
    void expectBuiltFromItsEntry(ScreenName screen) {
        const std::string name = screenTypeToString(screen);
        auto* top = dynamic_cast<KXBaseLayer*>(stack()->getTopOverlay());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getScreenName(), screen);
        EXPECT_EQ(top->getName(), name);
        eng::Dictionary* entry = layoutEntry(name);
        ASSERT_NE(entry, nullptr) << "no layout entry " << name;
        auto* assets = entry->get<eng::Array>("assets");
        ASSERT_NE(assets, nullptr);
        ASSERT_GT(assets->count(), 0u);
        for (eng::Ref* object : *assets) {
            auto* asset = dynamic_cast<eng::Dictionary*>(object);
            ASSERT_NE(asset, nullptr);
            if (isScreenFlag(asset->textForKey("type"))) continue;
            EXPECT_NE(top->getElement(asset->textForKey("name")), nullptr)
                << name << " lacks its element " << asset->textForKey("name");
        }
    }

    KXBaseLayer* home = nullptr;
};

TEST_F(ScreensNothingOpensTest, TheTestScreensOpenThroughTheirRowsOverTheHiddenHomeScreen) {
    // The batsman animation screen's home-screen button is there, but hidden:
    // its own callback is the only way in.
    eng::Node* spineButton = home->getElement(KXMainMenuScreen::kSpineTestButtonName);
    ASSERT_NE(spineButton, nullptr);
    EXPECT_FALSE(spineButton->isVisible());
    auto* item = dynamic_cast<eng::MenuItem*>(spineButton->getChildByName(KXLayoutManager::kMenuItemName));
    ASSERT_NE(item, nullptr);
    item->activate();
    expectBuiltFromItsEntry(SCREEN_BATSMAN_SPINE_TEST);
    EXPECT_FALSE(home->isVisible()) << "the row hides the screens below";
    stepSeconds(1.0);
    stack()->closeAllOverlays();

    // No button of the game names the Facebook test screen; a press naming it
    // goes through its row like any other.
    shell->UIButtonPressedCallback(nullptr, SCREEN_FACEBOOK_TEST, NavigationData());
    expectBuiltFromItsEntry(SCREEN_FACEBOOK_TEST);
    EXPECT_EQ(stack()->getOverLayArray()->count(), 1u);
    stepSeconds(1.0);
}

TEST_F(ScreensNothingOpensTest, TheEngineAdAndTheNotificationExplanationOpenFromTheirFactories) {
    // No row or flow opens either: the shell makes them as it makes every screen.
    ASSERT_NE(shell->openOverlay(SCREEN_ENGINE_AD, ScreenArguments(), false, false), nullptr);
    expectBuiltFromItsEntry(SCREEN_ENGINE_AD);
    stepSeconds(1.0);
    stack()->closeAllOverlays();

    ASSERT_NE(shell->openOverlay(SCREEN_NOTIFICATION_EXPLANATION, ScreenArguments(), false, true), nullptr);
    expectBuiltFromItsEntry(SCREEN_NOTIFICATION_EXPLANATION);
    stepSeconds(1.0);
    // Its answer goes through its row: the permission is asked and the popup closes.
    auto* popup = dynamic_cast<KXBaseLayer*>(stack()->getTopOverlay());
    ASSERT_NE(popup, nullptr);
    host().calls().clear();
    auto* next = popup->getElement(KXIOSNotificationExplanationPopup::kNextName);
    ASSERT_NE(next, nullptr);
    auto* item = dynamic_cast<eng::MenuItem*>(next->getChildByName(KXLayoutManager::kMenuItemName));
    ASSERT_NE(item, nullptr);
    item->activate();
    stepSeconds(1.0);
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("logAndAskDorvexPermissions"), 1u);
    for (eng::Ref* object : *stack()->getOverLayArray())
        EXPECT_NE(static_cast<UIOverlay*>(object)->getScreenName(), SCREEN_NOTIFICATION_EXPLANATION);
}

TEST_F(ScreensNothingOpensTest, TheBattingScorecardHasNoFactoryAndIsNotMade) {
    // No screen, pager or scene creates it, so it is not built.
    EXPECT_EQ(screenEntries()[SCREEN_BATTING_SCORECARD].factory, nullptr);
    EXPECT_EQ(shell->createOverlay(SCREEN_BATTING_SCORECARD), nullptr);
    EXPECT_TRUE(logs->contains("createOverlay has no way to make screen"));
    EXPECT_NE(layoutEntry("batting_scorecard"), nullptr) << "its layout entry is kept all the same";
}

}  // namespace
