/*
 * Shows the signed-in player's page and leads away from it. Back, Logout and Friends all leave
 * through switchTo, which hands a destination to the fade and ends in replaceSceneOnAnimationEnd.
 * Friends first reads the stored login method: for one of three networks it raises the loader,
 * waits for that network's friends by event or Facebook callback, and sends their ids through
 * followOrGoOn. The friends scene then opens when the follow request reports completion, or at
 * once when there is nobody to follow. Network listeners are created on demand, and any still held
 * go in the destructor.
 */
#include "Classes/Screens/Account/KXLogoutScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/Account/KXSocialFriends.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FacebookPlugin.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/UserDefault.h"

namespace {

// The delay given to scheduleOnce for Facebook answers, so that the follow-up work runs from the
// scheduler and not inside the plugin's or the dispatcher's own callback.
constexpr float kHop = 0.1f;
constexpr int kCaptionZOrder = 999;
constexpr const char* kMissingIdLine =
    "ERROR: KXLogoutScreen::facebookGraphCallback failed to find the key \"id\" in the facebook friends' data.";

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Gives an empty string when there is no save manager or no user data, so the caller can put the
// result into a label without a check of its own.
std::string displayName(const KXAccountScene::Services& services) {
    CUserDataManager* users = services.save();
    CUserData* save = users ? users->getUserData() : nullptr;
    return save ? save->getDisplayName() : std::string();
}

// The caption becomes a child of the menu item inside the button, not of the button node, and sits
// at half the item's size: an item of 200 by 80 gets its caption at (100, 40). A button that is
// absent, or has no such item, is left without a caption.
void addCaption(eng::Node* button, const char* copyTextId) {
    eng::Node* item = button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    if (!item) return;
    eng::Label* caption =
        createLabel(KXCommonController::getInstance()->getTextFromCopyData(copyTextId), FONT_SIZE_TITLE_1, FONT_STYLE_0,
                    eng::Color3B::WHITE, KXLayoutManager::kLabelFont);
    if (!caption) return;
    const eng::Size size = item->getContentSize();
    caption->setPosition(size.width / 2.0f, size.height / 2.0f);
    item->addChild(caption, kCaptionZOrder);
}

}  // namespace

eng::Scene* KXLogoutScreen::createLogoutScene(const SceneContext& context) {
    // create may give null, hence the check before the switch is stored. The switch is set only
    // after initialisation has finished, so nothing that runs during create can change scenes
    // through it.
    KXLogoutScreen* screen = create(context);
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, nullptr);
}

eng::Scene* KXLogoutScreen::createFromContext(const SceneContext& context) { return createLogoutScene(context); }

KXLogoutScreen* KXLogoutScreen::create(const SceneContext& context) {
    return eng::create<KXLogoutScreen>(&KXLogoutScreen::initializeLogoutScreen, context);
}

KXLogoutScreen::~KXLogoutScreen() {
    // The plugin was given this object as its listener in prepareScreen, so it has to be told
    // before the object is gone.
    eng::FacebookPlugin::listenerDestroyed(this);
    // The loop goes over the addresses of the members, so stopListening works on each member
    // itself and not on a copy. The registered lambdas hold a bare this, so none may stay in the
    // dispatcher after the screen is destroyed. Listeners that were never started are null and are
    // skipped.
    for (eng::EventListenerCustom** listener :
         {&followListener, &facebookListener, &gameCenterListener, &googleListener})
        stopListening(*listener);
}

bool KXLogoutScreen::initializeLogoutScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    // addElement reads accountServices to fill in the name label, so the services have to be
    // stored before any label is built.
    return initLayout(kLayoutName, ScreenContext());
}

