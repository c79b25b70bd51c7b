// The item catalogue, its records, bundles and equipment slots.
#include <string>

#include "Classes/ItemsDataManager/ItemBundle.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillModifierInfo.h"
#include "Classes/ItemsDataManager/SkillUnlockInfo.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/ItemsDataManager/StyleUnlockInfo.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

// Builds item catalogues as JSON text, loads them through ItemsDataManager and checks the lists,
// id map, equipment slots, bundles and flags that result. The small builders below make single
// items, catalogue() joins them into a full document, and the fixture's load() writes that
// document to disk before constructing the manager. Tests then change items by id and read them
// back through list positions, so the order of items in the document matters. A second group of
// tests skips the manager and exercises the records and text converters directly. Failed
// assertions are read from the log, since execution carries on past them.
std::string skill(const std::string& id, const std::string& type, const std::string& unlock, const std::string& spine,
                  const std::string& bundle = "", int value = 4) {
    return R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "asset_name": "a", "title": "t", "description": "d",
        "unlocked_description": "u", "spine_asset": ")" +
           spine + R"(", "bundle_id": ")" + bundle + R"(", "unlock": )" + unlock +
           R"(, "modifier": {"type": "power", "value": )" + std::to_string(value) + "}}";
}

// The unlock argument is pasted in without quotes, so it has to be a complete JSON object such as
// kFree. The style name is derived from the id: shot01 gets name_shot01, which the list test reads
// back.
std::string style(const std::string& id, const std::string& type, const std::string& unlock, const std::string& spine,
                  const std::string& bundle = "") {
    return R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "asset_name": "a", "title": "t", "description": "d",
        "unlocked_description": "u", "style_name": "name_)" +
           id + R"(", "spine_asset": ")" + spine + R"(", "bundle_id": ")" + bundle + R"(", "unlock": )" + unlock + "}";
}

// An item with this unlock is available as soon as it is loaded. One made with atLevel starts
// locked, and its level is kept as text, so lookups by level compare "5" and not the number 5.
const std::string kFree = R"({"type": "unlocked", "value": "0"})";
std::string atLevel(const char* level) { return std::string(R"({"type": "level", "value": ")") + level + "\"}"; }

