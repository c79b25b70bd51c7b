/*
 * Checks the upgrade-cost record, the stylish-shot record and the controller that loads both. The
 * records are created straight from dictionaries, while the controller reads files, so its tests
 * must call useDocuments before creating it. The generated prices and shot names differ by list
 * and index, which lets an expected value show exactly which entry was read. The captured log
 * tells one kind of refusal from another, and it is cleared wherever an earlier line could satisfy
 * a later check.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

namespace {

// A price list whose entry n is base + n, so every lookup shows its index.
std::string prices(int base, int count = 20) {
    std::string list = "[";
    // The comma goes before each entry except the first: prices(100, 3) gives [100,101,102].
    for (int n = 0; n < count; ++n) list += (n ? "," : "") + std::to_string(base + n);
    return list + "]";
}

// The bases lie 100 apart and a list has 20 entries, so the lists never overlap: 307 can only be
// entry 7 of speed. Only the style list can be shortened, which is enough to make a document that
// is refused.
std::string costsJson(int styleCount = 20) {
    return "{\"timing\":" + prices(100) + ",\"power\":" + prices(200) + ",\"speed\":" + prices(300) +
           ",\"style\":" + prices(400, styleCount) + "}";
}

// The letter names the batsman and the digit the shot level, counted from 1.
const char* const kShotsJson = R"({"orsel":["o1","o2","o3","o4"],"tavin":["t1","t2","t3","t4"]})";

}  // namespace

class AttributesTest : public kxtest::EngineTest {
protected:
    // Documents of the test's own, found before the packaged ones.
    void useDocuments(const std::string& costs, const std::string& shots) {
        _resources = kxtest::makeTempDir();
        // An empty text means that the document is not written at all, which is how a missing file
        // is set up.
        if (!costs.empty()) kxtest::writeFile(_resources + "attributesData.json", costs);
        if (!shots.empty()) kxtest::writeFile(_resources + "stylishShots.json", shots);
        useSearchPaths({_resources});
    }
    void TearDown() override {
        kxtest::removeTree(_resources);
        EngineTest::TearDown();
    }
    std::string _resources;
};

TEST_F(AttributesTest, UpgradeCostsComeFromTheAttributesListAtTheCappedLevel) {
    AttributesCostsData* costs = AttributesCostsData::create(dict(costsJson()));
    ASSERT_NE(costs, nullptr);
    struct Case {
        unsigned level;
        // Kept as int so that the table can hold 0 and 5, which are outside the four attribute
        // types and must cost 0.
        int type;
        unsigned cost;
    } cases[] = {
        {0, ATTRIBUTE_TYPE_TIMING, 100},
        {19, ATTRIBUTE_TYPE_TIMING, 119},
        {20, ATTRIBUTE_TYPE_TIMING, 119},
        {25, ATTRIBUTE_TYPE_TIMING, 119},
        {4, ATTRIBUTE_TYPE_POWER, 204},
        {7, ATTRIBUTE_TYPE_SPEED, 307},
        {19, ATTRIBUTE_TYPE_STYLE, 419},
        {3, 0, 0},
        {3, 5, 0},
    };
    // The level is the index into the list and stops at the last entry: levels 19, 20 and 25 all
    // cost 119 for timing.
    for (const Case& c : cases)
        EXPECT_EQ(costs->getSkillUpgradeCost(c.level, static_cast<AttributeType>(c.type)), c.cost)
            << "level " << c.level << " type " << c.type;
}

TEST_F(AttributesTest, ACostDocumentWithAMissingOrShortListGivesNoRecord) {
    const char* const missingLine =
        "Assert failed: FATAL ERROR: Failed to parse attribute cost data for Orsel in "
        "AttributesCostsData::parseAttributesCostData()";
    // The style list is missing altogether, which is logged, unlike the list that is merely too
    // short further down.
    EXPECT_EQ(AttributesCostsData::create(dict(R"({"timing":[1],"power":[1],"speed":[1]})")), nullptr);
    EXPECT_TRUE(logs->hasLine(missingLine));
    logs->clear();
    // A short list is refused without a line of its own.
    EXPECT_EQ(AttributesCostsData::create(dict(costsJson(19))), nullptr);
    EXPECT_FALSE(logs->contains("FATAL ERROR"));
    EXPECT_EQ(AttributesCostsData::create(nullptr), nullptr);
    EXPECT_TRUE(
        logs->hasLine("Assert failed: FATAL ERROR: Failed to parse attributesData.json file in "
                      "AttributesCostsData::parseAttributesCostData()"));
}

TEST_F(AttributesTest, StylishShotsAreNamedByShotLevel) {
    StylishShotsData* shots = StylishShotsData::create(dict(kShotsJson));
    ASSERT_NE(shots, nullptr);
    const std::tuple<unsigned, UserPlayerType, const char*> cases[] = {
        {1, USER_PLAYER_TYPE_ORSEL, "o1"}, {4, USER_PLAYER_TYPE_ORSEL, "o4"}, {2, USER_PLAYER_TYPE_TAVIN, "t2"},
        {0, USER_PLAYER_TYPE_TAVIN, ""},   {5, USER_PLAYER_TYPE_TAVIN, ""},
    };
    // Levels 0 and 5 lie outside the four shots and give an empty name. The check after the loop
    // shows that this is not reported as a wrong player type.
    for (const auto& [level, type, name] : cases) EXPECT_EQ(shots->getStylishShotAtLevel(level, type), name) << level;
    EXPECT_FALSE(logs->contains("Invalid Player type passed"));
    EXPECT_EQ(shots->getStylishShotAtLevel(1, USER_PLAYER_TYPE_OTHER), "");
    EXPECT_TRUE(logs->contains("Invalid Player type passed"));
    // Cleared so that the next check sees the line from the array getter and not the one just
    // logged by the name getter.
    logs->clear();
    EXPECT_EQ(shots->getPlayerStylishShotsArray(USER_PLAYER_TYPE_OTHER), nullptr);
    EXPECT_TRUE(logs->contains("Invalid Player type passed"));
    EXPECT_EQ(shots->getPlayerStylishShotsArray(USER_PLAYER_TYPE_TAVIN)->count(), 4u);
}

// A missing list is logged but tolerated here, whereas the cost record is refused in that case.
// The batsman without a list simply has no shot names.
TEST_F(AttributesTest, AShotDocumentWithoutABatsmansListStillLoads) {
    StylishShotsData* shots = StylishShotsData::create(dict(R"({"orsel":["o1"]})"));
    ASSERT_NE(shots, nullptr);
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to parse Tavin stylish shots"));
    EXPECT_FALSE(logs->contains("Failed to parse Orsel stylish shots"));
    EXPECT_EQ(shots->getStylishShotAtLevel(1, USER_PLAYER_TYPE_TAVIN), "");
    EXPECT_EQ(shots->getStylishShotAtLevel(1, USER_PLAYER_TYPE_ORSEL), "o1");
    EXPECT_EQ(StylishShotsData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("StylishShotsData.cpp: Failed to initiate class object"));
}

TEST_F(AttributesTest, EveryTwentyLevelsInAllEarnTheNextShot) {
    useDocuments(costsJson(), kShotsJson);
    KXAttributesController* controller = KXAttributesController::create();
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* name;
        int timing, power, speed, style;  // attribute values, four times the level
        const char* shot;
    } cases[] = {
        {"O.Quarne", 20, 20, 20, 20, "o1"}, {"O.Quarne", 20, 20, 20, 16, ""}, {"O.Quarne", 80, 80, 80, 80, "o4"},
        {"O.Quarne", 0, 0, 0, 0, ""},       {"T.Mentry", 80, 0, 0, 0, "t1"},  {"T.Mentry", 43, 40, 40, 40, "t2"},
        {"T.Mentry", 60, 60, 60, 60, "t3"}, {"T.Mentry", 80, 80, 80, 76, ""},
    };
    // Values are divided by 4 and the levels added up. Four times 20 makes 20 levels and earns
    // shot 1; 43, 40, 40, 40 makes 10 + 10 + 10 + 10, so the odd 3 is dropped and shot 2 is
    // earned. Only an exact multiple of 20 above zero earns one: 19 and 79 levels give an empty
    // name.
    for (const Case& c : cases) {
        CPlayerData* player =
            CPlayerData::create(dict(playerJson(c.name, attributesJson(c.timing, c.power, c.speed, c.style))));
        EXPECT_EQ(controller->unlockStylishShotIfAvailable(player), c.shot)
            << c.name << " " << c.timing << "," << c.power << "," << c.speed << "," << c.style;
    }
    EXPECT_FALSE(logs->contains("Invalid Player type passed"));
    // The batsman is recognised by name. This one matches neither, so 20 levels earn nothing and
    // the player type is reported.
    CPlayerData* other = CPlayerData::create(dict(playerJson("A.Nother", attributesJson(20, 20, 20, 20))));
    EXPECT_EQ(controller->unlockStylishShotIfAvailable(other), "");
    EXPECT_TRUE(logs->contains("Invalid Player type passed"));
    EXPECT_EQ(controller->getUnlockedShot(USER_PLAYER_TYPE_ORSEL, 0), "");
    EXPECT_EQ(controller->getUnlockedShot(USER_PLAYER_TYPE_TAVIN, 4), "t4");
    EXPECT_EQ(controller->getAttributesCostsData()->getSkillUpgradeCost(0, ATTRIBUTE_TYPE_STYLE), 400u);
}

TEST_F(AttributesTest, TheControllerNeedsBothDocuments) {
    struct Case {
        const char* what;
        std::string costs, shots;
        const char* line;
    } cases[] = {
        {"short style list", costsJson(19), kShotsJson,
         "Assert failed: FATAL ERROR: Failed to create AttributesCostsData object in KXAttributesController::init()"},
        {"no cost document", "", kShotsJson,
         "Assert failed: FATAL ERROR: Failed to create AttributesCostsData object in KXAttributesController::init()"},
        {"no shot document", costsJson(), "",
         "Assert failed: FATAL ERROR: Failed to create StylishShotsData object in KXAttributesController::init()"},
    };
    for (const Case& c : cases) {
        logs->clear();
        // useDocuments makes a new folder each time and overwrites the path, so the previous
        // folder has to go first; TearDown removes only the last one.
        kxtest::removeTree(_resources);
        useDocuments(c.costs, c.shots);
        EXPECT_EQ(KXAttributesController::create(), nullptr) << c.what;
        EXPECT_TRUE(logs->hasLine(c.line)) << c.what;
    }
}

TEST_F(AttributesTest, ADownloadedCostDocumentIsNotUsed) {
    useDocuments(costsJson(), kShotsJson);
    // A complete, valid copy in the writable folder, with prices from 900, so it cannot be passed
    // over for being faulty.
    kxtest::writeFile(writable("attributesData.json"), "{\"timing\":" + prices(900) + ",\"power\":" + prices(900) +
                                                           ",\"speed\":" + prices(900) + ",\"style\":" + prices(900) +
                                                           "}");
    KXAttributesController* controller = KXAttributesController::create();
    ASSERT_NE(controller, nullptr);
    // 100 comes from the document on the search path; 900 would mean that the writable copy had
    // been read.
    EXPECT_EQ(controller->getAttributesCostsData()->getSkillUpgradeCost(0, ATTRIBUTE_TYPE_TIMING), 100u);
}
