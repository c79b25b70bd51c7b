/*
 * Drives the last man standing scorecard through its elimination sequence by stepping the
 * director's clock and looking at the nodes at chosen moments. SetUp counts the completion event,
 * startEightPlayers and playOvers bring the match to a known ranking, and openCard puts the card
 * in the scene. Step times add up within a test, so changing one shifts the moment at which the
 * later checks are made. The cases cover a card with nobody out, the full animation, a later over
 * and the choice of art.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/LMSScorecard.h"

#include <gtest/gtest.h>

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "match/pager/PagerFixture.h"

namespace {

using pagertest::CardLevel;
using pagertest::PagerFixture;

// Seven opponents who score steadily apart; the user's 1, 2, 1, 2, 1, 2 an
// over puts him fifth, so the last opponent goes after each over.
class LMSScorecardTest : public PagerFixture {
protected:
    void SetUp() override {
        PagerFixture::SetUp();
        // The event is counted and not just flagged, so that a second firing would be noticed. The
        // listener is added after the base SetUp, which prepares the director.
        completions = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            LMSScorecard::kEliminationCompletedEvent, [this](eng::EventCustom*) { ++completed; });
        KXSoundManager::sharedManager()->switchSoundEffects(false);
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed before the base TearDown resets the
        // director.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(completions);
        PagerFixture::TearDown();
    }

    void startEightPlayers(const std::string& scorecard = "SCORECARD_T1_standard") {
        CardLevel level;
        level.type = "last_man_standing";
        level.overs = 3;
        level.target = 0;
        level.scorecard = scorecard;
        // Each opponent gets 18 equal results, enough for 3 overs of 6 balls. Per over that is 36,
        // 24, 18, 12, 6, 0 and -30, from Ash down to Gum.
        ASSERT_TRUE(startLevel(level, steadyOpponents({{"Ash", "6"},
                                                       {"Birch", "4"},
                                                       {"Cedar", "3"},
                                                       {"Dogwood", "2"},
                                                       {"Elm", "1"},
                                                       {"Fir", "0"},
                                                       {"Gum", "-5"}},
                                                      18)));
    }
    // An over brings the user 9 runs, between Dogwood's 12 and Elm's 6.
    static void playOvers(int overs) {
        for (int over = 0; over < overs; ++over) playBalls({1, 2, 1, 2, 1, 2});
    }
    // The card joins the running scene, whose frames stepSeconds advances. The flag is handed on
    // to create.
    LMSScorecard* openCard(bool end = false) {
        LMSScorecard* card = LMSScorecard::create(end);
        if (card) scene->addChild(card);
        return card;
    }
    static eng::Node* backgroundOf(LMSScorecard* card) { return card->getChildByName(LMSScorecard::kBackgroundName); }
    // A background child counts as a tile when it holds a name label, which passes over other
    // children. The result keeps child order, and the tests read the ranking from it.
    static std::vector<eng::Sprite*> tilesOf(LMSScorecard* card) {
        std::vector<eng::Sprite*> tiles;
        for (eng::Node* child : backgroundOf(card)->getChildren())
            if (child->getChildByName(LMSScorecard::kNameLabelName)) tiles.push_back(static_cast<eng::Sprite*>(child));
        return tiles;
    }
    static std::string labelOf(eng::Node* tile, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(tile->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    // Unlike labelOf, this needs the named label to exist.
    static eng::Color3B colourOf(eng::Node* tile, const char* name) { return tile->getChildByName(name)->getColor(); }
    // Counts over all recorded effect calls, so the number is cumulative for the test.
    static size_t lifeLostPlays() {
        size_t plays = 0;
        for (const eng::AudioRecord& record : eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect))
            if (record.file == "life_lost.wav") ++plays;
        return plays;
    }

    int completed = 0;
    eng::EventListenerCustom* completions = nullptr;
};

TEST_F(LMSScorecardTest, BeforeTheFirstOverEveryPlayerHasATileAndTheCardIsDoneOnTheNextFrame) {
    startEightPlayers();
    LMSScorecard* card = openCard();
    ASSERT_TRUE(card);
    eng::Node* background = backgroundOf(card);
    ASSERT_TRUE(background);
    EXPECT_EQ(pictureOf(background), "Scorecard/SCORECARD_T1_last_man_standing.png");
    EXPECT_EQ(background->getPosition(), ScreenState::getInstance()->getVisibleCenter());
    const std::vector<eng::Sprite*> tiles = tilesOf(card);
    ASSERT_EQ(tiles.size(), 8u);
    const float height = tiles[0]->getContentSize().height;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tags count from 0 while the position printed in the label counts from 1.
        EXPECT_EQ(tiles[i]->getTag(), static_cast<int>(i));
        EXPECT_EQ(pictureOf(tiles[i]), "Scorecard/SCORECARD_T1_LMS-white.png");
        // The leader's tile stands at y 940 and each next one a tile height lower, which leaves no
        // gap between them.
        EXPECT_EQ(tiles[i]->getPosition(),
                  eng::Vec2(background->getContentSize().width / 2.0f, 940.0f - static_cast<float>(i) * height));
        EXPECT_EQ(colourOf(tiles[i], LMSScorecard::kNameLabelName), eng::Color3B::BLACK);
    }
    // Position, three spaces, the name; the leader first.
    EXPECT_EQ(labelOf(tiles[0], LMSScorecard::kNameLabelName), "1   ASH");
    EXPECT_EQ(labelOf(tiles[1], LMSScorecard::kNameLabelName), "2   BIRCH");
    EXPECT_EQ(labelOf(tiles[1], LMSScorecard::kScoreLabelName), "0");
    EXPECT_EQ(background->getChildByName(LMSScorecard::kEliminatedTileName), nullptr);
    EXPECT_EQ(lifeLostPlays(), 0u);

    // Nothing is animated when nobody is out, but the event still must not fire while the card is
    // being created. It comes with the first frame.
    EXPECT_EQ(completed, 0);
    eng::Director::getInstance()->stepFrames(1);
    EXPECT_EQ(completed, 1);
    // Four seconds is longer than the whole elimination sequence in the next test, so a repeated
    // or late event would be caught here.
    stepSeconds(4.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(LMSScorecardTest, AfterAnOverTheEliminatedTileFlashesBurnsAndSlidesOffBeforeTheEvent) {
    startEightPlayers();
    playOvers(1);
    LMSScorecard* card = openCard();
    ASSERT_TRUE(card);
    eng::Node* background = backgroundOf(card);
    const std::vector<eng::Sprite*> tiles = tilesOf(card);
    ASSERT_EQ(tiles.size(), 8u);
    eng::Sprite* out = tiles[7];
    // The eliminated tile carries its own name and tag in place of its index 7. Gum is last with 6
    // * -5 = -30.
    EXPECT_EQ(out->getName(), LMSScorecard::kEliminatedTileName);
    EXPECT_EQ(out->getTag(), LMSScorecard::kEliminatedTag);
    EXPECT_EQ(labelOf(out, LMSScorecard::kNameLabelName), "8   GUM");
    EXPECT_EQ(labelOf(out, LMSScorecard::kScoreLabelName), "-30");
    EXPECT_EQ(labelOf(tiles[4], LMSScorecard::kNameLabelName), "5   YOU");
    // One play is expected even though SetUp has switched sound effects off.
    EXPECT_EQ(lifeLostPlays(), 1u);
    // Position and width are taken before the animation starts, because the tile itself is gone by
    // the time the later offsets are checked.
    const eng::Vec2 at = out->getPosition();
    const float width = out->getContentSize().width;

    // Flash: red with black text, then white with white text, every 0.05 s.
    stepSeconds(0.05);
    EXPECT_EQ(pictureOf(out), "Scorecard/SCORECARD_T1_LMS-red.png");
    // The tag changes along with the picture.
    EXPECT_EQ(out->getTag(), LMSScorecard::kEliminatedRedTag);
    EXPECT_EQ(colourOf(out, LMSScorecard::kScoreLabelName), eng::Color3B::BLACK);
    stepSeconds(0.05);
    EXPECT_EQ(pictureOf(out), "Scorecard/SCORECARD_T1_LMS-white.png");
    EXPECT_EQ(colourOf(out, LMSScorecard::kNameLabelName), eng::Color3B::WHITE);

    // Burn from 1.0 s: the black tile grows leftwards from the tile's right edge behind the flame.
    stepSeconds(0.95);  // 1.05 s
    eng::Node* black = background->getChildByName(LMSScorecard::kBlackTileName);
    eng::Node* flame = background->getChildByName(LMSScorecard::kFlameName);
    ASSERT_TRUE(black && flame);
    // With the anchor on its right edge, scaling the black tile in x moves the left edge alone.
    EXPECT_EQ(black->getAnchorPoint(), eng::Vec2(1.0f, 0.5f));
    EXPECT_NEAR(black->getPositionX(), at.x + black->getContentSize().width / 2.0f, 0.01f);
    EXPECT_EQ(flame->getLocalZOrder(), 0x7ffffffe);
    // Twenty-one toggles of 0.05 s last 1.05 s. The first one turns the tile red, so an odd count
    // leaves it red, and it must stay so from then on.
    stepSeconds(0.1);  // 1.15 s
    // Twenty-one toggles end on red with black text.
    EXPECT_EQ(pictureOf(out), "Scorecard/SCORECARD_T1_LMS-red.png");
    EXPECT_EQ(colourOf(out, LMSScorecard::kNameLabelName), eng::Color3B::BLACK);
    stepSeconds(0.5);  // 1.65 s
    EXPECT_NEAR(black->getScaleX(), 1.005f, 1e-4);
    // The flame stops 0.4 of the tile's width left of the centre, a tenth short of the left edge,
    // and has shrunk to nothing there.
    EXPECT_NEAR(flame->getPositionX(), at.x - 0.4f * width, 0.01f);
    EXPECT_FLOAT_EQ(flame->getScale(), 0.0f);

    stepSeconds(0.4);  // 2.05 s
    eng::Label* label = nullptr;
    // The text is a child of the black tile, so it travels down with it. It is searched by type
    // because the test has no name for it.
    for (eng::Node* child : black->getChildren())
        if (auto* text = dynamic_cast<eng::Label*>(child)) label = text;
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "ELIMINATED");
    EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);

    stepSeconds(0.2);  // 2.25 s: from 2.2 s the tile is gone and the black slides down as it fades
    EXPECT_EQ(background->getChildByName(LMSScorecard::kEliminatedTileName), nullptr);
    stepSeconds(0.5);  // 2.75 s
    EXPECT_NEAR(black->getPositionY(), at.y - 350.0f, 0.5f);
    EXPECT_EQ(black->getOpacity(), 0);
    // The text's own opacity is checked as well, since a faded tile alone would not show that its
    // label has faded.
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(completed, 0);
    // The event falls between 2.85 and 2.95 s, when the black tile has already been invisible for
    // a while.
    stepSeconds(0.1);  // 2.85 s
    EXPECT_EQ(completed, 0);
    stepSeconds(0.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(LMSScorecardTest, LaterOversListTheLivePlayersAndTheOneJustEliminated) {
    startEightPlayers();
    playOvers(2);
    startOver();
    playBalls({1, 2, 1, 2, 1, 2});
    // This is the third and last over of the level, so the card is opened with the end flag set.
    LMSScorecard* card = openCard(true);
    ASSERT_TRUE(card);
    const std::vector<eng::Sprite*> tiles = tilesOf(card);
    // 8 - 3 + 1.
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[5]->getName(), LMSScorecard::kEliminatedTileName);
    // After three overs the user has 27 and Elm 18, which puts Elm sixth. Gum and Fir went out in
    // earlier overs and have no tile any more.
    EXPECT_EQ(labelOf(tiles[5], LMSScorecard::kNameLabelName), "6   ELM");
    stepSeconds(3.0);
    EXPECT_EQ(completed, 1);
}

struct ArtCase {
    const char* scorecard;
    const char* background;
    const char* white;
    // Whether the log must contain the assertion text about the level type.
    bool assertion;
};

class LMSScorecardArtTest : public LMSScorecardTest, public ::testing::WithParamInterface<ArtCase> {};

TEST_P(LMSScorecardArtTest, TheScorecardTypeChoosesTheArtAndAnyOtherTypeFallsBackToTheFirst) {
    const ArtCase& c = GetParam();
    startEightPlayers(c.scorecard);
    playOvers(1);
    LMSScorecard* card = openCard();
    ASSERT_TRUE(card);
    // Comparing with the flag tests both directions: the message must appear for the fallback case
    // and stay away for the two known types.
    EXPECT_EQ(logs->contains("Scorecard should not have been created for this level type"), c.assertion);
    ASSERT_TRUE(backgroundOf(card));
    EXPECT_EQ(pictureOf(backgroundOf(card)), c.background);
    const std::vector<eng::Sprite*> tiles = tilesOf(card);
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_EQ(pictureOf(tiles[0]), c.white);
    // The pager waits for this event whatever the art.
    stepSeconds(3.0);
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ScorecardTypes, LMSScorecardArtTest,
    ::testing::Values(ArtCase{"SCORECARD_T1_standard", "Scorecard/SCORECARD_T1_last_man_standing.png",
                              "Scorecard/SCORECARD_T1_LMS-white.png", false},
                      ArtCase{"SCORECARD_T2_standard", "Scorecard/SCORECARD_T2_last_man_standing.png",
                              "Scorecard/SCORECARD_T2_LMS-white.png", false},
                      ArtCase{"", "Scorecard/SCORECARD_T1_last_man_standing.png",
                              "Scorecard/SCORECARD_T1_LMS-white.png", true}));

}  // namespace
