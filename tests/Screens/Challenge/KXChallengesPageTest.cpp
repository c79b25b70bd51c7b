// The column of challenge tiles: the row it opens on, the tiles by level type
// and state, and what a press on a tile does.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Challenge/KXChallengesPage.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Screens/Challenge/ChallengeLevels.h"
#include "Screens/ScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

using kxtest::ChallengeLevels;
using kxtest::pictureOf;

// Puts the page straight into the scene, without the selection screen around it, and records every
// tile that calls back. The two static helpers look through a tile's children, since its number
// and stumps are separate nodes on it.
class ChallengesPageTest : public kxtest::ScreenFixture {
protected:
    // The unlocked count is passed on as given, even when it exceeds the number of levels; some
    // tests rely on that. The page joins the scene only if it was created, and a null result is
    // left to the caller's assertion.
    KXChallengesPage* open(const ChallengeLevels& levels, unsigned unlocked, CLevelData* newlyUnlocked = nullptr) {
        KXChallengesPage* page = KXChallengesPage::create(levels.count(), unlocked, newlyUnlocked, levels.lookup(),
                                                          [this](eng::Ref* tile) { pressed.push_back(tile); });
        if (page) scene()->addChild(page, 1);
        return page;
    }
    static bool hasNumber(SpriteButton* tile, const std::string& number) {
        for (eng::Node* child : tile->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child); label && label->getString() == number) return true;
        return false;
    }
    // Gives the first child picture whose name starts with the small stump prefix, or an empty
    // text when the tile has none.
    static std::string stumpsOf(SpriteButton* tile) {
        for (eng::Node* child : tile->getChildren())
            if (pictureOf(child).rfind("ICON_Stump_Small-", 0) == 0) return pictureOf(child);
        return "";
    }

    // Kept as bare pointers, to be compared with the tile that was tapped.
    std::vector<eng::Ref*> pressed;
};

