#pragma once
// The user search: the player types a user name or e-mail address and
// confirms it; the service's matches appear as rows with an add button that
// follows the user, and a followed user's row loses its button in place.
#include <string>

#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountEditScreen.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Array;
class Scene;
class TableView;
}  // namespace eng

class KXSearchScreen : public KXAccountEditScreen, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr const char* kLayoutName = "glent_search";
    static constexpr const char* kPanelName = LayoutElements::glent_search::PANEL_PopUp_Large;
    static constexpr const char* kSearchField = "EDIT_Search";
    static constexpr const char* kAddPicture = "BTN_Add.png";
    static constexpr const char* kSearchTextKey = SettingsKeys::kFriendSearchText;
    static constexpr const char* kNoUserMessage = "Sorry we couldn't find any user with that email/username.";
    static constexpr int kTableZOrder = 2147483646;

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createSearchScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXSearchScreen* create(const SceneContext& context);
    ~KXSearchScreen() override;

    bool initializeSearchScreen(const SceneContext& context);
    eng::EditBox* createEditBox();
    void createUsernameTextField();
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void editBoxReturn(eng::EditBox* editBox) override;

    void addTableViewForFriendsList();
    void removeSearchTableView();
    void addSearchTableViewCell(eng::TableViewCell* cell, eng::Dictionary* entry);
    void addFriendToList(eng::Ref* sender);
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size cellSizeForTable(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

    eng::Array* getResults() const { return results; }
    eng::Array* getAdded() const { return added; }
    eng::TableView* getTable() const { return table; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    void screenBuilt() override { createUsernameTextField(); }
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXSearchScreen() = default;

    void searchCompletedEventListener(eng::EventCustom* event);
    void followFriendsRequestCompletedEventListener(eng::EventCustom* event);
    bool isAdded(const std::string& playerId) const;
    void showNoUserAlert();

    eng::TableView* table = nullptr;                     // a child of the panel
    eng::Array* results = nullptr;                       // retained
    eng::Array* added = nullptr;                         // retained
    eng::EventListenerCustom* searchListener = nullptr;  // retained
    eng::EventListenerCustom* followListener = nullptr;  // retained
};
