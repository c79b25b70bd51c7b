/*
 * Runs the settings screen: it shows stored settings on toggles, writes each change at once, and
 * follows signing in and out of the game services. Buttons reach their handlers through the
 * screenButtons table, except the three-way controls toggle, which addElement builds by hand.
 * Signing in or out is asynchronous: the press puts up a loader and sets busy, a custom event
 * brings the answer, and a delayed step swaps the two buttons. The banner ad is hidden for as long
 * as the screen object lives.
 */
#include "Classes/Screens/Home/KXSettingsScreen.h"

#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/AudioEngine.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sequence.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

// Names of the two delayed steps, one for each outcome; both events schedule their steps under
// them.
constexpr const char* kSignedInStep = "googleSignedIn";
constexpr const char* kSignedOutStep = "googleSignedOut";
// The order matters: a picture's position is the toggle's index, and controlButtonCallback stores
// that index as the controls type.
constexpr const char* kControlsPictures[] = {"BTN_Ctrl_Classic.png", "BTN_Ctrl_Left.png", "BTN_Ctrl_Right.png"};
constexpr int kControlsToggleTag = 1;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Each setting is written and flushed as it changes.
bool flipSetting(const char* key) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // A missing key reads as on, so the first flip on a fresh install stores false. The new value
    // is returned for the caller to apply.
    const bool value = !settings->getBoolForKey(key, true);
    settings->setBoolForKey(key, value);
    settings->flush();
    return value;
}

// The toggle's own element names its click, when it has one.
void playElementSound(eng::Ref* sender) {
    // Any missing link, be it the node, its element or a sound name, means silence and not an
    // error.
    auto* node = dynamic_cast<eng::Node*>(sender);
    auto* element = node ? dynamic_cast<eng::Dictionary*>(node->getUserObject()) : nullptr;
    if (!element || !element->hasKey("sound")) return;
    const std::string sound = element->textForKey("sound");
    if (!sound.empty()) KXSoundManager::sharedManager()->playSoundEffect(sound);
}

// The element registered under the name is the menu; the toggle is its child under the common item
// name. Null when either is absent.
eng::MenuItemToggle* toggleOf(const KXBaseLayer* screen, const char* name) {
    eng::Node* menu = screen->getElement(name);
    return menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByName(KXLayoutManager::kMenuItemName)) : nullptr;
}

bool isAnswerTrue(eng::EventCustom* event) {
    // The cast is unchecked, so whoever dispatches these events must pass an eng::String or null.
    // No data counts as "false".
    auto* text = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    return text && text->getText() == "true";
}

}  // namespace

// Hidden in the constructor and given back in the destructor, so the two stay paired even when
// building the screen fails halfway.
KXSettingsScreen::KXSettingsScreen() { KX::Ads::getInstance()->hideBannerAd(); }

KXSettingsScreen::~KXSettingsScreen() {
    // The banner rules read the shell's save: a screen that goes with the
    // shell itself has no banner to give back.
    if (KXShellController::getExistingInstance()) ScreenState::getInstance()->showBannerAd();
    // The listeners' callbacks capture this screen, so they must not outlive it.
    if (signInListener) dispatcher()->removeEventListener(signInListener);
    if (signOutListener) dispatcher()->removeEventListener(signOutListener);
}

// The toggles are set to the stored values first; then the screen takes the touches from the
// layers below and begins to listen for sign-in answers.
void KXSettingsScreen::screenStarted() {
    setDefaultButtonsStates();
    blockTouchesToLowerLayers(true);
    signInListener =
        eng::EventListenerCustom::create(kSignInEvent, [this](eng::EventCustom* event) { googleSignedInEvent(event); });
    dispatcher()->addEventListenerWithSceneGraphPriority(signInListener, this);
    signOutListener = eng::EventListenerCustom::create(
        kSignOutEvent, [this](eng::EventCustom* event) { googleSignedOutEvent(event); });
    dispatcher()->addEventListenerWithSceneGraphPriority(signOutListener, this);
}

KXBaseLayer::ScreenButtons KXSettingsScreen::screenButtons() {
    return {{kCloseName, handler(&KXSettingsScreen::closeButtonPressed)},
            {kMusicToggleName, handler(&KXSettingsScreen::musicButtonCallback), ButtonKind::Toggle},
            {kSoundToggleName, handler(&KXSettingsScreen::soundButtonCallback), ButtonKind::Toggle},
            {kCreditsName, handler(&KXSettingsScreen::creditsButtonCallback)},
            {kDisclaimerName, handler(&KXSettingsScreen::disclaimerButtonCallback)},
            {kFacebookName, handler(&KXSettingsScreen::facebookShareButtonCallback)},
            {kTwitterName, handler(&KXSettingsScreen::twitterShareButtonCallback)},
            {kSignInName, handler(&KXSettingsScreen::googleSigninBtnCallback)},
            {kSignOutName, handler(&KXSettingsScreen::googleSignoutBtnCallback)}};
}

