/*
 * Holds shared game state and builds the parameters of analytics events from it. getInstance makes
 * the one controller in two steps: the constructor loads the copy texts and the advertising rules,
 * then initializeCommonController makes the event logger and subscribes to two engine events.
 * Those events refresh currency and maxChallenge, which the parameter builders later read. The
 * challenge and partnership builders start from getFirebaseParamsDictionary and add their own
 * keys, and the log methods pass the result to GameManager.
 */
#include "KX-Common/KXCommonController.h"

#include <memory>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/DataModels/AdvertisingData.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

constexpr const char* kCopyDataFile = "copyData.json";
constexpr const char* kAdvertisingDataFile = "advertisingData.json";

KXCommonController* s_instance = nullptr;

eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

void put(eng::Dictionary* dictionary, const char* key, const std::string& value) {
    dictionary->setObject(eng::String::create(value), key);
}

std::string unsignedText(unsigned value) { return eng::String::createWithFormat("%u", value)->getText(); }
std::string signedText(int value) { return eng::String::createWithFormat("%d", value)->getText(); }
const char* yesNo(bool value) { return value ? "Yes" : "No"; }

// The "%u" text an event carries as an engine string; 0 without one.
unsigned unsignedOf(eng::EventCustom* event) {
    // The cast is not checked at run time, so whoever sends these events must attach an
    // eng::String and no other kind of object.
    auto* text = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    return text ? text->uintValue() : 0;
}

CLevelData* selectedChallenge() {
    CLevelDataManager* levels = KXShellAccess::get()->getLevelDataControllerObject();
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

// Without a manager or user data the count is 0, which
// getFirebaseParamsDictionaryForPartnershipEvents then reports as a first partnership.
unsigned partnershipsPlayed() {
    CUserDataManager* manager = KXShellAccess::get()->getUserDataControllerObject();
    CUserData* user = manager ? manager->getUserData() : nullptr;
    return user ? user->getPartnershipsPlayed() : 0;
}

unsigned userTeamEndlessHighScore() {
    CTeamDataManager* teams = KXShellAccess::get()->getTeamDataControllerObject();
    CTeamData* team = teams ? teams->getUserTeamData() : nullptr;
    CTeamStats* stats = team ? team->getTeamStats() : nullptr;
    return stats ? stats->getInfiniteHighScoreAllTime() : 0;
}

}  // namespace

KXCommonController* KXCommonController::getInstance() {
    if (!s_instance) {
        // The pointer is set between the two steps. Code run by initializeCommonController may
        // call getInstance and gets this same object, but code run by the constructor must not,
        // because the pointer is still null there and a second controller would be started.
        s_instance = new KXCommonController();
        s_instance->initializeCommonController();
    }
    return s_instance;
}

void KXCommonController::resetForTests() {
    delete s_instance;
    s_instance = nullptr;
}

KXCommonController::KXCommonController() {
    if (!parseCopyDataJSON()) ENG_ASSERT(false, "FATAL ERROR: KXCommonController failed to parse copyData.json");
    if (!parseAdvertisingDataJSON())
        ENG_ASSERT(false, "FATAL ERROR: KXCommonController failed to parse advertisingData.json");
}

KXCommonController::~KXCommonController() {
    delete eventLogger;
    eng::safeRelease(copyData);
    eng::safeRelease(advertisingData);
    // Both listeners call through a bare this pointer, so they have to go with the controller; an
    // event sent later would otherwise reach a deleted object.
    dispatcher()->removeEventListener(currencyListener);
    dispatcher()->removeEventListener(challengeListener);
}

bool KXCommonController::parseCopyDataJSON() {
    // The document is a list of {"id", "text"} entries; anything else is as good as none.
    auto* entries = static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJson failed to read the file "
                                          "%s.\nKXCommonController::parseCopyDataJSON has failed.\n"))
            .ifUnparsable(
                KX_DOCUMENT_LOG("ERROR: KXCommonController::parseCopyDataJSON failed to parse the JSON object.\n%s\n"))
            .ifWrongRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse copyData.json"))
            .readFile(kCopyDataFile, kCopyDataFile));
    // A failed read returns before anything is replaced, so the list and texts of an earlier read
    // stay in use.
    if (!entries) return false;
    // The reader's tree is autoreleased, so the member needs its own reference to outlive this
    // call. It is taken before the old list is let go.
    entries->retain();
    eng::safeRelease(copyData);
    copyData = entries;
    // Every label of every screen asks for its text: the first entry of each id, looked up by id.
    copyTexts.clear();
    for (eng::Ref* element : *copyData) {
        auto* entry = dynamic_cast<eng::Dictionary*>(element);
        // emplace leaves an existing id alone, which is what makes the first entry win: texts "x"
        // and then "y" under one id keep "x". Elements that are not dictionaries or have no id are
        // passed over.
        if (entry && entry->hasKey("id")) copyTexts.emplace(entry->textForKey("id"), entry->textForKey("text"));
    }
    return true;
}

