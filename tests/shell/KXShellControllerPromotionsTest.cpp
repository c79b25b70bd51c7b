// The shell's promotion and more-games managers: made at start-up for a
// player past the tutorial when their documents are on the writable path,
// at the end of the first tutorial, and anew after a fresh download.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/CrossPromoManager/CrossPromoManager.h"
#include "Classes/KXShellController.h"
#include "Classes/MoreGamesManager/MoreGamesManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

namespace {

// Matched as one log entry, with the line break inside it. The end of the tutorial logs the same
// second half under a different first line, so this text shows that the manager was made at
// launch.
const char* const kMoreGamesAtLaunch =
    "App launch completed.\nMore games json is downloaded. Creating more games manager";

// A store list with `count` current promotions.
std::string promosDocument(int count) {
    // The comma goes before every item but the first, so a count of 0 still gives a well-formed
    // store entry with no promotions. The dates are fixed text, so a promotion is current only for
    // a clock between them.
    std::string promos;
    for (int i = 0; i < count; ++i)
        promos += std::string(i ? "," : "") + R"({"image":{"default":"http://pics/p)" + std::to_string(i) +
                  R"(.png"},"link":{"url":"l"},"dates":{"start":"2025-12-01","end":"2026-02-01"}})";
    return R"([{"store":"google","promos":[)" + promos + "]}]";
}

// `count` games, each with every required member.
std::string moreGamesDocument(int count) {
    // A count of 2 gives games named g0 and g1 in one array. The members "paid" and "videoURL" are
    // left out because a game is kept without them.
    std::string games;
    for (int i = 0; i < count; ++i)
        games += std::string(i ? "," : "") + R"({"name":"g)" + std::to_string(i) +
                 R"(","whatsNew":"w","customURL":"c","imageURL":"http://icons/i.png","downloadURL":"d",)"
                 R"("description":"t","packageName":"p"})";
    return "[" + games + "]";
}

// Stops short of creating the controller: each test calls getInstance() itself, after it has put
// the settings and documents its case needs in place.
class KXShellControllerPromotionsTest : public kxtest::HostAppTest {
protected:
    void SetUp() override {
        // A controller an earlier suite kept goes before the live objects are
        // counted, with the screen settings it loaded.
        KXShellController::resetForTests();
        ScreenState::resetForTests();
        HostAppTest::SetUp();
        useSearchPaths({"ShellResources/iPhonehd/", "ShellResources/iPhonehd/CommonAssets/", "json/", ""});
        // Offline, a more-games manager asks for no icons, so building one here starts no
        // download.
        host().registry().setBoolean("isInternetConnected", false);
    }
    void TearDown() override {
        eng::Director::getInstance()->resetForTests();
        kxtest::resetGameSingletons();
        HostAppTest::TearDown();
    }
    // Overwrites both documents on disk and nothing else; managers already made keep their old
    // contents until the controller is told of a download.
    void writeDocuments(int promos, int games) {
        kxtest::writeFile(writable("promos.json"), promosDocument(promos));
        kxtest::writeFile(writable("moreGames.json"), moreGamesDocument(games));
    }
    // Needs a cross-promotion manager to exist, since the pointer is used unchecked. Tests assert
    // it first or set up a start that makes one.
    static unsigned promoCount(KXShellController* shell) {
        return static_cast<unsigned>(shell->getCrossPromosControllerObject()->getPromoListOfAppStore()->count());
    }
};