// The base class handles each element first. The controls toggle then gets its extra step, because
// it needs three pictures, and the new menu is registered under the element's name.
void KXSettingsScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (element && parent && element->textForKey("type") == "button" &&
        element->textForKey("name") == kControlsToggleName)
        createControlsToggleButton(element, parent);
}

void KXSettingsScreen::createControlsToggleButton(eng::Dictionary* element, eng::Node* parent) {
    const eng::MenuItem::Callback callback = [this](eng::Ref* sender) { controlButtonCallback(sender); };
    std::vector<eng::MenuItem*> items;
    for (const char* picture : kControlsPictures) {
        KXMenuItemSprite* item = KXMenuItemSprite::create(callback, picture, "");
        // One missing picture gives up the whole toggle, since leaving it out would shift the
        // indices of those after it.
        if (!item) return;
        items.push_back(item);
    }
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithCallback(callback, items);
    if (!toggle) return;
    toggle->setName(KXLayoutManager::kMenuItemName);
    // playElementSound reads the click's name from this element.
    toggle->setUserObject(element);
    toggle->setTag(kControlsToggleTag);
    eng::Menu* menu = eng::Menu::createWithItem(toggle);
    menu->setPosition(0, 0);
    const std::string name = element->textForKey("name");
    menu->setName(name);
    // A menu as parent is replaced by its item, so the toggle hangs on the button itself. Without
    // such an item nothing is added.
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    if (!parent) return;
    parent->addChild(menu, 1);
    // Makes the toggle reachable by name, which setDefaultButtonsStates relies on.
    elements->setObject(menu, name);
}

// Brings the toggles and sign-in buttons in line with the stored state, without going through the
// press handlers. For sound and music, index 0 is on and index 1 is off, and a missing key counts
// as on.
void KXSettingsScreen::setDefaultButtonsStates() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (eng::MenuItemToggle* controls = toggleOf(this, kControlsToggleName)) {
        // The toggle has no item for "auto": it shows classic, and the stored type stays.
        const int stored = ScreenState::getInstance()->getControlsType();
        controls->setSelectedIndex(stored >= CONTROLS_CLASSIC && stored <= CONTROLS_RIGHT ? stored : 0);
    }
    if (eng::MenuItemToggle* sound = toggleOf(this, kSoundToggleName))
        sound->setSelectedIndex(settings->getBoolForKey(SettingsKeys::kSound, true) ? 0 : 1);
    if (eng::MenuItemToggle* music = toggleOf(this, kMusicToggleName))
        music->setSelectedIndex(settings->getBoolForKey(SettingsKeys::kMusic, true) ? 0 : 1);
    setGameCenterItemsVisbility(false);
    // Exactly one of the two buttons is meant to show; the sign-in button is hidden here only when
    // the player is already connected.
    if (KX::Helper::isGPSConnected()) {
        if (eng::Node* signIn = getElement(kSignInName)) signIn->setVisible(false);
        if (eng::Node* signOut = getElement(kSignOutName)) signOut->setVisible(true);
    } else if (eng::Node* signOut = getElement(kSignOutName)) {
        signOut->setVisible(false);
    }
    if (eng::Node* icon = getElement(kSignInIcon)) icon->setVisible(false);
}

void KXSettingsScreen::setGameCenterItemsVisbility(bool visible) {
    for (const char* name : {kGameCenterNameSprite, kGameCenterLogo})
        if (eng::Node* item = getElement(name)) item->setVisible(visible);
}

void KXSettingsScreen::musicButtonCallback(eng::Ref* sender) {
    const bool on = flipSetting(SettingsKeys::kMusic);
    KXSoundManager* sound = KXSoundManager::sharedManager();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // A fade still running would go on changing the volume after it is set below.
    sound->stopFadeSchedulers();
    if (on) {
        audio->setBackgroundMusicVolume(1.0f);
        // A track paused here resumes where it stopped; one that played muted
        // from the start of the launch starts again from its beginning.
        if (sound->isBgMusicPaused())
            sound->resumeBgMusic();
        else
            sound->playBackgroundMusic(kMenuMusic, 0);
    } else {
        // Muted as well as paused, so the volume agrees with the stored setting.
        audio->setBackgroundMusicVolume(0.0f);
        sound->pauseBgMusic();
    }
    playElementSound(sender);
}

