#pragma once
// The scene on which the player chooses how to sign in to the account
// service: the own account (the own-account sign-in scene), Facebook, Google
// or, where the platform has it, Game Center. For a network it gathers the
// player's identity and friends, uploads the anonymous progress before the
// first sign-in, signs in through the shell, follows the network's friends
// and then opens the account page.
#include <string>

#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "engine/FacebookListener.h"

namespace eng {
class Array;
class Scene;
}  // namespace eng

class KXMainLoginScreen : public KXBaseLayer, public eng::FacebookListener {
public:
    static constexpr const char* kLayoutName = "main_login";
    static constexpr const char* kNodeName = "main_login_screen";
    static constexpr const char* kOwnAccountButton = LayoutElements::main_login::BTN_Social_Glentworks;
    static constexpr const char* kFacebookButton = LayoutElements::main_login::BTN_Social_Facebook;
    static constexpr const char* kGoogleButton = LayoutElements::main_login::BTN_Social_Google;
    static constexpr const char* kGameCenterButton = LayoutElements::main_login::BTN_Social_Game_Center;

    // Destinations of the scene switch.
    enum Destination : unsigned { TO_MAIN_SCENE = 0, TO_ACCOUNT_PAGE = 1, TO_OWN_ACCOUNT_SIGN_IN = 2 };
    // Login methods of the networks.
    enum Method : int { METHOD_NONE = 0, METHOD_FACEBOOK = 1, METHOD_GOOGLE = 2, METHOD_GAME_CENTER = 3 };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createMainLoginScene(backBtnSceneType type, const SceneContext& context = SceneContext());
    // The scene table's factory: the back type of the context's arguments.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXMainLoginScreen* create(backBtnSceneType type, const SceneContext& context);
    ~KXMainLoginScreen() override;

    bool initializeMainLoginScreen(backBtnSceneType type, const SceneContext& context);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void glentWorksLoginButtonCallback(eng::Ref* sender);
    void facebookLoginButtonCallback(eng::Ref* sender);
    void googleLoginButtonCallback(eng::Ref* sender);
    void gameCenterLoginButtonCallback(eng::Ref* sender);
    void facebookLoginCallback(float unused);
    void facebookGraphCallback(float unused);
    void getUserInfoFromFacebookAndCallGlentAPI();

    void facebookCredentialsReceivedEventListener(eng::EventCustom* event);
    void googlePlusCredentialsReceivedEventListener(eng::EventCustom* event);
    void gameCenterCredentialsReceivedEventListener(eng::EventCustom* event);
    void anonymousUserDataSyncedBeforeLoginEventListener(eng::EventCustom* event);
    void userDataUpdatedOnLoginEventListener(eng::EventCustom* event);
    void followFriendsRequestCompletedEventListener(eng::EventCustom* event);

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

    backBtnSceneType getBackType() const { return backType; }
    int getLoginMethod() const { return loginMethod; }
    eng::Array* getFacebookFriends() const { return facebookFriends; }
    eng::Array* getGoogleFriends() const { return googleFriends; }
    eng::Array* getGameCenterFriends() const { return gameCenterFriends; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    KXAccountScene::Services accountServices;
    friend struct eng::Construction;
    KXMainLoginScreen() = default;

    void switchTo(Destination destination);
    void scheduleGraphRead();
    void login();
    eng::EventListenerCustom* listen(const char* event, void (KXMainLoginScreen::*handler)(eng::EventCustom*));
    void stopListening(eng::EventListenerCustom*& listener);
    static void keep(eng::Array*& member, eng::Array* list);

    backBtnSceneType backType = BACK_BTN_TO_MAIN_SCENE;
    int loginMethod = METHOD_NONE;
    std::string facebookId, firstName, lastName, email;
    std::string graphResponse;
    eng::Array* facebookFriends = nullptr;  // retained
    std::string googleId, displayName, googleEmail;
    eng::Array* googleFriends = nullptr;  // retained
    std::string gameCenterPlayerId;
    eng::Array* gameCenterFriends = nullptr;  // retained
    eng::EventListenerCustom* authListener = nullptr;
    eng::EventListenerCustom* syncListener = nullptr;
    eng::EventListenerCustom* followListener = nullptr;
    eng::EventListenerCustom* facebookListener = nullptr;
    eng::EventListenerCustom* googleListener = nullptr;
    eng::EventListenerCustom* gameCenterListener = nullptr;
};
