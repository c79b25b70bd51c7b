// The shell's side of a match end and of a forfeit: the match's booking is
// stored into the level, the save, the team and the analytics, and its
// post-game screen opens with the model of the rewards it pays.
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/Analytics/KXFirebase.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

// The event dictionaries hold objects, so plain counts are wrapped as decimal text.
eng::String* text(unsigned value) { return eng::String::createWithFormat("%u", value); }

}  // namespace

unsigned KXShellController::getUnlockedChallengesCount() const {
    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    return save ? save->getUnlockedChallengesCount() : 0;
}

// Fills the post-game model from the booking and gives it callbacks for paying. Both data managers
// must exist when the match was an endless one, as that branch uses them unchecked; the match end
// listener has tested them by then. The callbacks capture this controller, so it must live as long
// as the model may call them.
KXPostGameScreenModel* KXShellController::makePostGameModel(const MatchBooking& booking, MatchEndData* end) {
    KXPostGameScreenModel* model = KXPostGameScreenModel::create();
    model->setMatchEndData(end);
    model->setFuncAddCurrency([this](unsigned amount) { addDollarAmount(amount); });
    model->setFuncPayReward([this](OwedRewards::Kind kind, unsigned amount, std::function<void()> settled) {
        // The inner callback holds its own copy of settled, which keeps it usable if the payment
        // reports back after this function has returned.
        if (_userDataManager && _userDataManager->payReward(kind, amount, [settled](bool) {
                if (settled) settled();
            }))
            return;
        // Reached when there is no user data manager or payReward returns false. Calling settled
        // here keeps the screen from waiting for a payment that was not taken on.
        if (settled) settled();
    });
    // An amount raised on the screen is added to what is owed for the same kind, so the debt keeps
    // up with what the screen will pay.
    model->setFuncRewardRaised([this](OwedRewards::Kind kind, unsigned amount) {
        if (_userDataManager) _userDataManager->addToOwedReward(kind, amount);
    });
    model->setMatchScore(booking.matchScore);
    model->setBaseReward(booking.baseReward);
    model->setRewardCurrencyUnit(booking.rewardUnit);
    // The two kinds of match fill different fields: the endless one gets the regain costs and the
    // partnership count, the others the record flag, the bonuses and the stars.
    if (booking.levelType == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        EndlessPartnershipData* endless = _levelDataManager->getEndlessPartnershipData();
        CUserData* save = _userDataManager->getUserData();
        model->setRegainCostArray(endless ? endless->getRegainWicketCostsArray() : nullptr);
        model->setLifetimePartnerships(save ? save->getPartnershipsPlayed() : 0);
    } else {
        model->setIsNewRecord(booking.newRecord);
        model->setFirstTimeBonusReward(booking.firstTimeReward);
        model->setPerformanceBonusReward(booking.performanceReward);
        model->setCurrentStarsEarned(booking.stars);
    }
    return model;
}

