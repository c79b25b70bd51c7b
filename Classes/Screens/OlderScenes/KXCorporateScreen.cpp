/*
 * Builds the scene from its layout entry and turns button presses into destinations. A press that
 * leads elsewhere in the game goes through replaceAfterDelay, which waits before
 * delayedReplaceScene either opens an overlay or switches the scene. Credits and disclaimer stay
 * inside this scene as a tagged child, whose navigation callback removes it and brings the
 * elements back. The social buttons log the visit and open a page at once.
 */
#include "Classes/Screens/OlderScenes/KXCorporateScreen.h"

#include "Classes/MoreGamesManager/MoreGamesManager.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Sequence.h"

namespace {

// The information overlay lies above the scene's own buttons and version label.
constexpr int kElementZOrder = 1;
constexpr int kInformationZOrder = 2;

KXEventLogger* eventLogger() { return KXCommonController::getInstance()->getKXEventLogger(); }

}  // namespace

eng::Scene* KXCorporateScreen::createFromContext(const SceneContext& context) { return createScene(context); }

eng::Scene* KXCorporateScreen::createScene(const SceneContext& context) {
    KXCorporateScreen* screen = create(context.services);
    // The switch arrives after init has run, so the building hooks cannot use it;
    // delayedReplaceScene reads it later.
    if (screen) screen->sceneSwitch = context.switchScene;
    eng::Scene* scene = KXAccountScene::wrap(screen, nullptr);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return scene;
}

KXCorporateScreen* KXCorporateScreen::create(const ScreenServices& services) {
    return eng::create<KXCorporateScreen>([&services](KXCorporateScreen* made) { return made->init(services); });
}

KXCorporateScreen::~KXCorporateScreen() = default;

bool KXCorporateScreen::init(const ScreenServices& services) {
    // A scene of its own: of the shell it asks only the catalogue of games.
    ScreenContext context;
    context.services = services;
    const bool built = initLayout(kLayoutName, context);
    if (KXEventLogger* logger = eventLogger()) logger->logViewedScreenEvent(EVENT_SCREEN_CORPORATE);
    return built;
}

bool KXCorporateScreen::prepareScreen(const ScreenContext&) {
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXCorporateScreen::screenButtons() {
    return {{kFacebookButton, handler(&KXCorporateScreen::facebookButtonCallBack)},
            {kTwitterButton, handler(&KXCorporateScreen::twitterButtonCallBack)},
            {kMoreGamesButton, handler(&KXCorporateScreen::showMoreGames)}};
}

void KXCorporateScreen::screenBuilt() {
    MoreGamesManager* games = services.moreGames ? services.moreGames() : nullptr;
    // The button is hidden, not left out, when there is no manager or the manager says no. This is
    // decided once, while the screen is built.
    if (eng::Node* button = getElement(kMoreGamesButton)) button->setVisible(games && games->showMoreGamesButton());
}

void KXCorporateScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

void KXCorporateScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    // The base sees each element first. What follows adds only those this scene makes itself,
    // matched by both type and name, and needs an element and a parent.
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent) return;
    const std::string type = element->textForKey("type");
    const std::string name = element->textForKey("name");
    if (type == "button") {
        if (name == kCreditsButton) {
            createLabelMenuButton("CREDITS", element, [this](eng::Ref* sender) { creditsButtonCallback(sender); });
        } else if (name == kDisclaimerButton) {
            createLabelMenuButton("DISCLAIMER", element,
                                  [this](eng::Ref* sender) { disclaimerButtonCallback(sender); });
        }
    } else if (type == "label" && name == kVersionLabel) {
        eng::Label* version =
            KXLayoutManager::getInstance()->createLabelTTF(element, FONT_SIZE_TITLE_3, FONT_STYLE_1, "");
        if (!version) return;
        // With a version of "1.2" and a bundle build of "34" the label reads "v1.2 (34)".
        version->setString("v" + KX::Helper::getVersionBuild() + " (" + KX::Helper::getBundleBuild() + ")");
        version->setColor(eng::Color3B::WHITE);
        parent->addChild(version, kElementZOrder);
        elements->setObject(version, name);
    }
}

