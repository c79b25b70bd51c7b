/*
 * Runs the main scene in stages kept in state: loading first, then the menu.
 * populateMainScreenAssets walks the same layout entry at each stage and builds what the state
 * calls for, so the state has to be set before the walk. showMainMenu passes through the building
 * state around its walk and ends in the shown state. Account and corporate leave through switchTo,
 * which moves the elements out before the scene changes, while settings and the quit popup open as
 * tagged children of this layer.
 */
#include "Classes/Screens/OlderScenes/KXMainScreen.h"

#include <vector>

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/Home/KXQuitGameScreen.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {

constexpr int kLayoutZOrder = 1;
constexpr int kLoadingZOrder = 2;

// The static inside the function is constructed at first use, so a factory can be set before any
// screen exists. While none is set, it is empty and tests as false.
KXMainScreen::QuitPopupFactory& quitPopupFactory() {
    static KXMainScreen::QuitPopupFactory factory;
    return factory;
}

}  // namespace

void KXMainScreen::setQuitPopupFactory(QuitPopupFactory factory) { quitPopupFactory() = std::move(factory); }

// Only populateMainScreenAssets raises this, when a menu stage meets a banner element; nothing
// here lowers it again.
KXMainScreen::KXMainScreen() { hasBanner = false; }

KXMainScreen::~KXMainScreen() = default;

eng::Scene* KXMainScreen::createMainScene(main_screen_state state, const SceneContext& context) {
    KXMainScreen* screen = create(state);
    if (screen) {
        // create has already run the first layout walk by now, so that walk cannot rely on the
        // switch or the services.
        screen->sceneSwitch = context.switchScene;
        screen->services = context.services;
    }
    return KXAccountScene::wrap(screen, kNodeName);
}

eng::Scene* KXMainScreen::createFromContext(const SceneContext& context) {
    return context.arguments.mainMenuShown ? createMainSceneWithMenu(context)
                                           : createMainScene(MAIN_SCREEN_LOADING, context);
}

eng::Scene* KXMainScreen::createMainSceneWithMenu(const SceneContext& context) {
    eng::Scene* scene = createMainScene(MAIN_SCREEN_LOADING, context);
    // createMainScene returns only the scene, so the screen is found again by the name it was
    // wrapped under.
    if (auto* screen = scene ? dynamic_cast<KXMainScreen*>(scene->getChildByName(kNodeName)) : nullptr)
        screen->showMainMenu();
    return scene;
}

KXMainScreen* KXMainScreen::create(main_screen_state state) {
    KXMainScreen* screen = eng::create<KXMainScreen>(&KXMainScreen::initializeMainScreen, state);
    if (screen) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return screen;
}

