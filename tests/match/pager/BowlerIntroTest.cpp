/*
 * Starts a level through the shared fixture, builds the bowler card with BowlerIntro::create, and
 * checks the texts, pictures and positions of the nodes that come out. The level has to be running
 * before the card is created, because the expected bowler, pictures and badge follow the CardLevel
 * fields given to startLevel. Parameterised cases cover two bowling arms and three event types.
 * Plain cases cover the rating badge, a bowl codes document of the wrong shape, and the packaged
 * bowl codes themselves.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"

#include <gtest/gtest.h>

#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "match/pager/PagerFixture.h"

namespace {

using pagertest::CardLevel;
using pagertest::PagerFixture;

class BowlerIntroTest : public PagerFixture {
protected:
    static std::string labelText(BowlerIntro* card, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(card->getElement(name));
        return label ? label->getString() : "<none>";
    }
};

// One bowling order and what the card must show for it. Picture names are relative to the
// BowlerIntro/ folder, and holdStem is completed in the test: "BI_hold_slow" becomes
// "BowlerIntro/BI_hold_slow_skin.png" and so on.
struct ArmCase {
    const char* bowlingIndex;
    const char* name;
    const char* style;
    const char* holdStem;
    const char* movementPicture;
    const char* movementLabel;
    const char* pacePicture;
    const char* paceLabel;
    // Expected horizontal scale of the three hold layers: 1 leaves them as drawn, -1 mirrors them
    // for the left arm.
    float direction;
    const char* skin;
};

class BowlerIntroArmTest : public BowlerIntroTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(BowlerIntroArmTest, ShowsTheBowlerOfTheOverWithHisArmsPictures) {
    const ArmCase& c = GetParam();
    CardLevel level;
    level.bowlingIndex = c.bowlingIndex;
    ASSERT_TRUE(startLevel(level));
    BowlerIntro* card = BowlerIntro::create("SCORE 30 IN 2 OVERS");
    ASSERT_TRUE(card);

    EXPECT_EQ(labelText(card, BowlerIntro::kNameLabelName), c.name);
    EXPECT_EQ(labelText(card, BowlerIntro::kStyleLabelName), c.style);
    EXPECT_EQ(labelText(card, BowlerIntro::kMovementLabelName), c.movementLabel);
    EXPECT_EQ(labelText(card, BowlerIntro::kPaceLabelName), c.paceLabel);
    EXPECT_EQ(labelText(card, BowlerIntro::kDescriptionLabelName), "SCORE 30 IN 2 OVERS");

    // The picture list is compared whole, so a wrong order fails just as a missing or extra sprite
    // does.
    const std::string stem = std::string("BowlerIntro/") + c.holdStem;
    // The render is drawn last, over the tinted skin and the stadium's (white) ball.
    EXPECT_EQ(childPictures(card->getPanel()),
              (std::vector<std::string>{stem + "_skin.png", stem + "_ball_white.png", stem + "_render.png",
                                        std::string("BowlerIntro/") + c.movementPicture,
                                        std::string("BowlerIntro/") + c.pacePicture}));
    const std::vector<eng::Node*>& pictures = card->getPanel()->getChildren();
    std::vector<eng::Node*> sprites;
    // Children that are not sprites are skipped so that the indices match the list above: 0 skin,
    // 1 ball, 2 render, 3 movement, 4 pace.
    for (eng::Node* child : pictures)
        if (dynamic_cast<eng::Sprite*>(child)) sprites.push_back(child);
    ASSERT_EQ(sprites.size(), 5u);
    // The three hold layers must share scale, anchor and position to line up. With the anchor at x
    // 0.5, a scale of -1 flips each of them about x 250, so the mirrored bowler stays in place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(sprites[i]->getScaleX(), c.direction) << i;
        EXPECT_EQ(sprites[i]->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
        EXPECT_EQ(sprites[i]->getPosition(), eng::Vec2(250, 318));
    }
    // The skin layer takes the bowler's tint, while the ball keeps plain white and so shows its
    // own picture's colours.
    EXPECT_EQ(sprites[0]->getColor(), convertToColorFromHEX(c.skin));
    EXPECT_EQ(sprites[1]->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(sprites[3]->getPosition(), eng::Vec2(577, 559));
    EXPECT_EQ(sprites[4]->getPosition(), eng::Vec2(934, 559));
}

// The same two numbers in swapped order give different bowlers, because the card shows the one who
// bowls the first over. Both cases are captioned "STRAIGHT", yet the movement picture differs by
// arm.
INSTANTIATE_TEST_SUITE_P(Arms, BowlerIntroArmTest,
                         ::testing::Values(ArmCase{"1,2", "TARN SALWICK", "RIGHT ARM MEDIUM PACE", "BI_hold_medium",
                                                   "BI_movement_straight_right.png", "STRAIGHT", "BI_pace_medium.png",
                                                   "MEDIUM", 1.0f, "F1C27D"},
                                           ArmCase{"2,1", "CALE DUNFORD", "LEFT ARM GENTLE SLOW", "BI_hold_slow",
                                                   "BI_movement_straight_left.png", "STRAIGHT", "BI_pace_slow.png",
                                                   "SLOW", -1.0f, "C68642"}));

TEST_F(BowlerIntroTest, TheRatingBadgeShowsOnlyWhereTheLevelRatesBowlers) {
    // The second pass starts a new level over the first one. The fixture holds on to both level
    // objects until TearDown.
    for (bool rated : {false, true}) {
        CardLevel level;
        level.bowlerRating = rated;
        ASSERT_TRUE(startLevel(level));
        BowlerIntro* card = BowlerIntro::create("");
        ASSERT_TRUE(card);
        eng::Node* badge = nullptr;
        for (eng::Node* child : card->getPanel()->getChildren())
            if (pictureOf(child) == "BowlerIntro/BADGE_Bowler_Rating.png") badge = child;
        // With rated false the badge must be absent, and the loop moves on before the pointer is
        // used.
        ASSERT_EQ(badge != nullptr, rated);
        if (!badge) continue;
        // An anchor at the badge's top left corner, placed at x 0 and the full panel height, puts
        // the badge flush in the panel's top left corner.
        EXPECT_EQ(badge->getAnchorPoint(), eng::Vec2(0.0f, 1.0f));
        EXPECT_EQ(badge->getPosition(), eng::Vec2(0.0f, card->getPanel()->getContentSize().height));
    }
}

struct EventCase {
    const char* type;
    const char* logo;
};

class BowlerIntroEventTest : public BowlerIntroTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(BowlerIntroEventTest, ArcadeEventsShowTheirLogoAndNoBowler) {
    CardLevel level;
    level.type = GetParam().type;
    ASSERT_TRUE(startLevel(level));
    BowlerIntro* card = BowlerIntro::create("");
    ASSERT_TRUE(card);
    // For events the logo is the panel's own texture and not a child sprite, which is why the list
    // of child pictures below has to be empty.
    EXPECT_EQ(pictureOf(card->getPanel()), GetParam().logo);
    EXPECT_EQ(card->getBowlCodes(), nullptr);
    EXPECT_TRUE(childPictures(card->getPanel()).empty());
    // The layout's own texts stay; the description is the empty one given.
    EXPECT_EQ(labelText(card, BowlerIntro::kNameLabelName), "BOWLER");
    EXPECT_EQ(labelText(card, BowlerIntro::kDescriptionLabelName), "");
}

INSTANTIATE_TEST_SUITE_P(Events, BowlerIntroEventTest,
                         ::testing::Values(EventCase{"six_derby", "BowlerIntro/LOGO_Event_Six_Derby.png"},
                                           EventCase{"time_attack", "BowlerIntro/LOGO_Event_Time_Attack.png"},
                                           EventCase{"no_dots", "BowlerIntro/LOGO_Event_No_Dots.png"}));

TEST_F(BowlerIntroTest, WithoutTheBowlCodesDocumentItShowsOnlyTheDescription) {
    const std::string folder = kxtest::makeTempDir();
    // This parses as JSON, but its root is an object where the card needs a list.
    kxtest::writeFile(folder + "/bowlcodes.json", "{\"not\": \"a list\"}");
    CardLevel level;
    ASSERT_TRUE(startLevel(level));
    // The folder is put first in the search order, so lookups made from here on try it before the
    // packaged folders. This happens after startLevel, which leaves the level's own start
    // untouched, and before the card is created.
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), folder + "/");
    eng::FileUtils::getInstance()->setSearchPaths(paths);

    BowlerIntro* card = BowlerIntro::create("DESCRIPTION");
    // The folder goes before the assertions, since a failing ASSERT leaves the test at once and
    // would skip the removal.
    kxtest::removeTree(folder);
    ASSERT_TRUE(card);
    // Bad bowl codes do not stop the card from being created. They show in the log line, the null
    // bowl codes and the layout's unchanged name text.
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to BowlerIntro::showBowlerData"));
    EXPECT_EQ(card->getBowlCodes(), nullptr);
    EXPECT_TRUE(childPictures(card->getPanel()).empty());
    EXPECT_EQ(labelText(card, BowlerIntro::kNameLabelName), "BOWLER");
    EXPECT_EQ(labelText(card, BowlerIntro::kDescriptionLabelName), "DESCRIPTION");
}

// Reads the packaged list directly, with no level or card, so a style that no other test bowls is
// checked too.
TEST_F(BowlerIntroTest, EveryPackagedBowlingStyleHasItsPicturesAndCaptions) {
    eng::Array* list = parseJSONFileAsArray("bowlcodes.json", "");
    ASSERT_TRUE(list);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (eng::Ref* item : *list) {
        auto* entry = dynamic_cast<eng::Dictionary*>(item);
        ASSERT_TRUE(entry);
        const std::string id = entry->textForKey("id");
        std::vector<std::string> stems;
        const std::string hold = "BowlerIntro/" + entry->textForKey("hold_asset");
        // Both ball colours are required here, although the arm cases above meet just the white
        // one.
        for (const char* part : {"_skin", "_ball_white", "_ball_red", "_render"}) stems.push_back(hold + part);
        for (const char* key : {"movement_asset_left", "movement_asset_right", "pace_asset"})
            stems.push_back("BowlerIntro/" + entry->textForKey(key));
        // The names in the document carry no extension, so ".png" is added for the lookup. EXPECT
        // lets one run report each missing picture along with its style's id.
        for (const std::string& stem : stems)
            EXPECT_FALSE(files->fullPathForFilename(stem + ".png").empty()) << id << ": " << stem;
        for (const char* key : {"name", "movement_label", "pace_label"})
            EXPECT_FALSE(entry->textForKey(key).empty()) << id << ": " << key;
    }
}

}  // namespace