TEST_F(ChallengesPageTest, TheListOpensWithTheHighestUnlockedLevelSixOrSevenRowsUp) {
    // Rows count from 1. Level 9 opens on row 3, six below it; level 20 opens on row 13, seven
    // below it. Up to level 8 the list starts at row 1. With 10 levels, 50 unlocked gives the same
    // row 3 as 10 unlocked, and an empty list still answers 1.
    struct Case {
        unsigned levels, unlocked, firstRow;
    } cases[] = {
        {100, 1, 1}, {100, 2, 1},   {100, 8, 1},
        {100, 9, 3}, {100, 20, 13}, {100, 99, 88},  // near the top: the last screenful
        {10, 10, 3},                                // too few levels for the top rule
        {12, 12, 1}, {10, 50, 3},                   // a save counting more unlocked levels than the document holds
        {0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, " << c.unlocked << " unlocked");
        EXPECT_EQ(KXChallengesPage::firstRowFor(c.levels, c.unlocked), c.firstRow);
    }
}

TEST_F(ChallengesPageTest, TheOpenedListShowsThatRowAtItsBottomEdgeAndTheHighestUnlockedTile) {
    // One case in the middle of the list, one at its top end, and one whose unlocked count is
    // larger than the list.
    struct Case {
        unsigned levels, unlocked;
    } cases[] = {{41, 20}, {41, 41}, {10, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, " << c.unlocked << " unlocked");
        // The levels are opened up to the smaller of the two numbers, while the page below gets
        // the raw count and has to cope with 50 of 10 by itself.
        ChallengeLevels levels(c.levels, std::min(c.unlocked, c.levels));
        KXChallengesPage* page = open(levels, c.unlocked);
        ASSERT_NE(page, nullptr);
        stepSeconds(0.3);
        eng::TableView* table = page->getTableView();
        // The content offset runs negative as the list scrolls up, so its negation is the content
        // height at the view's bottom edge. The extra 1 moves the probe off the border between two
        // rows and into the upper one.
        const float bottom = -table->getContentOffset().y + 1.0f;
        // Table indices start at 0 and rows at 1, hence the added 1.
        EXPECT_EQ(table->indexFromOffset(eng::Vec2(0, bottom)) + 1, page->getFirstRow());
        const unsigned highest = std::min(c.unlocked, c.levels);
        // A tile can be found only if its row has been built, so this shows that the highest
        // unlocked level is among the rows the list opened with.
        EXPECT_NE(page->getChallengeLevelButton(std::to_string(highest)), nullptr);
        page->removeFromParent();
    }
}

TEST_F(ChallengesPageTest, TilesZigZagAndShowTheirTypeNumberAndStarsOrThePadlock) {
    ChallengeLevels levels(5, 2);
    // The stars are set before the page opens, because a tile takes its stumps when its row is
    // built.
    levels.level(1)->updateStarsEarned(2);
    KXChallengesPage* page = open(levels, 2);
    ASSERT_NE(page, nullptr);
    const float width = page->getSafeAreaLayer()->getContentSize().width;
    // x is a fraction of the safe area's width: 0.1 for the odd levels and 0.3 for the even one.
    // Level 2 is open without stars and so shows a number but no stumps; level 3 is locked and
    // shows neither.
    struct Case {
        unsigned number;
        float x;
        const char* picture;
        bool open;
        const char* stumps;
    } cases[] = {
        {1, 0.1f, "TILE_Level_Slog.png", true, "ICON_Stump_Small-2.png"},
        {2, 0.3f, "TILE_Level_Survive.png", true, ""},
        {3, 0.1f, KXChallengesPage::kLockedTile, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SpriteButton* tile = page->getChallengeLevelButton(std::to_string(c.number));
        ASSERT_NE(tile, nullptr);
        EXPECT_FLOAT_EQ(tile->getPositionX(), c.x * width);
        EXPECT_EQ(pictureOf(tile), c.picture);
        EXPECT_EQ(tile->isButtonEnabled(), c.open);
        EXPECT_EQ(hasNumber(tile, std::to_string(c.number)), c.open);
        EXPECT_EQ(stumpsOf(tile), c.stumps);
    }
    // Level ids start at 1, so "0" has no tile and the lookup answers null.
    EXPECT_EQ(page->getChallengeLevelButton("0"), nullptr);
}

TEST_F(ChallengesPageTest, EveryLevelTypeHasATileSoNoRowIsLeftEmpty) {
    struct Case {
        level_type type;
        const char* picture;
    } cases[] = {
        {LEVEL_TYPE_TUTORIAL, "TILE_Level_Tutorial.png"},
        {LEVEL_TYPE_SLOG, "TILE_Level_Slog.png"},
        {LEVEL_TYPE_CHASE, "TILE_Level_Chase.png"},
        {LEVEL_TYPE_TIME_ATTACK, "TILE_Level_Time_Attack.png"},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, "TILE_Level_Individual_Slog.png"},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, "TILE_Level_Individual_Slog.png"},
        {LEVEL_TYPE_LAST_MAN_STANDING, KXChallengesPage::kFallbackTile},
        {LEVEL_TYPE_WORLD_DOMINATION, KXChallengesPage::kFallbackTile},
        {LEVEL_TYPE_INFINITE_PARTNERSHIP, KXChallengesPage::kFallbackTile},
    };
    // Types without a picture of their own share the fallback tile, and the two individual slog
    // types share one picture.
    for (const Case& c : cases) EXPECT_EQ(KXChallengesPage::getChallengeTypeAsset(c.type), c.picture) << c.type;

    // The packaged levels 14 and 15 (last man standing, world domination)
    // get a tile that opens their pre-game popup like any other.
    ChallengeLevels levels(16, 16);
    // All 16 levels are unlocked, so the list opens near its end, where the rows of 14 and 15 are
    // built.
    KXChallengesPage* page = open(levels, 16);
    ASSERT_NE(page, nullptr);
    for (const char* id : {"14", "15"}) {
        SpriteButton* tile = page->getChallengeLevelButton(id);
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_EQ(pictureOf(tile), KXChallengesPage::kFallbackTile);
        EXPECT_TRUE(tile->isButtonEnabled());
    }
}

TEST_F(ChallengesPageTest, TheLevelAboutToBeRevealedIsDrawnLockedUntilTheRevealStarts) {
    ChallengeLevels levels(5, 2);
    // Level 2 counts as unlocked and is also passed as the newly unlocked one; the second fact
    // wins while the reveal is waiting.
    KXChallengesPage* page = open(levels, 2, levels.level(2));
    ASSERT_NE(page, nullptr);
    SpriteButton* tile = page->getChallengeLevelButton("2");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(pictureOf(tile), KXChallengesPage::kLockedTile);
    EXPECT_FALSE(tile->isButtonEnabled());
    // Rows built afterwards show it open.
    page->setShouldPlayAnimation(false);
    // Lowering the flag does not redraw rows that already exist, so the table is made to build
    // them again.
    page->getTableView()->reloadData();
    // The tile is looked up afresh, as the pointer from before the reload belongs to the old row.
    tile = page->getChallengeLevelButton("2");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(pictureOf(tile), "TILE_Level_Survive.png");
    EXPECT_TRUE(tile->isButtonEnabled());
}

TEST_F(ChallengesPageTest, AnOpenTileCallsBackWithItselfAndALockedTileDoesNothing) {
    // Unlike the selection screen's fixture, this one leaves the effects alone, so the test turns
    // them on itself.
    KXSoundManager::sharedManager()->switchSoundEffects(true);
    ChallengeLevels levels(5, 1);
    KXChallengesPage* page = open(levels, 1);
    ASSERT_NE(page, nullptr);
    stepSeconds(0.3);
    // Cleared before both taps: the single sound found at the end then also shows that the locked
    // tile made none.
    eng::AudioEngine::getInstance()->clearRecords();
    SpriteButton* locked = page->getChallengeLevelButton("2");
    ASSERT_NE(locked, nullptr);
    // The locked tile is tapped first, while the list of presses is still empty, so a call from it
    // could not be mistaken for the open tile's.
    kxtest::tapAt(eng::InputInjector::worldCentreOf(locked));
    EXPECT_TRUE(pressed.empty());
    SpriteButton* open = page->getChallengeLevelButton("1");
    ASSERT_NE(open, nullptr);
    kxtest::tapAt(eng::InputInjector::worldCentreOf(open));
    ASSERT_EQ(pressed.size(), 1u);
    // The callback receives the tile itself, which is how a listener can tell which level was
    // pressed.
    EXPECT_EQ(pressed[0], open);
    const auto sounds = eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "button_standard.wav");
}

}  // namespace
