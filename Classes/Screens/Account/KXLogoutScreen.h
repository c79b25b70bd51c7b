#pragma once
// The account page of a signed-in player: the display name, Logout and
// Friends. Friends follows the friends of the network the player signed in
// with before it opens the friends scene; Logout signs the player out (the
// account settings, the stored password and the Facebook session) and opens
// the older main scene.
#include <string>

#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "engine/FacebookListener.h"

namespace eng {
class Scene;
}

class KXLogoutScreen : public KXBaseLayer, public eng::FacebookListener {
public:
    static constexpr const char* kLayoutName = "glent_logout";
    static constexpr const char* kLogoutButton = LayoutElements::glent_logout::BTN_Blank;
    static constexpr const char* kFriendsButton = LayoutElements::glent_logout::BTN_Blank2;
    static constexpr const char* kPanelName = LayoutElements::glent_logout::PANEL_Pause;
    static constexpr const char* kNameLabel = LayoutElements::glent_logout::USERNAME;

    enum Destination : unsigned { TO_MAIN_SCENE = 0, STAY = 2, TO_FRIENDS = 3 };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createLogoutScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXLogoutScreen* create(const SceneContext& context);
    ~KXLogoutScreen() override;

    bool initializeLogoutScreen(const SceneContext& context);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // Every label built may be the player's name inside the panel.
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void animateAllAssets(bool isOrientationChange);
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void logoutButtonCallback(eng::Ref* sender);
    void friendsButtonCallback(eng::Ref* sender);
    void refreshFacebookFriends();
    void getGameCenterFriends();
    void getGooglePlusFriends();
    void facebookLoginCallback(float unused);
    void fetchFacebookFriends();
    void facebookGraphCallback(float unused);
    void loadFriendsScreen();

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

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    // The buttons' captions, after the entry transitions.
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    KXAccountScene::Services accountServices;
    friend struct eng::Construction;
    KXLogoutScreen() = default;

    void switchTo(Destination destination);
    void facebookCredentialsReceivedEventListener(eng::EventCustom* event);
    void gameCenterCredentialsReceivedEventListener(eng::EventCustom* event);
    void googlePlusCredentialsReceivedEventListener(eng::EventCustom* event);
    void followFriendsRequestCompletedEventListener(eng::EventCustom* event);
    // The follow request for the ids; with none no answer would come, so the
    // loader goes and the friends scene opens at once.
    void followOrGoOn(social_service service, eng::Array* ids);
    void startListening(eng::EventListenerCustom*& listener, const char* event,
                        void (KXLogoutScreen::*handler)(eng::EventCustom*));
    void stopListening(eng::EventListenerCustom*& listener);

    std::string graphResponse;
    eng::EventListenerCustom* followListener = nullptr;      // retained
    eng::EventListenerCustom* facebookListener = nullptr;    // retained
    eng::EventListenerCustom* gameCenterListener = nullptr;  // retained
    eng::EventListenerCustom* googleListener = nullptr;      // retained
};
