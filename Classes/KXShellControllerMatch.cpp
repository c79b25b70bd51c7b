// A choice in the shell becomes a running match: the play is counted in the
// save, the level's teams are set and "startMatchNotification" carries the
// start record with the shell's callbacks. Restarts count a further play.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillModifierInfo.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/Screens/Narratives/KXLevelNarrativeManager.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

eng::String* text(unsigned value) { return eng::String::createWithFormat("%u", value); }

// A null skill is accepted so that startMatch can pass an equipped skill, or nullptr when there is
// no items manager, straight through; either way the answer is 0.
unsigned enhancement(SkillData* skill) {
    SkillModifierInfo* info = skill ? skill->getSkillModifierInfo() : nullptr;
    // A category with nothing equipped adds nothing to the record.
    return info ? info->getSkillEnhacementValue() : 0;
}

// The tutorial's match owns the match state until its end hands over to the
// shell: a start under it would reset the record its scene still plays from.
bool refusedUnderTutorial(const char* caller) {
    // Both conditions must hold: the tutorial flag alone does not refuse, so once another scene is
    // running a match can start even while the flag is still set. The dynamic_cast answers null
    // for a null scene as well as for a scene of another type, so no running scene means no
    // refusal.
    if (!Match::getInstance()->getIsTutorialMode() ||
        !dynamic_cast<TutorialScreen*>(eng::Director::getInstance()->getRunningScene()))
        return false;
    eng::log("ERROR: KXShellController::%s: the tutorial's match is under way; no other match can start.", caller);
    return true;
}

// The event is named after the level and the key tells what happened, so level id "7" gives "Level
// 7" with the key "started", "play_again" or "post_three_stump_attempts". A null level logs
// nothing, which lets dispatchMatchRestartEvent pass its lookup without a check of its own.
void logLevelEvent(CLevelData* level, const char* key) {
    if (!level) return;
    eng::Dictionary* parameters = eng::Dictionary::create();
    parameters->setObject(eng::String::create(""), key);
    const std::string name = "Level " + level->getLevelId();
    KXCommonController::getInstance()->getKXEventLogger()->logFlurryEvent(name, parameters, false);
}

}  // namespace

void KXShellController::startChallengeMatch() {
    if (refusedUnderTutorial("startChallengeMatch")) return;
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (!level) {
        eng::log("ERROR: KXShellController::startChallengeMatch has no selected challenge.");
        return;
    }
    KXCommonController* common = KXCommonController::getInstance();
    eng::Dictionary* parameters = common->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create(level->getLevelId()), "Challenge_no");
    parameters->setObject(eng::String::create(common->getPreChallengeUpgradeDone() ? "true" : "false"),
                          "Pre_Challenge_Upgrades_done");
    parameters->setObject(eng::String::create("false"), "Retry");
    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    CLevelInfo* record = save ? save->getLevelInfoObject(level->getLevelId().c_str()) : nullptr;
    // This must be read before startMatch counts the play. On a first play there is no record and
    // "Repeat" is "false"; startMatch then adds one with a count of 1, so the next start finds 1
    // and reports "true". Read afterwards, a first play would already look like a repeat.
    parameters->setObject(eng::String::create(record && record->getPlayedCount() != 0 ? "true" : "false"), "Repeat");
    GameManager::sharedGameManager()->_logEvent("Challenge_Start", parameters);
    startMatch(level);
}

void KXShellController::startInfiniteMatch() {
    if (!_levelDataManager || !_userDataManager || refusedUnderTutorial("startInfiniteMatch")) return;
    const char* first = "First_Partnership_Pregame_Next";
    logFlurryEvent(KXFlurryWrapper::getInstance()->isEventAvailable(first) ? first : "Partnership_Pregame_Next",
                   getParamsDictForFlurryEvents(), false);
    // The endless level has to be selected before the model is fetched, and it must stay selected:
    // the later stages of the start are not handed the level but ask for the selected challenge
    // again.
    _levelDataManager->setSelectedChallenge("INFINITE");
    CLevelData* level = _levelDataManager->getSelectedChallengeModel();
    CUserData* save = _userDataManager->getUserData();
    eng::Dictionary* parameters = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    // The number reported is the count before this match, as the increment comes after the event:
    // a save with 4 partnerships played reports 4. Without a save it reports 0.
    parameters->setObject(text(save ? save->getPartnershipsPlayed() : 0), "Lifetime_Partnership_Number");
    CTeamData* team = _teamDataManager ? _teamDataManager->getUserTeamData() : nullptr;
    // Team manager, user team and stats may each be null; a gap anywhere along the chain reports a
    // high score of 0.
    CTeamStats* stats = team ? team->getTeamStats() : nullptr;
    parameters->setObject(text(stats ? stats->getInfiniteHighScoreAllTime() : 0), "Current_High_Score");
    GameManager::sharedGameManager()->_logEvent("Partnership_Start", parameters);
    if (save) save->incrementPartnershipsPlayed();
    if (level) startMatch(level);
}

