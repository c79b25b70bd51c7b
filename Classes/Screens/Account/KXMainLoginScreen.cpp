/*
 * Collects an identity from the chosen network and turns it into a sign-in to the account service.
 * A network button records loginMethod and starts the network's login; the answer fills the
 * identity members and the friend list, then goes to syncOrLogin. Sign-in happens in login(),
 * reached either from there or from the "syncDataCompleted" event. The "userDataUpdatedOnAuth"
 * event then starts the follow request, and its completion opens the account page. The members
 * carry the state between these separate events, so they must be filled before syncOrLogin is
 * called.
 */
#include "Classes/Screens/Account/KXMainLoginScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/Account/KXSocialFriends.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Application.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FacebookPlugin.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/UserDefault.h"

namespace {

// The delay before a Facebook answer is worked on, which moves that work out of the plugin's or
// the dispatcher's callback and into the scheduler.
constexpr float kHop = 0.1f;
constexpr const char* kMissingIdLine =
    "ERROR: KXMainLoginScreen::userDataUpdatedOnLoginEventListener failed to find the key \"id\" in the facebook "
    "friends' data.";

// True on iPhone and iPad only; on other platforms screenButtons leaves the Game Center entry out.
bool platformHasGameCenter() {
    const eng::Platform platform = eng::Application::getInstance()->getTargetPlatform();
    return platform == eng::Platform::IPhone || platform == eng::Platform::IPad;
}

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

eng::Scene* KXMainLoginScreen::createMainLoginScene(backBtnSceneType type, const SceneContext& context) {
    KXMainLoginScreen* screen = create(type, context);
    // Stored after create has returned, so no step of the initialisation can use the scene switch.
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, kNodeName);
}

eng::Scene* KXMainLoginScreen::createFromContext(const SceneContext& context) {
    return createMainLoginScene(context.arguments.loginBackType, context);
}

KXMainLoginScreen* KXMainLoginScreen::create(backBtnSceneType type, const SceneContext& context) {
    KXMainLoginScreen* screen =
        eng::create<KXMainLoginScreen>(&KXMainLoginScreen::initializeMainLoginScreen, type, context);
    // Announced only for a screen that was really built; a failed creation sends no event and
    // returns null.
    if (screen) dispatcher()->dispatchCustomEvent("shellScreenHop");
    return screen;
}

KXMainLoginScreen::~KXMainLoginScreen() {
    // prepareScreen registered this object with the plugin, so the plugin must be told before the
    // object goes.
    eng::FacebookPlugin::listenerDestroyed(this);
    // Covers the three listeners of screenStarted and the three that the network buttons add.
    // Their lambdas hold a bare this, so every one still registered has to be removed here; those
    // never created are null and skipped.
    for (eng::EventListenerCustom** listener :
         {&authListener, &syncListener, &followListener, &facebookListener, &googleListener, &gameCenterListener})
        stopListening(*listener);
    eng::safeRelease(facebookFriends);
    eng::safeRelease(googleFriends);
    eng::safeRelease(gameCenterFriends);
}