// The handicap fragment is pasted directly before the "skill" key, so it must bring its own
// trailing comma. Position 1 of the bat, shoes, gloves, outfits and headwear lists holds that
// list's bundle_gold member. The bat and the outfit are free, while the shoes, gloves and headwear
// are locked, which is where the bundle test's count of 3 comes from. Changing the order, a bundle
// id or an unlock here shifts expectations in several tests.
std::string catalogue(const std::string& handicap = R"("skill_handicap": 0.8, )") {
    return "{" + handicap + R"("skill": {
        "bat": [)" +
           skill("bat00", "bat", kFree, "bat_00") + "," + skill("bat07", "bat", kFree, "bat_07", "bundle_gold", 9) +
           R"(],
        "shoes": [)" +
           skill("shoes00", "shoes", kFree, "shoes_00") + "," +
           skill("shoes03", "shoes", atLevel("6"), "shoes_03", "bundle_gold") + R"(],
        "gloves": [)" +
           skill("gloves00", "gloves", kFree, "gloves_00") + "," +
           skill("gloves02", "gloves", atLevel("5"), "gloves_2", "bundle_gold") + R"(],
        "trophies": [)" +
           skill("trophy01", "trophies", atLevel("10"), "trophy") + R"(]},
      "style": {
        "shots": [)" +
           style("shot01", "shots", R"({"type": "tier1_sixes", "value": "20"})", "shot") + R"(],
        "outfits": [)" +
           style("outfit00", "outfits", kFree, "kit_3") + "," +
           style("outfit04", "outfits", kFree, "kit_4", "bundle_gold") + R"(],
        "headwear": [)" +
           style("headwear00", "headwear", kFree, "cap_1") + "," +
           style("headwear05", "headwear", R"({"type": "login", "value": "1"})", "helmet_5", "bundle_gold") + "]}}";
}

// Shares one loading path among the catalogue tests. Reloading within a test installs a new
// manager, so pointers to items should be taken from the manager returned by the latest load.
class ItemsDataManagerTest : public GameDataTest {
protected:
    // A catalogue read from the writable-path copy and installed in the shell.
    ItemsDataManager* load(const std::string& document) {
        // The file has to be in place before the constructor runs, because construction itself
        // reads and parses it; no separate load call follows.
        kxtest::writeFile(writable("itemsData.json"), document);
        auto* items = new ItemsDataManager();
        // The manager is handed to the shell controller, and the base fixture's teardown installs
        // null in its place before the leak check. Tests therefore use the returned pointer
        // without deleting it.
        KXShellController::getInstance()->installItemsDataController(items);
        return items;
    }
};

TEST_F(ItemsDataManagerTest, BuildsListsInDocumentOrder) {
    ItemsDataManager* items = load(catalogue());
    EXPECT_FLOAT_EQ(items->getSkillHandicapValue(), 0.8f);
    EXPECT_EQ(items->getNumberOfPowerSkills(), 2u);
    EXPECT_EQ(items->getNumberOfSpeedSkills(), 2u);
    EXPECT_EQ(items->getNumberOfTimingSkills(), 2u);
    EXPECT_EQ(items->getNumberOfTrophiesItem(), 1u);
    EXPECT_EQ(items->getNumberOfShotStyles(), 1u);
    EXPECT_EQ(items->getNumberOfOutfitStyles(), 2u);
    EXPECT_EQ(items->getNumberOfHeadWearStyles(), 2u);
    // Lists keep document order, so bat07, written second, is at index 1. An index equal to the
    // size gives null instead of reading past the end.
    EXPECT_EQ(items->getPowerSkillObject(1u)->getSkillId(), "bat07");
    EXPECT_EQ(items->getPowerSkillObject(2u), nullptr);
    EXPECT_EQ(items->getTrophySkillObject(0u)->getSkillId(), "trophy01");
    EXPECT_EQ(items->getShotStyleObject(0u)->getStyleName(), "name_shot01");
    EXPECT_EQ(items->getHeadWearStyleObject(1u)->getStyleId(), "headwear05");

    // The lookup by item id covers bats, shoes and gloves but leaves trophies out: trophy01 gives
    // null here although the trophy list holds it.
    EXPECT_EQ(items->getSkillItemObject("gloves02")->getSkillType(), "gloves");
    EXPECT_EQ(items->getSkillItemObject("trophy01"), nullptr);
    EXPECT_EQ(items->getStyleItemObject("outfit04")->getBundleId(), "bundle_gold");
    // The text overload of the list getters searches by bundle id, not item id. "bundle_gold"
    // finds bat07, while "bat07" itself finds nothing.
    EXPECT_EQ(items->getPowerSkillObject(std::string("bundle_gold"))->getSkillId(), "bat07");
    EXPECT_EQ(items->getPowerSkillObject(std::string("bat07")), nullptr);  // an item id, not a bundle id
    EXPECT_EQ(items->getOutfitStyleObject(std::string("")), nullptr);

    // Availability after loading follows from the unlock object: the free bat is available at
    // once, while shoes at level 6 and headwear with a login unlock are not. An available item
    // still counts as unused until it is equipped or marked.
    SkillData* bat = items->getPowerSkillObject(1u);
    EXPECT_EQ(bat->getSkillModifierInfo()->getSkillEnhacementValue(), 9u);
    EXPECT_TRUE(bat->isSkillAvailable());
    EXPECT_TRUE(bat->isSkillUnused());
    EXPECT_FALSE(items->getSpeedSkillObject(1u)->isSkillAvailable());
    EXPECT_FALSE(items->getHeadWearStyleObject(1u)->isStyleAvailable());
    EXPECT_EQ(logs->count("FATAL ERROR"), 0);
}

TEST_F(ItemsDataManagerTest, MissingPartsOfTheDocument) {
    // The four skill lists are present but empty, and the whole "style" part is absent. An absent
    // list logs an assertion and an invalid-argument error, whereas an empty one is accepted
    // quietly, which is why no SkillsArray line may appear. The missing handicap falls back to
    // 1.0.
    ItemsDataManager* items = load(R"({"skill": {"bat": [], "shoes": [], "gloves": [], "trophies": []}})");
    EXPECT_FLOAT_EQ(items->getSkillHandicapValue(), 1.0f);
    for (const char* line :
         {"FATAL ERROR: Failed to initialize ShotStylesArray", "FATAL ERROR: Failed to initialize OutfitStylesArray",
          "FATAL ERROR: Failed to initialize HeadwearStylesArray"}) {
        EXPECT_TRUE(logs->contains(std::string("Assert failed: ") + line)) << line;
    }
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsDataManager::initializeShotStylesArray."));
    EXPECT_FALSE(logs->contains("SkillsArray"));
    // Lookups have to work after the failed assertions: counts give 0, and searches by id or index
    // give null although the style lists were not built.
    EXPECT_EQ(items->getNumberOfShotStyles(), 0u);
    EXPECT_EQ(items->getStyleItemObject("outfit00"), nullptr);
    EXPECT_EQ(items->getOutfitStyleObject(0u), nullptr);
    EXPECT_FALSE(items->isNewHeadWearUnlocked());
}

TEST_F(ItemsDataManagerTest, UnreadableDocumentsLeaveAnEmptyCatalogue) {
    const struct {
        const char* name;
        std::string text;
        // Null means that no particular parse message is expected. The array is valid JSON but not
        // an object, so for it just the two checks shared by the three cases apply.
        const char* line;
    } cases[] = {
        {"not JSON", "{\"skill\": ", "ERROR: ItemsDataManager::parseItemsDataJSON failed to parse the JSON object.\n"},
        {"an array", "[1, 2]", nullptr},
        {"empty", "", "ERROR: getDataFromJson failed to read the file itemsData.json.\n"},
    };
    for (const auto& c : cases) {
        // Cleared on each round so that a message from an earlier case cannot satisfy the checks
        // of the next one.
        logs->clear();
        ItemsDataManager* items = load(c.text);
        if (c.line) {
            EXPECT_TRUE(logs->contains(c.line)) << c.name;
        }
        EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to parse itemsData.json")) << c.name;
        EXPECT_TRUE(
            logs->hasLine("ERROR: Invalid input argument passed to ItemsDataManager::initializeItemsDataManager."))
            << c.name;
        // Whatever made the document unreadable, the manager ends up in the same usable state:
        // handicap 1.0, empty lists, no bundles, and an equip call that leaves the bat slot empty.
        EXPECT_FLOAT_EQ(items->getSkillHandicapValue(), 1.0f);
        EXPECT_EQ(items->getNumberOfPowerSkills(), 0u);
        EXPECT_EQ(items->getSkillItemObject("bat00"), nullptr);
        EXPECT_FALSE(items->initializeItemBundlesMap());
        items->equipItem("bat00");
        EXPECT_EQ(items->getEquippedPowerSkill(), nullptr);
    }
    EXPECT_EQ(load(catalogue())->parseItemsDataJSON(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsDataManager::parseItemsDataJSON."));
}

TEST_F(ItemsDataManagerTest, RepeatedIdsStayInTheirListsAndTheLaterOwnsTheMap) {
    // Two bats share bat00 and differ in their spine text, bat_1 and bat_2, so the equipped number
    // tells them apart. Another id is shared between a bat and a trophy, which makes the collision
    // cross two lists.
    ItemsDataManager* items = load(R"({"skill": {"bat": [)" + skill("bat00", "bat", kFree, "bat_1") + "," +
                                   skill("bat00", "bat", kFree, "bat_2") + "," +
                                   skill("com.x.bat09", "bat", kFree, "bat_9") + R"(], "shoes": [], "gloves": [],
        "trophies": [)" + skill("com.x.bat09", "trophies", kFree, "t") +
                                   "]}}");
    // The list does not drop duplicates, so it keeps three bats. The id map has one entry per id,
    // and the later item replaces the earlier: equipping bat00 picks index 1, whose bat_2 gives
    // number 2.
    EXPECT_EQ(items->getNumberOfPowerSkills(), 3u);
    items->equipItem("bat00");
    EXPECT_EQ(items->getEquippedPowerSkill(), items->getPowerSkillObject(1u));
    EXPECT_EQ(items->getEquippedBatId(), 2);
    // The map holds the trophy under the shared id, so equipping it does nothing.
    items->equipItem("com.x.bat09");
    // Equipping a trophy leaves the bat slot as it was, so the second bat00 stays in it. The bat
    // hidden behind the shared id stays unused, since the equip call resolves ids through the map.
    EXPECT_EQ(items->getEquippedPowerSkill(), items->getPowerSkillObject(1u));
    EXPECT_TRUE(items->getPowerSkillObject(2u)->isSkillUnused());
    // A list scan still finds the bat.
    EXPECT_EQ(items->getSkillItemObject("com.x.bat09"), items->getPowerSkillObject(2u));
}

TEST_F(ItemsDataManagerTest, EquippingReplacesTheSlotItemAndMarksItUsed) {
    // Equipping does not depend on availability. gloves02 is locked until level 5 in this
    // catalogue and still goes into the slot, so a caller that wants locked items kept out has to
    // check that first.
    ItemsDataManager* items = load(catalogue());
    items->equipItem("gloves00");
    SkillData* oldGloves = items->getTimingSkillObject(0u);
    SkillData* newGloves = items->getTimingSkillObject(1u);
    EXPECT_TRUE(oldGloves->isSkillEquipped());
    // A slot holds one item. Putting in the new gloves clears the equipped flag of the old ones,
    // and equipping also ends the new item's unused state.
    items->equipItem("gloves02");
    EXPECT_EQ(items->getEquippedTimingSkill(), newGloves);
    EXPECT_FALSE(oldGloves->isSkillEquipped());
    EXPECT_TRUE(newGloves->isSkillEquipped());
    EXPECT_FALSE(newGloves->isSkillUnused());
    // Equipping what is already in the slot must leave it equipped. If the old item's flag were
    // cleared after the new item's was set, the same object would end up in the slot but marked as
    // not equipped.
    items->equipItem("gloves02");
    EXPECT_EQ(items->getEquippedTimingSkill(), newGloves);
    EXPECT_TRUE(newGloves->isSkillEquipped());

    items->equipItem("outfit04");
    items->equipItem("headwear05");
    items->equipItem("shoes03");
    items->equipItem("bat07");
    EXPECT_EQ(items->getEquippedOutfit()->getStyleId(), "outfit04");
    EXPECT_TRUE(items->getEquippedOutfit()->isStyleEquipped());
    EXPECT_EQ(items->getEquippedHeadWear()->getStyleId(), "headwear05");
    EXPECT_EQ(items->getEquippedSpeedSkill()->getSkillId(), "shoes03");
    // These numbers come from the spine text, not from the item id: bat_07 gives 7, shoes_03 gives
    // 3, gloves_2 gives 2, kit_4 gives 4 and helmet_5 gives 5.
    EXPECT_EQ(items->getEquippedBatId(), 7);
    EXPECT_EQ(items->getEquippedShoeId(), 3);
    EXPECT_EQ(items->getEquippedGloveId(), 2);
    EXPECT_EQ(items->getEquippedKitId(), 4);
    EXPECT_EQ(items->getEquippedHeadWearId(), 5);
}

TEST_F(ItemsDataManagerTest, TrophiesShotsAndUnknownIdsAreNeverEquipped) {
    ItemsDataManager* items = load(catalogue());
    // Trophies and shots are known ids with no equipment slot, so the call leaves their used and
    // equipped flags alone. An id that matches no item ends in the logged error instead.
    items->equipItem("trophy01");
    items->equipItem("shot01");
    items->equipItem("nothing");
    EXPECT_TRUE(items->getTrophySkillObject(0u)->isSkillUnused());
    EXPECT_TRUE(items->getShotStyleObject(0u)->isStyleUnused());
    EXPECT_FALSE(items->getShotStyleObject(0u)->isStyleEquipped());
    // With nothing in the slot the number is 0. An equipped item can give 0 as well, as bat_gold
    // does in the kit number test, so 0 alone does not show that a slot is empty.
    EXPECT_EQ(items->getEquippedBatId(), 0);
    EXPECT_EQ(items->getEquippedKitId(), 0);
    EXPECT_TRUE(logs->hasLine("ERROR: Unknown item id passed to ItemsDataManager::equipItem.\nNo such item exists."));
    items->equipItem("");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsDataManager::equipItem."));
    items->equipPowerSkill(nullptr);
    EXPECT_EQ(items->getEquippedPowerSkill(), nullptr);
}

TEST_F(ItemsDataManagerTest, KitNumberIsThePartAfterTheFirstUnderscore) {
    const struct {
        const char* spine;
        // In bat_3_gold the text after the first underscore is 3_gold, and reading stops at the
        // second underscore, giving 3. Without an underscore the whole text is read, so 12 stays
        // 12. Text with no leading number gives 0, and a minus sign is kept.
        int expected;
    } cases[] = {{"bat_07", 7}, {"bat_3_gold", 3}, {"12", 12}, {"bat_gold", 0}, {"", 0}, {"bat_-2", -2}};
    for (const auto& c : cases) {
        // The document has just the bat list. The other lists fail to build and are logged, but
        // the bat slot works without them.
        ItemsDataManager* items = load(R"({"skill": {"bat": [)" + skill("bat00", "bat", kFree, c.spine) + "]}}");
        items->equipItem("bat00");
        EXPECT_EQ(items->getEquippedBatId(), c.expected) << c.spine;
    }
}

TEST_F(ItemsDataManagerTest, ItemTypeFollowsTheTextsOfTheId) {
    ItemsDataManager* items = load(catalogue());
    // The type is found by looking for a word anywhere in the id, so a dotted prefix in front
    // makes no difference. In bat_shot both words occur and bat wins, which makes the order of the
    // checks part of the result.
    const struct {
        const char* id;
        item_type expected;
    } cases[] = {
        {"com.glentworks.bramlow2.bat00", ITEM_TYPE_BAT},
        {"com.glentworks.bramlow2.shoes00", ITEM_TYPE_SHOES},
        {"com.glentworks.bramlow2.gloves00", ITEM_TYPE_GLOVES},
        {"com.glentworks.bramlow2.outfit00", ITEM_TYPE_OUTFIT},
        {"com.glentworks.bramlow2.headwear00", ITEM_TYPE_HEADWEAR},
        {"trophy_cup", ITEM_TYPE_TROPHY},
        {"shot_scoop", ITEM_TYPE_SHOT},
        {"bat_shot", ITEM_TYPE_BAT},
    };
    for (const auto& c : cases) EXPECT_EQ(items->getItemType(c.id), c.expected) << c.id;
    EXPECT_EQ(logs->count("This should never happen!"), 0);
    // An id with none of the known words logs an assertion and still returns the bat type. Callers
    // cannot tell this fallback from a real bat by the return value.
    EXPECT_EQ(items->getItemType("cap"), ITEM_TYPE_BAT);
    EXPECT_TRUE(logs->contains("Assert failed: This should never happen!"));
}

TEST_F(ItemsDataManagerTest, BundlesCountTheirLockedItems) {
    ItemsDataManager* items = load(catalogue());
    // Bundles are built in this separate step after loading, and the result tells whether it
    // succeeded. Each slot of the bundle points at the same object as the item lists, so a change
    // made through the manager shows in both.
    EXPECT_TRUE(items->initializeItemBundlesMap());
    ItemBundle* bundle = items->getItemBundleObject("bundle_gold");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->getBundleId(), "bundle_gold");
    EXPECT_EQ(bundle->getBatInBundle(), items->getPowerSkillObject(1u));
    EXPECT_EQ(bundle->getShoesInBundle(), items->getSpeedSkillObject(1u));
    EXPECT_EQ(bundle->getGlovesInBundle(), items->getTimingSkillObject(1u));
    EXPECT_EQ(bundle->getOutfitInBundle(), items->getOutfitStyleObject(1u));
    EXPECT_EQ(bundle->getHeadwearInBundle(), items->getHeadWearStyleObject(1u));
    // Bat and outfit are free; shoes, gloves and headwear are locked.
    EXPECT_EQ(bundle->getLockedItemsCountInBundle(), 3u);

    // The locked count drops per call, not per distinct item: two calls for the same shoes take it
    // from 3 to 1. The headwear then brings it to 0, and the gloves leave it at 0, so the unsigned
    // count does not wrap round.
    items->setAvailabilityOfItem("shoes03");
    items->setAvailabilityOfItem("shoes03");
    EXPECT_TRUE(items->getSpeedSkillObject(1u)->isSkillAvailable());
    EXPECT_EQ(bundle->getLockedItemsCountInBundle(), 1u);
    items->setAvailabilityOfItem("headwear05");
    items->setAvailabilityOfItem("gloves02");
    EXPECT_EQ(bundle->getLockedItemsCountInBundle(), 0u);
    // An item of no bundle touches no bundle.
    items->setAvailabilityOfItem("shot01");
    EXPECT_TRUE(items->getShotStyleObject(0u)->isStyleAvailable());
    EXPECT_EQ(bundle->getLockedItemsCountInBundle(), 0u);
    EXPECT_EQ(items->getItemBundleObject("bundle_none"), nullptr);
}

TEST_F(ItemsDataManagerTest, BundleMissingAnItemIsDiscarded) {
    std::string document = catalogue();
    // The bundle id pair occurs five times in the document, so the search text runs on into the
    // login unlock, which just headwear05 has. Only the length of the pair itself is replaced,
    // which leaves the unlock object intact and moves this one item out of bundle_gold.
    const std::string withHeadwear = R"("bundle_id": "bundle_gold", "unlock": {"type": "login")";
    document.replace(document.find(withHeadwear), std::string(R"("bundle_id": "bundle_gold")").size(),
                     R"("bundle_id": "bundle_other")");
    ItemsDataManager* items = load(document);
    // A bundle needs all five of its items. With the headwear gone the bundle object is discarded
    // and not kept half filled, so looking it up gives null even though its bat was found.
    EXPECT_FALSE(items->initializeItemBundlesMap());
    EXPECT_TRUE(logs->hasLine("ERROR: ItemBundle::initialize failed to get the headwear for this bundle."));
    EXPECT_FALSE(logs->contains("failed to get the bat"));
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize the ItemBundle object."));
    EXPECT_EQ(items->getItemBundleObject("bundle_gold"), nullptr);
    // Without its bundle the headwear still becomes available.
    items->setAvailabilityOfItem("headwear05");
    EXPECT_TRUE(items->getHeadWearStyleObject(1u)->isStyleAvailable());

    EXPECT_EQ(ItemBundle::create(""), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemBundle::initializeItemBundle"));
}

TEST_F(ItemsDataManagerTest, NewAndUsedFlagsById) {
    ItemsDataManager* items = load(catalogue());
    EXPECT_FALSE(items->isNewShoeUnlocked());
    // The flag is set twice and later cleared twice, so repeated calls must not leave the answer
    // for the whole shoe list out of step with the item. The bat query in between shows that the
    // answer is kept apart by item kind.
    items->setNewFlagOfItem("shoes03");
    items->setNewFlagOfItem("shoes03");
    EXPECT_TRUE(items->getSpeedSkillObject(1u)->isNewSkillItem());
    EXPECT_TRUE(items->isNewShoeUnlocked());
    EXPECT_FALSE(items->isNewBatUnlocked());
    items->clearNewFlagOfItem("shoes03");
    items->clearNewFlagOfItem("shoes03");
    EXPECT_FALSE(items->isNewShoeUnlocked());
    items->setNewFlagOfItem("outfit04");
    EXPECT_TRUE(items->isNewOutfitUnlocked());
    // Marking works for shots too, although they cannot be equipped, so this is a way for a shot
    // to stop being unused.
    items->markItemAsUsed("shot01");
    EXPECT_FALSE(items->getShotStyleObject(0u)->isStyleUnused());

    // These names are spliced into the expected messages, so they must match the method names in
    // the log exactly. An unknown id and an empty id give two different errors, and both are
    // checked for each of the four operations.
    const char* const operations[] = {"setAvailabilityOfItem", "setNewFlagOfItem", "clearNewFlagOfItem",
                                      "markItemAsUsed"};
    items->setAvailabilityOfItem("nothing");
    items->setNewFlagOfItem("nothing");
    items->clearNewFlagOfItem("nothing");
    items->markItemAsUsed("nothing");
    items->setAvailabilityOfItem("");
    items->setNewFlagOfItem("");
    items->clearNewFlagOfItem("");
    items->markItemAsUsed("");
    for (const char* operation : operations) {
        EXPECT_TRUE(logs->hasLine(std::string("ERROR: Unknown item id passed to ItemsDataManager::") + operation +
                                  ".\nNo such item exists."))
            << operation;
        EXPECT_TRUE(
            logs->hasLine(std::string("ERROR: Invalid input argument passed to ItemsDataManager::") + operation + "."))
            << operation;
    }
}

TEST_F(ItemsDataManagerTest, SkillForALevelAndLookupsWithoutId) {
    ItemsDataManager* items = load(catalogue());
    // The level is matched against the unlock threshold as text: "5" finds gloves02 and "10" finds
    // the trophy. Unlike the lookup by item id, this search includes trophies. A level that no
    // item asks for gives null.
    EXPECT_EQ(items->skillToUnlockOnLevelCompletion("5"), items->getTimingSkillObject(1u));
    EXPECT_EQ(items->skillToUnlockOnLevelCompletion("10"), items->getTrophySkillObject(0u));
    EXPECT_EQ(items->skillToUnlockOnLevelCompletion("11"), nullptr);
    EXPECT_EQ(items->skillToUnlockOnLevelCompletion(""), nullptr);
    EXPECT_EQ(items->getSkillItemObject(""), nullptr);
    EXPECT_EQ(items->getStyleItemObject(""), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsData::skillToUnlockOnLevelCompletion."));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsData::getSkillItemObject."));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to ItemsData::getStyleItemObject."));
}

TEST_F(ItemsDataManagerTest, ItemObjectWithoutRequiredKeysIsRefused) {
    // Three kinds of bad entry: a bat without a modifier, a plain text where an object belongs,
    // and a shot without an unlock. The text entry supplies no dictionary, which leads to the
    // invalid-argument line of SkillData::create.
    ItemsDataManager* items = load(R"({"skill": {"bat": [{"id": "bat01", "type": "bat", "unlock": {"type": "unlocked"}},
        "not an object"], "shoes": [], "gloves": [], "trophies": []},
        "style": {"shots": [{"id": "shot01", "type": "shots"}], "outfits": [], "headwear": []}})");
    EXPECT_EQ(items->getNumberOfPowerSkills(), 0u);
    EXPECT_EQ(items->getNumberOfShotStyles(), 0u);
    // A list whose entries are refused counts as failed and logs an assertion, unlike a list that
    // is empty in the document. The messages about missing keys name the key, which helps to trace
    // a bad item.
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize PowerSkillsArray"));
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize ShotStylesArray"));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to SkillData::create."));
    EXPECT_TRUE(logs->contains("no \"modifier\""));
    EXPECT_TRUE(logs->contains("no \"unlock\""));
}