// Makes a text button in the same shape as the layout's menu buttons: a menu named after the
// element, holding an item named kMenuItemName. Other screens find a button's item by that name to
// animate or label it. The menu is added to this layer whatever parent the element had. Null when
// the label cannot be made.
eng::Node* KXCorporateScreen::createLabelMenuButton(const std::string& text, eng::Dictionary* element,
                                                    const std::function<void(eng::Ref*)>& callback) {
    eng::Label* label =
        createLabel(text, FONT_SIZE_TITLE_1, FONT_STYLE_1, eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
    if (!label) return nullptr;
    eng::MenuItemLabel* item = eng::MenuItemLabel::create(label, callback);
    // The item carries its layout element from here on; startTransitionIn below is given only the
    // node.
    item->setUserObject(element);
    item->setName(KXLayoutManager::kMenuItemName);
    // On the scene's own layer the transitions of the safe area do not
    // reach it: it is placed where its element says and stays there.
    KXLayoutManager::getInstance()->setInitialPosition(item, element, eng::Size(0, 0));
    KXLayoutManager::getInstance()->startTransitionIn(item, false, eng::Size(0, 0));
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // With the menu at the origin, the item's position counts from this layer's own corner and is
    // not shifted a second time.
    menu->setPosition(0.0f, 0.0f);
    menu->setName(element->textForKey("name"));
    addChild(menu, kElementZOrder);
    return menu;
}

void KXCorporateScreen::facebookButtonCallBack(eng::Ref*) {
    if (KXEventLogger* logger = eventLogger()) logger->logViewedSocialEvent(EVENT_SOCIAL_FACEBOOK);
    KX::Helper::openFacebookURL();
}

void KXCorporateScreen::twitterButtonCallBack(eng::Ref*) {
    if (KXEventLogger* logger = eventLogger()) logger->logViewedSocialEvent(EVENT_SOCIAL_TWITTER);
    KX::Helper::openTwitterURL();
}

void KXCorporateScreen::showMoreGames(eng::Ref*) {
    // Checked before anything is scheduled, so a press without a catalogue of games has no effect.
    if (!services.moreGames || !services.moreGames()) return;
    replaceAfterDelay(TO_MORE_GAMES, false);
}

void KXCorporateScreen::creditsButtonCallback(eng::Ref*) { replaceAfterDelay(TO_CREDITS, true); }

void KXCorporateScreen::disclaimerButtonCallback(eng::Ref*) { replaceAfterDelay(TO_DISCLAIMER, true); }

void KXCorporateScreen::backButtonPressed(eng::Ref*) { replaceAfterDelay(TO_MAIN_SCENE, true); }

// Waits kSwitchDelay and then acts on the destination, which the callback holds by value. With
// moveOut the elements leave during the wait; the more-games button passes false, so they stay in
// place until the switch.
void KXCorporateScreen::replaceAfterDelay(unsigned destination, bool moveOut) {
    if (moveOut) transitionOutAllChildren();
    runAction(eng::Sequence::create(eng::DelayTime::create(KXAccountScene::kSwitchDelay),
                                    eng::CallFunc::create([this, destination] { delayedReplaceScene(destination); })));
}

void KXCorporateScreen::delayedReplaceScene(unsigned destination) {
    // Credits and disclaimer open over the scene; anything else but the
    // more-games scene leads back to the main scene.
    switch (destination) {
        case TO_CREDITS:
            openInformation(SCREEN_CREDITS);
            return;
        case TO_DISCLAIMER:
            openInformation(SCREEN_DISCLAIMER);
            return;
        default:
            // Destination 4 goes on as TO_MORE_GAMES; 3, or an unknown number such as 9, becomes
            // TO_MAIN_SCENE.
            KXAccountScene::switchScene(sceneSwitch, SCENE_CORPORATE,
                                        destination == TO_MORE_GAMES ? TO_MORE_GAMES : TO_MAIN_SCENE);
    }
}

// The scene's elements have already been sent out when this runs, so each way out of it has to
// bring them back: the closing callback does so after removing the overlay, and the failure path
// does so at once.
void KXCorporateScreen::openInformation(ScreenName screen) {
    const ScreenEntry* entry = screenEntryFor(screen);
    UIOverlay* overlay = nullptr;
    if (entry && entry->factory) {
        ScreenContext context;
        context.navigation = [this](UIOverlay*, ScreenName, const NavigationData&) {
            removeChildByTag(kInformationTag, true);
            startTransitionWithOrientation(false);
        };
        overlay = entry->factory(context);
    }
    if (!overlay) {
        eng::log("KXCorporateScreen: the %s screen cannot be made", entry ? entry->className : "information");
        // Without this call a failed overlay would leave the scene without its elements.
        startTransitionWithOrientation(false);
        return;
    }
    // The closing callback finds the overlay by this tag.
    addChild(overlay, kInformationZOrder, kInformationTag);
    overlay->restorePreviousState();
}