bool KXMainLoginScreen::initializeMainLoginScreen(backBtnSceneType type, const SceneContext& context) {
    // Both members are set before initLayout, because prepareScreen passes backType on to
    // ScreenState and would otherwise publish the default value.
    backType = type;
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXMainLoginScreen::prepareScreen(const ScreenContext&) {
    ScreenState::getInstance()->setLoginBackSceneType(backType);
    eng::FacebookPlugin::getInstance()->setListener(this);
    KXAccountScene::addBackground(this);
    return true;
}

// These three listeners serve whichever network is chosen and stay until the destructor. The
// credential listeners are different: each is added by its button and removed once its answer has
// been taken.
void KXMainLoginScreen::screenStarted() {
    authListener = listen("userDataUpdatedOnAuth", &KXMainLoginScreen::userDataUpdatedOnLoginEventListener);
    syncListener = listen("syncDataCompleted", &KXMainLoginScreen::anonymousUserDataSyncedBeforeLoginEventListener);
    followListener =
        listen("followFriendsRequestCompleted", &KXMainLoginScreen::followFriendsRequestCompletedEventListener);
}

// Registers a new listener on each call, with no check for an earlier one, so callers whose code
// can run again test their member first. The caller owns the reference taken here and gives it
// back through stopListening.
eng::EventListenerCustom* KXMainLoginScreen::listen(const char* event,
                                                    void (KXMainLoginScreen::*handler)(eng::EventCustom*)) {
    eng::EventListenerCustom* listener =
        dispatcher()->addCustomEventListener(event, [this, handler](eng::EventCustom* e) { (this->*handler)(e); });
    eng::safeRetain(listener);
    return listener;
}

void KXMainLoginScreen::stopListening(eng::EventListenerCustom*& listener) {
    if (!listener) return;
    // The dispatcher is told first, while the reference held by this screen still keeps the
    // listener alive.
    dispatcher()->removeEventListener(listener);
    eng::safeRelease(listener);
}

// Replaces a retained list: the reference to the old one is given up and one is taken on the new
// one. The member is passed by reference, so the same code serves the lists of all three networks.
void KXMainLoginScreen::keep(eng::Array*& member, eng::Array* list) {
    eng::safeRelease(member);
    member = list;
    eng::safeRetain(member);
}

void KXMainLoginScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The key has no sender to pass, so backButtonPressed must not use its argument.
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

KXBaseLayer::ScreenButtons KXMainLoginScreen::screenButtons() {
    ScreenButtons buttons = {{kOwnAccountButton, handler(&KXMainLoginScreen::glentWorksLoginButtonCallback)},
                             {kFacebookButton, handler(&KXMainLoginScreen::facebookLoginButtonCallback)},
                             {kGoogleButton, handler(&KXMainLoginScreen::googleLoginButtonCallback)}};
    // The Game Center button is built only where there is one.
    if (platformHasGameCenter())
        buttons.push_back({kGameCenterButton, handler(&KXMainLoginScreen::gameCenterLoginButtonCallback)});
    return buttons;
}

void KXMainLoginScreen::backButtonPressed(eng::Ref*) {
    // Only this back type leaves through the scene switch. With the other types the screen just
    // moves its children out, and no destination is passed on.
    if (backType == BACK_BTN_TO_MAIN_SCENE) {
        switchTo(TO_MAIN_SCENE);
        return;
    }
    transitionOutAllChildren();
}

void KXMainLoginScreen::switchTo(Destination destination) {
    KXAccountScene::switchAfterFade(this, [this, destination] { replaceSceneOnAnimationEnd(destination); });
}

void KXMainLoginScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    // The page id is needed because the numbers are per page: 2 is the own-account sign-in here,
    // but STAY on the account page. A pair that the switch does not know is logged and the screen
    // stays.
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_LOGIN_METHOD, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXMainLoginScreen::replaceSceneAfterAnimation");
}

// ---- Buttons ----

void KXMainLoginScreen::glentWorksLoginButtonCallback(eng::Ref*) { switchTo(TO_OWN_ACCOUNT_SIGN_IN); }

void KXMainLoginScreen::facebookLoginButtonCallback(eng::Ref*) {
    // Syncing is switched off while Facebook's answer is awaited; facebookGraphCallback switches
    // it on again after it has handed over a profile.
    accountServices.setDataSyncing(false);
    // Remembered in a member because login() may run much later, from the sync event, and has no
    // other way to tell which network was chosen.
    loginMethod = METHOD_FACEBOOK;
    // Pressing the button again while an answer is pending must not add a second listener, or the
    // same answer would be handled twice.
    if (!facebookListener)
        facebookListener =
            listen("FBCredentialsReceived", &KXMainLoginScreen::facebookCredentialsReceivedEventListener);
    KX::Helper::loginViaFacebook();
}

void KXMainLoginScreen::googleLoginButtonCallback(eng::Ref*) {
    KX::Helper::loginViaGooglePlus();
    accountServices.setDataSyncing(false);
    loginMethod = METHOD_GOOGLE;
    if (!googleListener)
        googleListener =
            listen("google+CredentialsReceived", &KXMainLoginScreen::googlePlusCredentialsReceivedEventListener);
}

void KXMainLoginScreen::gameCenterLoginButtonCallback(eng::Ref*) {
    KX::GameServices::getInstance()->authenticateUser();
    // Of the three network buttons only this one raises the loader. It comes down in the
    // credentials listener when the answer is unusable, or at the end of the follow step.
    KXAccountScene::showLoader();
    accountServices.setDataSyncing(false);
    loginMethod = METHOD_GAME_CENTER;
    if (!gameCenterListener)
        gameCenterListener =
            listen("gameCenterCredentialsReceived", &KXMainLoginScreen::gameCenterCredentialsReceivedEventListener);
}

