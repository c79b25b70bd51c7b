#pragma once
// The index of every screen and popup: the screen identity, the text that
// names its layout entry and its built overlay, its class and the factory the
// shell creates it with. The shell creates overlays from this table, so it
// never needs every screen's header. A screen that is not built yet has no
// factory (null) in its row.
//
// The whole scenes (the account scenes and the older main, corporate and
// more-games scenes) are not overlays and have no ScreenName: they replace
// the running scene instead. They have the least of the same: a SceneName
// row each (value, layout name, class, factory) and a switch in their
// context. A scene reports where it goes as its own numbered destination;
// the shell's router rows for scenes (KXShellControllerNavigationAccount.cpp,
// KXShellControllerNavigationOlderScenes.cpp) name the scene that a
// (source scene, destination) pair leads to, and the shell makes it from its
// row and replaces the running scene with it. So no scene makes another by
// its class.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/Screens/NavigationData.h"
#include "Classes/Screens/ScreenArguments.h"
#include "KX-Common/DataModels/MatchStartData.h"

enum ScreenName : int32_t {
    SCREEN_NONE = 0,
    SCREEN_PRE_GAME_SPLASH = 1,
    SCREEN_MAIN_MENU = 2,
    SCREEN_LEVEL_PRE_GAME = 3,
    SCREEN_ATTRIBUTE_UPSELL = 4,
    SCREEN_SETTINGS = 5,
    SCREEN_CREDITS = 6,
    SCREEN_DISCLAIMER = 7,
    SCREEN_CLOSE = 8,
    SCREEN_ATTRIBUTES = 9,
    SCREEN_ATTRIBUTES_PAGE = 10,
    SCREEN_LEADERBOARD_PAGE = 11,
    SCREEN_DOLLAR_PURCHASE = 12,
    SCREEN_LEADERBOARD = 13,
    SCREEN_PRIZE = 14,
    SCREEN_ATTRIBUTES_ACHIEVEMENT = 15,
    SCREEN_HIGHEST_SCORE = 16,
    SCREEN_INFINITE_POST_GAME = 17,
    SCREEN_PAUSE_MENU = 18,
    SCREEN_QUIT_MENU = 19,
    SCREEN_PAGINATION_MENU = 20,
    SCREEN_CHALLENGE_SELECT = 21,
    SCREEN_UNUSED_22 = 22,
    SCREEN_NOT_ENOUGH_CURRENCY = 23,
    SCREEN_FACEBOOK_TEST = 24,
    SCREEN_BOWLER_INTRO = 25,
    SCREEN_PARTNERSHIP_BATTING_SCORECARD = 26,
    SCREEN_BATTING_SCORECARD = 27,
    SCREEN_BOWLING_SCORECARD = 28,
    SCREEN_ADS = 29,
    SCREEN_ENGINE_AD = 30,
    SCREEN_CHALLENGE_POST_GAME = 31,
    SCREEN_ACHIEVEMENT_UNLOCKED = 32,
    SCREEN_REWARD_CONFIRMATION = 33,
    SCREEN_DOLLAR_PURCHASE_CELL = 34,
    SCREEN_INFINITE_PRE_GAME = 35,
    SCREEN_BATSMAN_SPINE_TEST = 36,
    SCREEN_NOTIFICATION_POPUP = 37,
    SCREEN_ATTRIBUTES_LOCKED_SHOT = 38,
    SCREEN_DAILY_BONUS = 39,
    SCREEN_NOTIFICATION_EXPLANATION = 40,
    SCREEN_ANDROID_PERMISSIONS_RATIONALE = 41,
    SCREEN_RATINGS_PROMPT = 42,
    SCREEN_REGAIN_WICKET = 43,
    SCREEN_PARTNERSHIP_UNLOCKED = 44,
};

constexpr int32_t kScreenNameCount = 45;

// The text of a value (its layout and node name); empty for 0, 6, 7, 22 and
// every value outside 1 to 44.
std::string screenTypeToString(ScreenName screen);
// The value whose accepted texts hold the text exactly (case-sensitive, whole
// text); 0 for the empty text and any other text.
ScreenName stringToScreenType(const std::string& text);

class UIOverlay;
class CPlayerData;
class CLevelDataManager;
class CUserDataManager;
class HelpDataManager;
class KXAccountSession;
class MoreGamesManager;

// Called by an overlay's buttons: (source overlay, target screen, data).
using NavigationCallback = std::function<void(UIOverlay*, ScreenName, const NavigationData&)>;
// (ad type, completion told whether the ad was watched to its end) -> an ad started
using OpenAdsScreenFunc = std::function<bool(AdvertisementType, std::function<void(bool)>)>;
// (attribute, batsman, the screen asking) -> the upgrade was paid and made
using UpgradeAttributeFunc = std::function<bool(AttributeType, CPlayerData*, ScreenName)>;
// (amount) credits dollars to the player
using AddCurrencyFunc = std::function<void(unsigned)>;

// The shell's services a screen may use, each bound to the shell controller.
struct ScreenServices {
    AddCurrencyFunc addCurrency;
    OpenAdsScreenFunc openAdsScreen;
    UpgradeAttributeFunc upgradeAttribute;
    // The prompts offered on arrival at the home screen (at most one).
    std::function<void()> showPrompts;
    // The challenges the player has unlocked.
    std::function<unsigned()> unlockedChallenges;
    // The shell's catalogues and the save's manager as it holds them at the
    // call (a test may install others); null when it has none.
    std::function<CUserDataManager*()> userData;
    std::function<CLevelDataManager*()> levelData;
    std::function<HelpDataManager*()> helpData;
    std::function<MoreGamesManager*()> moreGames;
};

