// The standard-plus-counter HUD: its counter picture and number, the pulse,
// and where it departs from the standard HUD.
#include <string>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandardPlusCounter.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;
using matchtest::LevelShape;

// Puts the counter HUD on a running match and reads its sprite and labels after deliveries, events
// or a late build. The tests mostly go through start, which hands back the live HUD, then feed
// results with playBalls and compare the texts shown. The picture choice is a static function and
// is tested without a match. The HUD pointer is null when the cast fails, so the tests assert it
// before they read from it.
class KXHUDStandardPlusCounterTest : public HUDFixture {
protected:
    // The level is two overs long, which is the "(2)" that the overs texts below expect.
    KXHUDStandardPlusCounter* start(const std::string& type, unsigned target = 0,
                                    hud_type hud = HUD_T1_STANDARD_PLUS_COUNTER) {
        startWithHud(levelOf(type, 2, target), hud);
        return dynamic_cast<KXHUDStandardPlusCounter*>(TManager::getInstance()->getHud());
    }
};

// The timing bar matters to one pairing here: boundaries on the T1 HUD, which then takes a picture
// named for T2. With boundaries on T2, or sixes on T1, the bar is on and the ordinary picture
// stays. Slog counts nothing and gives an empty path.
TEST(KXHUDStandardPlusCounterPicture, FollowsTheLevelTypeTheSkinAndTheTimingBar) {
    struct Case {
        level_type type;
        hud_type hud;
        bool timingBar;
        const char* picture;
    };
    for (const Case& c : {
             Case{LEVEL_TYPE_BOUNDARIES, HUD_T1_STANDARD_PLUS_COUNTER, true,
                  "HUD/HUD_T2_counter_boundaries_TIMING_METER.png"},
             Case{LEVEL_TYPE_BOUNDARIES, HUD_T1_STANDARD_PLUS_COUNTER, false, "HUD/HUD_T1_counter_boundaries.png"},
             Case{LEVEL_TYPE_BOUNDARIES, HUD_T2_STANDARD_PLUS_COUNTER, true, "HUD/HUD_T2_counter_boundaries.png"},
             Case{LEVEL_TYPE_SIXES, HUD_T1_STANDARD_PLUS_COUNTER, true, "HUD/HUD_T1_counter_sixes.png"},
             Case{LEVEL_TYPE_CONSECUTIVE_BOUNDARIES, HUD_T2_STANDARD_PLUS_COUNTER, false,
                  "HUD/HUD_T2_counter_consecutive_boundaries.png"},
             Case{LEVEL_TYPE_CONSECUTIVE_SIXES, HUD_T1_STANDARD_PLUS_COUNTER, false,
                  "HUD/HUD_T1_counter_consecutive_sixes.png"},
             Case{LEVEL_TYPE_SLOG, HUD_T1_STANDARD_PLUS_COUNTER, false, ""},
         })
        EXPECT_EQ(KXHUDStandardPlusCounter::counterPicture(c.type, c.hud, c.timingBar), c.picture) << c.picture;
}

