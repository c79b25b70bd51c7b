// The screen-button router: every press of a shell screen's button comes
// here. A press with target 0 first runs the source's own row, which may end
// the press or name the target to open; the target is then opened by its row.
// Screens are made from their ScreenName rows' factories with the shell's
// context, so the router never needs a screen's header.
#include <algorithm>
#include <utility>

#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// A source's row may hand over to a target whose row hands over again (the
// partnership splash opens the endless pre-game screen); a longer chain is a
// fault in the table.
constexpr int kMaxHops = 4;

// Closes the source; a store opened from the not-enough-currency popup takes
// that popup with it unless it reports a text other than "true".
ScreenName closeSource(KXShellController& shell, const NavigationPress& press, PushFlags) {
    // The source must go first: with the store gone, getTopOverlay below answers the screen that
    // lay under it, which is where the popup would be. A null source may be passed, since
    // closeOverlay ignores null.
    shell.closeOverlay(press.source);
    if (press.sourceName != SCREEN_DOLLAR_PURCHASE) return SCREEN_NONE;
    UIOverlaysManager* stack = shell.getUIOverlaysManager();
    UIOverlay* top = stack ? stack->getTopOverlay() : nullptr;
    if (!top || top->getScreenName() != SCREEN_NOT_ENOUGH_CURRENCY) return SCREEN_NONE;
    const std::string* text = press.data.text();
    // A press without data closes the popup, and so does the text "true". The text "false" leaves
    // it open, and so does data that is present but yields no text, because both halves of the
    // test then fail.
    if (press.data.empty() || (text && *text == "true")) shell.closeOverlay(top);
    return SCREEN_NONE;
}

NavigationRoutes buildRoutes() {
    // Closing is every screen's, whatever its family.
    NavigationRoutes routes{{kAnySource, SCREEN_CLOSE, kOverCurrent, &closeSource}};
    addHomeNavigationRoutes(routes);
    addChallengeNavigationRoutes(routes);
    addAttributesNavigationRoutes(routes);
    addLeaderboardNavigationRoutes(routes);
    addPostGameNavigationRoutes(routes);
    addStoreNavigationRoutes(routes);
    addPromptsNavigationRoutes(routes);
    addAdsNavigationRoutes(routes);
    addAccountNavigationRoutes(routes);
    // Two rows for one pair are reported but both stay in the table, and the lookup takes the
    // first: if rows 3 and 10 share a pair, row 3 answers and row 10 is never reached. The order
    // of the calls above would then decide, so each pair must be kept to a single row.
    for (size_t i = 0; i < routes.size(); ++i)
        for (size_t j = i + 1; j < routes.size(); ++j)
            if (routes[i].source == routes[j].source && routes[i].target == routes[j].target)
                eng::log("FATAL ERROR: the screen-button router has two rows for source %d and target %d",
                         routes[i].source, routes[i].target);
    return routes;
}

const NavigationRoute* findExact(ScreenName source, ScreenName target) {
    const NavigationRoutes& routes = navigationRoutes();
    auto found = std::find_if(routes.begin(), routes.end(), [&](const NavigationRoute& route) {
        return route.source == source && route.target == target;
    });
    // The address points into the static table, which is const and not rebuilt, so callers may
    // keep it for as long as the program runs.
    return found == routes.end() ? nullptr : &*found;
}

SceneRoutes buildSceneRoutes() {
    SceneRoutes routes;
    addAccountSceneRoutes(routes);
    addOlderSceneRoutes(routes);
    for (size_t i = 0; i < routes.size(); ++i)
        for (size_t j = i + 1; j < routes.size(); ++j)
            if (routes[i].source == routes[j].source && routes[i].destination == routes[j].destination)
                eng::log("FATAL ERROR: the scene router has two rows for scene %d and destination %u", routes[i].source,
                         routes[i].destination);
    return routes;
}

}  // namespace