// Books the finished match, stores it, records what is owed, opens the post-game screen and then
// writes the save and the team. The order carries meaning: the booking and the earlier counts are
// read before anything is stored, and the owed rewards are recorded before the save is written.
void KXShellController::matchEndEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to matchEndEventListener.\n");
        return;
    }
    // Set before the payload is checked, so pausing stays disabled even when the listener gives up
    // below.
    _gamePlayPauseDisabled = true;
    // The cast is unchecked: whoever sends this event must attach a MatchEndData or null.
    auto* end = static_cast<MatchEndData*>(event->getUserData());
    if (!end || !_levelDataManager || !_userDataManager) {
        eng::log("ERROR: Invalid input argument passed to matchEndEventListener.\n");
        return;
    }
    // This reference goes to the post-game model, which keeps the record for
    // as long as the screen shows it.
    end->retain();
    const level_type type = end->getLevelType();
    if (type != LEVEL_TYPE_TUTORIAL) _matchEndedSinceLaunch = true;
    CLevelData* level = _levelDataManager->getSelectedChallengeModel();
    const MatchBooking booking = bookMatch(level, end);

    eng::UserDefault* settings = eng::UserDefault::getInstance();
    CUserData* save = _userDataManager->getUserData();
    // Read before savePartnershipMatchCompleted runs, so the screen's arguments carry the count
    // from before that call. The model reads its own count afterwards.
    const unsigned partnershipsPlayed = save ? save->getPartnershipsPlayed() : 0;
    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        savePartnershipMatchCompleted();
        settings->setStringForKey(SettingsKeys::kPreviousMode, "Partnership");
        KX::firebase::getInstance()->logCustomEvent("Infinite_Match_Completed",
                                                    "User has completed endless partnership match");
    } else if (type == LEVEL_TYPE_TUTORIAL) {
        settings->setStringForKey(SettingsKeys::kPreviousMode, "Challenge");
        KX::firebase::getInstance()->logCustomEvent("Tutorial_Match_Completed", "User has completed tutorial match");
    } else {
        settings->setStringForKey(SettingsKeys::kPreviousMode, "Challenge");
        saveChallengeMatchCompleted();
        KX::firebase::getInstance()->logCustomEvent("Challenge_Match_Completed", "User has completed challenge match");
    }

    // An endless match leaves these flags as the previous match set them.
    if (type != LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        _threeStarsThisMatch = booking.stars == 3;
        _levelAboveFive = booking.levelAboveFive;
        if (type != LEVEL_TYPE_TUTORIAL) {
            eng::Dictionary* parameters = eng::Dictionary::create();
            std::string name = "First_L1_Challenge_complete";
            // Once the "First" event is no longer available, the repeat name is used and the count
            // of unlocked challenges goes with it.
            if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
                name = "Challenge_complete";
                parameters->setObject(text(getUnlockedChallengesCount()), "last_level_complete");
            }
            // One star is enough to count as won.
            parameters->setObject(eng::String::create(booking.stars > 0 ? "won" : "lost"), "level_status");
            parameters->setObject(text(end->getDotBalls()), "balls_missed");
            logFlurryEvent(name, parameters, false);
        }
        _upsellAllowed = true;
    }

    const unsigned score = end->getMatchScore();
    KXEventLogger* logger = KXCommonController::getInstance()->getKXEventLogger();
    // Logged before the statistics are stored, so these two events go out even when storing fails
    // below.
    logger->logTimeTakenForCompletingLevel(end->getTimePlayedInSeconds(), booking.stars, score);
    logger->logAttemptsForEarningStumpsEvent(level ? level->getStarsEarned() : 0, booking.stars);

    const std::string levelId = level ? level->getLevelId() : "";
    if (level && level->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        // Only a result without stars adds to the level's failed count; the setting below
        // remembers whether this match earned any.
        if (booking.stars == 0) _userDataManager->incrementFailedCountForLevel(levelId.c_str());
        settings->setBoolForKey(SettingsKeys::kPreviousChallenge, booking.stars > 0);
    }

    // Without a level the id is null and so is the dictionary, which leads into the failure
    // branch. The code after that branch can therefore use the level without testing it again.
    eng::Dictionary* stats = makeMatchStatsDictionary(level ? levelId.c_str() : nullptr, booking.stars, end);
    // Taken before updateUserStats, so that the unlock test below works with the stars from before
    // this result was stored.
    const unsigned previousStars = level ? level->getPreviousStarsEarned() : 0;
    if (!stats || !_userDataManager->updateUserStats(stats, booking.accomplishment, booking.newRecord)) {
        eng::log("ERROR: Failed to udpate user stats at match end.\n");
        // Nothing stored, nothing paid: the screen still shows a model
        // without rewards so that the player has a way on.
        KXPostGameScreenModel* empty = KXPostGameScreenModel::create();
        empty->setMatchEndData(end);
        presentPostGame(booking.postGameScreen, empty, partnershipsPlayed);
        // Leaving here also skips the owed rewards, the team's statistics, the achievements and
        // the write of the save.
        return;
    }

    // A level that already had stars does not reach the unlock calculation, so replaying it cannot
    // raise the count again. The save is tested last, which means the calculation runs even
    // without one.
    if (level->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP && previousStars == 0 &&
        _levelDataManager->calculateNextUnlockedChallenge() && save)
        save->incrementUnlockedChallengesCount();
    logger->logUserProgressEvent(_userDataManager->getTotalTimePlayed() / 60);

    // The team's statistics set the end record's new-high-score flag, which
    // the post-game screen shows as it opens.
    CTeamData* team = _teamDataManager ? _teamDataManager->getUserTeamData() : nullptr;
    if (team) team->updateTeamStatsAtMatchEnd(end);

    // The screen pays the rewards while its animations run; nothing is paid
    // here, but what it is to pay is written with the booking, so that a
    // payout cut short is finished at the next launch.
    KXPostGameScreenModel* model = makePostGameModel(booking, end);
    // With no post-game screen there is nothing to pay the rewards, so none are recorded as owed.
    // The three amounts are the ones the model was given, and the two must stay equal for the debt
    // to be settled in full.
    if (booking.postGameScreen != SCREEN_NONE) {
        OwedRewards owed;
        owed.add(OwedRewards::Kind::FirstTime, booking.firstTimeReward);
        owed.add(OwedRewards::Kind::Performance, booking.performanceReward);
        owed.add(OwedRewards::Kind::Base, booking.baseReward);
        _userDataManager->oweRewards(owed);
    }
    presentPostGame(booking.postGameScreen, model, partnershipsPlayed);
    _userDataManager->writeToUserDataJSON();

    if (team) {
        eng::log("checking for unlocked achievements");
        // Runs before the team is saved because it may move the submitted counts on the players,
        // and those have to be in that save.
        showUnlockedAchievements();
        _teamDataManager->saveUserTeam();
    }

    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        eng::Dictionary* parameters = eng::Dictionary::create();
        parameters->setObject(text(score), "total_score");
        parameters->setObject(eng::String::create("3"), "leaderboard_rank");
        std::string name = "First_Partnership_Out";
        if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
            name = "Partnership_Out";
            // Read after the team's statistics were updated for this match, so the value sent is
            // the one that stands after it.
            CTeamStats* teamStats = team ? team->getTeamStats() : nullptr;
            parameters->setObject(text(teamStats ? teamStats->getInfiniteHighScoreAllTime() : 0),
                                  "all_time_high_score");
        }
        logFlurryEvent(name, parameters, false);
    }
}

