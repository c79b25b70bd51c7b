/*
 * Builds the pause overlay from its layout and turns each press into a call on the parent match
 * scene or a change to a stored setting. addElement gives the named layout buttons their handlers
 * and replaces two of them with toggles whose first state is read from the stored sound and
 * controls settings. Quit goes through a confirmation layer, which this menu retains from
 * quitButtonPressCallback until removeQuitMenu or the destructor releases it.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemToggle.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

// The order is the toggle's state index: 0 shows sound on and 1 shows it off, as
// createSoundToggleButton picks them.
constexpr const char* kSoundPictures[] = {"PauseMenu/BTN_Sound_ON.png", "PauseMenu/BTN_Sound_OFF.png"};
// The order must follow the stored controls values, because the selected index is saved as the
// controls type without any mapping.
constexpr const char* kControlsPictures[] = {"BTN_Ctrl_Classic.png", "BTN_Ctrl_Left.png", "BTN_Ctrl_Right.png"};
constexpr int kQuitMenuZOrder = 0x7ffffffe;

// A player who has never touched the toggle has no stored value and counts as having sound on.
bool soundOn() { return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kSound, true); }

}  // namespace

PauseMenu* PauseMenu::create() { return eng::create<PauseMenu>(); }

PauseMenu::PauseMenu() { eng::log("CONSTRUCTOR FINISH: PauseMenu"); }

PauseMenu::~PauseMenu() {
    // Balances the retain of quitButtonPressCallback when the menu goes away with the confirmation
    // still open.
    eng::safeRelease(quitMenu);
    eng::log("DESTRUCTOR FINISH: PauseMenu");
}

bool PauseMenu::init() {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_PAUSE_MENU;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    return true;
}

void PauseMenu::onEnter() {
    KXBaseLayer::onEnter();
    if (soundOn()) KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    setKeypadEnabled(true);
}

// The children are built once, in init, so a menu that has left the stage has no content to come
// back with; a new one has to be created.
void PauseMenu::onExit() {
    KXBaseLayer::onExit();
    removeAllChildrenWithCleanup(true);
}

// Null while the menu is detached or sits under another kind of node, so callers test the result
// before using it.
GamePlay* PauseMenu::scene() const { return dynamic_cast<GamePlay*>(getParent()); }

void PauseMenu::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The match scene's own back-key handling resumes the match.
    if (keyCode == eng::KeyCode::BACK) playCloseSound();
}

void PauseMenu::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    // When the parent is a menu, the button belongs under that menu's item, which is found by its
    // fixed name; without such an item nothing is added.
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    if (!parent) return;
    if (name == kSoundToggleName) {
        createSoundToggleButton(element, parent);
        return;
    }
    if (name == kControlsToggleName) {
        createControlsToggleButton(element, parent);
        return;
    }
    void (PauseMenu::*handler)(eng::Ref*) = nullptr;
    if (name == kCloseName) {
        handler = &PauseMenu::closeButtonPressCallback;
    } else if (name == kQuitName) {
        handler = &PauseMenu::quitButtonPressCallback;
    } else if (name == kReplayName) {
        handler = &PauseMenu::replayButtonPressCallback;
    } else {
        // A button with any other name keeps only what the base class made of it.
        return;
    }
    addLayoutButton(element, parent, [this, handler](eng::Ref* sender) { (this->*handler)(sender); });
}

void PauseMenu::createSoundToggleButton(eng::Dictionary* element, eng::Node* parent) {
    createToggle(element, parent, kSoundPictures, 2, kSoundToggleTag, soundOn() ? 0u : 1u,
                 &PauseMenu::soundButtonPressCallback);
}

void PauseMenu::createControlsToggleButton(eng::Dictionary* element, eng::Node* parent) {
    // The toggle has no state for "auto": it shows classic, and the stored value stays.
    const int stored = ScreenState::getInstance()->getControlsType();
    // An in-range value is used as the picture index, so 1 starts on BTN_Ctrl_Left.png; anything
    // outside the range starts on index 0.
    const unsigned index = stored >= CONTROLS_CLASSIC && stored <= CONTROLS_RIGHT ? static_cast<unsigned>(stored) : 0u;
    createToggle(element, parent, kControlsPictures, 3, kControlsToggleTag, index,
                 &PauseMenu::controlsButtonPressCallback);
}

// The states are made first, and one failed picture abandons the whole toggle before anything is
// attached, so a partly filled toggle never appears. The index must be below count.
void PauseMenu::createToggle(eng::Dictionary* element, eng::Node* parent, const char* const* pictures, size_t count,
                             int tag, unsigned index, void (PauseMenu::*handler)(eng::Ref*)) {
    const eng::MenuItem::Callback callback = [this, handler](eng::Ref* sender) { (this->*handler)(sender); };
    std::vector<eng::MenuItem*> states;
    for (size_t i = 0; i < count; ++i) {
        KXMenuItemSprite* state = KXMenuItemSprite::create(callback, pictures[i], "");
        if (!state) return;
        states.push_back(state);
    }
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithCallback(callback, states);
    if (!toggle) return;
    // The same item name that addElement looks up, so an element nested in this menu is placed
    // under the toggle.
    toggle->setName(KXLayoutManager::kMenuItemName);
    toggle->setUserObject(element);
    toggle->setTag(tag);
    toggle->setSelectedIndex(index);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(toggle);
    const std::string name = element->textForKey("name");
    menu->setName(name);
    parent->addChild(menu, 1);
    // Registers the menu under its element name, beside the elements of the layout.
    elements->setObject(menu, name);
}

void PauseMenu::setCloseButtonVisible(bool visible) {
    if (eng::Node* close = getElement(kCloseName)) close->setVisible(visible);
}

void PauseMenu::closeButtonPressCallback(eng::Ref*) {
    if (GamePlay* match = scene()) match->resumeMatchAndDismissPauseMenu(nullptr);
    // playCloseSound is static, so nothing after the scene call depends on this menu's state.
    playCloseSound();
}

void PauseMenu::quitButtonPressCallback(eng::Ref*) {
    // A further press while the confirmation is open is ignored, which keeps a single retained
    // instance.
    if (quitMenu) return;
    quitMenu = createScreenOf<KXQuitMenu>(
        SCREEN_QUIT_MENU,
        QuitMenuArguments{[this](eng::Ref* sender) { forfeitMatch(sender); },
                          [this](eng::Ref* sender) { removeQuitMenu(sender); }, KXQuitMenu::AdvertisementFunc(), ""},
        "PauseMenu");
    if (!quitMenu) return;
    quitMenu->retain();
    addChild(quitMenu, kQuitMenuZOrder);
    // Hidden while the confirmation is up; removeQuitMenu shows it again.
    setCloseButtonVisible(false);
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    logGamePauseEvent("Quit");
}

// Leaves the confirmation in place and quitMenu set; only the "no" path goes through
// removeQuitMenu.
void PauseMenu::forfeitMatch(eng::Ref*) {
    if (GamePlay* match = scene()) match->forfeitPressed();
}

void PauseMenu::removeQuitMenu(eng::Ref*) {
    if (!quitMenu) return;
    KXQuitMenu* menu = quitMenu;
    // The field is cleared before the node is detached, so a repeated call returns at once. The
    // local pointer still holds the retained reference, which is given up last, after the removal.
    quitMenu = nullptr;
    menu->removeFromParentAndCleanup(true);
    menu->release();
    setCloseButtonVisible(true);
}

void PauseMenu::replayButtonPressCallback(eng::Ref*) {
    if (GamePlay* match = scene()) match->restartButtonPressed(nullptr);
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    logGamePauseEvent("Restart");
}

void PauseMenu::soundButtonPressCallback(eng::Ref*) {
    // The new state comes from the stored setting, not from the toggle's index, so the two agree
    // only while the toggle starts from the same setting.
    const bool nowOn = !soundOn();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kSound, nowOn);
    settings->flush();
    // The volume changes before the click is played, so switching on is heard and switching off is
    // silent.
    eng::AudioEngine::getInstance()->setEffectsVolume(nowOn ? 1.0f : 0.0f);
    KXSoundManager::sharedManager()->playSoundEffect("button_toggle");
    logGamePauseEvent("Sound");
}

void PauseMenu::controlsButtonPressCallback(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return;
    // The item has already moved to its new state, and that index, 0 to 2, is saved as the type.
    // The first press therefore replaces a stored "auto" with one of the three explicit layouts.
    ScreenState::getInstance()->setGameControlsType(static_cast<int>(toggle->getSelectedIndex()));
    // The tap buttons are placed again after the new type is stored, so the change shows in the
    // paused match.
    if (GamePlay* gamePlay = scene()) gamePlay->repositionTapButtons();
    KXSoundManager::sharedManager()->playSoundEffect("button_toggle");
    logGamePauseEvent("Controls");
}

void PauseMenu::playCloseSound() { KXSoundManager::sharedManager()->playSoundEffect("button_close"); }

void PauseMenu::logGamePauseEvent(const std::string& action) {
    eng::Dictionary* params = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    // Without a ready dictionary the event still goes out, carrying only its action.
    if (!params) params = eng::Dictionary::create();
    params->setObject(eng::String::create(action), "Action");
    GameManager::sharedGameManager()->_logEvent("Game_Pause", params);
}

UIOverlay* PauseMenu::createFromContext(const ScreenContext&) { return create(); }
