#pragma once
// The one controller of the menu shell. It owns the data managers of the game
// data and the player's save data, and every part of the game reaches them
// through its accessors. Created on first use and never destroyed.
#include <string>

#include "engine/Dictionary.h"
#include "engine/Ref.h"

class CUserDataManager;
class CTeamDataManager;
class CLevelDataManager;
class ItemsDataManager;
class HelpDataManager;
class HttpManagerWrapper;
class GameDataUtility;

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class KXShellController : public eng::Ref {
public:
    static KXShellController* getInstance();
    ~KXShellController() override;

    CUserDataManager* getUserDataControllerObject() const { return _userDataManager; }
    CTeamDataManager* getTeamDataControllerObject() const { return _teamDataManager; }
    CLevelDataManager* getLevelDataControllerObject() const { return _levelDataManager; }
    ItemsDataManager* getItemsDataControllerObject() const { return _itemsDataManager; }
    HelpDataManager* getHelpDataControllerObject() const { return _helpDataManager; }

    // Each installer hands the manager to the controller, which owns it from
    // then on and deletes the one it held before; null just removes it.
    void installTeamDataController(CTeamDataManager* manager);
    void installLevelDataController(CLevelDataManager* manager);
    void installItemsDataController(ItemsDataManager* manager);
    void installUserDataController(CUserDataManager* manager);
    void installHelpDataController(HelpDataManager* manager);

    // The request layer, made when the controller is initialised; never null afterwards.
    HttpManagerWrapper* getHttpManagerWrapperObject() const { return _httpManagerWrapper; }

    // The game-data update of a start sequence: makes the updater (unless one
    // is running), listens for "gameDataUpdateCompleted" and starts it.
    void updateGameData();
    // Writes the time stamps when due, then destroys the updater and stops listening.
    void gameDataUpdatedEventListener(eng::EventCustom* event);
    GameDataUtility* getGameDataUtility() const { return _gameDataUtility; }
    void ratingsJSONUpToDate() { _ratingsJSONUpToDate = true; }
    bool isRatingsJSONUpToDate() const { return _ratingsJSONUpToDate; }
    // Completion of an on-demand download ("new_" + file name, whether a newer
    // document was written); ends with "jsonFileDownloadCompleted".
    void jsonFileDownloadRequestCompleted(const std::string& fileName, bool downloaded);

    bool isFirstGameLaunch() const { return _firstGameLaunch; }
    bool isAppLoading() const { return _appLoading; }

    // Where every screen's analytics lead: "userId" is added to the
    // parameters (made when there are none) and the event goes to the event
    // logger's once-only gate.
    void logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed);

protected:
    KXShellController() = default;
    void initializeShellController();

private:
    bool _firstGameLaunch = false;
    bool _appLoading = true;
    CUserDataManager* _userDataManager = nullptr;
    CTeamDataManager* _teamDataManager = nullptr;
    CLevelDataManager* _levelDataManager = nullptr;
    ItemsDataManager* _itemsDataManager = nullptr;
    HelpDataManager* _helpDataManager = nullptr;
    HttpManagerWrapper* _httpManagerWrapper = nullptr;
    GameDataUtility* _gameDataUtility = nullptr;
    eng::EventListenerCustom* _gameDataListener = nullptr;
    bool _ratingsJSONUpToDate = false;
};