TEST_F(KXHUDStandardPlusCounterTest, TheCounterSitsUnderTheLabelsInThePanelsTopLeftCorner) {
    KXHUDStandardPlusCounter* hud = start("sixes");
    ASSERT_TRUE(hud);
    eng::Sprite* counter = hud->getCounterSprite();
    ASSERT_TRUE(counter);
    EXPECT_NE(counter->getTexturePath().find("HUD/HUD_T1_counter_sixes.png"), std::string::npos);
    EXPECT_EQ(_battingPanel->getChildren().front(), counter);
    // Anchor (0, 1) is the picture's own top left corner, so x 0 and the panel's full height line
    // the two corners up whatever the picture's size.
    EXPECT_EQ(counter->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(counter->getPosition(), eng::Vec2(0, _battingPanel->getContentSize().height));
    // The number is a child of the picture, so (186, 83) is a place within the picture and the
    // number moves with it.
    EXPECT_EQ(hud->getCounterLabel()->getParent(), counter);
    EXPECT_EQ(hud->getCounterLabel()->getPosition(), eng::Vec2(186, 83));
    EXPECT_EQ(hud->getCounterLabel()->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(hud->getCounterLabel()->getString(), "0");
    // The level's overs are part of this one label, where the standard HUD keeps them in a label
    // of their own.
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.0    (2)");
}

struct CountCase {
    const char* name;
    const char* type;
    // Five results at most: the test writes the overs as "0." and the number of results, and a
    // sixth ball would make them "1.0".
    std::vector<int> results;
    const char* counter;
};

class KXHUDStandardPlusCounterCountTest : public KXHUDStandardPlusCounterTest,
                                          public ::testing::WithParamInterface<CountCase> {};

TEST_P(KXHUDStandardPlusCounterCountTest, TheNumberIsWhatTheLevelCounts) {
    const CountCase& c = GetParam();
    KXHUDStandardPlusCounter* hud = start(c.type);
    ASSERT_TRUE(hud);
    for (int result : c.results) playBalls({result});
    EXPECT_EQ(hud->getCounterLabel()->getString(), c.counter);
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0." + std::to_string(c.results.size()) + "    (2)");
}

// In {4, 1, 4, 4, 4} the first four is followed by a single and drops out, so the three in a row
// give 3. In {4, 6, 1, 0} fours and sixes both count, which gives 2.
INSTANTIATE_TEST_SUITE_P(
    LevelTypes, KXHUDStandardPlusCounterCountTest,
    ::testing::Values(CountCase{"Boundaries", "boundaries", {4, 6, 1, 0}, "2"},
                      CountCase{"SixesLeaveFoursOut", "sixes", {4, 6, 6}, "2"},
                      CountCase{"BoundariesInARowOfTwoOrMore", "consecutive_boundaries", {4, 1, 4, 4, 4}, "3"},
                      CountCase{"ConsecutiveSixesStreak", "consecutive_sixes", {6, 6}, "2"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Slog has no counter picture and so no sprite, and both a delivery and the pulse have to cope
// with that. The ball text at the end shows that the rest of the HUD still took the six.
TEST_F(KXHUDStandardPlusCounterTest, ALevelThatCountsNothingHasNoCounter) {
    KXHUDStandardPlusCounter* hud = start("slog");
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->getCounterSprite(), nullptr);
    playBalls({6});
    hud->playCounterAnimation();
    EXPECT_EQ(hud->getBallLabel(1)->getString(), "6");
}

TEST_F(KXHUDStandardPlusCounterTest, TheNumberPulsesOnTheScoreAnimationAndChangesWithTheBall) {
    KXHUDStandardPlusCounter* hud = start("boundaries");
    ASSERT_TRUE(hud);
    useMatchSounds();
    // The event is sent by hand, so the pulse and its sound start without a delivery. The number
    // is still "0" in mid-pulse and turns to "1" when the four is played.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("scoreAnimationStarted");
    stepFrames(15);
    EXPECT_NEAR(hud->getCounterLabel()->getScale(), 1.5f, 0.01f);
    EXPECT_EQ(hud->getCounterLabel()->getString(), "0");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"counter.wav"});
    playBalls({4});
    EXPECT_EQ(hud->getCounterLabel()->getString(), "1");
}

TEST_F(KXHUDStandardPlusCounterTest, AHudBuiltInMidOverCarriesTheLevelOversAndTheCount) {
    LevelShape shape;
    shape.type = "sixes";
    shape.hud = "HUD_T2_standard_plus_counter";
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    ASSERT_TRUE(buildHud(HUD_TYPE_NONE));
    // The counter HUD does not exist yet while these balls are played, so it must take its texts
    // from the match: 6, 0, 6 holds two sixes for the count and three balls for 0.3.
    playBalls({6, 0, 6});
    auto* hud = dynamic_cast<KXHUDStandardPlusCounter*>(buildHud(HUD_T2_STANDARD_PLUS_COUNTER));
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->getBallLabel(3)->getString(), "6");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.3    (2)");
    EXPECT_EQ(hud->getCounterLabel()->getString(), "2");
}

TEST_F(KXHUDStandardPlusCounterTest, GlowsOnlyWhereTheLevelRatesBowlers) {
    KXHUDStandardPlusCounter* hud = start("sixes");
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->getBowlerRatingSprite());
    CPlayerData* record = CPlayerData::create(convertJsonStringToDictionary(
        R"({"lastname": "Mbeki", "bowlOrder": "1", "bowlStyle": "Fast", "bowlRating": "90"})"));
    hud->setBowler(Player::create(record, 0));
    // The test levels do not rate bowlers.
    EXPECT_FALSE(hud->getBowlerRatingSprite()->isVisible());
}

// Individual slog levels show no target and stay on the current rate on the standard HUD; here the
// target and the required rate both appear. After the four, 40 - 4 + 1 = 37 runs are needed from
// 11 balls, and 37 * 6 / 11 gives 20.2.
TEST_F(KXHUDStandardPlusCounterTest, TheRateFollowsNoLevelTypeExceptions) {
    KXHUDStandardPlusCounter* hud = start("individual_slog_both", 40);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->getTargetLabel()->getString(), "(" + hudreadouts::bowlingShortName() + " 40)");
    playBalls({4});
    EXPECT_EQ(hud->getRateCaptionLabel()->getString(), "REQUIRED RR");
    EXPECT_EQ(hud->getRateValueLabel()->getString(), "20.2");
}

}  // namespace
