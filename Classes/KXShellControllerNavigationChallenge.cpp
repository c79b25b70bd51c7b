// The router's rows of the challenge family, which leads into a match: the
// challenge selection, the challenge and endless pre-game screens and their
// play buttons.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/UserDefault.h"

namespace {

ScreenName playChallenge(KXShellController& shell, const NavigationPress&, PushFlags) {
    logFirstOrRepeat(shell, "First_L1_Challenge_1slog_Play", "Challenge_slog_Play");
    shell.startChallengeMatch();
    return SCREEN_NONE;
}

// The chosen level becomes the selected challenge; the upsell comes first
// when the shell may still offer it and the player can pay or buy dollars.
ScreenName challengeChosen(KXShellController& shell, const NavigationPress& press, PushFlags) {
    const std::string* levelId = press.data.text();
    CLevelDataManager* levels = shell.getLevelDataControllerObject();
    if (!levelId || !levels) return SCREEN_NONE;
    levels->setSelectedChallenge(*levelId);
    KXChallengePreGameScreenModel* model = shell.getScreenModelForPreMatch();
    bool offered = false;
    if (shell.isUpsellAllowed() && model) {
        CUserData* save = saveOf(shell);
        const unsigned dollars = save ? save->getUserDollarAmount() : 0;
        offered = dollars >= model->getUpgradeCost() || KX::Helper::isInternetConnected();
    }
    logFirstOrRepeat(shell, "First_L1_Challenge_1slog_Start", "Challenge_slog_Start");
    KXCommonController::getInstance()->logChallengeStartEvent("Level_Selected", 0, "0.0");
    return offered ? SCREEN_ATTRIBUTE_UPSELL : SCREEN_LEVEL_PRE_GAME;
}

ScreenName playPartnership(KXShellController& shell, const NavigationPress&, PushFlags) {
    shell.startInfiniteMatch();
    return SCREEN_NONE;
}

// The pre-game popup replaces the upsell that sent the player on ("skip",
// "upgrade"); from the selection (the level's own id) it goes on top.
ScreenName openChallengePreGame(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    const std::string* text = press.data.text();
    const std::string data = text ? *text : std::string();
    CLevelData* level = selectedChallenge(shell);
    const bool replaceTop = !data.empty() && (!level || data != level->getLevelId());
    shell.openOverlay(SCREEN_LEVEL_PRE_GAME, ChallengePreGameArguments{level}, replaceTop, push.hideOthers);
    if (data == "skip") KXCommonController::getInstance()->logChallengeStartEvent("Upgrade_Skipped", 0, "0.0");
    if (replaceTop) shell.setUpsellAllowed(false);
    return SCREEN_NONE;
}

ScreenName openChallengeSelect(KXShellController& shell, const NavigationPress&, PushFlags) {
    shell.openChallengeSelectScreen();
    return SCREEN_NONE;
}

ScreenName openInfinitePreGame(KXShellController& shell, const NavigationPress&, PushFlags push) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kPartnershipMode, true);
    settings->flush();
    logFirstOrRepeat(shell, "First_Partnership_Start_Tap", "Partnership_Start_Tap");
    CTeamDataManager* teams = shell.getTeamDataControllerObject();
    CTeamData* team = teams ? teams->getUserTeamData() : nullptr;
    if (CTeamStats* stats = team ? team->getTeamStats() : nullptr) {
        CUserData* save = saveOf(shell);
        shell.openOverlay(SCREEN_INFINITE_PRE_GAME,
                          InfinitePreGameArguments{stats, save ? save->getPartnershipsPlayed() : 0}, push.replaceTop,
                          push.hideOthers);
    }
    KXCommonController::getInstance()->logParnershipStartEvent("Partnership_selected", 0, "0.0");
    return SCREEN_NONE;
}

}  // namespace

void addChallengeNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({SCREEN_LEVEL_PRE_GAME, SCREEN_NONE, kOverCurrent, &playChallenge});
    routes.push_back({SCREEN_CHALLENGE_SELECT, SCREEN_NONE, kOverCurrent, &challengeChosen});
    routes.push_back({SCREEN_INFINITE_PRE_GAME, SCREEN_NONE, kOverCurrent, &playPartnership});
    // Pushed hiding the others; replacing the top is decided per press.
    routes.push_back({kAnySource, SCREEN_LEVEL_PRE_GAME, kHideOthers, &openChallengePreGame});
    routes.push_back({kAnySource, SCREEN_CHALLENGE_SELECT, kHideOthers, &openChallengeSelect});
    routes.push_back({kAnySource, SCREEN_INFINITE_PRE_GAME, kHideOthers, &openInfinitePreGame});
}
