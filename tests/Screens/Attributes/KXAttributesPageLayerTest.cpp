// One batsman's attributes page: the skill-level rule, what a set-up shows,
// what an upgrade and a shot press do, and the pending unlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Challenge/ChallengeLevels.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SkeletonTrackEntry.h"
#include "engine/internal/InputInjector.h"
#include "support/InputHelpers.h"

namespace {

using kxtest::pictureOf;
using Points = std::vector<unsigned>;  // timing, speed, power, style

// Builds a batsman from points in the order timing, speed, power, style, the order in which the
// page's kOrder is read below. Each point is stored as four raw units, so 5 becomes "20". The
// first name is Orsel whatever name is passed.
CPlayerData* batsman(const char* name, const Points& points) {
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create(name), "name");
    entry->setObject(eng::String::create("Orsel"), "firstname");
    const char* keys[] = {"timing", "speed", "power", "style"};
    for (int i = 0; i < 4; ++i) entry->setObject(eng::String::createWithFormat("%u", points[i] * 4), keys[i]);
    return CPlayerData::create(entry);
}

// Fixture that opens one page with the packaged costs and a small shot list of its own. Its
// upgrade callback changes the batsman as well as recording the request, so a tap on a purchase
// button runs the whole path: button, callback, batsman, page. The page's own requests are then
// read from the base fixture's records.
class AttributesPageLayerTest : public kxtest::HostScreenFixture {
protected:
    void SetUp() override {
        HostScreenFixture::SetUp();
        costs = AttributesCostsData::create(parseJSONFileAsDict("attributesData.json", ""));
        eng::Dictionary* document = eng::Dictionary::create();
        eng::Array* orsel = eng::Array::create();
        // The position in this list is the level that a shot belongs to: switch_hit is level 1,
        // straight_pull level 2, pirouette level 3, paddle_hook level 4.
        for (const char* shot : {"switch_hit", "straight_pull", "pirouette", "paddle_hook"})
            orsel->addObject(eng::String::create(shot));
        document->setObject(orsel, "orsel");
        document->setObject(eng::Array::create(), "tavin");
        shots = StylishShotsData::create(document);
        ASSERT_NE(costs, nullptr);
        ASSERT_NE(shots, nullptr);
        // Both tables are kept over the whole test, as each page that is opened uses them;
        // TearDown releases them.
        costs->retain();
        shots->retain();
    }
    void TearDown() override {
        eng::safeRelease(costs);
        eng::safeRelease(shots);
        HostScreenFixture::TearDown();
    }
    // A shown page of a batsman whose upgrades the fake shell makes as the shell does.
    KXAttributesPageLayer* open(const Points& points) {
        player = batsman("O.Quarne", points);
        UpgradeAttributeFunc upgrade = [this](AttributeType type, CPlayerData* who, ScreenName source) {
            // Recorded before the answer is given, so a refused request still counts in upgrades.
            upgrades.push_back({type, who, source});
            if (!upgradeAnswer) return false;
            // Four raw units are one point, so each accepted upgrade moves the attribute by a
            // single point.
            who->setPlayerAttributeValue(type, static_cast<unsigned>(who->getPlayerAttributeValue(type)) + 4);
            // A total that lands on a multiple of 20 unlocks a shot. The id "shot" is in no list,
            // which shows that the page takes a block's picture from the level's place in the shot
            // list and not from the id just unlocked.
            if (who->getOverallAttributePoints() % 20 == 0) who->unlockStylishShot("shot");
            return true;
        };
        KXAttributesPageLayer* page = KXAttributesPageLayer::create(context().navigation, HandleHUDVisibilityFunc(),
                                                                    upgrade, player, costs, shots);
        if (!page) return nullptr;
        // Set before the page is shown and before any unlock can play, so that no call goes
        // uncounted.
        page->setDisableButtonsCallback([this] { ++disables; });
        scene()->addChild(page, 1);
        page->show();
        return page;
    }
    static SpriteButton* purchaseButton(KXAttributesPageLayer* page, AttributeType type) {
        return dynamic_cast<SpriteButton*>(
            page->getElement(std::string("player_") + KXAttributesPageLayer::attributeStem(type) + "_purchase_button"));
    }
    static std::string textOf(KXBaseLayer* page, const std::string& name) {
        auto* label = dynamic_cast<eng::Label*>(page->getElement(name));
        return label ? label->getString() : "<none>";
    }
    // Reads the label that a level's button carries for the points it requires. The empty string
    // means that there is no such label, and the cases below use it that way for levels already
    // reached.
    static std::string requiredLabelOf(KXAttributesPageLayer* page, unsigned level) {
        eng::Node* button = page->getElement("skill_level_" + std::to_string(level));
        auto* label = button
                          ? dynamic_cast<eng::Label*>(button->getChildByName(KXAttributesPageLayer::kRequiredLabelName))
                          : nullptr;
        return label ? label->getString() : "";
    }
    // The blocks that show their shot's icon.
    static unsigned unlockedBlocks(KXAttributesPageLayer* page) {
        unsigned count = 0;
        // rfind with position 0 tests whether the name starts with the prefix, and the true or
        // false is added as 1 or 0. A block that still shows ICON_Skill_Lock.png does not count.
        for (unsigned level = 1; level <= 4; ++level)
            count +=
                pictureOf(page->getElement("skill_level_block" + std::to_string(level))).rfind("ICON_Shot_", 0) == 0;
        return count;
    }

    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
    CPlayerData* player = nullptr;
    // Counts the page's calls to its disable-buttons callback; one unlock animation should make
    // one call.
    int disables = 0;
};

