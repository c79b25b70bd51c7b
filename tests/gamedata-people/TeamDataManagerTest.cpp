/*
 * Runs CTeamDataManager against teams documents written for each test and checks loading, lookup,
 * saving and the handling of damaged or absent files. Packaged documents go into a temporary
 * resource folder on the search path, while the saved user team lives under the writable path.
 * Constructing a manager does the loading, so a test puts its files in place first, constructs the
 * manager, and then checks both its answers and the log lines it left. Saved files are read back
 * from the writable path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

// Teams documents of the test's own, in a resource folder of their own.
class TeamDataManagerTest : public kxtest::EngineTest {
protected:
    // The search path is set after the base set-up and before a test body runs, because the
    // managers load their documents as soon as they are constructed.
    void SetUp() override {
        EngineTest::SetUp();
        _resources = kxtest::makeTempDir();
        useSearchPaths({_resources});
    }
    void TearDown() override {
        kxtest::removeTree(_resources);
        EngineTest::TearDown();
    }
    // The name is appended as it stands, so the folder path has to end in a separator for the file
    // to land inside it.
    void package(const std::string& name, const std::string& text) { kxtest::writeFile(_resources + name, text); }
    // Entries are joined into the array unchecked, which lets a test slip in one that is not a
    // team.
    void packageTeams(const std::string& teams) { package("teamData.json", "{\"team\":[" + teams + "]}"); }

    std::string _resources;
};

TEST_F(TeamDataManagerTest, TheSavedUserTeamReplacesThePackagedDefaultAtTheNextStart) {
    packageTeams(teamJson("opp", bowlerJson("B.One", "1")));
    package("userTeamData.json", teamJson("user", playerJson("O.Quarne", attributesJson(12, 8, 8, 4)) + "," +
                                                      bowlerJson("Z.Part", "2") + "," + bowlerJson("Y.Part", "1")));
    {
        CTeamDataManager manager;
        CTeamData* user = manager.getUserTeamData();
        ASSERT_NE(user, nullptr);
        CPlayerData* orsel = user->getPlayersArray()->at<CPlayerData>(0);
        // attributesJson takes timing before power, so the packaged power is 8, not the leading
        // 12. A power of 12 after the restart can then come only from the save.
        EXPECT_EQ(orsel->getPowerAttribute(), 8);
        orsel->setPlayerAttributeValue(ATTRIBUTE_TYPE_POWER, 12);
        manager.saveUserTeam();
    }
    ASSERT_FALSE(kxtest::readFile(writable("userTeamData.json")).empty());
    // The packaged files are still in place, so this manager has both a packaged and a saved user
    // team to choose from.
    CTeamDataManager restarted;
    CTeamData* user = restarted.getUserTeamData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getPlayersArray()->at<CPlayerData>(0)->getPowerAttribute(), 12);
    // The saved players keep the document order, bowlers included.
    eng::Dictionary* saved = dict(kxtest::readFile(writable("userTeamData.json")));
    ASSERT_NE(saved, nullptr);
    eng::Array* players = saved->get<eng::Array>("players");
    ASSERT_EQ(players->count(), 3u);
    // Z.Part has order 2 and Y.Part order 1, so a save that wrote the bowlers sorted would put
    // Y.Part first.
    EXPECT_EQ(players->at<eng::Dictionary>(1)->textForKey("name"), "Z.Part");
    EXPECT_EQ(players->at<eng::Dictionary>(2)->textForKey("name"), "Y.Part");
    EXPECT_FALSE(logs->contains("FATAL ERROR"));
}

TEST_F(TeamDataManagerTest, ADamagedSavedUserTeamIsKeptAsideAndThePackagedOneIsUsed) {
    packageTeams(teamJson("opp", bowlerJson("B.One", "1")));
    package("userTeamData.json", teamJson("user", playerJson("O.Quarne")));
    // Three kinds of damage: text that breaks off, an object with no team in it, and an array at
    // the top level. The last two are valid JSON, so a check for syntax errors alone would let
    // them through.
    for (const std::string damaged : {"{\"id\": \"user\", \"players\": [", "{}", "[]"}) {
        SCOPED_TRACE(damaged);
        kxtest::writeFile(writable("userTeamData.json"), damaged);
        // The copy left by the previous round is deleted and the log emptied, so that only this
        // round's manager can satisfy the checks below.
        std::remove(writable("userTeamData.json.damaged").c_str());
        logs->clear();
        CTeamDataManager manager;
        ASSERT_NE(manager.getUserTeamData(), nullptr);
        EXPECT_EQ(manager.getUserTeamData()->getPlayersArray()->count(), 1u);
        EXPECT_EQ(manager.getTotalNumberOfTeams(), 1u);
        EXPECT_EQ(kxtest::readFile(writable("userTeamData.json.damaged")), damaged);
        EXPECT_TRUE(logs->contains("It is kept as \"userTeamData.json.damaged\" and the packaged team is used."));
        EXPECT_FALSE(logs->contains("FATAL ERROR"));
        // Keeping the file aside means moving it: nothing remains under the original name, so the
        // next start does not meet the same damage again.
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userTeamData.json")));
    }
}

TEST_F(TeamDataManagerTest, TeamsComeFromThePackageOnlyAndNeverIncludeTheUserTeam) {
    packageTeams(teamJson("zim", playerJson("A")) + "," + teamJson("aus", playerJson("B")));
    package("userTeamData.json", teamJson("user", playerJson("O.Quarne")));
    // A downloaded copy of the teams on the writable path is not read.
    kxtest::writeFile(writable("teamData.json"), "{\"team\":[" + teamJson("fake", playerJson("F")) + "]}");
    CTeamDataManager manager;
    EXPECT_EQ(manager.getTotalNumberOfTeams(), 2u);
    EXPECT_EQ(manager.getTeamById("fake"), nullptr);
    EXPECT_EQ(manager.getTeamById("user"), nullptr);
    ASSERT_NE(manager.getTeamById(std::string("aus")), nullptr);
    EXPECT_EQ(manager.getTeamById("aus")->getTeamId(), "aus");
    EXPECT_EQ(manager.getTeamById("AU"), nullptr);
    // The endless opponent is the first entry of the packaged array, zim here, not the first by
    // name, which would be aus.
    EXPECT_EQ(manager.getTeamByShortName("zim"), manager.getOpponentTeamForEndlessPartnership());
    // The cast passes the null as a C string. It is logged and answered with null, unlike an
    // unknown id, for which the test expects no particular message.
    EXPECT_EQ(manager.getTeamById(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CTeamDataManager::getTeamById."));
    EXPECT_EQ(manager.getTeamByShortName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CTeamDataManager::getTeamByShortName."));
}

TEST_F(TeamDataManagerTest, MissingDocumentsAreReportedAndLeaveNoTeams) {
    CTeamDataManager manager;
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to parse teamData.json"));
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to parse teamData.json or userTeamData.json."));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument(s) passed to CTeamDataManager::initializeTeamManager"));
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to initialize TeamManager."));
    EXPECT_EQ(manager.getUserTeamData(), nullptr);
    EXPECT_EQ(manager.getTotalNumberOfTeams(), 0u);
    EXPECT_EQ(manager.getOpponentTeamForEndlessPartnership(), nullptr);
    // With no user team loaded, a save ends in a log line and the manager can still be called
    // afterwards.
    manager.saveUserTeam();
    EXPECT_TRUE(
        logs->hasLine("ERROR: Can't save user team data because user team object is not present at the moment."));
    EXPECT_EQ(manager.parseTeamDataJSON(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CTeamDataManager::parseTeamDataJSON."));
}

TEST_F(TeamDataManagerTest, ATeamEntryThatYieldsNoTeamFailsTheSetUpButKeepsTheOthers) {
    // The bare string sits between two good entries, so finding aus shows that loading carries on
    // past the failure.
    packageTeams(teamJson("zim", playerJson("A")) + ",\"broken\"," + teamJson("aus", playerJson("B")));
    package("userTeamData.json", teamJson("user", playerJson("O.Quarne")));
    CTeamDataManager manager;
    EXPECT_TRUE(logs->hasLine(
        "ERROR: CTeamDataManager::initializeTeamManager failed to initialize the arrays of TeamData objects."));
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to initialize TeamManager."));
    // The set-up is reported as failed, yet the two good teams and the user team stay available.
    EXPECT_EQ(manager.getTotalNumberOfTeams(), 2u);
    EXPECT_NE(manager.getTeamById("aus"), nullptr);
    EXPECT_NE(manager.getUserTeamData(), nullptr);
}

TEST_F(TeamDataManagerTest, AFailedSaveKeepsThePreviousFileAndSaysSo) {
    packageTeams(teamJson("zim", playerJson("A")));
    package("userTeamData.json", teamJson("user", playerJson("O.Quarne")));
    CTeamDataManager manager;
    // This first save succeeds and supplies the text that the failed one must leave untouched.
    manager.saveUserTeam();
    const std::string before = kxtest::readFile(writable("userTeamData.json"));
    ASSERT_FALSE(before.empty());
    // The temporary file cannot be created when a folder holds its name.
    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(writable("userTeamData.json.kxpartial")));
    // The player is altered between the saves, so that a second save that got through would show
    // as a difference from the first.
    manager.getUserTeamData()->getPlayersArray()->at<CPlayerData>(0)->setPlayerAttributeValue(ATTRIBUTE_TYPE_STYLE, 40);
    manager.saveUserTeam();
    eng::FileWriter::getInstance()->flush();  // the failure is heard once the writer thread is done
    EXPECT_TRUE(logs->hasLine("ERROR: CTeamDataManager::saveUserTeam failed to save the user team to the json file."));
    EXPECT_EQ(kxtest::readFile(writable("userTeamData.json")), before);
}
