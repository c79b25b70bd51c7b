/*
 * Checks which of two batsmen the upsell prompt offers for an upgrade, and which of that player's
 * attributes. A manager is built over an array of players; it compares the first two by their
 * upgrade flags, then by weakest attribute, then by total, and falls back on a random draw.
 * Scripted random values make that last step repeatable, and the draw counter shows whether it was
 * reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Managers/KXUpsellPromptManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "engine/Random.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

namespace {
// Power comes first here, the order in which equal attributes are offered. The braces in the
// tables below follow it.
struct Attributes {
    int power, timing, speed, style;
};
}  // namespace

class UpsellPromptTest : public kxtest::EngineTest {
protected:
    // attributesJson wants timing before power, so the first two fields are swapped on the way.
    // Passing them in struct order would exchange the two attributes without any error.
    CPlayerData* batsman(const char* name, Attributes a, bool upgradedLast = false) {
        return CPlayerData::create(
            dict(playerJson(name, attributesJson(a.timing, a.power, a.speed, a.style) +
                                      ",\"is_last_upgraded\":" + (upgradedLast ? "true" : "false"))));
    }
    // The user team's own array holds the players; the manager borrows it.
    eng::Array* team(CPlayerData* first, CPlayerData* second) {
        eng::Array* players = eng::Array::create();
        players->addObject(first);
        players->addObject(second);
        // The third player has zeros throughout and would win any comparison it took part in, so
        // the expected A or B also shows that only the first two are considered.
        players->addObject(batsman("X.Third", {0, 0, 0, 0}));
        return players;
    }
};

// Weakest 8 beats weakest 40 although the totals are 248 and 160. With 20 on both sides, the total
// of 100 is chosen over 120. A flag overrides all this: B is taken at 80 against A's zeros, and
// with both flagged the first one wins.
TEST_F(UpsellPromptTest, TheWeakerBatsmanIsOfferedUnlessOneWasUpgradedLast) {
    struct Case {
        const char* what;
        Attributes a, b;
        bool aFlagged, bFlagged;
        std::vector<long> draws;  // lrand48 values for the tie-break
        const char* chosen;
    } cases[] = {
        {"lower weakest attribute wins over a lower total", {40, 40, 40, 40}, {80, 80, 80, 8}, false, false, {}, "B"},
        {"equal weakest, lower total", {20, 20, 20, 40}, {20, 20, 40, 40}, false, false, {}, "A"},
        {"equal weakest, lower total second", {20, 20, 40, 40}, {20, 20, 20, 40}, false, false, {}, "B"},
        {"full tie, odd draw", {24, 24, 24, 24}, {24, 24, 24, 24}, false, false, {7}, "A"},
        {"full tie, even draw", {24, 24, 24, 24}, {24, 24, 24, 24}, false, false, {8}, "B"},
        {"second flagged", {0, 0, 0, 0}, {80, 80, 80, 80}, false, true, {}, "B"},
        {"both flagged", {80, 80, 80, 80}, {0, 0, 0, 0}, true, true, {}, "A"},
    };
    for (const Case& c : cases) {
        CPlayerData* a = batsman("A", c.a, c.aFlagged);
        CPlayerData* b = batsman("B", c.b, c.bFlagged);
        KXUpsellPromptManager* manager = KXUpsellPromptManager::create(team(a, b));
        ASSERT_NE(manager, nullptr);
        // The draws have to be in place before the choice is made. On a full tie an odd value
        // picks the first batsman and an even one the second.
        eng::random::scriptLrand48(c.draws);
        CPlayerData* chosen = manager->getPlayerToUpgrade();
        ASSERT_NE(chosen, nullptr) << c.what;
        EXPECT_EQ(chosen->getPlayerName(), c.chosen) << c.what;
    }
}

TEST_F(UpsellPromptTest, OnlyAFullTieDrawsARandomNumber) {
    KXUpsellPromptManager* manager =
        KXUpsellPromptManager::create(team(batsman("A", {20, 20, 20, 40}), batsman("B", {20, 20, 40, 40})));
    const uint64_t before = eng::random::lrand48DrawCount();
    // Both have a weakest attribute of 20, but the totals of 100 and 120 settle it, so the random
    // sequence must not advance.
    manager->getPlayerWithMinimumSkill();
    EXPECT_EQ(eng::random::lrand48DrawCount(), before);
}

// Ties go in the order power, timing, speed, style: with 16, 16, 12, 12 speed is offered, not
// style. When all four stand at 80 the answer is 0, meaning no attribute, whereas a single 76 is
// still offered.
TEST_F(UpsellPromptTest, TheWeakestAttributeIsOfferedPowerFirst) {
    struct Case {
        Attributes attributes;
        int offered;
    } cases[] = {
        {{12, 12, 40, 60}, ATTRIBUTE_TYPE_POWER},
        {{16, 12, 40, 60}, ATTRIBUTE_TYPE_TIMING},
        {{16, 16, 12, 12}, ATTRIBUTE_TYPE_SPEED},
        {{80, 80, 80, 76}, ATTRIBUTE_TYPE_STYLE},
        {{80, 80, 80, 80}, 0},
        {{0, 0, 0, 0}, ATTRIBUTE_TYPE_POWER},
    };
    KXUpsellPromptManager* manager =
        KXUpsellPromptManager::create(team(batsman("A", {0, 0, 0, 0}), batsman("B", {0, 0, 0, 0})));
    for (const Case& c : cases) {
        CPlayerData* player = batsman("P", c.attributes);
        EXPECT_EQ(manager->getSkillToUpgrade(player), c.offered)
            << c.attributes.power << "," << c.attributes.timing << "," << c.attributes.speed << ","
            << c.attributes.style;
    }
    CPlayerData* player = batsman("P", {12, 16, 40, 60});
    EXPECT_EQ(manager->getMinimumAttributeValue(player), 12);
    // The overall skill is the plain sum: 12 + 16 + 40 + 60 = 128.
    EXPECT_EQ(manager->calculateOverallSkills(player), 128u);
}

TEST_F(UpsellPromptTest, NoPlayersGiveNoManager) {
    EXPECT_EQ(KXUpsellPromptManager::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to KXUpsellPromptManager::init"));
    // A team of one: the missing second batsman is simply not considered.
    eng::Array* single = eng::Array::create();
    single->addObject(batsman("A", {8, 8, 8, 8}));
    KXUpsellPromptManager* manager = KXUpsellPromptManager::create(single);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getPlayerToUpgrade()->getPlayerName(), "A");
}
