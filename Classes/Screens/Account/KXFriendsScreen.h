#pragma once
// The friends scene: the users the signed-in player follows, downloaded
// when it opens; Add Friends leads to the user search, and the Facebook
// button links the player's Facebook identity to the account and follows
// his Facebook friends who play, adding them to the list.
#include <string>

#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "engine/FacebookListener.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {
class Array;
class Scene;
class TableView;
}  // namespace eng

class KXFriendsScreen : public KXBaseLayer,
                        public eng::FacebookListener,
                        public eng::TableViewDelegate,
                        public eng::TableViewDataSource {
public:
    static constexpr const char* kLayoutName = "glent_friends";
    static constexpr const char* kAddFriendsButton = LayoutElements::glent_friends::BTN_Blank;
    static constexpr const char* kFacebookButton = LayoutElements::glent_friends::BTN_Social_Facebook;
    static constexpr const char* kPanelName = LayoutElements::glent_friends::PANEL_PopUp;
    static constexpr int kTableZOrder = 2147483646;

    enum Destination : unsigned { TO_SEARCH = 0, TO_ACCOUNT_PAGE = 1 };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createFriendsScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXFriendsScreen* create(const SceneContext& context);
    ~KXFriendsScreen() override;

    bool initializeFriendsScreen(const SceneContext& context);
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void addTableViewForFriendsList();
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size cellSizeForTable(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

    void addFriendsButtonCallback(eng::Ref* sender);
    void facebookButtonCallback(eng::Ref* sender);
    void facebookLoginCallback(float unused);
    void facebookGraphCallback(float unused);
    void getUserInfoFromFacebookAndCallGlentAPI();
    bool isFriendAdded(const std::string& playerId) const;

    // eng::FacebookListener: only the login and the Graph answers act.
    void onLogin(bool isLoggedIn, const std::string& error) override;
    void onAPI(const std::string& tag, const std::string& response) override;
    void onSharedSuccess(const std::string&) override {}
    void onSharedFailed(const std::string&) override {}
    void onSharedCancel() override {}
    void onPermission(bool, const std::string&) override {}
    void onFetchFriends(bool, const std::string&) override {}
    void onRequestInvitableFriends(const std::vector<eng::FacebookUser>&) override {}
    void onInviteFriendsWithInviteIdsResult(bool, const std::string&) override {}
    void onInviteFriendsResult(bool, const std::string&) override {}
    void onGetUserInfo(const eng::FacebookUser&) override {}

    eng::Array* getFriendsList() const { return friendsList; }
    eng::TableView* getTable() const { return table; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenBuilt() override;
    // The caption, the listeners and the friends list asked for, after the entry transitions.
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    KXAccountScene::Services accountServices;
    friend struct eng::Construction;
    KXFriendsScreen() = default;

    void switchTo(Destination destination);
    void friendsListDownloadedEventListener(eng::EventCustom* event);
    void userDataUpdatedEventListener(eng::EventCustom* event);
    void followFriendsRequestCompletedEventListener(eng::EventCustom* event);
    void facebookCredentialsReceivedEventListener(eng::EventCustom* event);
    eng::EventListenerCustom* listen(const char* event, void (KXFriendsScreen::*handler)(eng::EventCustom*));
    void stopListening(eng::EventListenerCustom*& listener);

    eng::Array* friendsList = nullptr;  // retained
    eng::TableView* table = nullptr;    // a child of the panel
    std::string facebookId, firstName, lastName, email;
    std::string graphResponse;
    eng::Array* facebookFriends = nullptr;                 // retained
    eng::EventListenerCustom* downloadListener = nullptr;  // retained, each
    eng::EventListenerCustom* accountListener = nullptr;
    eng::EventListenerCustom* followListener = nullptr;
    eng::EventListenerCustom* facebookListener = nullptr;
};