// For SCREEN_NONE the model is simply not used. Otherwise the screen receives it together with the
// partnership count taken before the match was saved.
void KXShellController::presentPostGame(ScreenName screen, KXPostGameScreenModel* model, unsigned partnershipsPlayed) {
    if (screen == SCREEN_NONE) return;
    openOverlay(screen, PostGameArguments{model, partnershipsPlayed}, false, true);
}

// Leaves a match without booking it: no stars, statistics or rewards are worked out here. It
// brings back the menu's sound and scene, restores the overlays, and then opens the main menu
// after an endless match or the challenge selection after any other. The event is tested for null,
// but its data is not read.
void KXShellController::matchForfeitedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to matchForfeitedEventListener.\n");
        return;
    }
    ScreenState::getInstance()->setMatchStartBoolean(false);
    _matchEndedSinceLaunch = true;
    enableDataSyncing();
    KXSoundManager* sound = KXSoundManager::sharedManager();
    sound->switchSoundEffects(true);
    sound->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
    if (eng::Scene* shell = KXShellScene::createScene(getUIOverlaysManager()))
        eng::Director::getInstance()->replaceScene(shell);

    // A missing level is not an error here: it takes the challenge branch below.
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (_overlaysManager) _overlaysManager->restoreAllOverlays();
    if (level && level->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        savePartnershipMatchCompleted();
        openMainMenuScreen();
        std::string name = "First_Partnership_End_Main_Menu";
        // Null is enough for the first event, as logFlurryEvent creates a dictionary for the user
        // id. Only the repeat event brings one of its own, with the count of unlocked challenges.
        eng::Dictionary* parameters = nullptr;
        if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
            name = "Partnership_End_Main Menu";
            parameters = eng::Dictionary::create();
            parameters->setObject(text(getUnlockedChallengesCount()), "level_complete");
        }
        logFlurryEvent(name, parameters, false);
    } else {
        saveChallengeMatchCompleted();
        // Allowed only on this branch, so forfeiting an endless match leaves the flag as it was.
        _upsellAllowed = true;
        openChallengeSelectScreen();
    }
}
