#pragma once
// A launched game whose first challenge is a one-over slog rated 10, 20 and
// 30 runs: the packaged levels with that one change, found before the
// packaged documents. The shell's managers are those of the launch.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/Narratives/KXNarrativeCard.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "support/GameLaunchTest.h"

namespace kxtest {

class ShellTest : public GameLaunchTest {
protected:
    void SetUp() override {
        // A controller left by an earlier suite lost its listeners to that
        // suite's engine resets: this launch makes its own, and the screen
        // settings that controller loaded go with it.
        KXShellController::resetForTests();
        ScreenState::resetForTests();
        GameLaunchTest::SetUp();
        const std::string folder = writable("package/");
        eng::FileUtils::getInstance()->createDirectory(folder);
        eng::Dictionary* levels = parseJSONFileAsDict("levelsData.json", "");
        ASSERT_NE(levels, nullptr);
        auto* first = levels->get<eng::Array>("levels")->at<eng::Dictionary>(0);
        ASSERT_EQ(first->textForKey("type"), "slog");
        auto* stars = first->get<eng::Dictionary>("stars");
        stars->setObject(eng::String::create("10"), "one");
        stars->setObject(eng::String::create("20"), "two");
        stars->setObject(eng::String::create("30"), "three");
        writeFile(folder + "levelsData.json", getJsonStringForData(levels));
        useReturningPlayer();
        ASSERT_TRUE(launchGame());
        // The launch chose its own search paths; the changed levels go first.
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), folder);
        eng::FileUtils::getInstance()->setSearchPaths(paths);
        shell = KXShellController::getInstance();
        ASSERT_NE(shell->getUserDataControllerObject(), nullptr);
        shell->installLevelDataController(new CLevelDataManager());
        shell->getLevelDataControllerObject()->updateUnlockedFlagForLevels(save()->getUnlockedChallengesCount());
    }

    CUserData* save() const { return shell->getUserDataControllerObject()->getUserData(); }
    CLevelDataManager* levelManager() const { return shell->getLevelDataControllerObject(); }
    unsigned balance() const { return save()->getUserDollarAmount(); }

    // A match end record of a level type; the test fills in the figures.
    static MatchEndData* endRecord(level_type type, unsigned score, unsigned balls) {
        MatchEndData* end = MatchEndData::create();
        end->setLevelType(type);
        end->setMatchScore(score);
        end->setBallsPlayed(balls);
        return end;
    }

    static void dispatch(const char* name, void* data) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
    }

    KXShellController* shell = nullptr;
    // What a narrative card reads of the shell, as the shell hands it over.
    static KXNarrativeCard::Sources narrativeSources() {
        KXNarrativeCard::Sources sources;
        sources.users = [] { return KXShellController::getInstance()->getUserDataControllerObject(); };
        sources.selectedLevel = []() -> CLevelData* {
            CLevelDataManager* levels = KXShellController::getInstance()->getLevelDataControllerObject();
            return levels ? levels->getSelectedChallengeModel() : nullptr;
        };
        return sources;
    }
};

}  // namespace kxtest
