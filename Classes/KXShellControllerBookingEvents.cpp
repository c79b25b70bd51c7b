// The shell's side of a match end and of a forfeit: the result is booked
// into the level, the save, the team and the analytics, and the post-game
// screen receives the model of the rewards it pays.
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/PresentationModels/KXPostGameScreenModel.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"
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
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

unsigned unlockedChallenges(CUserDataManager* users) {
    CUserData* save = users ? users->getUserData() : nullptr;
    return save ? save->getUnlockedChallengesCount() : 0;
}

eng::String* text(unsigned value) { return eng::String::createWithFormat("%u", value); }

}  // namespace

void KXShellController::pushPostGameScreen(eng::Node* screen) {
    if (!_overlaysManager || !screen) return;
    eng::Array* stack = _overlaysManager->getOverLayArray();
    // Hide the others: the post-game screen covers the whole stack.
    if (stack)
        for (eng::Ref* entry : *stack)
            if (auto* node = dynamic_cast<eng::Node*>(entry)) node->setVisible(false);
    _overlaysManager->getUIOverlaysLayer()->addChild(screen, static_cast<int>(stack ? stack->count() + 1 : 1));
    if (stack) stack->addObject(screen);
}

void KXShellController::matchEndEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to matchEndEventListener.\n");
        return;
    }
    _gamePlayPauseDisabled = true;
    auto* end = static_cast<MatchEndData*>(event->getUserData());
    if (!end || !_levelDataManager || !_userDataManager) {
        eng::log("ERROR: Invalid input argument passed to matchEndEventListener.\n");
        return;
    }
    // Our reference goes to the post-game model, or is given back below.
    end->retain();
    const level_type type = end->getLevelType();
    if (type != LEVEL_TYPE_TUTORIAL) _matchEndedSinceLaunch = true;

    eng::UserDefault* settings = eng::UserDefault::getInstance();
    CUserData* save = _userDataManager->getUserData();
    KXPostGameScreen* screen = nullptr;
    const KXPostGameScreen::AdCallback ads;  // the shell flow's ads screen is not wired here
    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        savePartnershipMatchCompleted();
        settings->setStringForKey("Previous_mode", "Partnership");
        KX::firebase::getInstance()->logCustomEvent("Infinite_Match_Completed",
                                                    "User has completed endless partnership match");
        auto* infinite = KXInfiniteModePostGameScreen::create(_navigationCallback, _handleHUDVisibility,
                                                              save ? save->getPartnershipsPlayed() : 0, ads);
        if (infinite) infinite->setAddCurrencyCallbacks([this](unsigned amount) { addDollarAmount(amount); });
        screen = infinite;
    } else if (type == LEVEL_TYPE_TUTORIAL) {
        settings->setStringForKey("Previous_mode", "Challenge");
        KX::firebase::getInstance()->logCustomEvent("Tutorial_Match_Completed", "User has completed tutorial match");
    } else {
        settings->setStringForKey("Previous_mode", "Challenge");
        saveChallengeMatchCompleted();
        KX::firebase::getInstance()->logCustomEvent("Challenge_Match_Completed", "User has completed challenge match");
        auto* challenge = KXChallengeModePostGameScreen::create(_navigationCallback, _handleHUDVisibility, ads);
        if (challenge) challenge->setFuncLogFlurryEvent(_funcLogFlurryEvent);
        screen = challenge;
    }
    if (screen) pushPostGameScreen(screen);

    const unsigned score = end->getMatchScore();
    CLevelData* level = _levelDataManager->getSelectedChallengeModel();
    const unsigned accomplishment = calculateUserAccomplishment(level, end);
    unsigned stars = 0;
    bool record = false;
    if (type != LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        if (type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH && type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER) {
            BattingStats* quarne = nullptr;
            BattingStats* mentry = nullptr;
            if (eng::Array* batsmen = end->getBatsmenList()) {
                for (eng::Ref* entry : *batsmen) {
                    auto* player = dynamic_cast<Player*>(entry);
                    CPlayerData* data = player ? player->getPlayerData() : nullptr;
                    const int kind = data ? data->getPlayerType() : -1;
                    if (kind == USER_PLAYER_TYPE_ORSEL)
                        quarne = player->getBattingStats();
                    else if (kind == USER_PLAYER_TYPE_TAVIN)
                        mentry = player->getBattingStats();
                    else
                        ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
                }
            }
            stars = calculateNumberOfStarEarnedForIndividualSlog(level, quarne, mentry, accomplishment);
            record = quarne && mentry &&
                     isNewIndividualSlogRecord(accomplishment, level, static_cast<unsigned>(quarne->getScore()),
                                               static_cast<unsigned>(mentry->getScore()));
        } else {
            stars = calculateNumberOfStarEarned(level, accomplishment, score);
            record = isNewRecord(accomplishment, level, end);
        }
        _threeStarsThisMatch = stars == 3;
        _levelAboveFive = level && level->getLevelNumber() > 5;
        if (type != LEVEL_TYPE_TUTORIAL) {
            eng::Dictionary* parameters = eng::Dictionary::create();
            std::string name = "First_L1_Challenge_complete";
            if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
                name = "Challenge_complete";
                parameters->setObject(text(unlockedChallenges(_userDataManager)), "last_level_complete");
            }
            parameters->setObject(eng::String::create(stars > 0 ? "won" : "lost"), "level_status");
            parameters->setObject(text(end->getDotBalls()), "balls_missed");
            logFlurryEvent(name, parameters, false);
        }
        _upsellAllowed = true;
    }

    KXEventLogger* logger = KXCommonController::getInstance()->getKXEventLogger();
    logger->logTimeTakenForCompletingLevel(end->getTimePlayedInSeconds(), stars, score);
    logger->logAttemptsForEarningStumpsEvent(level ? level->getStarsEarned() : 0, stars);

    const std::string levelId = level ? level->getLevelId() : "";
    if (level && level->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        if (stars == 0) _userDataManager->incrementFailedCountForLevel(levelId.c_str());
        settings->setBoolForKey("Previous_Challenge", stars > 0);
    }

    eng::Dictionary* stats = makeMatchStatsDictionary(level ? levelId.c_str() : nullptr, stars, end);
    const unsigned previousStars = level ? level->getPreviousStarsEarned() : 0;
    if (!stats || !_userDataManager->updateUserStats(stats, accomplishment, record)) {
        eng::log("ERROR: Failed to udpate user stats at match end.\n");
        // No save, no rewards; the screen still gets a model without rewards
        // so that the player has a way on, and the end record is given back.
        if (screen) {
            KXPostGameScreenModel* empty = KXPostGameScreenModel::create();
            empty->setMatchEndData(end);
            screen->showResults(empty);
        } else {
            end->release();
        }
        return;
    }

    if (level->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP && previousStars == 0 &&
        _levelDataManager->calculateNextUnlockedChallenge() && save)
        save->incrementUnlockedChallengesCount();
    logger->logUserProgressEvent(_userDataManager->getTotalTimePlayed() / 60);

    KXPostGameScreenModel* model = KXPostGameScreenModel::create();
    model->setMatchEndData(end);
    model->setFuncAddCurrency([this](unsigned amount) { addDollarAmount(amount); });
    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        EndlessPartnershipData* endless = _levelDataManager->getEndlessPartnershipData();
        model->setBaseReward(calculateRewardForEndlessMode(end, endless));
        model->setRewardCurrencyUnit(REWARD_UNIT_DOLLARS);
        model->setMatchScore(score);
        model->setRegainCostArray(endless ? endless->getRegainWicketCostsArray() : nullptr);
        model->setLifetimePartnerships(save ? save->getPartnershipsPlayed() : 0);
    } else {
        model->setIsNewRecord(record);
        model->setMatchScore(accomplishment);
        unsigned base = 0, performance = 0, firstTime = 0;
        RewardUnit unit = REWARD_UNIT_NONE;
        if (CRewardsData* rewards = _levelDataManager->getRewardsData()) {
            base = rewards->getBaseRewardValue(level->getLevelNumber());
            performance = rewards->getPerformanceRewardValue(base, stars);
            if (save && save->isPlayedFirstTime(levelId))
                firstTime = rewards->getFirstTimeRewardValue(base, performance);
            unit = rewards->getRewardAmountUnit();
        }
        model->setBaseReward(base);
        model->setFirstTimeBonusReward(firstTime);
        model->setPerformanceBonusReward(performance);
        model->setRewardCurrencyUnit(unit);
        model->setCurrentStarsEarned(stars);
    }
    // The screens pay the rewards while their animations run; nothing is paid here.
    if (screen) screen->showResults(model);
    _userDataManager->writeToUserDataJSON();

    CTeamData* team = _teamDataManager ? _teamDataManager->getUserTeamData() : nullptr;
    if (team) {
        team->updateTeamStatsAtMatchEnd(end);
        eng::log("checking for unlocked achievements");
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
            CTeamStats* teamStats = team ? team->getTeamStats() : nullptr;
            parameters->setObject(text(teamStats ? teamStats->getInfiniteHighScoreAllTime() : 0),
                                  "all_time_high_score");
        }
        logFlurryEvent(name, parameters, false);
    }
}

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
    if (eng::Scene* shell = KXShellScene::createScene()) eng::Director::getInstance()->replaceScene(shell);

    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (_overlaysManager) _overlaysManager->restoreAllOverlays();
    if (level && level->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        savePartnershipMatchCompleted();
        openMainMenuScreen();
        std::string name = "First_Partnership_End_Main_Menu";
        eng::Dictionary* parameters = nullptr;
        if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
            name = "Partnership_End_Main Menu";
            parameters = eng::Dictionary::create();
            parameters->setObject(text(unlockedChallenges(_userDataManager)), "level_complete");
        }
        logFlurryEvent(name, parameters, false);
    } else {
        saveChallengeMatchCompleted();
        _upsellAllowed = true;
        openChallengeSelectScreen();
    }
}
