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
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    addLayerColorWithOpacity(this, kDimOpacity);
    populateScreen();
    return true;
}

void KXQuitGameScreen::populateScreen() {
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
}

void KXQuitGameScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == kYesName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { yesButtonCallback(sender); });
    else if (name == kNoName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { noButtonCallback(sender); });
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
