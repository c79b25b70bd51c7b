// The shell controller's data-manager accessors and the match singleton.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

class ShellControllerTest : public GameDataTest {};

TEST_F(ShellControllerTest, OneControllerWhoseManagersAreInstalledAndReplaced) {
    KXShellController* shell = KXShellController::getInstance();
    EXPECT_EQ(KXShellController::getInstance(), shell);
    EXPECT_EQ(shell->getUserDataControllerObject(), nullptr);
    EXPECT_EQ(shell->getTeamDataControllerObject(), nullptr);
    EXPECT_EQ(shell->getLevelDataControllerObject(), nullptr);
    EXPECT_EQ(shell->getItemsDataControllerObject(), nullptr);
    EXPECT_TRUE(shell->isAppLoading());

    // Replacing an installed manager deletes the previous one (a leak or a
    // double deletion shows in the sanitizer build).
    auto* first = new ItemsDataManager();
    shell->installItemsDataController(first);
    shell->installItemsDataController(first);
    EXPECT_EQ(shell->getItemsDataControllerObject(), first);
    auto* second = new ItemsDataManager();
    shell->installItemsDataController(second);
    EXPECT_EQ(shell->getItemsDataControllerObject(), second);

    auto* levels = new CLevelDataManager();
    shell->installLevelDataController(levels);
    EXPECT_EQ(shell->getLevelDataControllerObject(), levels);
    shell->installLevelDataController(nullptr);
    EXPECT_EQ(shell->getLevelDataControllerObject(), nullptr);
}

// A match start resets the match data first and only then asks whether the
// tutorial is on (it then builds no scene of its own): the tutorial's flag
// outlives both resets of the match state.
TEST_F(ShellControllerTest, TheTutorialFlagOutlivesTheMatchStatesResets) {
    Match* match = Match::getInstance();
    EXPECT_EQ(Match::getInstance(), match);
    EXPECT_FALSE(match->getIsTutorialMode());
    for (bool tutorial : {true, false}) {
        match->setIsTutorialMode(tutorial);
        match->resetMatchData();
        EXPECT_EQ(match->getIsTutorialMode(), tutorial);
        match->clearMatchState();
        EXPECT_EQ(match->getIsTutorialMode(), tutorial);
    }
}

}  // namespace