// Challenge and endless starts meet here. The level must be the selected challenge: the play is
// counted on the argument, while the teams and the start record are taken from the selection, so a
// different level would be counted but not played. Both callers here pass
// getSelectedChallengeModel's result.
void KXShellController::startMatch(CLevelData* level) {
    if (!level || !_userDataManager) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::startMatch.");
        return;
    }
    if (refusedUnderTutorial("startMatch")) return;
    ScreenState::getInstance()->hideBannerAd();
    const std::string id = level->getLevelId();
    // A false answer is taken to mean that the save has no record to raise, and the branch below
    // adds one that already includes this play, with "playedCount" at 1. Incrementing again after
    // the add would make the first play count as 2.
    if (!_userDataManager->incrementPlayedCountForLevel(id.c_str())) {
        // CLevelInfo is built from a dictionary of strings, so numbers are given as text too. Best
        // and stars start at 0, and the three enhancement values are those equipped at this first
        // start; a later play takes the increment instead and does not pass through here.
        eng::Dictionary* first = eng::Dictionary::create();
        first->setObject(eng::String::create(id), "id");
        first->setObject(eng::String::create(starsThresholdUnitToString(level->getStarThresholdUnitForLevel())),
                         "metric");
        first->setObject(eng::String::create("0"), "best");
        first->setObject(eng::String::create("0"), "stars");
        first->setObject(eng::String::create("1"), "playedCount");
        ItemsDataManager* items = _itemsDataManager;
        first->setObject(text(enhancement(items ? items->getEquippedPowerSkill() : nullptr)), "power");
        first->setObject(text(enhancement(items ? items->getEquippedSpeedSkill() : nullptr)), "speed");
        first->setObject(text(enhancement(items ? items->getEquippedTimingSkill() : nullptr)), "timing");
        CUserData* save = _userDataManager->getUserData();
        if (CLevelInfo* record = CLevelInfo::create(first); record && save) save->addLevelInfoObjectToUserData(record);
    }
    // The teams have to be in the level before the next call, which leads to
    // MatchStartData::create being given that same level.
    setBattingAndBowlingTeamsInLevelData();
    // The level's narratives come before its first ball.
    showLevelNarrativePopupsAndStartMatch();
}

void KXShellController::setBattingAndBowlingTeamsInLevelData() {
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    // The teams depend on the avatar setting, so they are set anew at each start rather than once:
    // a changed avatar takes effect with the next match.
    if (level && _userDataManager) level->setBattingAndBowlingTeamObjects(_userDataManager->isMaleAvatar());
}

void KXShellController::dispatchMatchStartEvent() {
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (!level) {
        eng::log("ERROR: KXShellController::dispatchMatchStartEvent has no selected challenge.");
        return;
    }
    if (refusedUnderTutorial("dispatchMatchStartEvent")) return;
    logLevelEvent(level, "started");
    // A start on a level that already has 3 stars logs this event next to "started"; with fewer
    // than 3, "started" stands alone.
    if (level->getStarsEarned() == 3) logLevelEvent(level, "post_three_stump_attempts");
    KX::Ads::getInstance()->removeBannerAd();
    ScreenState::getInstance()->setMatchStartBoolean(true);
    // Without the home screen on the stack nothing is closed.
    if (_overlaysManager) _overlaysManager->closeTopOverlaysBeforeScreen(SCREEN_MAIN_MENU);
    disableDataSyncing();
    enableGamePlayPause();

    MatchStartData* start =
        MatchStartData::create(level, _itemsDataManager ? _itemsDataManager->getSkillHandicapValue() : 0.0f);
    if (!start) return;
    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    EndlessPartnershipData* endless = _levelDataManager->getEndlessPartnershipData();
    start->setUnlockedChallenges(save ? save->getUnlockedChallengesCount() : 0);
    start->setUIOverlaysManager(_overlaysManager);
    start->setHandleHUDVisibilityFunc(_handleHUDVisibility);
    start->setFuncLogFlurryEvent(_funcLogFlurryEvent);
    // The lambda holds the bare controller pointer, so the controller has to outlive the match
    // that may call it. The answer of deductDollarAmount goes back to the match.
    start->setDeductUserCurrencyFunctor([this](unsigned amount) { return deductDollarAmount(amount); });
    start->setUserData(save);
    start->setRegainCostArray(endless ? endless->getRegainWicketCostsArray() : nullptr);
    start->setIsTimingBarEnabledForInfiniteMode(_levelDataManager->getIsTimingBarEnabledForInfiniteMode());
    // The dispatch comes last because listeners get the record itself as the event's data; a
    // setter called afterwards would come too late for whatever a listener has already read.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
}

