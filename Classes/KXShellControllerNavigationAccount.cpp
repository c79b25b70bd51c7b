// The router's rows of the account family: the Facebook test screen, and the
// scene router's rows of the account scenes, each scene's numbered
// destinations (its Destination values) and the scenes they lead to.
#include "Classes/KXShellControllerNavigation.h"
#include "KX-Common/Utilities/ScreenState.h"

namespace {

// The way back to the login-method scene from the own-account sign-in keeps
// the back type the login-method scene was last built with.
SceneArguments loginMethodAsBefore() {
    SceneArguments arguments;
    const bool fadeOnly = ScreenState::getInstance()->getLoginBackSceneType() == BACK_BTN_FADE_ONLY;
    arguments.loginBackType = fadeOnly ? BACK_BTN_FADE_ONLY : BACK_BTN_TO_MAIN_SCENE;
    return arguments;
}

SceneArguments mainSceneWithMenu() {
    SceneArguments arguments;
    arguments.mainMenuShown = true;
    return arguments;
}

}  // namespace

void addAccountSceneRoutes(SceneRoutes& routes) {
    // KXMainLoginScreen: TO_MAIN_SCENE, TO_ACCOUNT_PAGE, TO_OWN_ACCOUNT_SIGN_IN.
    routes.push_back({SCENE_LOGIN_METHOD, 0, SCENE_OLDER_MAIN, &mainSceneWithMenu});
    routes.push_back({SCENE_LOGIN_METHOD, 1, SCENE_ACCOUNT_PAGE, nullptr});
    routes.push_back({SCENE_LOGIN_METHOD, 2, SCENE_OWN_ACCOUNT_SIGN_IN, nullptr});
    // KXGlentAccountLoginScreen: TO_PASSWORD_RESET, TO_LOGIN_METHOD, TO_ACCOUNT_CREATION, TO_ACCOUNT_PAGE.
    routes.push_back({SCENE_OWN_ACCOUNT_SIGN_IN, 0, SCENE_PASSWORD_RESET, nullptr});
    routes.push_back({SCENE_OWN_ACCOUNT_SIGN_IN, 1, SCENE_LOGIN_METHOD, &loginMethodAsBefore});
    routes.push_back({SCENE_OWN_ACCOUNT_SIGN_IN, 2, SCENE_ACCOUNT_CREATION, nullptr});
    routes.push_back({SCENE_OWN_ACCOUNT_SIGN_IN, 3, SCENE_ACCOUNT_PAGE, nullptr});
    // KXCreateGlentAccountScreen: TO_SIGN_IN, TO_ACCOUNT_PAGE.
    routes.push_back({SCENE_ACCOUNT_CREATION, 0, SCENE_OWN_ACCOUNT_SIGN_IN, nullptr});
    routes.push_back({SCENE_ACCOUNT_CREATION, 1, SCENE_ACCOUNT_PAGE, nullptr});
    // KXForgotPasswordScreen: its one way, back.
    routes.push_back({SCENE_PASSWORD_RESET, 0, SCENE_OWN_ACCOUNT_SIGN_IN, nullptr});
    // KXLogoutScreen: TO_MAIN_SCENE, TO_FRIENDS (STAY is the page's own).
    routes.push_back({SCENE_ACCOUNT_PAGE, 0, SCENE_OLDER_MAIN, &mainSceneWithMenu});
    routes.push_back({SCENE_ACCOUNT_PAGE, 3, SCENE_FRIENDS, nullptr});
    // KXFriendsScreen: TO_SEARCH, TO_ACCOUNT_PAGE.
    routes.push_back({SCENE_FRIENDS, 0, SCENE_USER_SEARCH, nullptr});
    routes.push_back({SCENE_FRIENDS, 1, SCENE_ACCOUNT_PAGE, nullptr});
    // KXSearchScreen: its one way, back to the friends.
    routes.push_back({SCENE_USER_SEARCH, 0, SCENE_FRIENDS, nullptr});
}

void addAccountNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({kAnySource, SCREEN_FACEBOOK_TEST, kHideOthers, &openPlainScreen});
}