// ---- Facebook ----

void KXMainLoginScreen::onLogin(bool isLoggedIn, const std::string& error) {
    eng::log("##FB isLogin: %d, error: %s", isLoggedIn ? 1 : 0, error.c_str());
    scheduleOnce([this](float dt) { facebookLoginCallback(dt); }, kHop, "facebookLoginCallback");
}

// The tag is not looked at: any Graph answer is stored and read as a profile, and
// facebookGraphCallback drops it if it is not one.
void KXMainLoginScreen::onAPI(const std::string&, const std::string& response) {
    graphResponse = response;
    scheduleGraphRead();
}

// Shared by onAPI and the credentials event, so both routes end in the same callback, which reads
// whatever graphResponse holds by then.
void KXMainLoginScreen::scheduleGraphRead() {
    scheduleOnce([this](float dt) { facebookGraphCallback(dt); }, kHop, "facebookGraphCallback");
}

void KXMainLoginScreen::facebookLoginCallback(float) {
    // The plugin's own state decides here, not the flag that onLogin received before the delay.
    if (!eng::FacebookPlugin::getInstance()->isLoggedIn()) {
        eng::log("login failed");
        return;
    }
    eng::log("login successful");
    getUserInfoFromFacebookAndCallGlentAPI();
}

void KXMainLoginScreen::getUserInfoFromFacebookAndCallGlentAPI() {
    KXSocialFriends::requestFacebookProfile(KXSocialFriends::profileFields());
}

void KXMainLoginScreen::facebookCredentialsReceivedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log(
            "ERROR: Invalid input argument passed to KXMainLoginScreen::facebookCredentialsReceivedEventListener.");
        return;
    }
    auto* text = static_cast<eng::String*>(event->getUserData());
    if (!text) {
        eng::log(
            "ERROR: KXMainLoginScreen::facebookCredentialsReceivedEventListener failed to receive a valid Graph API "
            "response JSON.");
        return;
    }
    // Copied because the event only lends its data, and the reading happens after the delay.
    graphResponse = text->getText();
    // The answer is the player's profile: only its size reaches the log.
    eng::log("KXMainLoginScreen::facebookCredentialsReceivedEventListener received a GraphAPIResponse of %zu bytes",
             graphResponse.size());
    scheduleGraphRead();
    stopListening(facebookListener);
}

void KXMainLoginScreen::facebookGraphCallback(float) {
    KXSocialFriends::FacebookProfile profile;
    // An answer that is no profile leaves nothing to sign in with.
    if (!KXSocialFriends::readFacebookProfile(graphResponse, profile)) return;
    // The profile is a local, while login() may run only after a sync has finished, so the
    // identity is copied into members first.
    facebookId = profile.id;
    firstName = profile.firstName;
    lastName = profile.lastName;
    email = profile.email;
    // The list is copied and retained, since it is needed again only when "userDataUpdatedOnAuth"
    // arrives. A profile without friends leaves the member as it was.
    if (profile.friends) keep(facebookFriends, KXSocialFriends::copyOf(profile.friends));
    // Either the lambda signs the player in, or login() is reached through "syncDataCompleted".
    // Everything that login() reads has to be in place before this line.
    KXAccountScene::syncOrLogin(accountServices, [this] { login(); });
    accountServices.setDataSyncing(true);
    eng::log("login callback successful");
}

// ---- Google and Game Center ----

void KXMainLoginScreen::googlePlusCredentialsReceivedEventListener(eng::EventCustom* event) {
    // Done before the checks, so syncing is on again even when the event or its dictionary is
    // missing.
    accountServices.setDataSyncing(true);
    stopListening(googleListener);
    if (!event) {
        eng::log(
            "ERROR: Invalid input argument passed to KXMainLoginScreen::googlePlusCredentialsReceivedEventListener");
        return;
    }
    auto* credentials = static_cast<eng::Dictionary*>(event->getUserData());
    if (!credentials) {
        eng::log(
            "ERROR: KXMainLoginScreen::googlePlusCredentialsReceivedEventListener failed to get the google credentials "
            "dictionary from the event");
        return;
    }
    googleEmail = credentials->textForKey("UserEmail");
    googleId = credentials->textForKey("UserID");
    // displayName is shared with Game Center; login() uses it for both networks and picks the id
    // that belongs to loginMethod.
    displayName = credentials->textForKey("UserName");
    // The friends come as one text value. When parsing yields no list, sign-in goes on without
    // one, and this answer brings nobody to follow.
    if (eng::Array* friends = KXSocialFriends::parseGoogleFriends(credentials->textForKey("Friends")))
        keep(googleFriends, friends);
    KXAccountScene::syncOrLogin(accountServices, [this] { login(); });
}

