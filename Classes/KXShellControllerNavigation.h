#pragma once
// The screen-button router's table, shared by the router's files: one row
// per (source, target) pair. A press with target 0 runs the source's own row
// (source, 0), which may end the press or name a target; a target is then
// opened by its row (source, target) or, far more often, (any source, target).
// Each family of screens (Classes/Screens/<Family>/) adds the rows of its
// screens, as source or as target, in its own file
// KXShellControllerNavigation<Family>.cpp:
//   Home         home, settings, credits, disclaimer
//   Challenge    challenge selection, pre-game, endless pre-game
//   Attributes   attributes, achievements, the upsell, unlocked and locked shots
//   Leaderboard  leaderboards and prizes
//   PostGame     leaving the post-game screens, the batsman animation screen
//   Store        the currency store and the reward confirmation
//   Prompts      the daily bonus, the prompts after it, the partnership splash
//   Ads          the ads screen's end
//   Account      the Facebook test screen
// Closing a screen belongs to no family: its row is KXShellControllerNavigation.cpp's.
// The whole scenes, which replace the running scene, have rows of their own:
// one per (source scene, destination), naming the scene it leads to, in the
// files of their families:
//   Account      the account scenes
//   OlderScenes  the older main, corporate and more-games scenes
#include <vector>

#include "Classes/Screens/NavigationData.h"
#include "Classes/Screens/ScreenName.h"

class CLevelData;
class CUserData;
class KXShellController;
class UIOverlay;

// A row that answers a target from any source.
constexpr ScreenName kAnySource = static_cast<ScreenName>(-1);

struct NavigationPress {
    UIOverlay* source;      // may be null
    ScreenName sourceName;  // 0 for a null source
    ScreenName target;      // 0 while the source's own row runs
    const NavigationData& data;
};

// How a target is pushed on the overlay stack.
struct PushFlags {
    bool replaceTop;
    bool hideOthers;
};
constexpr PushFlags kHideOthers{false, true};
constexpr PushFlags kOverCurrent{false, false};
constexpr PushFlags kReplaceAll{true, true};

// A row's action: answers the target to open next, or SCREEN_NONE when the
// press ends there. The row's push flags come with it.
using NavigationHandler = ScreenName (*)(KXShellController& shell, const NavigationPress& press, PushFlags push);

struct NavigationRoute {
    ScreenName source;  // kAnySource for a target's row
    ScreenName target;  // SCREEN_NONE for a source's own row
    PushFlags push;
    NavigationHandler handler;
};

using NavigationRoutes = std::vector<NavigationRoute>;

// Every row, built once from the families below.
const NavigationRoutes& navigationRoutes();
// The row for the pair: (source, target) first, then (any source, target)
// when target is not 0; null when none.
const NavigationRoute* findNavigationRoute(ScreenName source, ScreenName target);

void addHomeNavigationRoutes(NavigationRoutes& routes);
void addChallengeNavigationRoutes(NavigationRoutes& routes);
void addAttributesNavigationRoutes(NavigationRoutes& routes);
void addLeaderboardNavigationRoutes(NavigationRoutes& routes);
void addPostGameNavigationRoutes(NavigationRoutes& routes);
void addStoreNavigationRoutes(NavigationRoutes& routes);
void addPromptsNavigationRoutes(NavigationRoutes& routes);
void addAdsNavigationRoutes(NavigationRoutes& routes);
void addAccountNavigationRoutes(NavigationRoutes& routes);

// Opens the row's target with no arguments, pushed with the row's flags.
ScreenName openPlainScreen(KXShellController& shell, const NavigationPress& press, PushFlags push);

// The player's save and the selected challenge; null while the shell has none.
CUserData* saveOf(KXShellController& shell);
CLevelData* selectedChallenge(KXShellController& shell);

// The shell's two first-occurrence patterns: while the first event is
// available it is logged with no parameters; otherwise the repeat event, with
// {"level_complete"} (logFirstOrRepeat) or with none (logFirstOrRepeatBare).
void logFirstOrRepeat(KXShellController& shell, const char* first, const char* repeat);
void logFirstOrRepeatBare(KXShellController& shell, const char* first, const char* repeat);

// ---- Whole scenes ----

// A scene's destination, and the scene it leads to.
struct SceneRoute {
    SceneName source;
    unsigned destination;
    SceneName target;
    // The target's arguments at the moment of the switch; null for none.
    SceneArguments (*arguments)();
};

using SceneRoutes = std::vector<SceneRoute>;

// Every scene row, built once from the families below.
const SceneRoutes& sceneRoutes();
// The row for the pair; null when none.
const SceneRoute* findSceneRoute(SceneName source, unsigned destination);

void addAccountSceneRoutes(SceneRoutes& routes);
void addOlderSceneRoutes(SceneRoutes& routes);
