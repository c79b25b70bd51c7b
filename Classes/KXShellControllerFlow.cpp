// The start of the menu shell after launch and the fixed screens it opens.
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "engine/UserDefault.h"

void KXShellController::startShellUIFlow() {
    GameManager* publisher = GameManager::sharedGameManager();
    if (!publisher->_isVideoAvailable()) publisher->_loadVideoAds();
    KXSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
    // The entry ads screen and the main menu open here once the shell's
    // screens exist; until then the shell scene shows its background only.
}

void KXShellController::openMainMenuScreen() {
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_NONE);
    if (_overlaysManager) _overlaysManager->closeAllOverlays();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey("home_screen", true);
    settings->setBoolForKey("challenge_mode", false);
    settings->setBoolForKey("partnership_mode", false);
    settings->flush();
    // The home screen is pushed here, alone on the stack, once it is built.
}

void KXShellController::openChallengeSelectScreen() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey("challenge_mode", true);
    settings->setBoolForKey("home_screen", false);
    settings->flush();
    // The challenge selection is pushed here, over the screens below it, once it is built.
}