bool KXMainScreen::initializeMainScreen(main_screen_state initial) {
    // The base starts with empty callbacks; the layout is walked by populateMainScreenAssets
    // below, which needs the state set first.
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    state = initial;
    KXAccountScene::addBackground(this, kBackgroundPicture);
    ScreenState* screen = ScreenState::getInstance();
    const eng::Vec2 origin = screen->getVisibleOrigin();
    const eng::Size visible = screen->getVisibleSize(false);
    loadingLabel =
        createLabel("LOADING", FONT_SIZE_TITLE_2, FONT_STYLE_2, eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
    if (loadingLabel) {
        // Anchored at its left edge, the text grows to the right as dots are added and the word
        // itself stays still. With an origin of (0, 0) and a visible size of 1000 by 600 it starts
        // at x 420, centred on y 60.
        loadingLabel->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        loadingLabel->setPosition(origin.x + 0.42f * visible.width, origin.y + 0.1f * visible.height);
        addChild(loadingLabel, kLoadingZOrder);
    }
    populateMainScreenAssets();
    return true;
}

// Adds the button to this layer and files it in elements under its layout name. Null, with nothing
// added, when the layout manager makes no button.
eng::Node* KXMainScreen::addMenuButton(eng::Dictionary* element, const std::function<void(eng::Ref*)>& callback) {
    eng::Menu* button = KXLayoutManager::getInstance()->createMenuButton(element, callback);
    if (!button) return nullptr;
    addChild(button, kLayoutZOrder);
    elements->setObject(button, element->textForKey("name"));
    return button;
}

void KXMainScreen::populateMainScreenAssets() {
    KXScreensManager* screens = KXScreensManager::sharedManager();
    screens->setAssetsInfoDict(eng::String::create(kLayoutName));
    eng::Dictionary* entry = screens->getAssetsProp();
    // Only members that are dictionaries are collected; a missing entry leaves the list empty and
    // the loop below does nothing.
    std::vector<eng::Dictionary*> visit;
    if (entry)
        for (const auto& member : *entry)
            if (auto* element = dynamic_cast<eng::Dictionary*>(member.object)) visit.push_back(element);
    // Loading builds the sprites alone. The building stage adds buttons and banner but skips the
    // sprites, which the loading walk has already added and would otherwise appear twice. A screen
    // created directly as shown builds all three kinds in one walk.
    const bool menu = state != MAIN_SCREEN_LOADING;
    for (eng::Dictionary* element : visit) {
        const std::string type = element->textForKey("type");
        const std::string name = element->textForKey("name");
        if (type == "banner" && menu) {
            hasBanner = true;
        } else if (type == "sprite" && state != MAIN_SCREEN_BUILDING_MENU) {
            if (eng::Sprite* sprite = KXLayoutManager::getInstance()->createSprite(element)) {
                addChild(sprite, kLayoutZOrder);
                elements->setObject(sprite, name);
            }
        } else if (type == "button" && menu) {
            if (name == kPlayButton)
                addMenuButton(element, [this](eng::Ref* sender) { playButtonPressCallback(sender); });
            else if (name == kSettingsButton)
                addMenuButton(element, [this](eng::Ref* sender) { settingsButtonPressCallback(sender); });
            else if (name == kAccountButton)
                addMenuButton(element, [this](eng::Ref* sender) { accountButtonPressCallback(sender); });
            // The corporate button is part of the menu, so the corporate scene can be reached.
            else if (name == kCorporateButton)
                addMenuButton(element, [this](eng::Ref* sender) { corporateButtonPressCallback(sender); });
        }
    }
    ScreenState* screen = ScreenState::getInstance();
    if (!hasBanner) {
        screen->hideBannerAd();
    } else if (screen->showBannerAd()) {
        // The logo gives way only when showBannerAd reports true; otherwise it stays visible.
        if (eng::Node* logo = getChildByName(kLogoName)) logo->setVisible(false);
    }
    // Comes last so that it finds everything just added. In the building stage it moves only the
    // menu buttons, so the sprites do not enter a second time.
    startTransitionWithOrientation(false);
}

// Takes a single element through the base and then, outside the loading stage, adds the buttons it
// knows by name. They go on this layer; the parent is used by the base alone.
void KXMainScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || state == MAIN_SCREEN_LOADING || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == kPlayButton)
        addMenuButton(element, [this](eng::Ref* sender) { playButtonPressCallback(sender); });
    else if (name == kSettingsButton)
        addMenuButton(element, [this](eng::Ref* sender) { settingsButtonPressCallback(sender); });
    else if (name == kCorporateButton)
        addMenuButton(element, [this](eng::Ref* sender) { corporateButtonPressCallback(sender); });
}

// Call it once for a screen in the loading stage, as each call adds another set of buttons.
void KXMainScreen::showMainMenu() {
    state = MAIN_SCREEN_BUILDING_MENU;
    if (loadingLabel) loadingLabel->setVisible(false);
    populateMainScreenAssets();
    // Set only after the walk, whose closing transition depends on the building state. From here
    // on a change of orientation animates all the layout's nodes again.
    state = MAIN_SCREEN_MENU_SHOWN;
}

void KXMainScreen::animateLoadingStatus() {
    static const char* const kTexts[] = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    // The remainder keeps the index within the four texts: step 3 shows three dots, step 4 none
    // and step 5 one.
    ++loadingStep;
    if (loadingLabel) loadingLabel->setString(kTexts[loadingStep % 4]);
}

void KXMainScreen::startTransitionWithOrientation(bool isOrientationChange) {
    if (state == MAIN_SCREEN_BUILDING_MENU)
        animateMainMenuButtons();
    else
        animateAllAssets(isOrientationChange);
    // The banner is not a node of this layer, so it is repositioned separately, by the current
    // rotation angle.
    if (hasBanner) KX::Ads::getInstance()->repositionBannerAd(ScreenState::getInstance()->getRotationAngle());
}

