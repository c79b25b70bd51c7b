// The shell controller's place for one older main scene: its loading dots
// follow the picture downloads and showMainMenuWithDelay shows its menu.
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"

void KXShellController::rememberMainScene(KXMainScreen* scene) {
    if (scene == _mainScene) return;
    eng::safeRetain(scene);
    eng::safeRelease(_mainScene);
    _mainScene = scene;
}

void KXShellController::updateLoadingStatus() {
    if (_mainScene) _mainScene->animateLoadingStatus();
}

void KXShellController::showMainMenuWithDelay(float) {
    if (!_mainScene) return;
    KXMainScreen* scene = _mainScene;
    scene->retain();
    rememberMainScene(nullptr);
    scene->showMainMenu();
    scene->release();
    KXSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
}
