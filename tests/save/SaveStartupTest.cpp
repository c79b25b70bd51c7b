// The save and help managers installed in the shell in the start-up order.
#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "save/SaveTest.h"

namespace {

using kxtest::EventRecorder;
using kxtest::SaveTest;

// Runs the start-up order against the real shell: team data, the two catalogues, the save manager,
// then the help manager. The catalogues come before the save because loading copies stars and
// bests into the level catalogue. A second round replaces the catalogues and the save manager to
// show that the state can be rebuilt from the written file.
class SaveStartupTest : public SaveTest {};

TEST_F(SaveStartupTest, ManagersAreInstalledInOrderAndReplaced) {
    KXShellController* shell = KXShellController::getInstance();
    EXPECT_EQ(shell->getUserDataControllerObject(), nullptr);
    EXPECT_EQ(shell->getHelpDataControllerObject(), nullptr);

    // The recorders hear only what is sent while they live, so they are made before the load that
    // announces the balance.
    EventRecorder unlocked("ChallengeUnlockedEvent");
    EventRecorder currency("currency_updated");
    shell->installTeamDataController(new CTeamDataManager());
    installCatalogues();
    loadSave(R"({"unlockedChallenges": "3", "playerCurrencyAmount": "250",
                 "levels": [{"id": "1", "stars": "3", "best": "20", "playedCount": "2"},
                            {"id": "2", "stars": "1", "best": "9", "playedCount": "1"}], "items": []})");
    auto* help = new HelpDataManager();
    shell->installHelpDataController(help);
    CUserData* model = shell->getUserDataControllerObject()->getUserData();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(shell->getHelpDataControllerObject(), help);
    EXPECT_TRUE(levels()->updateUnlockedFlagForLevels(model->getUnlockedChallengesCount()));

    EXPECT_EQ(unlocked.texts, (std::vector<std::string>{"3"}));
    EXPECT_EQ(currency.texts, (std::vector<std::string>{"250"}));
    // With unlockedChallenges at 3, level 3 is open and level 4 is still locked.
    EXPECT_TRUE(levels()->getLevelDataInfo("3")->isLevelUnlocked());
    EXPECT_FALSE(levels()->getLevelDataInfo("4")->isLevelUnlocked());
    EXPECT_EQ(levels()->getLevelDataInfo("1")->getStarsEarned(), 3u);

    // Clearing the user data: fresh catalogues, then a fresh manager reading
    // the file again (the old ones are deleted by the shell).
    ASSERT_TRUE(shell->getUserDataControllerObject()->writeToUserDataJSON());
    installCatalogues();
    CUserDataManager* again = loadSave();
    EXPECT_EQ(shell->getUserDataControllerObject(), again);
    // The catalogue is new, so the best of 9 must have come from reading the file again.
    EXPECT_EQ(levels()->getLevelDataInfo("2")->getPersonalBest(), 9u);
    EXPECT_EQ(currency.texts.back(), "250");
}

}  // namespace