const NavigationRoutes& navigationRoutes() {
    // The table is built on the first call and kept. The functions that add the rows must not look
    // up a route themselves: that would enter this initialization again while it is still running,
    // which C++ leaves undefined.
    static const NavigationRoutes routes = buildRoutes();
    return routes;
}

const NavigationRoute* findNavigationRoute(ScreenName source, ScreenName target) {
    // A family can override a target for one source by adding the exact pair, as it is tried
    // before the any-source row. Target 0 has no such fallback, so a source without its own row
    // for 0 yields null and the router ends the press.
    if (const NavigationRoute* exact = findExact(source, target)) return exact;
    return target == SCREEN_NONE ? nullptr : findExact(kAnySource, target);
}

const SceneRoutes& sceneRoutes() {
    static const SceneRoutes routes = buildSceneRoutes();
    return routes;
}

// There is no any-scene fallback here, unlike for the screens, because each scene numbers its
// destinations for itself: 0 from SCENE_FRIENDS leads to the search, while 0 from
// SCENE_USER_SEARCH leads back to the friends.
const SceneRoute* findSceneRoute(SceneName source, unsigned destination) {
    const SceneRoutes& routes = sceneRoutes();
    auto found = std::find_if(routes.begin(), routes.end(), [&](const SceneRoute& route) {
        return route.source == source && route.destination == destination;
    });
    return found == routes.end() ? nullptr : &*found;
}