// At a set-up the index is total / 20, held at 3: 20 gives 1 and 80 still gives 3. Right after an
// upgrade a total that is an exact multiple stays with the level it completed: 20 gives 0, 40
// gives 1, while 39 gives 1 both ways. Steps are an attribute's points less 5 for each index, kept
// within 0 to 5: 9 points at index 1 are 4 steps.
TEST_F(AttributesPageLayerTest, TheSkillLevelRuleKeepsACompletedLevelInProgressUntilTheNextSetUp) {
    struct Case {
        Points points;
        unsigned total, setUpIndex, afterUpgradeIndex;
        std::vector<int> setUpSteps;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 0, {0, 0, 0, 0}},
        {{5, 5, 5, 4}, 19, 0, 0, {5, 5, 5, 4}},
        {{5, 5, 5, 5}, 20, 1, 0, {0, 0, 0, 0}},
        {{10, 10, 10, 9}, 39, 1, 1, {5, 5, 5, 4}},
        {{10, 10, 10, 10}, 40, 2, 1, {0, 0, 0, 0}},
        {{15, 15, 15, 15}, 60, 3, 2, {0, 0, 0, 0}},
        {{20, 20, 20, 19}, 79, 3, 3, {5, 5, 5, 4}},
        {{20, 20, 20, 20}, 80, 3, 3, {5, 5, 5, 5}},
        // An uneven save: the 20-point attribute counts as full, the others as not begun.
        {{20, 0, 0, 0}, 20, 1, 0, {5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const auto setUp = KXAttributesPageLayer::skillState(c.points[0], c.points[1], c.points[2], c.points[3], true);
        const auto after = KXAttributesPageLayer::skillState(c.points[0], c.points[1], c.points[2], c.points[3], false);
        EXPECT_EQ(setUp.total, c.total);
        EXPECT_EQ(setUp.skillIndex, c.setUpIndex);
        EXPECT_EQ(after.skillIndex, c.afterUpgradeIndex);
        // The steps are a plain array of four, copied into a vector so that a mismatch prints all
        // of them.
        EXPECT_EQ(std::vector<int>(setUp.steps, setUp.steps + 4), c.setUpSteps);
    }
}

// The level in progress is the index plus one, and its bar fills by total over level * 20: 19/20
// is 0.95, 20/40 is 0.5, 79/80 is 0.9875. An upgrade is open while its attribute has fewer than 5
// steps in that level, so {5, 5, 5, 4} leaves style alone open. Levels beyond the one in progress
// show the points they need: 40, 60, 80.
TEST_F(AttributesPageLayerTest, ASetUpShowsTheLevelInProgressTheUnlockedShotsAndWhichUpgradesAreOpen) {
    struct Case {
        Points points;
        unsigned inProgress;
        const char* count;
        float fill;
        std::vector<bool> open;  // timing, speed, power, style
        unsigned unlocked;
        std::vector<std::string> required;  // on levels 1..4
    } cases[] = {
        {{0, 0, 0, 0}, 1, "0/20", 0.0f, {true, true, true, true}, 0, {"", "40", "60", "80"}},
        {{5, 5, 5, 4}, 1, "19/20", 0.95f, {false, false, false, true}, 0, {"", "40", "60", "80"}},
        {{5, 5, 5, 5}, 2, "20/40", 0.5f, {true, true, true, true}, 1, {"", "", "60", "80"}},
        {{20, 20, 20, 19}, 4, "79/80", 0.9875f, {false, false, false, true}, 3, {"", "", "", ""}},
        {{20, 20, 20, 20}, 4, "80/80", 1.0f, {false, false, false, false}, 4, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count);
        KXAttributesPageLayer* page = open(c.points);
        ASSERT_NE(page, nullptr);
        const std::string level = std::to_string(c.inProgress);
        EXPECT_EQ(pictureOf(page->getElement("skill_level_" + level)), "BTN_Skill_Level_pressed.png");
        eng::Node* count = page->getElement("skill_level_" + level + "_required_count");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(dynamic_cast<eng::Label*>(count)->getString(), c.count);
        // A complete batsman has nothing left to show in progress.
        EXPECT_EQ(count->isVisible(), c.fill < 1.0f);
        EXPECT_FLOAT_EQ(page->getElement("skill_fill_bar_block" + level)->getScaleX(), c.fill);
        for (int i = 0; i < 4; ++i) {
            // kOrder gives the attribute for each index, so the open flags have to be listed in
            // that same order.
            SpriteButton* button = purchaseButton(page, KXAttributesPageLayer::kOrder[i]);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isButtonEnabled(), c.open[i]) << i;
            EXPECT_EQ(button->getOpacity(), c.open[i] ? 255 : KXAttributesPageLayer::kDisabledOpacity) << i;
        }
        EXPECT_EQ(unlockedBlocks(page), c.unlocked);
        for (unsigned l = 1; l <= 4; ++l) EXPECT_EQ(requiredLabelOf(page, l), c.required[l - 1]) << l;
        EXPECT_EQ(textOf(page, "player_skill_value"),
                  std::to_string(c.points[0] + c.points[1] + c.points[2] + c.points[3]));
        // The page shows the first name in capitals, not the "O.Quarne" given as the name.
        EXPECT_EQ(textOf(page, "player_name"), "ORSEL");
        // Removed so that the next case's page stands alone in the scene.
        page->removeFromParent();
    }
}

