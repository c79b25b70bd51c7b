// The challenge selection: the reveal of a newly unlocked level, the prompts
// after opening, and what its tiles, batsmen and back button send.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"
#include "Classes/Screens/Challenge/KXChallengeSelectScreen.h"
#include "Classes/Screens/Challenge/KXChallengesPage.h"
#include "Classes/Screens/Challenge/KXMenuBatsmen.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/KXCommonController.h"
#include "Screens/Challenge/ChallengeLevels.h"
#include "Screens/ScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

using kxtest::ChallengeLevels;
using kxtest::pictureOf;

// Opens the selection from a model built on the spot and counts two outside effects: how often the
// screen asks to forget the newly unlocked level, and which sound files were played. Time moves
// only when a test steps it, so the reveal can be checked at chosen moments.
class ChallengeSelectScreenTest : public kxtest::ScreenFixture {
protected:
    // Effects are switched on so that played sounds reach the records which playedSounds counts.
    void SetUp() override {
        ScreenFixture::SetUp();
        KXSoundManager::sharedManager()->switchSoundEffects(true);
    }
    // The total comes from the loaded levels, while the unlocked count is passed separately.
    // newlyUnlocked may be null, which means there is nothing to reveal. The lookup given to the
    // model shares ownership of the levels.
    KXChallengeSelectScreen* open(const ChallengeLevels& levels, unsigned unlocked, CLevelData* newlyUnlocked,
                                  unsigned stars = 0) {
        KXChallengeSelectScreenModel* model = KXChallengeSelectScreenModel::create(
            static_cast<int>(levels.count()), static_cast<int>(unlocked), newlyUnlocked, levels.lookup(),
            [this] { ++clears; }, stars);
        auto* screen = dynamic_cast<KXChallengeSelectScreen*>(
            openScreen(SCREEN_CHALLENGE_SELECT, ChallengeSelectArguments{model}));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    // Counts the effects with exactly this file name since the audio records were last cleared.
    static int playedSounds(const char* file) {
        int count = 0;
        for (const eng::AudioRecord& record : eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect))
            count += record.file == file;
        return count;
    }

    // Raised by the callback that the model is given for forgetting the newly unlocked level.
    int clears = 0;
};

TEST_F(ChallengeSelectScreenTest, WithNothingNewlyUnlockedThePromptsComeHalfASecondAfterOpening) {
    ChallengeLevels levels(5, 2);
    KXChallengeSelectScreen* screen = open(levels, 2, nullptr, 7);
    ASSERT_NE(screen, nullptr);
    auto* stars = dynamic_cast<eng::Label*>(screen->getElement(KXChallengeSelectScreen::kTotalStarsLabelName));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getString(), "7");
    // The two steps bracket the delay: nothing at 0.45 s, one request at 0.55 s. The 2 s that
    // follow show that the request is not repeated.
    stepSeconds(0.45);
    EXPECT_EQ(promptRequests, 0);
    stepSeconds(0.1);
    EXPECT_EQ(promptRequests, 1);
    stepSeconds(2.0);
    EXPECT_EQ(promptRequests, 1);
    // With no newly unlocked level there is nothing to forget, so the callback is never called.
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(screen->getUnlockedLevelTile(), nullptr);
}