void KXSettingsScreen::soundButtonCallback(eng::Ref* sender) {
    const bool on = flipSetting(SettingsKeys::kSound);
    // Effects are muted by volume alone; unlike the music, nothing is paused.
    eng::AudioEngine::getInstance()->setEffectsVolume(on ? 1.0f : 0.0f);
    // After the change, so switching the effects off is silent.
    playElementSound(sender);
}

void KXSettingsScreen::controlButtonCallback(eng::Ref* sender) {
    // The toggle has already moved on to its next item.
    if (auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender))
        ScreenState::getInstance()->setGameControlsType(static_cast<int>(toggle->getSelectedIndex()));
    playElementSound(sender);
}

void KXSettingsScreen::closeButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXSettingsScreen::creditsButtonCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXSettingsScreen::disclaimerButtonCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXSettingsScreen::facebookShareButtonCallback(eng::Ref*) { KX::Helper::openFacebookURL(); }

void KXSettingsScreen::twitterShareButtonCallback(eng::Ref*) { KX::Helper::openTwitterURL(); }

// The loader and the busy mark are in place before the request, so an answer that arrives during
// the call finds them and can clear them.
void KXSettingsScreen::googleSigninBtnCallback(eng::Ref*) {
    addLoaderScreen();
    busy = true;
    KX::Helper::performGameServicesLogin();
}

void KXSettingsScreen::googleSignoutBtnCallback(eng::Ref*) {
    KX::Helper::performGameServicesLogout();
    addLoaderScreen();
    busy = true;
}

// A failed sign-in leads to the signed-out view, which brings the sign-in button back for another
// try. The loader goes at once, while the buttons change after kAnswerDelay.
void KXSettingsScreen::googleSignedInEvent(eng::EventCustom* event) {
    removeLoaderScreen();
    busy = false;
    if (isAnswerTrue(event))
        scheduleOnce([this](float dt) { googleSignedIn(dt); }, kAnswerDelay, kSignedInStep);
    else
        scheduleOnce([this](float dt) { googleSignedOut(dt); }, kAnswerDelay, kSignedOutStep);
}

// The reverse reading of the answer: "true" means signed out, anything else leaves the player
// signed in. The loader and busy stay until the delayed step clears them.
void KXSettingsScreen::googleSignedOutEvent(eng::EventCustom* event) {
    if (isAnswerTrue(event))
        scheduleOnce([this](float dt) { googleSignedOut(dt); }, kAnswerDelay, kSignedOutStep);
    else
        scheduleOnce([this](float dt) { googleSignedIn(dt); }, kAnswerDelay, kSignedInStep);
}

// Clears the loader and busy again because a failed sign-out also ends here, and its event handler
// leaves both set.
void KXSettingsScreen::googleSignedIn(float) {
    removeLoaderScreen();
    busy = false;
    if (eng::Node* signIn = getElement(kSignInName)) signIn->setVisible(false);
    if (eng::Node* signOut = getElement(kSignOutName)) signOut->setVisible(true);
}

// Reached after a successful sign-out or a failed sign-in; either way the sign-in button is the
// one left showing.
void KXSettingsScreen::googleSignedOut(float) {
    removeLoaderScreen();
    busy = false;
    if (eng::Node* icon = getElement(kSignInIcon)) icon->setVisible(false);
    if (eng::Node* signOut = getElement(kSignOutName)) signOut->setVisible(false);
    if (eng::Node* signIn = getElement(kSignInName)) signIn->setVisible(true);
}

// Adds logging only; the base class decides what the key does, using backKey.
void KXSettingsScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event* event) {
    eng::log("KXSettingsScreen - onKeyReleased event received");
    eng::log("KXSettingsScreen - onKeyReleased event received - background state= %d", backgroundState ? 1 : 0);
    KXBaseLayer::onKeyReleased(keyCode, event);
}

// Ties the back key to the close button's name and handler, so both leave the screen the same way.
KXBaseLayer::BackKey KXSettingsScreen::backKey() {
    return {kCloseName, true, handler(&KXSettingsScreen::closeButtonPressed),
            "onKeyRelease event received - inside if"};
}

UIOverlay* KXSettingsScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXSettingsScreen::create")) return nullptr;
    KXBaseLayer* screen = makeScreen<KXSettingsScreen>(SCREEN_SETTINGS, context);
    // Announced only once the screen exists; a failed creation returns null and sends no event.
    if (screen) dispatcher()->dispatchCustomEvent("shellScreenHop");
    return screen;
}
