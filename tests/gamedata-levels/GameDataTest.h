#pragma once
// Fixture of the game-data tests: the engine fixture, plus the process-wide
// singletons made before the live-object baseline is taken, and the shell
// controller's managers removed after every test so that the engine fixture's
// leak check sees only what the test itself left; after the check the shell
// controller and the services are reset, so no test inherits them.
#include <string>

#include "Classes/KXShellController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/GameSingletons.h"

namespace kxtest {

class GameDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Match::getInstance();
        KXShellController::getInstance();
        // What the controller's start loaded and logged is not the test's.
        ScreenState::resetForTests();
        logs->clear();
        _liveAtStart = eng::Ref::liveObjectCount();
    }

    void TearDown() override {
        KXShellController* shell = KXShellController::getInstance();
        shell->installItemsDataController(nullptr);
        shell->installLevelDataController(nullptr);
        shell->installTeamDataController(nullptr);
        EngineTest::TearDown();
        // The shell controller made before the baseline goes too, so the next
        // test's count starts from what the run itself keeps.
        resetGameSingletons();
        eng::AutoreleasePool::drainAll();
    }

    // An autoreleased dictionary of inline JSON.
    static eng::Dictionary* dict(const std::string& json) { return convertJsonStringToDictionary(json); }

    // Makes a folder under the writable temp dir the only place packaged
    // documents are looked up.
    std::string useOwnResources() {
        const std::string root = writable("res/");
        eng::FileUtils::getInstance()->createDirectory(root);
        eng::FileUtils::getInstance()->setResourceRoot(root);
        useSearchPaths({""});
        return root;
    }
};

}  // namespace kxtest