TEST_F(AttributesPageLayerTest, TheUpgradeThatCompletesALevelBreaksItsLockThenAsksForTheUnlockedShot) {
    KXAttributesPageLayer* page = open({5, 5, 5, 4});
    ASSERT_NE(page, nullptr);
    // Read for 4 points, the level before the tap, because that is the price paid. The purchase
    // event is later expected to carry this price together with the new skill of 5.
    const unsigned price = costs->getSkillUpgradeCost(4, ATTRIBUTE_TYPE_STYLE);
    SpriteButton* style = purchaseButton(page, ATTRIBUTE_TYPE_STYLE);
    // One tap takes the total from 19 to 20. The callback unlocks the shot inside the tap, so the
    // page finds the unlock pending as soon as the upgrade returns and starts the lock break in
    // the same step.
    kxtest::tapAt(eng::InputInjector::worldCentreOf(style));
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].attribute, ATTRIBUTE_TYPE_STYLE);
    EXPECT_EQ(upgrades[0].batsman, player);
    EXPECT_EQ(upgrades[0].source, SCREEN_ATTRIBUTES_PAGE);
    // The level just completed stays in progress, with every upgrade off.
    for (AttributeType type : KXAttributesPageLayer::kOrder)
        EXPECT_FALSE(purchaseButton(page, type)->isButtonEnabled());
    eng::Node* block = page->getElement("skill_level_block1");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getName(), KXAttributesPageLayer::kUnlockedBlockName);
    EXPECT_EQ(pictureOf(block), "ICON_Shot_switch_hit.png");
    EXPECT_EQ(block->getPosition(), eng::Vec2(100, 90));
    EXPECT_NE(block->getChildByName(KXAttributesPageLayer::kLockBreakName), nullptr);
    // The count of the completed level is hidden at once, though that level stays the one in
    // progress.
    EXPECT_FALSE(page->getElement("skill_level_1_required_count")->isVisible());
    EXPECT_EQ(disables, 1);
    // The mark is cleared when the animation starts, not when it ends, so coming back into view
    // cannot start it a second time.
    EXPECT_FALSE(player->getIsAchievementUnlockPending());
    // The upgrade animation is expected on track 1 of the avatar. The pointer is asserted first
    // because the next line follows it.
    ASSERT_NE(page->getAvatar()->getCurrent(1), nullptr);
    EXPECT_EQ(page->getAvatar()->getCurrent(1)->getAnimationName(), "Upgraded");
    // One accepted upgrade must report one purchase, with the attribute, the points after it, the
    // price and the batsman's first name.
    const auto buys = publisherEvents("Non_IAP");
    ASSERT_EQ(buys.size(), 1u);
    for (const std::string& part :
         {std::string("\"Upgrade_name\" : \"Style\""), std::string("\"Player_skill\" : \"5\""),
          "\"Upgrade_value\" : \"" + std::to_string(price) + "\"", std::string("\"Upgrade_player\" : \"Orsel\"")})
        EXPECT_NE(buys[0].find(part), std::string::npos) << part << " in " << buys[0];

    // Until the next set-up the shot of level 1 still reads as locked (20 of 20).
    navigations.clear();
    ASSERT_TRUE(kxtest::tapAt(eng::InputInjector::worldCentreOf(page->getElement("skill_level_1"))));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_ATTRIBUTES_LOCKED_SHOT);
    // Drops the locked-shot request, so that the next count covers the page's own delayed request
    // alone.
    navigations.clear();
    // The request for the unlocked shot comes by itself after the lock break, within 1.3 seconds.
    // It names the page as its source and carries the batsman and the shot's number, counted from
    // 1.
    stepSeconds(1.3);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].source, page);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    eng::Dictionary* data = navigations[0].data.dictionary();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->get<CPlayerData>("player_data"), player);
    EXPECT_EQ(data->textForKey("unlocked_shot_index"), "1");
}