bool KXLogoutScreen::prepareScreen(const ScreenContext&) {
    eng::FacebookPlugin::getInstance()->setListener(this);
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXLogoutScreen::screenButtons() {
    return {{kLogoutButton, handler(&KXLogoutScreen::logoutButtonCallback)},
            {kFriendsButton, handler(&KXLogoutScreen::friendsButtonCallback)}};
}

void KXLogoutScreen::screenStarted() {
    addCaption(getElement(kLogoutButton), "logout");
    addCaption(getElement(kFriendsButton), "friends");
}

// Registers a listener on first use and keeps it in the member passed by reference. The lambda
// binds this and the handler, so stopListening has to run before the screen dies.
void KXLogoutScreen::startListening(eng::EventListenerCustom*& listener, const char* event,
                                    void (KXLogoutScreen::*handler)(eng::EventCustom*)) {
    // A member that is already set means the event is being listened to. Pressing Friends twice
    // therefore gives one follow listener, and one call of its handler for each event.
    if (listener) return;
    listener =
        dispatcher()->addCustomEventListener(event, [this, handler](eng::EventCustom* e) { (this->*handler)(e); });
    // The member holds its own reference, so the pointer stays valid for stopListening whatever
    // the dispatcher does with its own.
    eng::safeRetain(listener);
}

void KXLogoutScreen::stopListening(eng::EventListenerCustom*& listener) {
    if (!listener) return;
    // Removal comes before the release, because the dispatcher needs a live object to look up.
    dispatcher()->removeEventListener(listener);
    eng::safeRelease(listener);
}

void KXLogoutScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

void KXLogoutScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    // The base class builds the node first; only after that can the lookup below find it.
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "label") return;
    // The name label is found by its node name inside the panel.
    eng::Node* panel = getElement(kPanelName);
    // Runs after every label that is built, not only the name label. While the panel or its name
    // label does not exist yet, nothing is set; later labels merely write the same name again.
    auto* label = panel ? dynamic_cast<eng::Label*>(panel->getChildByName(kNameLabel)) : nullptr;
    if (label) label->setString(displayName(accountServices));
}

void KXLogoutScreen::startTransitionWithOrientation(bool isOrientationChange) { animateAllAssets(isOrientationChange); }

void KXLogoutScreen::animateAllAssets(bool isOrientationChange) {
    KXLayoutManager* layout = KXLayoutManager::getInstance();
    // This is a copy of the child list, so the loop keeps its footing even if a transition adds or
    // removes children of the layer.
    const std::vector<eng::Node*> children = getSafeAreaLayer()->getChildren();
    for (eng::Node* child : children) {
        // For a menu it is the item inside that is animated, not the menu itself; a menu without
        // such an item gives null and is skipped. Every other child is animated directly.
        eng::Node* target =
            dynamic_cast<eng::Menu*>(child) ? child->getChildByName(KXLayoutManager::kMenuItemName) : child;
        if (target) layout->startTransitionIn(target, isOrientationChange, eng::Size(0, 0));
    }
    if (hasBanner) KX::Ads::getInstance()->repositionBannerAd(ScreenState::getInstance()->getRotationAngle());
}

void KXLogoutScreen::backButtonPressed(eng::Ref*) { switchTo(TO_MAIN_SCENE); }

// The destination is captured by value, so it is still valid whenever the fade runs the lambda.
void KXLogoutScreen::switchTo(Destination destination) {
    KXAccountScene::switchAfterFade(this, [this, destination] { replaceSceneOnAnimationEnd(destination); });
}

void KXLogoutScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    // Staying is the page's own; the other destinations are the switch's.
    if (destination == STAY) return;
    // The page id goes along with the number because destinations are numbered per page: 2 means
    // STAY here, but the own-account sign-in on the login page. A false result means that the
    // switch did not handle the pair, which is only logged.
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_ACCOUNT_PAGE, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXLogoutScreen::replaceSceneAfterAnimation");
}

void KXLogoutScreen::logoutButtonCallback(eng::Ref*) {
    // Signing out is real: the account is forgotten before the page goes.
    if (accountServices.account) accountServices.account->logoutUser();
    switchTo(TO_MAIN_SCENE);
}

void KXLogoutScreen::loadFriendsScreen() { switchTo(TO_FRIENDS); }

// ---- Friends ----

void KXLogoutScreen::friendsButtonCallback(eng::Ref*) {
    // A login method other than the three networks, including the empty default when none is
    // stored, has no friends to fetch, so the friends scene opens without loader or listener.
    const std::string method = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kLoginMethod, "");
    if (method != "facebook" && method != "gameCenter" && method != "google") {
        loadFriendsScreen();
        return;
    }
    KXAccountScene::showLoader();
    // The follow listener is in place before any network is asked, since the completion event is
    // what takes the loader down and opens the friends scene once a follow request is sent.
    startListening(followListener, "followFriendsRequestCompleted",
                   &KXLogoutScreen::followFriendsRequestCompletedEventListener);
    if (method == "facebook")
        refreshFacebookFriends();
    else if (method == "gameCenter")
        getGameCenterFriends();
    else
        getGooglePlusFriends();
}

void KXLogoutScreen::refreshFacebookFriends() {
    // Listening starts before the fetch, so an answer dispatched during that call is caught as
    // well.
    startListening(facebookListener, "FBCredentialsReceived",
                   &KXLogoutScreen::facebookCredentialsReceivedEventListener);
    KX::Helper::fetchFacebookFriends();
}

void KXLogoutScreen::getGameCenterFriends() {
    startListening(gameCenterListener, "gameCenterCredentialsReceived",
                   &KXLogoutScreen::gameCenterCredentialsReceivedEventListener);
    KX::GameServices* services = KX::GameServices::getInstance();
    // A player who is already authenticated goes straight to loading friends; otherwise
    // authentication is started instead. The listener above is registered before either call.
    if (services->isUserAuthenticated())
        services->loadFriends();
    else
        services->authenticateUser();
}