// These tests need no catalogue or manager: records are built straight from dictionaries, and the
// converters and classifiers are called as free functions.
class ItemRecordsTest : public GameDataTest {};

TEST_F(ItemRecordsTest, SkillUnlockTypes) {
    const struct {
        const char* text;
        skill_unlock_type expected;
    } cases[] = {{"unlocked", SKILL_UNLOCK_TYPE_UNLOCKED},
                 {"level", SKILL_UNLOCK_TYPE_LEVEL_BASED},
                 {"Unlocked", SKILL_UNLOCK_TYPE_LEVEL_BASED},
                 {"", SKILL_UNLOCK_TYPE_LEVEL_BASED}};
    // Just the exact lower-case "unlocked" makes a skill free; other text, including "Unlocked",
    // falls back to level based. That fallback is silent, as the empty log shows, and a warning
    // appears for a null pointer only.
    for (const auto& c : cases) EXPECT_EQ(stringToSkillUnlockType(c.text), c.expected) << c.text;
    EXPECT_TRUE(logs->lines().empty());
    EXPECT_EQ(stringToSkillUnlockType(nullptr), SKILL_UNLOCK_TYPE_LEVEL_BASED);
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to stringToSkillUnlockType.\nUnlockType set to "
                      "\"UNLOCK_TYPE_LEVEL_BASED\"."));
    EXPECT_EQ(skillUnlockTypeToString(SKILL_UNLOCK_TYPE_LEVEL_BASED), "level");
    // The conversion does not go both ways for unlocked skills: the text is read on input, but
    // writing the value gives an empty text and an error.
    EXPECT_EQ(skillUnlockTypeToString(SKILL_UNLOCK_TYPE_UNLOCKED), "");
    EXPECT_TRUE(logs->hasLine("ERROR: Unknown value of SkillUnlockType passed to skillUnlockTypeToString."));
}

