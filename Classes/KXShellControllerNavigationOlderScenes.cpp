// The scene router's rows of the older scenes: each scene's numbered
// destinations (its Destination values) and the scenes they lead to.
#include "Classes/KXShellControllerNavigation.h"

namespace {

SceneArguments mainSceneWithMenu() {
    SceneArguments arguments;
    arguments.mainMenuShown = true;
    return arguments;
}

SceneArguments loginMethodBackToMain() {
    SceneArguments arguments;
    arguments.loginBackType = BACK_BTN_TO_MAIN_SCENE;
    return arguments;
}

}  // namespace

void addOlderSceneRoutes(SceneRoutes& routes) {
    // KXMainScreen: TO_CORPORATE, TO_LOGIN_METHOD, TO_ACCOUNT_PAGE.
    routes.push_back({SCENE_OLDER_MAIN, 1, SCENE_CORPORATE, nullptr});
    routes.push_back({SCENE_OLDER_MAIN, 3, SCENE_LOGIN_METHOD, &loginMethodBackToMain});
    routes.push_back({SCENE_OLDER_MAIN, 4, SCENE_ACCOUNT_PAGE, nullptr});
    // KXCorporateScreen: TO_MAIN_SCENE, TO_MORE_GAMES (credits and disclaimer open over it).
    routes.push_back({SCENE_CORPORATE, 3, SCENE_OLDER_MAIN, &mainSceneWithMenu});
    routes.push_back({SCENE_CORPORATE, 4, SCENE_MORE_GAMES, nullptr});
    // KXMoreGamesScreen: its one way, back.
    routes.push_back({SCENE_MORE_GAMES, 0, SCENE_CORPORATE, nullptr});
}