void KXLogoutScreen::getGooglePlusFriends() {
    KX::Helper::loginViaGooglePlus();
    accountServices.setDataSyncing(false);
    startListening(googleListener, "google+CredentialsReceived",
                   &KXLogoutScreen::googlePlusCredentialsReceivedEventListener);
}

void KXLogoutScreen::facebookCredentialsReceivedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to KXLogoutScreen::facebookCredentialsReceivedEventListener.");
        return;
    }
    auto* text = static_cast<eng::String*>(event->getUserData());
    if (!text) {
        eng::log(
            "ERROR: KXLogoutScreen::facebookCredentialsReceivedEventListener failed to receive a valid Graph API "
            "response JSON.");
        return;
    }
    // The text is copied into the member because the event's data is only borrowed, while
    // facebookGraphCallback reads it after the delay.
    graphResponse = text->getText();
    scheduleOnce([this](float dt) { facebookGraphCallback(dt); }, kHop, "facebookGraphCallback");
    stopListening(facebookListener);
}

// Both arguments are ignored: facebookLoginCallback asks the plugin itself whether the player is
// logged in once the delay is over.
void KXLogoutScreen::onLogin(bool, const std::string&) {
    scheduleOnce([this](float dt) { facebookLoginCallback(dt); }, kHop, "facebookLoginCallback");
}

void KXLogoutScreen::onAPI(const std::string&, const std::string& response) {
    // This member is shared with the credentials event. If a second answer comes before the
    // callback runs, the callback reads the later one.
    graphResponse = response;
    scheduleOnce([this](float dt) { facebookGraphCallback(dt); }, kHop, "facebookGraphCallback");
}

void KXLogoutScreen::facebookLoginCallback(float) {
    if (eng::FacebookPlugin::getInstance()->isLoggedIn()) fetchFacebookFriends();
}

void KXLogoutScreen::fetchFacebookFriends() { KXSocialFriends::requestFacebookProfile("friends"); }

void KXLogoutScreen::facebookGraphCallback(float) {
    eng::Dictionary* answer = convertAnswerJsonToDictionary(graphResponse);
    eng::Array* friends = KXSocialFriends::facebookFriendsOf(answer);
    if (!friends) return;
    // An empty list is a valid answer that leaves nobody to follow, so the page goes on to the
    // friends scene.
    if (friends->count() == 0) {
        KXAccountScene::removeLoader();
        loadFriendsScreen();
        return;
    }
    followOrGoOn(SOCIAL_SERVICE_FACEBOOK, KXSocialFriends::friendIds(friends, kMissingIdLine));
}

void KXLogoutScreen::gameCenterCredentialsReceivedEventListener(eng::EventCustom* event) {
    stopListening(gameCenterListener);
    // A missing event, dictionary or list each leaves friends null, and the flow still continues
    // to followOrGoOn, which opens the friends scene when it gets no ids.
    auto* credentials = event ? static_cast<eng::Dictionary*>(event->getUserData()) : nullptr;
    eng::Array* friends = credentials ? credentials->get<eng::Array>("friends") : nullptr;
    followOrGoOn(SOCIAL_SERVICE_GAMECENTER, KXSocialFriends::copyOf(friends));
}

void KXLogoutScreen::googlePlusCredentialsReceivedEventListener(eng::EventCustom* event) {
    stopListening(googleListener);
    auto* credentials = event ? static_cast<eng::Dictionary*>(event->getUserData()) : nullptr;
    // Google's friends arrive as text that has to be parsed, unlike Game Center's, which are
    // already an array in the dictionary.
    eng::Array* friends =
        credentials ? KXSocialFriends::parseGoogleFriends(credentials->textForKey("Friends")) : nullptr;
    followOrGoOn(SOCIAL_SERVICE_GOOGLE, KXSocialFriends::copyOf(friends));
}

void KXLogoutScreen::followOrGoOn(social_service service, eng::Array* ids) {
    if (!ids || ids->count() == 0) {
        KXAccountScene::removeLoader();
        loadFriendsScreen();
        return;
    }
    // With ids, the scene change is left to the follow listener: three ids send a request and the
    // page waits, while zero ids have already returned above.
    if (accountServices.account) accountServices.account->followFriendsPlayingBramlow2(service, ids, false);
}

void KXLogoutScreen::followFriendsRequestCompletedEventListener(eng::EventCustom*) {
    stopListening(followListener);
    KXAccountScene::removeLoader();
    loadFriendsScreen();
}