bool KXCommonController::parseAdvertisingDataJSON() {
    eng::Dictionary* document = parseJSONFileAsDict(kAdvertisingDataFile, kAdvertisingDataFile);
    AdvertisingData* rules = AdvertisingData::create(document);
    if (!rules) return false;
    rules->retain();
    eng::safeRelease(advertisingData);
    advertisingData = rules;
    return true;
}

// Must run once per controller. A second call would overwrite the logger and listener pointers,
// and the destructor could then reach only the newer ones.
void KXCommonController::initializeCommonController() {
    eventLogger = new KXEventLogger();
    // With nothing stored the answer is true. The stored flag is cleared straight away while the
    // member keeps the value just read, so this run still sees true and later ones read false.
    firstHomeScreen = settings()->getBoolForKey(SettingsKeys::kFirstHomeScreen, true);
    if (firstHomeScreen) {
        settings()->setBoolForKey(SettingsKeys::kFirstHomeScreen, false);
        settings()->flush();
    }
    currencyListener = dispatcher()->addCustomEventListener(
        "currency_updated", [this](eng::EventCustom* event) { currencyUpdatedEvent(event); }, 30);
    challengeListener = dispatcher()->addCustomEventListener(
        "ChallengeUnlockedEvent", [this](eng::EventCustom* event) { challengeUnlocked(event); }, 1);
}

std::string KXCommonController::getTextFromCopyData(const char* id) const {
    if (!id) {
        eng::log("ERROR: Invalid argument passed to KXCommonController::getTextFromCopyData");
        return "";
    }
    // A null id, a missing list and an unknown id all give the empty text, so a caller cannot tell
    // them from an entry whose text is empty.
    if (!copyData) return "";
    auto found = copyTexts.find(id);
    if (found == copyTexts.end()) return "";
    eng::log("Text against the key \"%s\" read successfully.\n", id);
    return found->second;
}

// The event's number replaces the old value rather than being added to it, and an event without
// data sets 0.
void KXCommonController::currencyUpdatedEvent(eng::EventCustom* event) { currency = unsignedOf(event); }

void KXCommonController::challengeUnlocked(eng::EventCustom* event) {
    // The highest unlocked challenge is one below the count; a count of 0
    // (nothing unlocked yet) leaves 0 rather than wrapping round.
    const unsigned count = unsignedOf(event);
    // A count of 5 gives 4, while counts of 1 and 0 both give 0.
    maxChallenge = count > 0 ? count - 1 : 0;
}

void KXCommonController::openedGPSSigninPopup() {
    // There is one saved slot each for the screen name and the UI state, so opens and closes must
    // alternate. A second open before a close would save the popup's own name and state, and
    // closing would bring those back.
    savedScreenName = lastScreenName;
    lastScreenName = "google_play_services_first_login";
    oldGameUIState = gameUIState;
    gameUIState = GAME_UI_STATE_GPS_SIGNIN_POPUP;
}

void KXCommonController::closedGPSSigninPopup() {
    lastScreenName = savedScreenName;
    savedScreenName = "";
    gameUIState = oldGameUIState;
}

// ---- Publisher analytics ----

eng::Dictionary* KXCommonController::getFirebaseParamsDictionary() const {
    eng::Dictionary* params = eng::Dictionary::create();
    put(params, "app_version", KX::Helper::getVersionBuild());
    put(params, "Currency", unsignedText(currency));
    put(params, "Max_Challenge_no", unsignedText(maxChallenge));
    return params;
}

eng::Dictionary* KXCommonController::getNanoFirebaseParamsDictionary(bool withTime, bool withMaxChallenge) const {
    eng::Dictionary* params = eng::Dictionary::create();
    put(params, "Date", getCurrentDate_dmy());
    // A switched-off key is left out altogether, while an id that is not stored still gets its
    // key, with an empty text.
    if (withTime) put(params, "Time", getCurrentTime_hms());
    if (withMaxChallenge) put(params, "Max_Challenge_no", unsignedText(maxChallenge));
    put(params, "app_version", KX::Helper::getVersionBuild());
    put(params, "user_id", settings()->getStringForKey(SettingsKeys::kDeviceId, ""));
    put(params, "session_id", settings()->getStringForKey(SettingsKeys::kFlurrySessionId, ""));
    return params;
}

