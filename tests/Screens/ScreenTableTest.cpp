// One test over every screen the index can create: it builds from its own
// layout entry, every button it shows leads to a known screen, and the back
// key waits a quarter of a second and acts only on an idle, uncovered screen. A screen joins by getting a factory in
// the index; its own tests cover only its own behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/ScreenName.h"
#include "Screens/HostScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Scene.h"
#include "support/InputHelpers.h"

namespace {

// The host app as the running app has it: ads and videos ready, online.
class ScreenTableTest : public kxtest::HostScreenFixture {};

// The screens whose class keeps the screen name 0 and only builds from the text.
bool keepsNoScreenName(ScreenName value) { return value == SCREEN_LEADERBOARD_PAGE; }

// The screens whose back key follows a rule of their own, tested with the screen.
bool hasOwnBackKeyRule(ScreenName value) { return value == SCREEN_ANDROID_PERMISSIONS_RATIONALE; }

bool documentHasEntry(const std::string& name) {
    eng::Array* screens = KXScreensManager::sharedManager()->getScreensList();
    if (!screens) return false;
    for (eng::Ref* object : *screens)
        if (auto* entry = dynamic_cast<eng::Dictionary*>(object); entry && entry->textForKey("screen") == name)
            return true;
    return false;
}

std::vector<const ScreenEntry*> screensWithFactories() {
    std::vector<const ScreenEntry*> found;
    for (int32_t value = 0; value < kScreenNameCount; ++value)
        if (screenEntries()[value].factory) found.push_back(&screenEntries()[value]);
    return found;
}

TEST_F(ScreenTableTest, EveryScreenBuildsFromItsEntryAndItsButtonsLeadToKnownScreens) {
    ASSERT_FALSE(screensWithFactories().empty());
    for (const ScreenEntry* entry : screensWithFactories()) {
        SCOPED_TRACE(entry->className);
        EXPECT_TRUE(documentHasEntry(entry->layoutName)) << "no layout entry \"" << entry->layoutName << "\"";
        UIOverlay* screen = openScreen(entry->value);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getName(), entry->layoutName);
        EXPECT_EQ(screen->getScreenName(), keepsNoScreenName(entry->value) ? SCREEN_NONE : entry->value);
        for (const std::string& target : kxtest::layoutButtonTargets(screen))
            EXPECT_NE(stringToScreenType(target), SCREEN_NONE) << "a button leads to \"" << target << "\"";
        screen->removeFromParent();
    }
}

TEST_F(ScreenTableTest, TheBackKeyActsOnlyOnAnIdleUncoveredScreenWithAVisibleBackButton) {
    ASSERT_FALSE(screensWithFactories().empty());
    for (const ScreenEntry* entry : screensWithFactories()) {
        SCOPED_TRACE(entry->className);
        if (hasOwnBackKeyRule(entry->value)) continue;
        auto* screen = dynamic_cast<KXBaseLayer*>(openScreen(entry->value));
        ASSERT_NE(screen, nullptr) << "a screen of the index is built on the screen base";
        screen->restorePreviousState();  // shown, as the overlay stack shows a pushed screen
        stepSeconds(2.0);                // entry transitions done
        navigations.clear();
        eng::Node* back = screen->getElement(KXBaseLayer::kBackButtonName);
        const bool hasVisibleBack = back && back->isVisible();

        // Busy, then covered: the release is ignored.
        screen->setBusy(true);
        kxtest::releaseBackKey();
        stepSeconds(0.5);
        screen->setBusy(false);
        screen->setBackgroundState(true);
        kxtest::releaseBackKey();
        stepSeconds(0.5);
        screen->setBackgroundState(false);
        EXPECT_TRUE(navigations.empty());

        kxtest::releaseBackKey();
        stepSeconds(0.2);
        EXPECT_TRUE(navigations.empty()) << "the back key waits a quarter of a second";
        stepSeconds(0.1);
        // A screen may answer the key through another button of its own, but
        // never more than once; with a visible back button it always answers.
        EXPECT_LE(navigations.size(), 1u);
        if (hasVisibleBack) {
            ASSERT_EQ(navigations.size(), 1u) << "the back key presses the back button";
        }
        if (!navigations.empty()) {
            EXPECT_EQ(navigations[0].source, screen);
        }
        screen->removeFromParent();
    }
}

}  // namespace