TEST_F(ItemRecordsTest, StyleUnlockTypesRoundTrip) {
    // The loop starts at 1 to leave out the unlocked value, which has no text form and is checked
    // separately below. Each value in the range must survive a trip to text and back, so a new
    // type needs an entry in both converters.
    for (int value = 1; value <= STYLE_UNLOCK_TYPE_FRIENDS; ++value) {
        const std::string text = styleUnlockTypeToString(static_cast<style_unlock_type>(value));
        EXPECT_FALSE(text.empty()) << value;
        EXPECT_EQ(stringToStyleUnlockType(text.c_str()), value) << text;
    }
    EXPECT_EQ(styleUnlockTypeToString(STYLE_UNLOCK_TYPE_TOTAL_BOUNDARIES), "total_boundaries");
    EXPECT_EQ(styleUnlockTypeToString(STYLE_UNLOCK_TYPE_TIER1_BOUNDARIES), "tier1_boundaries");
    EXPECT_EQ(stringToStyleUnlockType("tier2_boundaries"), STYLE_UNLOCK_TYPE_TIER2_BOUNDARIES);
    EXPECT_EQ(stringToStyleUnlockType("unlocked"), STYLE_UNLOCK_TYPE_UNLOCKED);
    // An unknown tier reads as the login type without a log line, so a misspelt type in the data
    // shows up only as an item with the wrong unlock rule.
    EXPECT_EQ(stringToStyleUnlockType("tier3_sixes"), STYLE_UNLOCK_TYPE_LOGIN);
    EXPECT_TRUE(logs->lines().empty());
    EXPECT_EQ(styleUnlockTypeToString(STYLE_UNLOCK_TYPE_UNLOCKED), "");
    EXPECT_EQ(styleUnlockTypeToString(static_cast<style_unlock_type>(22)), "");
    // One error comes from the unlocked value and one from the out-of-range 22.
    EXPECT_EQ(logs->count("ERROR: Unknown value of StyleUnlockType passed to styleUnlockTypeToString."), 2);
    EXPECT_EQ(stringToStyleUnlockType(nullptr), STYLE_UNLOCK_TYPE_LOGIN);
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to stringToStyleUnlockType.\nUnlockType set to "
                      "\"UNLOCK_TYPE_LOGIN\"."));
}

