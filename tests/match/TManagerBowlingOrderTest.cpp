// BowlingIndexManager: the bowler of each over, the arcade draw, the
// bowler-type document and its failures.
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/Utilities/BowlingIndexManager.h"
#include "engine/DataTree.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

namespace {

using kxtest::EngineTest;

// An empty subclass is enough here: it gives the unparameterised tests a suite name of their own,
// while the seeded random sources, the log capture and the file helpers come from EngineTest.
class TManagerBowlingIndexTest : public EngineTest {};

// Positions are passed as text, not numbers, because the manager takes arrays of strings. An empty
// list gives an empty array and not a null one, and the manager treats the two differently: an
// empty bowling order is accepted, a null one fails creation.
eng::Array* order(const std::vector<std::string>& positions) {
    eng::Array* array = eng::Array::create();
    for (const std::string& position : positions) array->addObject(eng::String::create(position));
    return array;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> bowlingOrder;
    // Tells "no second order" (null is passed) from "a second order with no entries" (an empty
    // array is passed). With null the first order repeats; with an empty array it runs out.
    bool hasEndlessOrder;
    std::vector<std::string> endlessOrder;
    // The length also sets how many overs are asked for, so a case has to run past the end of its
    // order to show the cycling.
    std::vector<unsigned> bowlers;  // positions for overs 0, 1, 2 ...
};

class TManagerBowlingOrderTest : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TManagerBowlingOrderTest, GivesTheBowlerOfEachOver) {
    const OrderCase& c = GetParam();
    // The flag and not the emptiness of endlessOrder decides whether null is passed, so
    // EmptyEndlessOrder really reaches the manager as an empty array.
    BowlingIndexManager* manager =
        BowlingIndexManager::create(order(c.bowlingOrder), c.hasEndlessOrder ? order(c.endlessOrder) : nullptr);
    ASSERT_TRUE(manager);
    std::vector<unsigned> bowlers;
    for (unsigned over = 0; over < c.bowlers.size(); ++over) bowlers.push_back(manager->getBowlerIndex(over));
    EXPECT_EQ(bowlers, c.bowlers);
}