// With the answer set to refuse, the request still reaches the callback, but the timing label
// stays at 2, the total at 2+3+1+2 = 8, and no purchase is reported.
TEST_F(AttributesPageLayerTest, ARefusedUpgradeChangesNothingOnThePage) {
    upgradeAnswer = false;
    KXAttributesPageLayer* page = open({2, 3, 1, 2});
    ASSERT_NE(page, nullptr);
    kxtest::tapAt(eng::InputInjector::worldCentreOf(purchaseButton(page, ATTRIBUTE_TYPE_TIMING)));
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(textOf(page, "player_timing_label"), "2");
    EXPECT_EQ(textOf(page, "player_skill_value"), "8");
    EXPECT_TRUE(publisherEvents("Non_IAP").empty());
}

// A total of 20 sets up level 2, where an attribute needs more than 5 points to show a step.
// Timing has 15 beyond that and is held at 5 steps, full and closed; speed is 5 below and is held
// at 0, so it stays open.
TEST_F(AttributesPageLayerTest, AnAttributeAtTwentyPointsCannotBeUpgradedHoweverUnevenTheOthers) {
    KXAttributesPageLayer* page = open({20, 0, 0, 0});
    ASSERT_NE(page, nullptr);
    SpriteButton* timing = purchaseButton(page, ATTRIBUTE_TYPE_TIMING);
    EXPECT_FALSE(timing->isButtonEnabled());
    EXPECT_EQ(pictureOf(page->getElement("Timing_Skill_Icon")), "ICON_Skill_5.png");
    EXPECT_EQ(pictureOf(page->getElement("Speed_Skill_Icon")), "ICON_Skill_0.png");
    kxtest::tapAt(eng::InputInjector::worldCentreOf(timing));
    // The tap lands on the disabled button, so this proves that the button refuses the press and
    // is not merely dimmed.
    EXPECT_TRUE(upgrades.empty());
    kxtest::tapAt(eng::InputInjector::worldCentreOf(purchaseButton(page, ATTRIBUTE_TYPE_SPEED)));
    EXPECT_EQ(upgrades.size(), 1u);
}

