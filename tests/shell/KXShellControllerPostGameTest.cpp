// A booked challenge's result screen in the launched game: what it pays, in
// which stages, with the save file on disk in step, and a result whose
// stumps cannot play that still offers its panels and its way on.
#include <string>
#include <vector>

#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/PostGameSpineAnimator.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/OwedRewards.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/OnlineScreenFixture.h"
#include "Screens/ScreenFixture.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;
using Screen = KXChallengeModePostGameScreen;

class KXShellControllerPostGameTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        if (!scratch.empty()) kxtest::removeTree(scratch);
    }
    Screen* bookSlog(unsigned runs) {
        levelManager()->setSelectedChallenge("1");
        shell->startChallengeMatch();
        eng::Director::getInstance()->stepFrame();
        dispatch("endMatchNotification", endRecord(LEVEL_TYPE_SLOG, runs, 6));
        return dynamic_cast<Screen*>(shell->getUIOverlaysManager()->getTopOverlay());
    }
    // The balance the save file on disk holds.
    unsigned balanceOnDisk() const {
        const std::string text = kxtest::readFile(writable("userData.json"));
        const size_t key = text.find("\"playerCurrencyAmount\"");
        const size_t start = text.find_first_of("0123456789", key);
        return key == std::string::npos ? 0 : static_cast<unsigned>(std::stoul(text.substr(start)));
    }
    // What the save file on disk still owes, summed over its rewards.
    unsigned owedOnDisk() const {
        eng::Dictionary* save = convertJsonStringToDictionary(kxtest::readFile(writable("userData.json")));
        eng::Dictionary* owed = save ? save->get<eng::Dictionary>(OwedRewards::kSaveKey) : nullptr;
        return OwedRewards::fromDictionary(owed).total();
    }
    static bool visible(Screen* screen, const std::string& name) {
        eng::Node* node = screen->getElement(name);
        return node && node->isVisible();
    }
    std::string scratch;
};

TEST_F(KXShellControllerPostGameTest, AWonChallengePaysItsThreeRewardsInThreeStagesEachInTheSaveFileAsItIsPaid) {
    const unsigned start = balance();
    Screen* screen = bookSlog(25);
    ASSERT_NE(screen, nullptr);
    eng::Director::getInstance()->stepSeconds(3.0);
    ASSERT_TRUE(visible(screen, Screen::kNextButton));
    EXPECT_EQ(balance(), start) << "nothing is paid before the player moves on";
    ASSERT_TRUE(kxtest::pressLayoutButton(screen, Screen::kNextButton));
    std::vector<unsigned> stages;
    unsigned last = start;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        if (balance() != last) {
            stages.push_back(balance() - last);
            last = balance();
            EXPECT_EQ(balanceOnDisk(), balance()) << "stage " << stages.size();
        }
        eng::Director::getInstance()->stepFrame();
    }
    // Level 1's booking for two stars on a first play: first-time 52, performance 35, base 70.
    EXPECT_EQ(stages, (std::vector<unsigned>{52, 35, 70}));
    EXPECT_EQ(balance(), start + 157);
}

TEST_F(KXShellControllerPostGameTest, WhatTheFileOwesAndHoldsAddsUpToTheBookedRewardsAtEveryFrameOfThePayout) {
    // A kill at any frame finds a file whose balance and debt add up to all
    // that was booked: the next launch pays the debt, and nothing twice.
    const unsigned start = balance();
    Screen* screen = bookSlog(25);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(owedOnDisk(), 157u) << "written with the booking";
    eng::Director::getInstance()->stepSeconds(3.0);
    ASSERT_TRUE(kxtest::pressLayoutButton(screen, Screen::kNextButton));
    for (int frame = 0; frame < 60 * 8; ++frame) {
        ASSERT_EQ(balanceOnDisk() + owedOnDisk(), start + 157) << "frame " << frame;
        eng::Director::getInstance()->stepFrame();
    }
    EXPECT_EQ(owedOnDisk(), 0u);
    EXPECT_EQ(kxtest::readFile(writable("userData.json")).find(OwedRewards::kSaveKey), std::string::npos)
        << "a save that owes nothing keeps no record of it";
}

TEST_F(KXShellControllerPostGameTest, AResultWhoseStumpsSkeletonIsMissingStillShowsItsPanelsAndNext) {
    scratch = kxtest::useResourcesWithout({"ShellResources/iPhonehd/CommonAssets/gameSummary.json",
                                           "ShellResources/iPhonehd/CommonAssets/gameSummary.atlas"});
    Screen* screen = bookSlog(25);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStumpsAnimator()->getSkeleton(), nullptr);
    EXPECT_TRUE(visible(screen, Screen::kNextButton));
    EXPECT_TRUE(visible(screen, Screen::kReplayButton));
    for (const char* panel : {"Panel_Reward_1", "Panel_Reward_2", "Panel_Reward_3"})
        EXPECT_TRUE(visible(screen, panel));
    screen->retain();  // the router closes it on the way out
    ASSERT_TRUE(kxtest::pressLayoutButton(screen, Screen::kNextButton));
    eng::Director::getInstance()->stepSeconds(8.0);
    EXPECT_TRUE(screen->hasLeft());
    screen->release();
}

}  // namespace