// Worked example for EndlessLoopAfterTheOrder: overs 0 to 2 use up the three entries, over 3 gives
// 4, over 4 gives 5, and over 5 is back at 4. In ChallengeCycles over 6 wraps to the first entry,
// as 6 % 3 is 0. A result of 0 can't be a real bowler, since positions count from 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, TManagerBowlingOrderTest,
    ::testing::Values(OrderCase{"ChallengeCycles", {"1", "2", "3"}, false, {}, {1, 2, 3, 1, 2, 3, 1}},
                      // The endless partnership plays its order once, then cycles the second one.
                      OrderCase{"EndlessLoopAfterTheOrder", {"1", "2", "3"}, true, {"4", "5"}, {1, 2, 3, 4, 5, 4, 5}},
                      OrderCase{"SingleEntry", {"2"}, false, {}, {2, 2, 2}},
                      // Empty orders have no entry to give; the team manager then keeps its bowler.
                      OrderCase{"EmptyOrder", {}, false, {}, {0, 0}},
                      OrderCase{"EmptyEndlessOrder", {"3"}, true, {}, {3, 0, 0}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(TManagerBowlingIndexTest, ArcadeBowlerAndBowlerTypeAreDrawnFromTheSeededSources) {
    BowlingIndexManager* manager = BowlingIndexManager::create(order({"1", "2", "3"}), nullptr);
    ASSERT_TRUE(manager);
    // The scripted values lie outside the list on purpose, so they must be reduced to its length
    // of three: 4 % 3 is 1, the second entry "2", and 3 % 3 is 0, the first entry "1".
    eng::random::scriptUniform32({4, 3});
    EXPECT_EQ(manager->getRandomBowlerIndex(), 2u);
    EXPECT_EQ(manager->getRandomBowlerIndex(), 1u);
    eng::Array* odi = manager->getOdiBowlerTypes();
    // At least two types are needed: entry 1 is read below, and with a single entry the scripted
    // value would reduce to entry 0 instead.
    ASSERT_TRUE(odi && odi->count() > 1);
    // One more than the count wraps to entry 1, so a draw that always took the first entry would
    // fail. The bowler type comes from a different random source than the arcade bowler, hence the
    // second script.
    eng::random::scriptLrand48({static_cast<long>(odi->count() + 1)});
    EXPECT_EQ(manager->getBowlerType(), odi->at<eng::String>(1)->getText());
}

TEST_F(TManagerBowlingIndexTest, KeepsCopiesOfTheOrdersAndTheTypeLists) {
    eng::Array* bowling = order({"1", "2"});
    BowlingIndexManager* manager = BowlingIndexManager::create(bowling, nullptr);
    ASSERT_TRUE(manager);
    // Emptying the caller's array after creation shows whether the manager shares it. If it did,
    // over 1 would find no entry and not give 2.
    bowling->removeAllObjects();
    EXPECT_EQ(manager->getBowlerIndex(1), 2u);
    EXPECT_EQ(manager->getEndlessBowlingIndices(), nullptr);
    EXPECT_TRUE(manager->getT20BowlerTypes() && manager->getTestBowlerTypes());
}

TEST_F(TManagerBowlingIndexTest, NoBowlingOrderIsAFatalError) {
    // Null is refused outright, unlike the empty array of the EmptyOrder case, which still yields
    // a manager that answers 0.
    EXPECT_EQ(BowlingIndexManager::create(nullptr, nullptr), nullptr);
    EXPECT_TRUE(
        logs->hasLine("Assert failed: FATAL ERROR: Invalid input argument passed to "
                      "BowlingIndexManager::initializeBowlingIndexManager"));
}

struct DocumentCase {
    const char* name;
    const char* writableCopy;  // nullptr: none, and the packaged copy hidden
    // Fragments to be found in the log. An empty list means the case checks only that no manager
    // is returned.
    std::vector<std::string> expectedLines;
};

class TManagerBowlerTypesTest : public EngineTest, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(TManagerBowlerTypesTest, UnusableDocumentFailsTheManager) {
    const DocumentCase& c = GetParam();
    if (c.writableCopy) {
        kxtest::writeFile(writable("bowlerTypes.json"), c.writableCopy);
    } else {
        // Pointing the search at a folder that doesn't exist is what makes the file missing. With
        // the normal paths, the packaged copy would be found and creation would succeed.
        useSearchPaths({"no-such-folder/"});
    }
    // The order itself is valid, so a null result can come only from the bowler-type document.
    EXPECT_EQ(BowlingIndexManager::create(order({"1"}), nullptr), nullptr);
    for (const std::string& line : c.expectedLines) EXPECT_TRUE(logs->contains(line)) << line;
}

// The cases fail at successive stages: the file can't be read, its text is cut off in the middle
// of an array, it parses but the root is an array and not an object, and finally the object lacks
// its "test" list. One missing list is enough to fail the manager.
INSTANTIATE_TEST_SUITE_P(
    Documents, TManagerBowlerTypesTest,
    ::testing::Values(DocumentCase{"Missing",
                                   nullptr,
                                   {"ERROR: getDataFromJson failed to read the file bowlerTypes.json.",
                                    "ERROR: Failed to parse \"bowlerTypes.json\" file"}},
                      DocumentCase{"BrokenJson",
                                   "{\"t20\": [",
                                   {"ERROR: Json::Reader failed to parse the JSON string returned by getDataFromJson.",
                                    "ERROR: Failed to parse \"bowlerTypes.json\" file"}},
                      DocumentCase{
                          "NotAnObject", "[\"Fast\"]", {"Assert failed: FATAL ERROR:", "ERROR: Failed to parse"}},
                      DocumentCase{"ListMissing", "{\"t20\": [\"Fast\"], \"odi\": [\"Medium\"]}", {}}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

TEST_F(TManagerBowlingIndexTest, WritableCopyOfTheBowlerTypesWins) {
    // Each list has a single entry, so the random draw has one possible result and needs no
    // script. The extra "other" key, which isn't even a list, must not stop the document from
    // loading.
    kxtest::writeFile(writable("bowlerTypes.json"), R"({"t20": ["A"], "odi": ["B"], "test": ["C"], "other": 1})");
    BowlingIndexManager* manager = BowlingIndexManager::create(order({"1"}), nullptr);
    ASSERT_TRUE(manager);
    // "B" shows two things at once: the writable file was read, and the type is drawn from the
    // "odi" list.
    EXPECT_EQ(manager->getBowlerType(), "B");
    EXPECT_EQ(manager->getT20BowlerTypes()->at<eng::String>(0)->getText(), "A");
}

}  // namespace
