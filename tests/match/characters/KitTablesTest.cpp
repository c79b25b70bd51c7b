// The two kit tables: loading with their failure lines, tinting a part's
// slots of a skeleton, and the lookups.
#include <memory>
#include <string>

#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotAttachments.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotColoring.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/SkeletonAnimation.h"
#include "engine/String.h"
#include "support/EngineTest.h"

namespace {

// The tables need only a skeleton to work on, so this fixture loads the bowler directly, without a
// match or a scene.
class KitTablesTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({"json/", "EngineResources/iPhonehd/", ""});
        bowler = eng::SkeletonAnimation::create("bowler.json", "bowler.atlas", 1.0f);
        ASSERT_NE(bowler, nullptr);
    }

    // A table document written for the test; its full path.
    std::string document(const std::string& name, const std::string& text) {
        kxtest::writeFile(writable(name), text);
        return writable(name);
    }

    eng::Color4F setupColor(const std::string& slot) { return bowler->findSlotData(slot)->setupColor; }

    eng::SkeletonAnimation* bowler = nullptr;
};

TEST_F(KitTablesTest, PackagedColouringTintsEveryListedSlotOfTheBowlerAndFielderParts) {
    // The constructor loads the packaged table itself; no parse call is needed before the lookups.
    SpineSlotColoring coloring;
    for (const char* part :
         {"pants", "torso", "sleeve", "torso_top", "torso_side", "pants_side", "skin", "hair", "ball"})
        EXPECT_NE(coloring.getSlotNamesForPart(part, SKELETON_TYPE_BOWLER), nullptr) << part;
    EXPECT_NE(coloring.getSlotNamesForPart("cap", SKELETON_TYPE_FIELDER), nullptr);

    // B50000 is 181, 0, 0, so red becomes 181/255 while alpha stays at 1. The tint changes the
    // setup colour and leaves the shown colour to the caller.
    coloring.tintPartWithColor(bowler, SKELETON_TYPE_BOWLER, "ball", convertToColorFromHEX("B50000"));
    EXPECT_FLOAT_EQ(setupColor("ball").r, 181.0f / 255.0f);
    EXPECT_FLOAT_EQ(setupColor("ball").g, 0.0f);
    EXPECT_FLOAT_EQ(setupColor("ball").b, 0.0f);
    EXPECT_FLOAT_EQ(setupColor("ball").a, 1.0f);
    // The new setup colour shows once the skeleton is back in its setup pose.
    bowler->setToSetupPose();
    EXPECT_FLOAT_EQ(bowler->getSlotColor("ball").r, 181.0f / 255.0f);

    // One part can cover several slots: "pants" reaches both the left and the right.
    coloring.tintPartWithColor(bowler, SKELETON_TYPE_BOWLER, "pants", convertToColorFromHEX("FFFFFF"));
    for (const char* slot : {"pants_left", "pants_right"}) {
        EXPECT_FLOAT_EQ(setupColor(slot).r, 1.0f);
        EXPECT_FLOAT_EQ(setupColor(slot).g, 1.0f);
        EXPECT_FLOAT_EQ(setupColor(slot).b, 1.0f);
    }
    // A listed slot that the skeleton lacks would have logged this line, so the check ties the
    // packaged table to the packaged skeleton for the parts tinted here.
    EXPECT_FALSE(logs->contains("slot not found"));
}

TEST_F(KitTablesTest, UnknownKindOrPartTintsNothingAndLogsNothing) {
    SpineSlotColoring coloring;
    const eng::Color3B red(255, 0, 0);
    // The casts give kinds just outside the table, above and below, which must be turned away
    // before any lookup by kind.
    coloring.tintPartWithColor(bowler, static_cast<e_SkeletonType>(3), "torso", red);
    coloring.tintPartWithColor(bowler, static_cast<e_SkeletonType>(-1), "torso", red);
    coloring.tintPartWithColor(bowler, SKELETON_TYPE_BOWLER, "cape", red);
    // Pure red would have set green to 0, so green still at 1 shows that none of the three calls
    // touched the torso.
    EXPECT_FLOAT_EQ(setupColor("torso").g, 1.0f);
    EXPECT_TRUE(logs->lines().empty());
    EXPECT_EQ(coloring.getAllPartNames(static_cast<e_SkeletonType>(3)), nullptr);
    EXPECT_EQ(coloring.getSlotNamesForPart("cape", SKELETON_TYPE_BOWLER), nullptr);
}

TEST_F(KitTablesTest, MissingSlotIsLoggedOnceAndTheOthersAreStillTinted) {
    SpineSlotColoring coloring;
    // Parsing replaces the table loaded by the constructor and does not merge with it, which is
    // why the fielder parts are gone at the end of this test.
    ASSERT_TRUE(coloring.parseSpineSlotColoringJSON(
        document("kit.json", R"({"bowler": {"stripes": ["torso", "no_such_slot", "hair"]}})")));
    coloring.tintPartWithColor(bowler, SKELETON_TYPE_BOWLER, "stripes", eng::Color3B(0, 0, 255));
    EXPECT_EQ(logs->count("slot not found"), 1);
    EXPECT_FLOAT_EQ(setupColor("torso").r, 0.0f);
    // "hair" is listed after the missing slot, so its tint shows that the loop goes on past the
    // failure.
    EXPECT_FLOAT_EQ(setupColor("hair").r, 0.0f);
    EXPECT_FLOAT_EQ(setupColor("hair").b, 1.0f);
    // The table of a kind the document lacks is empty.
    EXPECT_EQ(coloring.getAllPartNames(SKELETON_TYPE_FIELDER), nullptr);
}