void KXMainScreen::animateMainMenuButtons() {
    // The list is copied, so a transition that changes the children cannot upset the loop.
    const std::vector<eng::Node*> children = getChildren();
    for (eng::Node* child : children) {
        if (!dynamic_cast<eng::Menu*>(child)) continue;
        if (eng::Node* item = child->getChildByName(KXLayoutManager::kMenuItemName))
            KXLayoutManager::getInstance()->startTransitionIn(item, false, eng::Size(0, 0));
    }
}

void KXMainScreen::animateAllAssets(bool isOrientationChange) {
    const std::vector<eng::Node*> children = getChildren();
    for (eng::Node* child : children) {
        // Only what the layout built carries its element.
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        // A menu without its item gives a null target and is passed over, as is a node without a
        // layout element.
        if (target && dynamic_cast<eng::Dictionary*>(target->getUserObject()))
            KXLayoutManager::getInstance()->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
}

void KXMainScreen::transitionOutAllChildren() { KXLayoutManager::getInstance()->transitionOutAllChildren(this); }

// The exit starts first and the switch follows after kSwitchDelay; switching at once would cut the
// movement short.
void KXMainScreen::switchTo(Destination destination) {
    transitionOutAllChildren();
    runAction(
        eng::Sequence::create(eng::DelayTime::create(KXAccountScene::kSwitchDelay),
                              eng::CallFunc::create([this, destination] { replaceSceneOnAnimationEnd(destination); })));
}

void KXMainScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    // A false from switchScene is logged and no other destination is tried.
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_OLDER_MAIN, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXMainScreen::replaceSceneAfterAnimation");
}

void KXMainScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::BACK) return;
    // While settings are open the back key does nothing here, so no quit popup can open over them.
    if (getChildByTag(kSettingsTag)) return;
    // The back key works as a toggle: one press opens the popup and the next removes it.
    if (getChildByTag(kQuitPopupTag)) {
        removeChildByTag(kQuitPopupTag, true);
        return;
    }
    ScreenContext quitContext;
    quitContext.services = services;
    // A factory that has been set takes the place of the usual popup and is called without the
    // context; only KXQuitGameScreen receives the services.
    eng::Node* popup = quitPopupFactory() ? quitPopupFactory()() : KXQuitGameScreen::create(quitContext);
    if (!popup) {
        eng::log("KXMainScreen: there is no quit popup to show");
        return;
    }
    addChild(popup, kQuitPopupZOrder, kQuitPopupTag);
}

void KXMainScreen::playButtonPressCallback(eng::Ref*) {}

void KXMainScreen::settingsButtonPressCallback(eng::Ref*) {
    const ScreenEntry* entry = screenEntryFor(SCREEN_SETTINGS);
    if (!entry || !entry->factory) {
        eng::log("KXMainScreen: the settings screen cannot be made");
        return;
    }
    // The scene is not on the shell's overlay stack: whatever the overlay's
    // buttons name, the overlay closes.
    ScreenContext context;
    // Removing the overlay by its tag also gives the back key its function again, since
    // onKeyReleased looks for the same tag.
    context.navigation = [this](UIOverlay*, ScreenName, const NavigationData&) {
        removeChildByTag(kSettingsTag, true);
    };
    UIOverlay* settings = entry->factory(context);
    if (!settings) return;
    // Shares the loading label's order, one above the layout's nodes, so the overlay covers the
    // menu.
    addChild(settings, kLoadingZOrder, kSettingsTag);
    settings->restorePreviousState();
}

void KXMainScreen::accountButtonPressCallback(eng::Ref*) {
    // An anonymous session does not count as signed in: such a player is sent to choose a login
    // method, not to the account page.
    const bool signedIn = KXAccountSession::isUserLoggedIn() && !KXAccountSession::isUserLoggedInAnonymously();
    switchTo(signedIn ? TO_ACCOUNT_PAGE : TO_LOGIN_METHOD);
}

void KXMainScreen::corporateButtonPressCallback(eng::Ref*) { switchTo(TO_CORPORATE); }