// A restart builds no new start record and does not set the teams again; the event carries the
// unlocked shots, or null without a user data manager. The play is counted in
// matchRestartEventListener, so counting it here as well would enter it twice.
void KXShellController::dispatchMatchRestartEvent() {
    logLevelEvent(_levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr, "play_again");
    enableGamePlayPause();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "restartMatchNotification", _userDataManager ? _userDataManager->getUnlockedShots() : nullptr);
}

void KXShellController::matchRestartEventListener(eng::EventCustom*) {
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (!level || !_userDataManager) return;
    if (level->getStarsEarned() == 3) logLevelEvent(level, "post_three_stump_attempts");
    // Unlike startMatch, a restart has no fallback that adds a record: the level was started
    // before, so its record is expected to exist, and a failed increment trips the assertion.
    if (!_userDataManager->incrementPlayedCountForLevel(level->getLevelId().c_str()))
        ENG_ASSERT(false, "FATAL ERROR: Failed to increment the played count of the level on restart");
}

void KXShellController::fetchLMSDataOnMatchRestartEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::fetchLMSDataOnMatchRestartEventListener.");
        return;
    }
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    fetchOpponentScoresFromServerOnMatchRestart(level ? static_cast<unsigned>(level->getNumOversInLevel()) : 0u);
}

void KXShellController::showLevelNarrativePopupsAndStartMatch() {
    // The tag-2 child goes from the shell's layer, which the shell scene holds
    // by name (an engine with a default camera first would hold it second).
    // A scene without that layer is left alone.
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    eng::Node* shellLayer = running ? running->getChildByName(KXShellScene::kLayerName) : nullptr;
    if (shellLayer)
        shellLayer->removeChildByTag(2, true);
    else
        eng::log(
            "WARNING: KXShellController::showLevelNarrativePopupsAndStartMatch: the running scene has no shell "
            "layer; nothing is taken off it.");
    if (_levelNarrativeManager) {
        eng::log(
            "WARNING: KXShellController::showLevelNarrativePopupsAndStartMatch: the narratives are showing "
            "already; the match starts after them.");
        return;
    }
    // The shell asks for no narrative before a match: the match starts at once.
    const uint8_t mask = 0;
    if (mask == 0) {
        dispatchMatchStartEvent();
        return;
    }
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    _narrativesDismissedListener = events->addCustomEventListener(
        KXLevelNarrativeManager::kAllDismissedEvent,
        [this](eng::EventCustom* event) { allLevelNarrativePopupsDismissedEventListener(event); });
    eng::safeRetain(_narrativesDismissedListener);
    KXNarrativeCard::Sources sources;
    sources.users = [this] { return _userDataManager; };
    sources.selectedLevel = [this]() -> CLevelData* {
        return _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    };
    _levelNarrativeManager = KXLevelNarrativeManager::create(mask, std::move(sources));
    if (!_levelNarrativeManager) {
        // No popup could be shown: nothing would ever be dismissed.
        eng::log(
            "ERROR: KXShellController::showLevelNarrativePopupsAndStartMatch could show no narrative; the match "
            "starts at once.");
        events->removeEventListener(_narrativesDismissedListener);
        eng::safeRelease(_narrativesDismissedListener);
        dispatchMatchStartEvent();
        return;
    }
    _levelNarrativeManager->retain();
}

void KXShellController::allLevelNarrativePopupsDismissedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log(
            "ERROR: Invalid input argumnet passed to "
            "KXShellController::allLevelNarrativePopupsDismissedEventListener.");
        return;
    }
    // Another queue's end starts nothing.
    if (!_levelNarrativeManager || event->getUserData() != _levelNarrativeManager) return;
    // Its own listener is still at work in this dispatch: it goes at the end of the frame.
    _levelNarrativeManager->autorelease();
    // Clearing the field before the match starts lets a later
    // showLevelNarrativePopupsAndStartMatch go ahead; a pointer left here would make it return as
    // if narratives were still showing. It also makes a repeated dismissal event end at the test
    // above.
    _levelNarrativeManager = nullptr;
    if (_narrativesDismissedListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_narrativesDismissedListener);
        eng::safeRelease(_narrativesDismissedListener);
    }
    dispatchMatchStartEvent();
}

void KXShellController::saveChallengeMatchCompleted() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The flag is set once for good: after the first completed match the early return spares a
    // write and a flush on each further one. A key that has not been stored reads as false, so a
    // new player gets through.
    if (settings->getBoolForKey(SettingsKeys::kCompletedFirstChallenge, false)) return;
    settings->setBoolForKey(SettingsKeys::kCompletedFirstChallenge, true);
    settings->flush();
}

void KXShellController::savePartnershipMatchCompleted() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (settings->getBoolForKey(SettingsKeys::kCompletedFirstPartnership, false)) return;
    // Partnerships have their own key, so finishing a challenge does not mark a partnership as
    // finished, nor the other way round. The flush follows at once so that the flag does not wait
    // for some later write.
    settings->setBoolForKey(SettingsKeys::kCompletedFirstPartnership, true);
    settings->flush();
}
