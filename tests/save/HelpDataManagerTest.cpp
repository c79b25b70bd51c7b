// The help catalogue: tips become visible as their prerequisites hold and
// stay visible, in the order in which they came to hold.
#include <functional>

#include "Classes/HelpDataManager/HelpData.h"
#include "Classes/HelpDataManager/HelpDataManager.h"
#include "save/SaveTest.h"

namespace {

using kxtest::SaveTest;
using kxtest::writeFile;

// The catalogues are installed before each test, but the save is left to the test, since one of
// them needs a player without save data. A test that wants its own tips writes helpData.json into
// the writable directory before it constructs a HelpDataManager.
class HelpDataManagerTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        installCatalogues();
    }

    // Looked up anew on each call, so that no test keeps a pointer to the user data across a
    // loadSave.
    CUserData* player() { return KXShellController::getInstance()->getUserDataControllerObject()->getUserData(); }

    // The count is asked first and then the indexes below it are read, so the titles come in
    // display order.
    static std::vector<std::string> visibleTitles(HelpDataManager& help) {
        std::vector<std::string> titles;
        const unsigned count = help.getNumberOfHelpDataNodesToShow();
        for (unsigned i = 0; i < count; ++i) titles.push_back(help.getHelpDataNodeToShow(i)->getHelpNodeTitle());
        return titles;
    }
};

TEST_F(HelpDataManagerTest, PackagedTipsLoadAndANewPlayerSeesTheGeneralOnes) {
    loadSave();
    HelpDataManager help;
    const unsigned visible = help.getNumberOfHelpDataNodesToShow();
    EXPECT_EQ(visible, 2u);
    for (unsigned i = 0; i < visible; ++i) {
        HelpData* tip = help.getHelpDataNodeToShow(i);
        // With a new save no flag is set, so the two visible tips must be ones without a
        // prerequisite.
        EXPECT_EQ(tip->getHelpPreReq(), HELP_PREREQ_NONE);
        EXPECT_FALSE(tip->getHelpNodeTitle().empty());
        EXPECT_FALSE(tip->getHelpNodeIconFile().empty());
        EXPECT_FALSE(tip->getHelpNodeDescription().empty());
    }
    EXPECT_EQ(logs->count("FATAL ERROR"), 0);
    EXPECT_EQ(logs->count("ERROR"), 0);

    // Every prerequisite of the packaged tips can come to hold.
    for (int type = LEVEL_TYPE_SLOG; type <= LEVEL_TYPE_LAST_MAN_STANDING; ++type)
        player()->markLevelTypeAsPlayed(static_cast<level_type>(type));
    // The loop above marks the level types; the popups and skills are flags of their own. The same
    // manager then goes from 2 tips to 19, which shows that the flags are consulted after
    // construction too.
    player()->markBowlerRatingPopupAsViewed();
    player()->markBatsmanFlairPopupAsViewed();
    player()->markBatsmanConfidencePopupAsViewed();
    player()->markPowerSkillAsViewed();
    player()->markSpeedSkillAsViewed();
    player()->markTimingSkillAsViewed();
    EXPECT_EQ(help.getNumberOfHelpDataNodesToShow(), 19u);
}

// One document holds a tip for each prerequisite text, titled with that text. Setting a single
// flag must then show exactly the one title: a flag wired to the wrong prerequisite, or to two,
// gives a different list.
TEST_F(HelpDataManagerTest, EachPrerequisiteHoldsOnItsOwnFlag) {
    const struct {
        const char* prereq;
        // Sets on the player the one flag that the prerequisite text stands for.
        std::function<void(CUserData*)> fulfil;
    } cases[] = {
        {"playedBoundaries", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_BOUNDARIES); }},
        {"playedBowlerRating", [](CUserData* p) { p->markBowlerRatingPopupAsViewed(); }},
        {"playedChase", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_CHASE); }},
        {"playedConfidence", [](CUserData* p) { p->markBatsmanConfidencePopupAsViewed(); }},
        {"playedConsecutiveBoundaries",
         [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_CONSECUTIVE_BOUNDARIES); }},
        {"playedConsecutiveSixes", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_CONSECUTIVE_SIXES); }},
        {"playedFlair", [](CUserData* p) { p->markBatsmanFlairPopupAsViewed(); }},
        {"playedNoDots", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_NO_DOTS); }},
        {"playedSlog", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_SLOG); }},
        {"playedSixes", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_SIXES); }},
        {"playedSixDerby", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_SIX_DERBY); }},
        {"playedSurvive", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_SURVIVE); }},
        {"playedTimeAttack", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_TIME_ATTACK); }},
        {"playedLastManStanding", [](CUserData* p) { p->markLevelTypeAsPlayed(LEVEL_TYPE_LAST_MAN_STANDING); }},
        {"playedPower", [](CUserData* p) { p->markPowerSkillAsViewed(); }},
        {"playedSpeed", [](CUserData* p) { p->markSpeedSkillAsViewed(); }},
        {"playedTiming", [](CUserData* p) { p->markTimingSkillAsViewed(); }},
    };
    std::string document = "[";
    // The comma is left out while the document is still the bare "[", so the result starts
    // [{"title": "playedBoundaries", "prereq": "playedBoundaries"},{ and needs just the closing
    // bracket.
    for (const auto& c : cases)
        document += std::string(document.size() > 1 ? "," : "") + R"({"title": ")" + c.prereq + R"(", "prereq": ")" +
                    c.prereq + "\"}";
    writeFile(writable("helpData.json"), document + "]");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.prereq);
        // A fresh save and a fresh manager for each case: flags add up in a save, and a manager
        // keeps showing a tip once it has appeared.
        loadSave(R"({"levels": [], "items": []})");
        HelpDataManager help;
        EXPECT_EQ(help.getNumberOfHelpDataNodesToShow(), 0u);
        c.fulfil(player());
        EXPECT_EQ(visibleTitles(help), (std::vector<std::string>{c.prereq}));
    }
    // An unknown prerequisite text logs a fatal error and shows its tip at once, so this confirms
    // that all the texts in the table were recognised.
    EXPECT_EQ(logs->count("FATAL ERROR"), 0);
}

