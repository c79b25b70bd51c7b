#include "Classes/Screens/Home/KXQuitGameScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/DataTree.h"
#include "engine/FileWriter.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

KXQuitGameScreen* KXQuitGameScreen::create() {
    return eng::create<KXQuitGameScreen>(&KXQuitGameScreen::initializeQuitGameScreen);
}

KXQuitGameScreen::~KXQuitGameScreen() = default;

bool KXQuitGameScreen::initializeQuitGameScreen() {
    // It asks nothing of the shell: it acts on the save and the activity itself.
    return initLayout(kLayoutName, ScreenContext());
}

bool KXQuitGameScreen::prepareScreen(const ScreenContext&) {
    addLayerColorWithOpacity(this, kDimOpacity);
    return true;
}

KXBaseLayer::ScreenButtons KXQuitGameScreen::screenButtons() {
    return {{kYesName, handler(&KXQuitGameScreen::yesButtonCallback)},
            {kNoName, handler(&KXQuitGameScreen::noButtonCallback)}};
}

void KXQuitGameScreen::yesButtonCallback(eng::Ref*) {
    // The save, and every write asked for before it, is on disk before the app is asked to go.
    if (CUserDataManager* save = KXShellController::getInstance()->getUserDataControllerObject())
        save->writeToUserDataJSON();
    eng::UserDefault::writeUnwrittenSets();
    eng::FileWriter::getInstance()->flush();
    KX::Helper::forceQuitGame();
}

void KXQuitGameScreen::noButtonCallback(eng::Ref*) { removeFromParentAndCleanup(true); }