TEST_F(ChallengeSelectScreenTest, ANewlyUnlockedLevelIsRevealedOnceItsPadlockBreaksAndThenThePromptsCome) {
    ChallengeLevels levels(5, 3);
    KXChallengeSelectScreen* screen = open(levels, 3, levels.level(3));
    ASSERT_NE(screen, nullptr);
    // Forgotten at once, so that a second visit plays nothing.
    EXPECT_EQ(clears, 1);
    SpriteButton* tile = screen->getChallengeButton("3");
    ASSERT_NE(tile, nullptr);
    // The model counts three levels as unlocked, yet the third is drawn with its padlock because
    // its reveal is still to come.
    EXPECT_EQ(pictureOf(tile), KXChallengesPage::kLockedTile);
    // The clock for this test: at 0.25 s the padlock break is on the tile, at 0.75 s the tile is
    // still locked, at 0.95 s it is open, and at 1.65 s the prompts have been requested.
    stepSeconds(0.25);
    ASSERT_EQ(screen->getUnlockedLevelTile(), tile);
    ASSERT_NE(tile->getChildByName(KXChallengeSelectScreen::kLockBreakName), nullptr);
    // The flag is down as soon as the break starts, so a row rebuilt from here on would not be
    // drawn as waiting for its reveal.
    EXPECT_FALSE(screen->getChallengePage()->getShouldPlayAnimation());
    // Still locked until the skeleton's reveal event half way.
    stepSeconds(0.5);
    EXPECT_FALSE(tile->isButtonEnabled());
    EXPECT_EQ(playedSounds("padlock_after_break.wav"), 0);
    stepSeconds(0.2);
    EXPECT_TRUE(tile->isButtonEnabled());
    EXPECT_EQ(pictureOf(tile), "TILE_Level_Boundaries.png");
    EXPECT_EQ(playedSounds("padlock_after_break.wav"), 1);
    // The opened tile must carry its number but no stumps, as no stars have been earned on it. The
    // number is matched by label text, the stumps by a picture name that starts with "ICON_Stump".
    bool numbered = false, stumps = false;
    for (eng::Node* child : tile->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) numbered |= label->getString() == "3";
        stumps |= pictureOf(child).rfind("ICON_Stump", 0) == 0;
    }
    EXPECT_TRUE(numbered);
    EXPECT_FALSE(stumps);
    // The tile is already open here, but the prompts wait for the animation to finish, so that
    // they don't cover it.
    EXPECT_EQ(promptRequests, 0);
    stepSeconds(0.7);  // the animation's end
    EXPECT_EQ(promptRequests, 1);
}

TEST_F(ChallengeSelectScreenTest, AnOpenTileSendsItsLevelIdAndABatsmanHisAttributesPage) {
    ChallengeLevels levels(5, 2);
    KXChallengeSelectScreen* screen = open(levels, 2, nullptr);
    ASSERT_NE(screen, nullptr);
    stepSeconds(0.3);
    SpriteButton* tile = screen->getChallengeButton("2");
    ASSERT_NE(tile, nullptr);
    // A tap at the tile's centre goes through the input handling, so the tile must really be
    // reachable there, not just have a callback.
    kxtest::tapAt(eng::InputInjector::worldCentreOf(tile));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    ASSERT_NE(navigations[0].data.text(), nullptr);
    // The tile sends its level id as plain text, whereas the batsmen below send an engine string;
    // each is read through its own accessor.
    EXPECT_EQ(*navigations[0].data.text(), "2");
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_CHALLENGE_PRE_MATCH);

    struct Case {
        const char* button;
        const char* shortName;
    } cases[] = {{KXMenuBatsmen::kTavinButtonName, "T.Mentry"}, {KXMenuBatsmen::kOrselButtonName, "O.Quarne"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Navigations and audio records are emptied for each batsman, so the counts of 1 below
        // belong to a single tap.
        navigations.clear();
        eng::AudioEngine::getInstance()->clearRecords();
        auto* batsman = dynamic_cast<SpineButton*>(screen->getSafeAreaLayer()->getChildByName(c.button));
        ASSERT_NE(batsman, nullptr);
        // A batsman is touched on his hit layer, so the tap is aimed at the centre of that layer
        // and not of the button node.
        kxtest::tapAt(eng::InputInjector::worldCentreOf(batsman->getHitLayer()));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, SCREEN_ATTRIBUTES);
        ASSERT_NE(navigations[0].data.engineString(), nullptr);
        EXPECT_EQ(navigations[0].data.engineString()->getText(), c.shortName);
        EXPECT_EQ(playedSounds("button_standard.wav"), 1);
    }
}

TEST_F(ChallengeSelectScreenTest, BackGoesHomeAndRecordsThatThePlayerLeftTheChallenges) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Both settings start as the opposite of what back should leave behind, so an untouched value
    // fails the test.
    settings->setBoolForKey("challenge_mode", true);
    settings->setBoolForKey("home_screen", false);
    ChallengeLevels levels(5, 1);
    KXChallengeSelectScreen* screen = open(levels, 1, nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_MAIN_MENU);
    // The default passed in is the opposite of the expected value here and on the next line, so a
    // key that is missing cannot pass for one that was written.
    EXPECT_FALSE(settings->getBoolForKey("challenge_mode", true));
    EXPECT_TRUE(settings->getBoolForKey("home_screen", false));
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_HOME_SCREEN);
}

}  // namespace
