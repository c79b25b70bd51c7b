// The start of the menu shell after launch.
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/Utilities/GameManager.h"

void KXShellController::startShellUIFlow() {
    GameManager* publisher = GameManager::sharedGameManager();
    if (!publisher->_isVideoAvailable()) publisher->_loadVideoAds();
    KXSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
    // The entry ads screen and the main menu open here once the shell's
    // screens exist; until then the shell scene shows its background only.
}
