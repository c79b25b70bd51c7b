/*
 * Walks two tables of plain function pointers: one makes the objects that last the whole run, the
 * other puts game state back between runs. Match and TManager are in both, since they are never
 * destroyed and have to be cleared in place. GameLaunchTest makes the lasting objects first in its
 * set-up and runs the resets whenever a run ends, at tear-down or before a relaunch.
 */
#include "support/GameSingletons.h"

#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/Analytics/KXFirebase.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/FyberHelper.h"
#include "KX-Common/Utilities/FyberHelper_android.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXGameServices.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SocialManager.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/HttpClient.h"

namespace kxtest {

namespace {

void clearMatch() {
    Match* match = Match::getInstance();
    match->resetMatchData();
    match->setIsTutorialMode(false);
}

// Runs at every reset, even when no match was played, so both calls must tolerate an idle manager.
void clearTeamManager() {
    TManager* manager = TManager::getInstance();
    manager->matchEnded();
    manager->gamePlaySceneDestroyed();
}

// Made on first use and never destroyed.
void (*const kLasting[])() = {
    [] { Match::getInstance(); },         [] { TManager::getInstance(); },
    [] { GameState::sharedGameState(); }, [] { KX::Http::getInstance(); },
    [] { KX::Helper::getInstance(); },    [] { KX::GameServices::getInstance(); },
    [] { KX::firebase::getInstance(); },  [] { KXLayoutManager::getInstance(); },
};

// In tear-down order: the shell (which owns the data managers) first, the
// services it reaches after it.
void (*const kResets[])() = {
    clearMatch,
    clearTeamManager,
    KXShellController::resetForTests,
    SocialManager::resetForTests,
    FyberHelper::resetForTests,
    FyberHelper_android::resetForTests,
    GameManager::resetForTests,
    KX::Ads::resetForTests,
    KXCommonController::resetForTests,
    ScreenState::resetForTests,
    KX::Analytics::resetForTests,
    KXFlurryWrapper::resetForTests,
    KXSoundManager::resetForTests,
    KXScreensManager::resetForTests,
    [] { ServerSettings::getInstance()->reset(); },
    eng::HttpClient::destroyInstance,
};

}  // namespace

// Called in each set-up, but only the first call creates anything. Made later, inside a test, a
// reference-counted one would still be alive at tear-down and fail the live-object check.
void makeLastingGameSingletons() {
    for (void (*make)() : kLasting) make();
}

// Goes through the table from top to bottom, so the place of a new line in it matters. The caller
// has already reset the Director, which drops Match's listeners; nothing here restores them, so a
// relaunch registers them again.
void resetGameSingletons() {
    for (void (*reset)() : kResets) reset();
}

}  // namespace kxtest