struct BrokenDocument {
    const char* name;
    const char* text;  // null: no file at all
    const char* line;  // the log line naming the fault; "" for none
};

class KitTableFailureTest : public KitTablesTest, public ::testing::WithParamInterface<BrokenDocument> {};

TEST_P(KitTableFailureTest, LeavesBothTablesEmpty) {
    const BrokenDocument& c = GetParam();
    const std::string path = c.text ? document("broken.json", c.text) : writable("absent.json");
    SpineSlotColoring coloring;
    SpineSlotAttachments attachments;
    // Cleared after both constructors have run, so that only lines from the two parse calls below
    // are counted.
    logs->clear();
    EXPECT_FALSE(coloring.parseSpineSlotColoringJSON(path));
    EXPECT_FALSE(attachments.parseSpineSlotAttachmentsJSON(path));
    // Both objects held the packaged tables before the parse, so a failed parse must also empty
    // what was there. The black tint below then finds no slots and red stays at 1.
    EXPECT_EQ(coloring.getAllPartNames(SKELETON_TYPE_BOWLER), nullptr);
    EXPECT_EQ(attachments.getSlotNamesForItemName("bat"), nullptr);
    coloring.tintPartWithColor(bowler, SKELETON_TYPE_BOWLER, "torso", eng::Color3B(0, 0, 0));
    EXPECT_FLOAT_EQ(setupColor("torso").r, 1.0f);
    // Each of the two parsers logs the fault once, hence 2. The path is added to the expected line
    // only when the file is absent.
    if (*c.line)
        EXPECT_EQ(logs->count(std::string(c.line) + (c.text ? "" : path)), 2) << c.name;
    else
        EXPECT_TRUE(logs->lines().empty()) << c.name;
}

// An array root is valid JSON but not a usable table: parsing returns false without a log line. A
// null root is refused with a line of its own.
INSTANTIATE_TEST_SUITE_P(Documents, KitTableFailureTest,
                         ::testing::Values(BrokenDocument{"Missing", nullptr, "failed to read file: "},
                                           BrokenDocument{"NotJson", "{\"bowler\": [", "failed to parse json file: "},
                                           BrokenDocument{"NullRoot", "null", "ptrToJSONRoot != NULL"},
                                           BrokenDocument{"ArrayRoot", "[1, 2]", ""}),
                         [](const ::testing::TestParamInfo<BrokenDocument>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so keep new cases to that.
                             return std::string(info.param.name);
                         });

TEST_F(KitTablesTest, AttachmentLookupsAnswerCopiesAndNumberedImageNames) {
    SpineSlotAttachments attachments;
    ASSERT_TRUE(
        attachments.parseSpineSlotAttachmentsJSON(document("items.json",
                                                           R"({"items": {"gloves": ["glove_left", "glove_right"]},
            "slots": {"glove_left": {"glove_left": "glove_left_01_", "glove_pad": "pad_01_x_01_"}}})")));

    eng::Array* slots = attachments.getSlotNamesForItemName("gloves");
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->count(), 2u);
    EXPECT_EQ(slots->at<eng::String>(1)->getText(), "glove_right");
    // A copy: changing it leaves the table as it was.
    slots->removeAllObjects();
    // Each lookup builds a fresh array, so emptying the first one does not affect this second
    // answer.
    EXPECT_EQ(attachments.getSlotNamesForItemName("gloves")->count(), 2u);

    eng::Array* names = attachments.getAttachmentsForSlotName("glove_left");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), 2u);
    eng::Dictionary* map = attachments.getAttachmentsDictionaryForSlotName("glove_left");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->textForKey("glove_pad"), "pad_01_x_01_");

    // The index replaces every "01_" in an image name, not just the last, and ".png" is added:
    // "pad_01_x_01_" with "03_" gives "pad_03_x_03_.png".
    eng::Array* images = attachments.getImageNamesForSlotAndIndex("glove_left", "03_");
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->count(), 2u);
    EXPECT_EQ(images->at<eng::String>(0)->getText(), "glove_left_03_.png");
    EXPECT_EQ(images->at<eng::String>(1)->getText(), "pad_03_x_03_.png");

    // An unknown item or slot gives null from each of the four lookups, not an empty container, so
    // callers have to check before use.
    EXPECT_EQ(attachments.getSlotNamesForItemName("bat"), nullptr);
    EXPECT_EQ(attachments.getAttachmentsForSlotName("cap"), nullptr);
    EXPECT_EQ(attachments.getAttachmentsDictionaryForSlotName("cap"), nullptr);
    EXPECT_EQ(attachments.getImageNamesForSlotAndIndex("cap", "02_"), nullptr);
}

TEST_F(KitTablesTest, MatchOwnsThePackagedTables) {
    // The Match instance is not destroyed by this test, so the objects it still holds at the end
    // have to be allowed.
    allowLingeringObjects();
    Match* match = Match::getInstance();
    ASSERT_NE(match->getSpineSlotColoring(), nullptr);
    ASSERT_NE(match->getSpineSlotAttachments(), nullptr);
    EXPECT_NE(match->getSpineSlotColoring()->getSlotNamesForPart("skin", SKELETON_TYPE_FIELDER), nullptr);
    EXPECT_NE(match->getSpineSlotAttachments()->getSlotNamesForItemName("gloves"), nullptr);
}

}  // namespace