// What the shell hands every screen it creates from the table.
struct ScreenContext {
    NavigationCallback navigation;
    HandleHUDVisibilityFunc hudVisibility;
    FuncLogFlurryEvent analytics;
    ScreenServices services;
    ScreenArguments arguments;
};

// The screen's own arguments record in the context; null, with the line
// "ERROR: Invalid input argument passed to <creator>", when the context holds
// another screen's record or none.
void logInvalidScreenArguments(const char* creator);
template <class Arguments>
const Arguments* screenArguments(const ScreenContext& context, const char* creator) {
    const Arguments* arguments = std::get_if<Arguments>(&context.arguments);
    if (!arguments) logInvalidScreenArguments(creator);
    return arguments;
}

// Builds the screen's overlay, autoreleased; null when it fails.
using ScreenFactory = UIOverlay* (*)(const ScreenContext& context);

struct ScreenEntry {
    ScreenName value;
    // The layout entry the screen builds itself from: the value's text, or
    // the screen's own literal name where the value has no text (6, 7). For
    // the values without a screen (0, 8, 22) it is only the value's text.
    const char* layoutName;
    // Empty for the values that no screen class carries (0, 8, 22).
    const char* className;
    ScreenFactory factory;
};

// One row per value, 0 to 44, in value order.
const ScreenEntry* screenEntries();
// The row of a value; null outside 0 to 44.
const ScreenEntry* screenEntryFor(ScreenName screen);

// The screen made by its row's factory, autoreleased; null, with a line naming
// the caller, when the row has no factory or the factory fails.
UIOverlay* createScreen(ScreenName screen, const ScreenContext& context, const char* caller = "createScreen");
// The same for a screen whose factory may rightly make nothing (the ads screen
// when no ad can start): null without a line then; a row without a factory
// still logs.
UIOverlay* createScreenIfAvailable(ScreenName screen, const ScreenContext& context, const char* caller);
// The same, as the class the row makes.
template <class Screen>
Screen* createScreenOf(ScreenName screen, const ScreenContext& context, const char* caller = "createScreen") {
    return dynamic_cast<Screen*>(createScreen(screen, context, caller));
}
// The same for a screen that takes nothing but its arguments.
template <class Screen>
Screen* createScreenOf(ScreenName screen, ScreenArguments arguments, const char* caller) {
    ScreenContext context;
    context.arguments = std::move(arguments);
    return createScreenOf<Screen>(screen, context, caller);
}

// ---- Whole scenes ----

namespace eng {
class Scene;
}  // namespace eng

enum SceneName : int32_t {
    SCENE_NONE = 0,
    SCENE_OLDER_MAIN = 1,
    SCENE_CORPORATE = 2,
    SCENE_MORE_GAMES = 3,
    SCENE_LOGIN_METHOD = 4,
    SCENE_OWN_ACCOUNT_SIGN_IN = 5,
    SCENE_ACCOUNT_CREATION = 6,
    SCENE_PASSWORD_RESET = 7,
    SCENE_ACCOUNT_PAGE = 8,
    SCENE_FRIENDS = 9,
    SCENE_USER_SEARCH = 10,
};

constexpr int32_t kSceneNameCount = 11;

// Where the back button of the login-method scene leads.
enum backBtnSceneType : int32_t {
    BACK_BTN_TO_MAIN_SCENE = 0,
    BACK_BTN_FADE_ONLY = 1,
};

// What the scenes that take anything are made with.
struct SceneArguments {
    // The login-method scene's back button.
    backBtnSceneType loginBackType = BACK_BTN_TO_MAIN_SCENE;
    // The older main scene shows its menu at once (the way back to it), or
    // loads first.
    bool mainMenuShown = false;
};

// (source scene, its destination) -> the running scene was replaced; false
// when nothing answers the pair.
using SceneSwitchCallback = std::function<bool(SceneName, unsigned)>;

// What the shell hands every scene it creates from the table: the same
// services as a screen's, and the account scenes' sign-ins, friends and
// passwords go to the shell's account session (null in a context made by
// hand). The shell's data-syncing switch is the one thing of the shell the
// account scenes turn themselves: off while the player is away signing in or
// typing, on again after.
struct SceneContext {
    SceneSwitchCallback switchScene;
    SceneArguments arguments;
    ScreenServices services;
    KXAccountSession* account = nullptr;
    std::function<void(bool)> dataSyncing;
};

// Builds the scene, not yet running; null when it fails.
using SceneFactory = eng::Scene* (*)(const SceneContext& context);

struct SceneEntry {
    SceneName value;
    const char* layoutName;
    const char* className;
    SceneFactory factory;
};

// One row per value, 0 to 10, in value order.
const SceneEntry* sceneEntries();
// The row of a value; null outside 0 to 10.
const SceneEntry* sceneEntryFor(SceneName scene);
// The scene made by its row's factory; null, with a line naming the caller,
// when the row has no factory or the factory fails.
eng::Scene* createWholeScene(SceneName scene, const SceneContext& context, const char* caller = "createWholeScene");
