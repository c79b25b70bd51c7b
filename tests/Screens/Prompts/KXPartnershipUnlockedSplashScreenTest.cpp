// The partnership-unlocked splash: play hands it to the shell, skip leaves by
// its own target, the back key does nothing, even over a visible back button.
#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"

#include "Classes/Screens/KXScreensManager.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "support/InputHelpers.h"

namespace {

class KXPartnershipUnlockedSplashScreenTest : public kxtest::ScreenFixture {
protected:
    // The packaged layout with the credits' back button added to the splash's
    // entry, found before the packaged one.
    void useSplashWithBackButton() {
        eng::Dictionary* document = parseJSONFileAsDict(KXScreensManager::kLayoutFile, "");
        ASSERT_NE(document, nullptr);
        eng::Ref* back = nullptr;
        eng::Array* splash = nullptr;
        // Both entries are picked up in one full pass, since either may come first in the file.
        // The splash's asset list is noted before the credits check, because that check skips the
        // rest of the body for other entries.
        for (eng::Ref* object : *document->get<eng::Array>("screens")) {
            auto* entry = static_cast<eng::Dictionary*>(object);
            auto* assets = entry->get<eng::Array>("assets");
            if (entry->textForKey("screen") == screenTypeToString(SCREEN_PARTNERSHIP_UNLOCKED)) splash = assets;
            if (entry->textForKey("screen") != "credits") continue;
            for (eng::Ref* asset : *assets)
                if (static_cast<eng::Dictionary*>(asset)->textForKey("name") == KXBaseLayer::kBackButtonName)
                    back = asset;
        }
        ASSERT_NE(back, nullptr);
        ASSERT_NE(splash, nullptr);
        // The same asset object now stands in both lists, so the written file describes the button
        // under the credits and under the splash.
        splash->addObject(back);
        const std::string folder = writable("layout/");
        eng::FileUtils::getInstance()->createDirectory(folder);
        kxtest::writeFile(folder + KXScreensManager::kLayoutFile, getJsonStringForData(document));
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        // The folder goes in front of the existing paths rather than replacing them, so other
        // resources are still found where they were.
        paths.insert(paths.begin(), folder);
        eng::FileUtils::getInstance()->setSearchPaths(paths);
        // Reset last, once the file is written and its folder leads the search, so that a layout
        // loaded from here on is the edited one.
        KXScreensManager::resetForTests();
    }
};

TEST_F(KXPartnershipUnlockedSplashScreenTest, PlayGoesToTheShellSkipClosesAndTheBackKeyIsIgnored) {
    auto* splash = static_cast<KXBaseLayer*>(openScreen(SCREEN_PARTNERSHIP_UNLOCKED));
    ASSERT_NE(splash, nullptr);
    splash->restorePreviousState();
    kxtest::releaseBackKey();
    // Half a second outlasts the quarter of a second the base waits before a back-key press takes
    // effect, so an empty list means that nothing was pending either.
    stepSeconds(0.5);
    EXPECT_TRUE(navigations.empty());
    ASSERT_TRUE(pressButton(splash, KXPartnershipUnlockedSplashScreen::kPlayName));
    ASSERT_TRUE(pressButton(splash, KXPartnershipUnlockedSplashScreen::kSkipName));
    // The records follow the order of the presses: index 0 is play and index 1 is skip. The size
    // is asserted first because the lines below index into the list.
    ASSERT_EQ(navigations.size(), 2u);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    EXPECT_EQ(navigations[1].target, SCREEN_CLOSE);
    for (const auto& navigation : navigations) EXPECT_EQ(navigation.source, splash);
}

TEST_F(KXPartnershipUnlockedSplashScreenTest, TheBackKeyDoesNothingEvenOverAVisibleBackButton) {
    useSplashWithBackButton();
    // On a plain screen of the same entry the key presses that button.
    kxtest::LayoutScreen* plain = openLayout(screenTypeToString(SCREEN_PARTNERSHIP_UNLOCKED));
    ASSERT_NE(plain, nullptr);
    plain->restorePreviousState();
    kxtest::releaseBackKey();
    stepSeconds(0.5);
    // This is the control for the test. It proves that the added button answers the key on an
    // ordinary screen, so the silence checked below comes from the splash itself and not from a
    // button that was missing or dead.
    ASSERT_EQ(plain->backPresses, 1) << "the entry's back button takes the key elsewhere";
    // The plain screen leaves and the records are emptied before the splash opens, so the second
    // key cannot reach the first screen and the final check sees the splash's doings alone.
    plain->removeFromParent();
    navigations.clear();

    auto* splash = static_cast<KXBaseLayer*>(openScreen(SCREEN_PARTNERSHIP_UNLOCKED));
    ASSERT_NE(splash, nullptr);
    splash->restorePreviousState();
    eng::Node* back = splash->getElement(KXBaseLayer::kBackButtonName);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isVisible());
    // Counted before the key, because the button may already be running actions of its own; a
    // press would show as a higher number.
    const size_t running = back->getNumberOfRunningActions();
    kxtest::releaseBackKey();
    EXPECT_EQ(back->getNumberOfRunningActions(), running) << "no press of the back button is on its way";
    stepSeconds(0.5);
    EXPECT_TRUE(navigations.empty());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_NE(splash->getParent(), nullptr);
}

}  // namespace