// After a set-up with 20 points level 1 counts as unlocked and levels 2 and 4 as locked. The same
// total reached by an upgrade still reads level 1 as locked until the next set-up, so the answer
// depends on how the page got there. The two requests also use different keys for the shot's
// number.
TEST_F(AttributesPageLayerTest, AShotPressShowsAnUnlockedShotAgainOrTheLockedShotPopup) {
    KXAttributesPageLayer* page = open({5, 5, 5, 5});
    ASSERT_NE(page, nullptr);
    struct Case {
        unsigned level;
        ScreenName target;
        const char* key;
    } cases[] = {{1, SCREEN_NONE, "unlocked_shot_index"},
                 {2, SCREEN_ATTRIBUTES_LOCKED_SHOT, "shot_index"},
                 {4, SCREEN_ATTRIBUTES_LOCKED_SHOT, "shot_index"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        navigations.clear();
        page->shotPressed(c.level);
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, c.target);
        eng::Dictionary* data = navigations[0].data.dictionary();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->get<CPlayerData>("player_data"), player);
        EXPECT_EQ(data->textForKey(c.key), std::to_string(c.level));
    }
}

TEST_F(AttributesPageLayerTest, APendingUnlockPlaysOnceWhenThePageComesIntoView) {
    KXAttributesPageLayer* page = open({10, 10, 10, 10});
    ASSERT_NE(page, nullptr);
    // With nothing pending the call must do nothing, even though two levels are already complete.
    page->playPendingUnlockAnimations();
    EXPECT_EQ(disables, 0);
    // The block that plays follows the 40 points, which complete level 2, and not the shot:
    // pirouette stands third in the fixture's list.
    player->unlockStylishShot("pirouette");
    page->playPendingUnlockAnimations();
    eng::Node* block = page->getElement("skill_level_block2");
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block->getChildByName(KXAttributesPageLayer::kLockBreakName), nullptr);
    // This index counts from 0, so 1 is skill_level_block2.
    EXPECT_EQ(page->getUnlockingBlockIndex(), 1u);
    EXPECT_FALSE(player->getIsAchievementUnlockPending());
    EXPECT_EQ(disables, 1);
    for (AttributeType type : KXAttributesPageLayer::kOrder)
        EXPECT_FALSE(purchaseButton(page, type)->isButtonEnabled());
    // The first call cleared the pending mark, so this one finds nothing to play and the count
    // stays at 1.
    page->playPendingUnlockAnimations();
    EXPECT_EQ(disables, 1);
}