TEST_F(ItemRecordsTest, RecordsReadTheirObjects) {
    SkillData* bat = SkillData::create(dict(skill("bat05", "bat", atLevel("12"), "bat_5", "", 7)));
    ASSERT_NE(bat, nullptr);
    EXPECT_FALSE(bat->isSkillAvailable());
    EXPECT_FALSE(bat->isBundleItem());
    EXPECT_TRUE(bat->isBat());
    EXPECT_FALSE(bat->isTrophy());
    EXPECT_EQ(bat->getSkillUnlockInfo()->getSkillUnlockType(), SKILL_UNLOCK_TYPE_LEVEL_BASED);
    // Skill thresholds stay text, "12" here, while the style threshold below is turned from the
    // text "15" into the number 15.
    EXPECT_EQ(bat->getSkillUnlockInfo()->getSkillUnlockThreshold(), "12");
    EXPECT_EQ(bat->getSkillModifierInfo()->getSkillModifierType(), "power");
    EXPECT_EQ(bat->getSkillModifierInfo()->getSkillEnhacementValue(), 7u);

    StyleData* shot =
        StyleData::create(dict(style("shot02", "shots", R"({"type": "tier2_boundaries", "value": "15"})", "s")));
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isShot());
    EXPECT_FALSE(shot->fireGameCenterAcheivementOnUnlock());
    EXPECT_EQ(shot->getStyleUnlockInfo()->getStyleUnlockType(), STYLE_UNLOCK_TYPE_TIER2_BOUNDARIES);
    EXPECT_EQ(shot->getStyleUnlockInfo()->getStyleUnlockTypeStr(), "tier2_boundaries");
    EXPECT_EQ(shot->getStyleUnlockInfo()->getStyleUnlockThreshold(), 15u);

    // The unlock object has a value but no type. The record is still made: the type falls back to
    // login with a warning, and the stored type text stays empty, so the two getters disagree in
    // this case.
    StyleData* trophyShot = StyleData::create(dict(R"({"id": "shot03", "type": "shots", "game_center": true,
        "unlock": {"value": "3"}})"));
    ASSERT_NE(trophyShot, nullptr);
    EXPECT_TRUE(trophyShot->fireGameCenterAcheivementOnUnlock());
    EXPECT_EQ(trophyShot->getStyleUnlockInfo()->getStyleUnlockType(), STYLE_UNLOCK_TYPE_LOGIN);
    EXPECT_EQ(trophyShot->getStyleUnlockInfo()->getStyleUnlockTypeStr(), "");
    EXPECT_TRUE(logs->contains("WARNING: Invalid input argument passed to stringToStyleUnlockType."));

    // The factories return different pointer types, and a braced list in a range loop needs a
    // single element type, hence the casts to the common base.
    for (auto* made :
         {static_cast<eng::Ref*>(SkillData::create(nullptr)), static_cast<eng::Ref*>(StyleData::create(nullptr)),
          static_cast<eng::Ref*>(SkillUnlockInfo::create(nullptr)),
          static_cast<eng::Ref*>(StyleUnlockInfo::create(nullptr)),
          static_cast<eng::Ref*>(SkillModifierInfo::create(nullptr))}) {
        EXPECT_EQ(made, nullptr);
    }
    for (const char* name : {"SkillData", "StyleData", "SkillUnlockInfo", "StyleUnlockInfo", "SkillModifierInfo"}) {
        EXPECT_TRUE(logs->hasLine(std::string("ERROR: Invalid input argument passed to ") + name + "::create."))
            << name;
    }
}

TEST_F(ItemRecordsTest, IdClassifiers) {
    EXPECT_TRUE(isSkillId("com.x.bat01"));
    EXPECT_TRUE(isSkillId("my_gloves"));
    EXPECT_TRUE(isSkillId("shoes"));
    // Trophies are stored as skill records but are not classed as skill ids, in line with the item
    // lookup that skips them.
    EXPECT_FALSE(isSkillId("com.x.trophy01"));
    EXPECT_TRUE(isStyleId("com.x.shots01"));
    EXPECT_TRUE(isStyleId("outfit"));
    EXPECT_TRUE(isStyleId("headwear9"));
    EXPECT_FALSE(isStyleId("cap"));
    EXPECT_TRUE(isBundleId("com.x.bundle_gold"));
    // The words are matched in lower case, so a capital letter is enough to miss.
    EXPECT_FALSE(isBundleId("Bundle"));
}

}  // namespace