void KXMainLoginScreen::gameCenterCredentialsReceivedEventListener(eng::EventCustom* event) {
    accountServices.setDataSyncing(true);
    stopListening(gameCenterListener);
    if (!event) {
        // The button put the loader up, so each early return has to take it down; on success it
        // stays until the follow step ends.
        KXAccountScene::removeLoader();
        eng::log(
            "ERROR: Invalid input argument passed to KXMainLoginScreen::GameCenterCredentialsReceivedEventListener");
        return;
    }
    auto* credentials = static_cast<eng::Dictionary*>(event->getUserData());
    if (!credentials) {
        KXAccountScene::removeLoader();
        eng::log(
            "ERROR: KXMainLoginScreen::GamcenterCredentialsReceived failed to get the game center credentials "
            "dictionary from the event");
        return;
    }
    gameCenterPlayerId = credentials->textForKey("playerId");
    displayName = credentials->textForKey("displayName");
    // Already an array here, so it needs no parsing, only a copy that outlives the event's
    // dictionary.
    if (eng::Array* friends = credentials->get<eng::Array>("friends"))
        keep(gameCenterFriends, KXSocialFriends::copyOf(friends));
    KXAccountScene::syncOrLogin(accountServices, [this] { login(); });
}

// ---- The sign-in and after ----

void KXMainLoginScreen::login() {
    KXAccountSession* shell = accountServices.account;
    switch (loginMethod) {
        case METHOD_GOOGLE:
            if (shell) shell->loginUserViaGoogle(googleId, displayName, googleEmail);
            return;
        case METHOD_GAME_CENTER:
            if (shell) shell->loginUserViaGameCenter(gameCenterPlayerId, displayName);
            return;
        case METHOD_FACEBOOK:
            if (shell) shell->loginUserViaFacebook(facebookId, firstName, lastName, email);
            return;
        default:
            ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
    }
}

void KXMainLoginScreen::anonymousUserDataSyncedBeforeLoginEventListener(eng::EventCustom*) {
    if (CUserDataManager* users = accountServices.save()) users->resetLevelFailedCountFromLevelInfo();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The flag is set and flushed before login(), so the finished sync is already recorded when
    // the sign-in starts.
    settings->setBoolForKey(KXAccountScene::kAllDataSyncedKey, true);
    settings->flush();
    login();
}

void KXMainLoginScreen::userDataUpdatedOnLoginEventListener(eng::EventCustom*) {
    eng::Array* ids = nullptr;
    social_service service = SOCIAL_SERVICE_FACEBOOK;
    // The first list that is not empty wins, in the order Facebook, Game Center, Google. With an
    // empty Facebook list, no Game Center list and three Google friends, the Google list is sent
    // with SOCIAL_SERVICE_GOOGLE.
    if (facebookFriends && facebookFriends->count() > 0) {
        // Facebook friends are kept as whole entries, so their ids are extracted here; the lists
        // of the other two networks are passed on as they are.
        ids = KXSocialFriends::friendIds(facebookFriends, kMissingIdLine);
        eng::log("Going to follow Facebook friends");
    } else if (gameCenterFriends && gameCenterFriends->count() > 0) {
        ids = gameCenterFriends;
        service = SOCIAL_SERVICE_GAMECENTER;
        eng::log("going to follow game center friends");
    } else if (googleFriends && googleFriends->count() > 0) {
        ids = googleFriends;
        service = SOCIAL_SERVICE_GOOGLE;
        eng::log("going to follow GPlus Friends");
    }
    // No ids to follow means no answer will come: go on as a finished follow would.
    if (!ids || ids->count() == 0) {
        followFriendsRequestCompletedEventListener(nullptr);
        return;
    }
    if (accountServices.account) accountServices.account->followFriendsPlayingBramlow2(service, ids, false);
}

// Also called directly with null when there is nobody to follow, so it must not read the event.
void KXMainLoginScreen::followFriendsRequestCompletedEventListener(eng::EventCustom*) {
    KXAccountScene::removeLoader();
    switchTo(TO_ACCOUNT_PAGE);
}