TEST_F(HelpDataManagerTest, LaterTipsJoinTheEndAndStay) {
    writeFile(writable("helpData.json"), R"([
        {"title": "chase", "icon": "c.png", "copy": "Chase it.", "prereq": "playedChase"},
        {"title": "always", "prereq": ""},
        {"title": "power", "prereq": "playedPower"},
        {"title": "typo", "prereq": "playedChse"},
        {"title": "no key"}])");
    loadSave(R"({"levels": [], "items": []})");
    HelpDataManager help;
    // The misspelt "playedChse" is logged and then treated like an empty or a missing
    // prerequisite, so "typo" and "no key" are visible from the start along with "always".
    EXPECT_TRUE(logs->contains("FATAL ERROR: Unknown input passed to stringToHelpPreReq."));
    EXPECT_EQ(visibleTitles(help), (std::vector<std::string>{"always", "typo", "no key"}));
    // An index equal to the count gives null. Once two more tips have joined, the same index 3 is
    // the chase tip and 5 is the first one past the end.
    EXPECT_EQ(help.getHelpDataNodeToShow(3), nullptr);

    // Power is marked before chase, the reverse of the document, and no tips are read in between.
    // The order expected below is therefore the document's and not that of the marks.
    player()->markPowerSkillAsViewed();
    player()->markLevelTypeAsPlayed(LEVEL_TYPE_CHASE);
    // Both join in document order, behind the tips already shown.
    EXPECT_EQ(visibleTitles(help), (std::vector<std::string>{"always", "typo", "no key", "chase", "power"}));
    HelpData* chase = help.getHelpDataNodeToShow(3);
    EXPECT_EQ(chase->getHelpNodeIconFile(), "c.png");
    EXPECT_EQ(chase->getHelpNodeDescription(), "Chase it.");
    EXPECT_EQ(help.getHelpDataNodeToShow(5), nullptr);

    // A replaced save that no longer holds the flags hides nothing.
    loadSave(R"({"levels": [], "items": []})");
    // The manager is the same one as before; its list of shown tips does not depend on the flags
    // still being set.
    EXPECT_EQ(help.getNumberOfHelpDataNodesToShow(), 5u);
}

TEST_F(HelpDataManagerTest, WithoutSaveDataOnlyUnconditionalTipsShow) {
    writeFile(writable("helpData.json"), R"([{"title": "a", "prereq": "playedSlog"}, {"title": "b"}])");
    // No loadSave comes before this, so there is no player to ask: "playedSlog" counts as not met,
    // and construction must cope with that.
    HelpDataManager help;
    EXPECT_EQ(visibleTitles(help), (std::vector<std::string>{"b"}));
}

TEST_F(HelpDataManagerTest, UnreadableDocuments) {
    const struct {
        const char* name;
        const char* text;
        const char* line;
        // For the last case this is 1: the tip before the stray element is kept although the
        // element itself fails.
        unsigned visible;
    } cases[] = {
        {"empty file", "", "ERROR: getDataFromJson failed to read the file helpData.json.", 0},
        {"broken JSON", "[{\"title\": ", "ERROR: Json::Reader failed to parse the JSON object.", 0},
        {"an object, not a list", R"({"title": "x"})", "FATAL ERROR: HelpDataManager failed to parse helpData.json.",
         0},
        {"an element that is not a tip", R"([{"title": "ok"}, "stray"])",
         "FATAL ERROR: Failed to initialize HelpData object.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs->clear();
        writeFile(writable("helpData.json"), c.text);
        HelpDataManager help;
        // Checked before any other call on the manager, so the document is read and the failure
        // logged during construction.
        EXPECT_TRUE(logs->contains(c.line));
        EXPECT_EQ(help.getNumberOfHelpDataNodesToShow(), c.visible);
        EXPECT_EQ(help.getHelpDataNodeToShow(c.visible), nullptr);
    }
    HelpDataManager help;
    // Null is what a failed read leaves to pass on, and both steps answer it with a failure value
    // instead of reading from it.
    EXPECT_EQ(help.parseHelpDataJSON(nullptr), nullptr);
    EXPECT_FALSE(help.initializeHelpDataManager(nullptr));
    EXPECT_TRUE(logs->contains(
        "ERROR: No data available to create an array. HelpDataManager::initializeHelpDataManager failed!"));
}

}  // namespace