eng::Dictionary* KXCommonController::getPicoFirebaseParamsDictionary() const {
    eng::Dictionary* params = eng::Dictionary::create();
    put(params, "Date", getCurrentDate_dmy());
    put(params, "user_id", settings()->getStringForKey(SettingsKeys::kDeviceId, ""));
    put(params, "session_id", settings()->getStringForKey(SettingsKeys::kFlurrySessionId, ""));
    return params;
}

eng::Dictionary* KXCommonController::getFirebaseParamsDictionaryForChallengeEvents(const std::string& action,
                                                                                   unsigned wickets,
                                                                                   const std::string& overs) const {
    eng::Dictionary* params = getFirebaseParamsDictionary();
    CLevelData* challenge = selectedChallenge();
    put(params, "Challenge_no", challenge ? challenge->getLevelId() : "");
    put(params, "Pre_Challenge_Upgrades_done", yesNo(preChallengeUpgradeDone));
    put(params, "Current_Wickets", signedText(static_cast<int>(wickets)));
    put(params, "Current_Overs", overs);
    put(params, "Action", action);
    // True until the completion flag is stored, so an end event logged after that says "false"
    // even for the first challenge itself. This key uses true and false where the other flags here
    // use Yes and No.
    const bool firstChallenge = !settings()->getBoolForKey(SettingsKeys::kCompletedFirstChallenge, false);
    put(params, "Is_First_Challenge", firstChallenge ? "true" : "false");
    return params;
}

eng::Dictionary* KXCommonController::getFirebaseParamsDictionaryForPartnershipEvents(unsigned wickets,
                                                                                     const std::string& overs) const {
    eng::Dictionary* params = getFirebaseParamsDictionary();
    put(params, "Current_Wickets", signedText(static_cast<int>(wickets)));
    put(params, "Current_Overs", overs);
    // The count is read as it stands at the call: 0 gives "0" and "Yes", 4 gives "4" and "No". The
    // start and end events of one partnership differ if the count is raised between them.
    const unsigned played = partnershipsPlayed();
    put(params, "Lifetime_partnership_number", unsignedText(played));
    put(params, "Is_First_Partnership", yesNo(played == 0));
    return params;
}

eng::Dictionary* KXCommonController::challengeStartParameters(const std::string& action, unsigned wickets,
                                                              const std::string& overs) const {
    eng::Dictionary* params = getFirebaseParamsDictionaryForChallengeEvents(action, wickets, overs);
    CLevelData* challenge = selectedChallenge();
    // No selected challenge also gives "No". The played count must not yet include the start being
    // logged, or a first attempt would be reported as a repeat.
    put(params, "Repeat", yesNo(challenge && challenge->getPlayedCount() != 0));
    return params;
}

void KXCommonController::logChallengeStartEvent(const std::string& action, unsigned wickets, const std::string& overs) {
    GameManager::sharedGameManager()->_logEvent("Challenge_Start", challengeStartParameters(action, wickets, overs));
}

void KXCommonController::logChallengeEndEvent(const std::string& action, unsigned wickets, const std::string& overs) {
    GameManager::sharedGameManager()->_logEvent("Challenge_End",
                                                getFirebaseParamsDictionaryForChallengeEvents(action, wickets, overs));
}

eng::Dictionary* KXCommonController::partnershipStartParameters(const std::string& action, unsigned wickets,
                                                                const std::string& overs) const {
    eng::Dictionary* params = getFirebaseParamsDictionaryForPartnershipEvents(wickets, overs);
    put(params, "Action", action);
    put(params, "Current_High_Score", unsignedText(userTeamEndlessHighScore()));
    return params;
}

void KXCommonController::logParnershipStartEvent(const std::string& action, unsigned wickets,
                                                 const std::string& overs) {
    GameManager::sharedGameManager()->_logEvent("Partnership_Start",
                                                partnershipStartParameters(action, wickets, overs));
}

void KXCommonController::logPartnershipEndEvent(const std::string& action, bool newHighScore, unsigned currencyEarned,
                                                unsigned wickets, const std::string& overs) {
    eng::Dictionary* params = getFirebaseParamsDictionaryForPartnershipEvents(wickets, overs);
    put(params, "Action", action);
    // The caller decides whether this is a new best; the score below is read from the team's
    // stats, so it can include this partnership only if they were updated before this call.
    put(params, "New_High_Score", yesNo(newHighScore));
    put(params, "Currency_Earned", unsignedText(currencyEarned));
    // The caller hands over no score: the key carries the user team's
    // all-time endless best, the same figure the start event sends.
    put(params, "Player_Highest_Partnership_score", unsignedText(userTeamEndlessHighScore()));
    GameManager::sharedGameManager()->_logEvent("Partnership_End", params);
}