TEST_F(AttributesPageLayerTest, AShotIdThatIsNotAPlainNameNamesNoPicture) {
    eng::Dictionary* document = eng::Dictionary::create();
    eng::Array* orsel = eng::Array::create();
    // Two ids could not be part of a plain file name: one climbs out of its folder and one holds a
    // space. An accepted id sits between them, to show that a refusal does not shift the
    // numbering.
    for (const char* shot : {"../../userData", "switch_hit", "a b", "scoop"})
        orsel->addObject(eng::String::create(shot));
    document->setObject(orsel, "orsel");
    document->setObject(eng::Array::create(), "tavin");
    // Swaps the fixture's shot list for this one. The old reference is released and the new list
    // retained, so that TearDown's release still matches.
    eng::safeRelease(shots);
    shots = StylishShotsData::create(document);
    shots->retain();
    // 40 points unlock levels 1 and 2, so both blocks would show a shot if their ids were
    // accepted.
    KXAttributesPageLayer* page = open({10, 10, 10, 10});
    ASSERT_NE(page, nullptr);
    // Achievements count from 1. A refused id gives an empty name, so no picture path is ever made
    // from it.
    EXPECT_EQ(page->getStylishShotAssetForAchievement(1), "");
    EXPECT_EQ(page->getStylishShotAssetForAchievement(2), "ICON_Shot_switch_hit.png");
    EXPECT_EQ(page->getStylishShotAssetForAchievement(3), "");
    // The refused shot's block keeps its lock picture.
    EXPECT_EQ(pictureOf(page->getElement("skill_level_block1")), "ICON_Skill_Lock.png");
    EXPECT_EQ(pictureOf(page->getElement("skill_level_block2")), "ICON_Shot_switch_hit.png");
}

// Reads the packaged team to check that its data fits the step rule, so an edit to that file can
// fail here without any change in code.
TEST_F(AttributesPageLayerTest, ThePackagedFeaturedBatsmenAreBalancedAsThePageCountsTheirSteps) {
    eng::Dictionary* team = parseJSONFileAsDict("userTeamData.json", "");
    ASSERT_NE(team, nullptr);
    unsigned featured = 0;
    for (eng::Ref* entry : *team->get<eng::Array>("players")) {
        CPlayerData* featuredBatsman = CPlayerData::create(dynamic_cast<eng::Dictionary*>(entry));
        // Entries that make no batsman and those of type other are passed over, as the rule
        // concerns the featured ones.
        if (!featuredBatsman || featuredBatsman->getPlayerType() == USER_PLAYER_TYPE_OTHER) continue;
        SCOPED_TRACE(featuredBatsman->getPlayerName());
        ++featured;
        unsigned points[4];
        for (int i = 0; i < 4; ++i) {
            const int raw = featuredBatsman->getPlayerAttributeValue(KXAttributesPageLayer::kOrder[i]);
            // A raw value must be a whole number of points, or the division by 4 below would lose
            // the rest; 80 raw is the limit of 20 points.
            EXPECT_EQ(raw % 4, 0);
            EXPECT_LE(raw, 80);
            points[i] = static_cast<unsigned>(raw) / 4;
        }
        const auto state = KXAttributesPageLayer::skillState(points[0], points[1], points[2], points[3], true);
        for (int i = 0; i < 4; ++i) {
            // Worked out again without limits, because skillState holds its steps within 0 to 5
            // and would hide an uneven save: {20, 0, 0, 0} has index 1, which gives 15 and -5 here
            // but 5 and 0 there.
            const int steps = static_cast<int>(points[i]) - 5 * static_cast<int>(state.skillIndex);
            EXPECT_GE(steps, 0) << i;
            EXPECT_LE(steps, 5) << i;
        }
    }
    // Without this count the test would pass on a file in which each entry was skipped.
    EXPECT_EQ(featured, 2u);
}

}  // namespace
