#include "Classes/Screens/Home/KXQuitGameScreen.h"

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/DataTree.h"
#include "engine/FileWriter.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

KXQuitGameScreen* KXQuitGameScreen::create(const ScreenContext& context) {
    return eng::create<KXQuitGameScreen>(
        [&context](KXQuitGameScreen* made) { return made->initializeQuitGameScreen(context); });
}

KXQuitGameScreen::~KXQuitGameScreen() = default;

bool KXQuitGameScreen::initializeQuitGameScreen(const ScreenContext& context) {
    // It navigates nowhere: it acts on the save and the activity itself.
    ScreenContext own;
    own.services = context.services;
    return initLayout(kLayoutName, own);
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
    if (CUserDataManager* save = services.userData ? services.userData() : nullptr) save->writeToUserDataJSON();
    eng::UserDefault::writeUnwrittenSets();
    eng::FileWriter::getInstance()->flush();
    KX::Helper::forceQuitGame();
}

void KXQuitGameScreen::noButtonCallback(eng::Ref*) { removeFromParentAndCleanup(true); }