// The row alone decides how the screen is pushed: a row with kHideOthers passes false for
// replaceTop and true for hideOthers. The answer SCREEN_NONE then ends the press.
ScreenName openPlainScreen(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    shell.openOverlay(press.target, ScreenArguments{}, push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

CUserData* saveOf(KXShellController& shell) {
    CUserDataManager* users = shell.getUserDataControllerObject();
    return users ? users->getUserData() : nullptr;
}

CLevelData* selectedChallenge(KXShellController& shell) {
    CLevelDataManager* levels = shell.getLevelDataControllerObject();
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

void logFirstOrRepeat(KXShellController& shell, const char* first, const char* repeat) {
    if (KXFlurryWrapper::getInstance()->isEventAvailable(first))
        shell.logFlurryEvent(first, nullptr, false);
    else
        shell.logFlurryEvent(repeat, shell.getParamsDictForFlurryEvents(), false);
}

void logFirstOrRepeatBare(KXShellController& shell, const char* first, const char* repeat) {
    shell.logFlurryEvent(KXFlurryWrapper::getInstance()->isEventAvailable(first) ? first : repeat, nullptr, false);
}

void KXShellController::UIButtonPressedCallback(UIOverlay* source, ScreenName target, const NavigationData& data) {
    // The source may close itself on the way; it stays alive to the end of
    // the frame, and this keeps it alive to the end of the press as well.
    if (source) source->retain();
    // The source's name is read once and stays the same in each hop while the target changes. A
    // press with target 0 looks up (source, 0) first; if that handler names T, the next round
    // looks up (source, T) and then (any source, T).
    const ScreenName sourceName = source ? source->getScreenName() : SCREEN_NONE;
    ScreenName next = target;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const NavigationRoute* route = findNavigationRoute(sourceName, next);
        if (!route) {
            eng::log("KXShellController::UIButtonPressedCallback: nothing to do for source %d and target %d",
                     sourceName, next);
            // The loop is left with break, not return, so that the release at the end still
            // matches the retain.
            break;
        }
        const NavigationPress press{source, sourceName, next, data};
        next = route->handler(*this, press, route->push);
        if (next == SCREEN_NONE) break;
        // Four rows may run. If the fourth, at hop 3, still names a target, 3 + 1 equals kMaxHops,
        // the fault is logged and that target is not opened.
        if (hop + 1 == kMaxHops)
            eng::log("FATAL ERROR: KXShellController::UIButtonPressedCallback went round more than %d rows", kMaxHops);
    }
    if (source) source->release();
}

ScreenServices KXShellController::makeScreenServices() const {
    // The services are bound to the one controller, which lives for the whole run.
    KXShellController* shell = const_cast<KXShellController*>(this);
    ScreenServices services;
    services.addCurrency = [shell](unsigned amount) { shell->addDollarAmount(amount); };
    services.openAdsScreen = [shell](AdvertisementType type, std::function<void(bool)> onClose) {
        return shell->openAdsScreen(type, std::move(onClose));
    };
    services.upgradeAttribute = [shell](AttributeType attribute, CPlayerData* batsman, ScreenName screen) {
        return shell->buyAndUpgradeAttribute(attribute, batsman, screen);
    };
    services.showPrompts = [shell]() { shell->showRationaleDialog(0); };
    services.unlockedChallenges = [shell]() { return shell->getUnlockedChallengesCount(); };
    // This and the data services below call the shell's getters when asked instead of storing
    // their present results, so a screen gets the manager that exists at that moment.
    services.userData = [shell]() { return shell->getUserDataControllerObject(); };
    services.levelData = [shell]() { return shell->getLevelDataControllerObject(); };
    services.helpData = [shell]() { return shell->getHelpDataControllerObject(); };
    services.moreGames = [shell]() { return shell->getMoreGamesControllerObject(); };
    return services;
}

ScreenContext KXShellController::makeScreenContext(ScreenArguments arguments) const {
    ScreenContext context;
    context.navigation = _navigationCallback;
    context.hudVisibility = _handleHUDVisibility;
    context.analytics = _funcLogFlurryEvent;
    context.services = makeScreenServices();
    context.arguments = std::move(arguments);
    return context;
}

UIOverlay* KXShellController::createOverlay(ScreenName screen, const ScreenContext& context) const {
    return createScreen(screen, context, "KXShellController::createOverlay");
}

UIOverlay* KXShellController::createOverlay(ScreenName screen, ScreenArguments arguments) const {
    return createOverlay(screen, makeScreenContext(std::move(arguments)));
}

UIOverlay* KXShellController::openOverlay(ScreenName screen, ScreenArguments arguments, bool replaceTop,
                                          bool hideOthers) {
    // The overlay is returned even when there is no manager to show it, so a non-null answer means
    // that it was made, not that it is displayed.
    UIOverlay* overlay = createOverlay(screen, std::move(arguments));
    if (overlay && _overlaysManager) _overlaysManager->overlayNeedsDisplay(overlay, replaceTop, hideOthers);
    return overlay;
}

void KXShellController::closeOverlay(UIOverlay* overlay) {
    if (overlay && _overlaysManager) _overlaysManager->closeOverlay(overlay);
}

bool KXShellController::switchScene(SceneName source, unsigned destination) {
    const SceneRoute* route = findSceneRoute(source, destination);
    if (!route) return false;
    // At once, with no transition: the scene's own fade-out came before.
    if (eng::Scene* scene = createScene(route->target, route->arguments ? route->arguments() : SceneArguments()))
        eng::Director::getInstance()->replaceScene(scene);
    // True says that the pair has a row, even if createScene gave no scene and the running one
    // stays. False means that no row was found and nothing was changed.
    return true;
}

SceneContext KXShellController::makeSceneContext(SceneArguments arguments) const {
    KXShellController* shell = const_cast<KXShellController*>(this);
    SceneContext context;
    context.switchScene = _sceneSwitchCallback;
    context.arguments = arguments;
    context.services = makeScreenServices();
    context.account = _accountSession;
    // A scene can switch syncing on and off through this without knowing the controller. The
    // lambda keeps a bare pointer, so the controller has to outlive the scene.
    context.dataSyncing = [shell](bool on) { on ? shell->enableDataSyncing() : shell->disableDataSyncing(); };
    return context;
}

eng::Scene* KXShellController::createScene(SceneName scene, SceneArguments arguments) const {
    return createWholeScene(scene, makeSceneContext(arguments), "KXShellController::createScene");
}
