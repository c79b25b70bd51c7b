#pragma once
// Fixture of the save tests: the game-data fixture with the level and item
// catalogues installed in the shell as the start sequence installs them, a
// way to load a save through the save-data manager, and a recorder of the
// custom events the save sends. Managers are removed before the leak check.
#include <string>
#include <vector>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "gamedata-levels/GameDataTest.h"

namespace kxtest {

// Texts carried by every dispatch of one custom event while it lives.
class EventRecorder {
public:
    explicit EventRecorder(const std::string& name) {
        _listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this](eng::EventCustom* event) {
                auto* text = static_cast<eng::String*>(event->getUserData());
                texts.push_back(text ? text->getText() : "<none>");
            });
        _listener->retain();
    }
    ~EventRecorder() {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> texts;

private:
    eng::EventListenerCustom* _listener;
};

class SaveTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The Java bridge answers the build version from objects it keeps for
        // the run; make them before the live-object baseline.
        KX::Helper::getVersionBuildForUserData();
        _liveAtStart = eng::Ref::liveObjectCount();
    }

    void TearDown() override {
        KXShellController* shell = KXShellController::getInstance();
        shell->installHelpDataController(nullptr);
        shell->installUserDataController(nullptr);
        GameDataTest::TearDown();
    }

    // The packaged level and item catalogues, installed as at start-up.
    void installCatalogues() {
        KXShellController* shell = KXShellController::getInstance();
        shell->installLevelDataController(new CLevelDataManager());
        auto* items = new ItemsDataManager();
        shell->installItemsDataController(items);
        ASSERT_TRUE(items->initializeItemBundlesMap());
    }

    CLevelDataManager* levels() const { return KXShellController::getInstance()->getLevelDataControllerObject(); }
    ItemsDataManager* items() const { return KXShellController::getInstance()->getItemsDataControllerObject(); }

    // Writes the save to the writable path and loads it with a new manager,
    // installed in the shell (which deletes the one before).
    CUserDataManager* loadSave(const std::string& json) {
        writeFile(writable("userData.json"), json);
        return loadSave();
    }
    CUserDataManager* loadSave() {
        auto* manager = new CUserDataManager();
        KXShellController::getInstance()->installUserDataController(manager);
        return manager;
    }

    std::string savedFile() const { return readFile(writable("userData.json")); }
    // The save file on the writable path as a tree (null when absent or unreadable).
    eng::Dictionary* savedTree() const { return convertJsonStringToDictionary(savedFile()); }
};

}  // namespace kxtest