// Start-up decides on each manager separately: the tutorial must have been played and that
// manager's own document must be there. Cases with one document show that neither manager waits
// for the other.
TEST_F(KXShellControllerPromotionsTest, StartUpMakesThemOnlyForAPlayerPastTheTutorialWhoseDocumentsAreThere) {
    struct Case {
        bool tutorialPlayed, promos, moreGames;
    } cases[] = {
        {true, true, true}, {true, true, false}, {true, false, true}, {false, true, true}, {true, false, false},
    };
    for (const Case& c : cases) {
        // The previous round's controller may hold managers and its documents may still be on
        // disk. Both go first, or a case that expects nothing would find leftovers.
        KXShellController::resetForTests();
        logs->clear();
        std::remove(writable("promos.json").c_str());
        std::remove(writable("moreGames.json").c_str());
        if (c.promos) kxtest::writeFile(writable("promos.json"), promosDocument(1));
        if (c.moreGames) kxtest::writeFile(writable("moreGames.json"), moreGamesDocument(1));
        eng::UserDefault::getInstance()->setBoolForKey("isTutorialPlayed", c.tutorialPlayed);
        KXShellController* shell = KXShellController::getInstance();
        // Reaching the controller makes neither manager; only setupGameDataControllers() below
        // does, so what is found after it comes from that call.
        EXPECT_EQ(shell->getCrossPromosControllerObject(), nullptr);
        EXPECT_EQ(shell->getMoreGamesControllerObject(), nullptr);
        shell->setupGameDataControllers();

        // Names the case in a failure: "110" is a played tutorial with promotions but no
        // more-games document.
        const std::string which =
            std::to_string(c.tutorialPlayed) + std::to_string(c.promos) + std::to_string(c.moreGames);
        EXPECT_EQ(shell->getCrossPromosControllerObject() != nullptr, c.tutorialPlayed && c.promos) << which;
        EXPECT_EQ(shell->getMoreGamesControllerObject() != nullptr, c.tutorialPlayed && c.moreGames) << which;
        EXPECT_EQ(logs->hasLine(kMoreGamesAtLaunch), c.tutorialPlayed && c.moreGames) << which;
        EXPECT_FALSE(shell->isAppLoading());
    }
}

TEST_F(KXShellControllerPromotionsTest, AFreshDownloadRebuildsItsManagerFromTheDocument) {
    eng::UserDefault::getInstance()->setBoolForKey("isTutorialPlayed", true);
    writeDocuments(1, 1);
    KXShellController* shell = KXShellController::getInstance();
    shell->setupGameDataControllers();
    // Counts the completion events. One is sent for a named document even when nothing newer was
    // written, so the calls with false, true and true make 3.
    int completions = 0;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* counter = dispatcher->addCustomEventListener("jsonFileDownloadCompleted",
                                                       [&completions](eng::EventCustom*) { ++completions; });

    // The new counts differ from the 1 and 1 loaded at start-up, so a count tells whether a
    // manager was rebuilt from the newer document.
    writeDocuments(2, 3);
    shell->jsonFileDownloadRequestCompleted("new_promos.json", false);  // nothing newer was written
    EXPECT_EQ(promoCount(shell), 1u);
    shell->jsonFileDownloadRequestCompleted("new_promos.json", true);
    EXPECT_EQ(promoCount(shell), 2u);
    // Still 1 although the file on disk now lists 3: a promotions download rebuilds only the
    // promotions.
    EXPECT_EQ(shell->getMoreGamesControllerObject()->getTotalNumberOfGamesToDisplay(), 1u);
    shell->jsonFileDownloadRequestCompleted("new_moreGames.json", true);
    EXPECT_EQ(shell->getMoreGamesControllerObject()->getTotalNumberOfGamesToDisplay(), 3u);
    EXPECT_EQ(promoCount(shell), 2u);
    EXPECT_EQ(completions, 3);
    shell->jsonFileDownloadRequestCompleted("", true);
    EXPECT_EQ(completions, 3);
    // The listener refers to the local counter, so it has to go before the test returns.
    dispatcher->removeEventListener(counter);
}

TEST_F(KXShellControllerPromotionsTest, TheEndOfTheFirstTutorialMakesThem) {
    writeDocuments(1, 2);
    KXShellController* shell = KXShellController::getInstance();
    shell->setupGameDataControllers();
    // The documents are there, but no tutorial is recorded as played, so start-up makes nothing.
    // Without this check the counts below could come from start-up instead of the event.
    ASSERT_EQ(shell->getCrossPromosControllerObject(), nullptr);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("tutorialCompleted");
    ASSERT_NE(shell->getCrossPromosControllerObject(), nullptr);
    EXPECT_EQ(promoCount(shell), 1u);
    ASSERT_NE(shell->getMoreGamesControllerObject(), nullptr);
    EXPECT_EQ(shell->getMoreGamesControllerObject()->getTotalNumberOfGamesToDisplay(), 2u);
    EXPECT_TRUE(logs->hasLine("Tutorial completed.\nMore games json is downloaded. Creating more games manager"));
}

}  // namespace
