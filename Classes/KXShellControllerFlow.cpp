// The start of the menu shell after launch and the fixed screens it opens:
// the entry advertisement, the home screen, the challenge selection, the
// not-enough-currency popup and the daily bonus popup.
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Classes/UserDataManager/KXDailyBonusDataController.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

// Leads the player from launch to the home screen and gathers what each fixed screen needs before
// its overlay is opened. The start-up path forks at the entry advertisement: if its overlay opens,
// the close callback brings up the home screen, otherwise the home screen is opened directly. The
// home and challenge screens record the current mode in the user defaults and flush it before
// their overlays open. Each screen receives its data, and any callbacks into the shell, through an
// arguments structure, and missing managers are either replaced by zero values or stop the screen
// from opening.
void KXShellController::startShellUIFlow() {
    GameManager* publisher = GameManager::sharedGameManager();
    if (!publisher->_isVideoAvailable()) publisher->_loadVideoAds();
    KXSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
    // With an entry advertisement the home screen waits for it to close.
    if (!openAdsScreen(ADVERTISEMENT_TYPE_INTERSTITIAL, [this](bool shown) { onEntryInterstitialClose(shown); }))
        openMainMenuScreen();
}

// True means that the ads overlay was handed to the overlays manager, and the caller may then wait
// for onClose. On false the caller has to carry on by itself, as the start-up flow does.
bool KXShellController::openAdsScreen(AdvertisementType type, std::function<void(bool)> onClose) {
    ScreenContext context = makeScreenContext(AdsArguments{type, std::move(onClose)});
    // The ads screen asks nothing of the currency display.
    context.hudVisibility = nullptr;
    UIOverlay* screen = createOverlay(SCREEN_ADS, context);
    if (!screen || !_overlaysManager) {
        eng::log("WARNING: KXShellController::openAdsScreen failed to display an ad.");
        return false;
    }
    _overlaysManager->overlayNeedsDisplay(screen, false, false);
    return true;
}

// The flag is ignored on purpose of flow: the home screen follows whether or not an advertisement
// was shown.
void KXShellController::onEntryInterstitialClose(bool) { openMainMenuScreen(); }

// Can be reached from any state, because it resets the game state and closes every open overlay
// before it builds the home screen.
void KXShellController::openMainMenuScreen() {
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_NONE);
    if (_overlaysManager) _overlaysManager->closeAllOverlays();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The three flags are set together so that no earlier challenge or partnership mode survives
    // the return to the home screen.
    settings->setBoolForKey(SettingsKeys::kHomeScreen, true);
    settings->setBoolForKey(SettingsKeys::kChallengeMode, false);
    settings->setBoolForKey(SettingsKeys::kPartnershipMode, false);
    settings->flush();
    MainMenuArguments arguments;
    arguments.userData = _userDataManager;
    CTeamData* team = _teamDataManager ? _teamDataManager->getUserTeamData() : nullptr;
    // A team without statistics has no endless score yet.
    CTeamStats* stats = team ? team->getTeamStats() : nullptr;
    arguments.highScore = stats ? stats->getInfiniteHighScoreAllTime() : 0;
    EndlessPartnershipData* endless = _levelDataManager ? _levelDataManager->getEndlessPartnershipData() : nullptr;
    // Like the high score, this falls back to 0 when its data is absent, so the home screen can
    // open without it.
    arguments.partnershipUnlockChallenge = endless ? endless->getPartnershipUnlockChallengeNo() : 0;
    openOverlay(SCREEN_MAIN_MENU, arguments, true, true);
}

void KXShellController::openChallengeSelectScreen() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kChallengeMode, true);
    settings->setBoolForKey(SettingsKeys::kHomeScreen, false);
    settings->flush();
    if (!_levelDataManager || !_userDataManager) {
        eng::log("ERROR: KXShellController::openChallengeSelectScreen before the game data is set up.");
        return;
    }
    CUserData* save = _userDataManager->getUserData();
    CLevelDataManager* levels = _levelDataManager;
    // The selection counts the stars of the challenges only: the tutorial's
    // three are left out, and a save with fewer shows none rather than wrapping.
    const unsigned stars = _userDataManager->getTotalStarsEarned();
    // Both callbacks keep the level manager's pointer, so the model must not call them after that
    // manager is gone. A null level id is turned into an empty text before the lookup. For the
    // last argument, 8 stars in all give 5, and 2 give 0.
    KXChallengeSelectScreenModel* model = KXChallengeSelectScreenModel::create(
        static_cast<int>(levels->getTotalLevels()), static_cast<int>(save ? save->getUnlockedChallengesCount() : 0),
        levels->getUnlockedChallengeModel(),
        [levels](const char* levelId) { return levels->getLevelDataInfo(levelId ? levelId : ""); },
        [levels]() { levels->clearUnlockedChallenge(); }, stars > 3 ? stars - 3 : 0);
    if (!model) return;
    openOverlay(SCREEN_CHALLENGE_SELECT, ChallengeSelectArguments{model}, false, true);
}

// The amount is the full price that was asked for, not the part still lacking: both callers in the
// economy code pass it that way.
void KXShellController::showNotEnoughCurrencyPopup(unsigned amount) {
    openOverlay(SCREEN_NOT_ENOUGH_CURRENCY, NotEnoughCurrencyArguments{amount}, false, false);
}

// Opens nothing without the bonus rules, which supply both the amount and the streak state. The
// float argument is unused.
void KXShellController::openDailyBonusPopup(float) {
    if (!_dailyBonusRules) return;
    DailyBonusArguments arguments;
    // Paying out is left to the popup: no dollars move and no collection time is written until it
    // calls this with an amount.
    arguments.collect = [this](unsigned amount) { collectDailyBonus(amount); };
    arguments.amount = _dailyBonusRules->getBonusAmount();
    arguments.missed = !_dailyBonusRules->isDailyBonusConsecutive();
    // Counts as the first time while the key has not been written. The flag is only read here, not
    // cleared.
    arguments.firstTime = eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kFirstTimeDailyBonus, true);
    openOverlay(SCREEN_DAILY_BONUS, arguments, false, true);
}
