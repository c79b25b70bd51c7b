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

TEST_F(ShellControllerTest, MatchSingletonKeepsTheTutorialFlag) {
    Match* match = Match::getInstance();
    EXPECT_EQ(Match::getInstance(), match);
    EXPECT_FALSE(match->getIsTutorialMode());
    match->setIsTutorialMode(true);
    EXPECT_TRUE(Match::getInstance()->getIsTutorialMode());
    match->setIsTutorialMode(false);
    EXPECT_FALSE(match->getIsTutorialMode());
}

}  // namespace
