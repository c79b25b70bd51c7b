// The account session's completions: each reads its answer through
// KXAccountAnswer, then updates the account state (the user defaults, the
// save and its file) and tells the waiting scene through one custom event.
#include <cstdlib>
#include <string>

#include "Classes/KXAccountAnswer.h"
#include "Classes/KXAccountSession.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

using Answer = KXAccountAnswer;

// Listeners get the event name and one raw pointer. Without a second argument the pointer is null,
// so a listener for such an event must not dereference its user data.
void dispatch(const char* event, void* userData = nullptr) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, userData);
}

// The flush follows each change at once, so the setting is stored before the caller goes on to
// write the save or dispatch its event.
void setUserDefault(const char* key, bool value) {
    eng::UserDefault::getInstance()->setBoolForKey(key, value);
    eng::UserDefault::getInstance()->flush();
}

// A decimal user id as the data tree gives it ("1001", or "1001i" for an
// unsigned JSON number); false for anything else.
bool readUserId(eng::Dictionary* record, unsigned& userId) {
    std::string text = record->textForKey("userId");
    // One trailing "i" is dropped, so "1001i" becomes "1001". A lone "i" becomes empty and "12ii"
    // keeps a letter; both are refused by the next check.
    if (!text.empty() && text.back() == 'i') text.pop_back();
    // Ten characters are enough for 4294967295, the largest 32-bit id. The digit check has to come
    // before strtoul, which would accept leading spaces or a sign and stop quietly at the first
    // letter.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
    // Ten digits can still be too many for 32 bits: with a 64-bit unsigned long, "4294967296"
    // stops here, where the cast below would turn it into 0.
    if (value > 0xffffffffUL) return false;
    userId = static_cast<unsigned>(value);
    return true;
}

// A refused sign-in, registration or password reset: its text titled "ERROR".
Answer::Alert errorRefusal(const std::string& error, const std::string&) { return {error, "ERROR"}; }

// An added service refused: a conflict names the service the tag stands for.
Answer::Alert addServiceRefusal(const std::string& error, const std::string& tag) {
    // Only the exact text "Conflict" leads to the wording below; other errors are shown as they
    // came, under "LOGIN FAILED".
    if (error != "Conflict") return {error, "LOGIN FAILED"};
    if (tag == "facebook")
        return {"The Facebook account you have tried to connect is already linked to another account.",
                "ACCOUNT CONFLICT"};
    if (tag == "glentWorks")
        return {"The Glentworks account you have tried to connect is already linked to another account.",
                "ACCOUNT CONFLICT"};
    if (tag == "google")
        return {"The Google account you have tried to connect is already linked to another account.",
                "ACCOUNT CONFLICT"};
    // A tag that matches none of the services above still gets the conflict title, with the bare
    // text "Conflict" as its message.
    return {error, "ACCOUNT CONFLICT"};
}

// Both parameters are ignored but must stay, because the function is handed over as a reading's
// refusal and has to match that signature. The player sees the same message whatever error came
// back.
Answer::Alert noSuchUserRefusal(const std::string&, const std::string&) {
    return {"Oops! Sorry we don't have any user against that email id.", "ERROR"};
}

}  // namespace

// ---- Sign-in records ----

// An accepted account record: a fresh one needs a user id and a display
// name; a full account (every progress list, not all empty) a user id. A
// record missing any progress list is neither: taken as a full account it
// would replace the local progress with less than the account holds.
bool KXAccountSession::readAccountRecord(eng::Dictionary* record, bool& fresh, unsigned& userId) const {
    // The record's kind is settled first because it decides what else is required. Three empty
    // lists make it fresh and call for a display name; with 0 levels, 2 items and 0 totals it is a
    // full account, which needs no display name here. The caller's flag is set even if the record
    // is then refused.
    fresh = isFreshUser(record);
    const bool accepted = fresh ? record->hasKey("displayName") : hasEveryProgressList(record);
    if (readUserId(record, userId) && accepted) return true;
    // The failure is reported here, so callers just return on false and must not report it a
    // second time.
    Answer::unusable(_owner.ref);
    return false;
}

// The account takes over the local progress (fresh) or replaces it. When the
// record could not replace the save, the current save stays, in memory and on disk.
bool KXAccountSession::applyAccountRecord(eng::Dictionary* record, bool fresh, unsigned userId) const {
    // A fresh account has no progress to bring, so only the name and id in the local save change.
    // Having no save at all still counts as success, and the caller carries on.
    if (fresh) {
        if (CUserData* save = currentSave())
            save->updateDisplayNameAndUserId(record->textForKey("displayName"), userId);
        return true;
    }
    // An unset callback is treated like one that failed: the answer is reported as unusable and
    // the caller stops before it touches the login settings or writes the save.
    if (!_owner.recreateUserData || !_owner.recreateUserData(record)) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
        Answer::unusable(_owner.ref);
        return false;
    }
    // The save is fetched only after the callback has rebuilt it, and the stored id is read back
    // from it. The userId parameter plays no part in this branch.
    if (CUserData* save = currentSave()) {
        eng::UserDefault::getInstance()->setIntegerForKey(SettingsKeys::kUserId, static_cast<int>(save->getUserId()));
        eng::UserDefault::getInstance()->flush();
    }
    return true;
}

// Fresh means that all three lists are there and empty. A null record is logged and counts as not
// fresh.
bool KXAccountSession::isFreshUser(eng::Dictionary* record) {
    if (!record) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::isFreshUser");
        return false;
    }
    eng::Array* levels = record->get<eng::Array>("levels");
    eng::Array* items = record->get<eng::Array>("items");
    eng::Array* totals = record->get<eng::Array>("total_stats");
    // A missing list is not an empty one: a record with empty "levels" and "items" but no
    // "total_stats" is not fresh, so it cannot pass on a display name and id alone.
    if (!levels || !items || !totals) return false;
    return levels->count() == 0 && items->count() == 0 && totals->count() == 0;
}

// Only presence counts here, not length. The levels are looked up through CUserData::levelListOf,
// so the save's own class decides whether the record has them.
bool KXAccountSession::hasEveryProgressList(eng::Dictionary* record) {
    return record && CUserData::levelListOf(record) && record->get<eng::Array>("items") &&
           record->get<eng::Array>("total_stats");
}

// ---- Sign-in ----

void KXAccountSession::authenticateUserRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "authenticateUserRequestCompleted";
    reading.unparsedAssertion = "FATAL ERROR: Failed to parse the userData json received from the server";
    reading.refusal = &errorRefusal;
    const Answer answer(response, reading, _owner.ref);
    // When read() returns false the method ends with the settings and the save unchanged and
    // without the event.
    if (!answer.read()) return;
    eng::Dictionary* record = answer.object();
    bool fresh = false;
    unsigned userId = 0;
    // The settings name the account only once its record is the save.
    if (!readAccountRecord(record, fresh, userId) || !applyAccountRecord(record, fresh, userId)) return;
    // The answer's tag is stored as the login method, so whatever tag the request carried ends up
    // in the settings.
    eng::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLoginMethod, answer.tag());
    eng::UserDefault::getInstance()->flush();
    // A fresh account holds no progress yet, so a sync follows. A full account has just supplied
    // the save and needs none.
    if (fresh) syncUserDataWithServer();
    writeSave();
    // The event goes last, so that its listeners find the save and the login method already
    // updated.
    dispatch("userDataUpdatedOnAuth");
}

void KXAccountSession::addServiceToUserAccountRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "addServiceToUserAccountRequestCompleted";
    reading.unparsedAssertion = "FATAL ERROR: Failed to parse the response JSON received from the server";
    reading.refusal = &addServiceRefusal;
    const Answer answer(response, reading, _owner.ref);
    if (!answer.read()) return;
    // Only an anonymous player takes on the account in the answer. For a player who is already
    // signed in, the record is left unused, the save and settings stay, and the event alone
    // reports success.
    if (isUserLoggedInAnonymously()) {
        eng::Dictionary* record = answer.object();
        bool fresh = false;
        unsigned userId = 0;
        if (!readAccountRecord(record, fresh, userId) || !applyAccountRecord(record, fresh, userId)) return;
        eng::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLoginMethod, answer.tag());
        // The anonymous flag falls only after the record has been applied. If the record is
        // refused, the method has already returned and the player stays anonymous.
        setUserDefault(SettingsKeys::kAnonymousLogin, false);
        writeSave();
    }
    dispatch("userDataUpdatedOnAuth");
}

// ---- Synchronisation ----

void KXAccountSession::syncUserDataRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Whether the player is anonymous is asked when the answer arrives, not when the request was
    // sent, so a flag changed in between decides how the answer is read.
    Answer::Reading reading;
    reading.completion = "syncUserDataRequestCompleted";
    // An anonymous player's answer is not read.
    reading.shape = isUserLoggedInAnonymously() ? Answer::Shape::Unread : Answer::Shape::Object;
    reading.unparsedAssertion = "FATAL ERROR: Failed to parse the userData json received from the server";
    reading.unparsedLine =
        "ERROR: KXShellController::syncUserDataRequestCompleted failed to parse the response received from server.";
    reading.quiet = true;
    const Answer answer(response, reading, _owner.ref);
    // A failed sync still dispatches its event, so a scene waiting for it can go on. The null user
    // data tells listeners apart from the ending below, which passes the owner's reference.
    if (answer.outcome() == Answer::Outcome::NoResponse || answer.outcome() == Answer::Outcome::Failed) {
        dispatch("syncCompleted");
        return;
    }
    // With no object to apply, the save is neither replaced nor written, and the method goes
    // straight to the event.
    if (eng::Dictionary* record = answer.object()) {
        if (!_owner.recreateUserData || !_owner.recreateUserData(record))
            ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
        writeSave();
    }
    dispatch("syncCompleted", _owner.ref);
}

void KXAccountSession::syncAnonymousUsersDataRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "syncAnonymousUsersDataRequestCompleted";
    reading.shape = Answer::Shape::Unread;
    // The body is not read, so the event says only that the request succeeded and carries no data.
    if (Answer(response, reading, _owner.ref).read()) dispatch("syncDataCompleted");
}

// ---- Own-service account ----

void KXAccountSession::createNewGlentAccountRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "createNewGlentAccountRequestCompleted";
    reading.refusal = &errorRefusal;
    const Answer answer(response, reading, _owner.ref);
    if (!answer.read()) return;
    eng::Dictionary* record = answer.object();
    unsigned userId = 0;
    // Both values are needed before the save is touched, so that a name is not stored without its
    // id, or the other way round.
    if (!readUserId(record, userId) || !record->hasKey("displayName")) {
        Answer::unusable(_owner.ref);
        return;
    }
    // Only the name and id change; the local progress stays in the save and belongs to the new
    // account from here on.
    if (CUserData* save = currentSave()) save->updateDisplayNameAndUserId(record->textForKey("displayName"), userId);
    syncUserDataWithServer();
    // The flag is written only if it was set, which spares an already signed-in player a needless
    // flush.
    if (isUserLoggedInAnonymously()) setUserDefault(SettingsKeys::kAnonymousLogin, false);
    dispatch("glentAccountCreated");
}

void KXAccountSession::resetGlentAccountPasswordRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "resetGlentAccountPasswordRequestCompleted";
    // The answer may name the account's e-mail address.
    reading.bodyLog = Answer::BodyLog::Size;
    reading.refusal = &noSuchUserRefusal;
    if (!Answer(response, reading, _owner.ref).read()) return;
    // No event is dispatched for a reset: the alert and the removal of the loader are the whole
    // ending.
    Answer::showAlert("You shall receive a password reset link in your mailbox shortly.", "EMAIL SENT");
    Answer::scheduleLoaderRemoval(_owner.ref);
}

// ---- Friends, search, follow, leaderboards ----

void KXAccountSession::listAnswer(const char* completion, eng::HttpResponse* response, const char* event) {
    // The three list requests below share this path and differ only in the name of the completion
    // and the event. The list travels as a raw pointer, so listeners must cast it back to its own
    // type.
    Answer::Reading reading;
    reading.completion = completion;
    reading.shape = Answer::Shape::List;
    reading.bodyLog = Answer::BodyLog::Count;
    const Answer answer(response, reading, _owner.ref);
    if (answer.read()) dispatch(event, answer.list());
}

void KXAccountSession::downloadFriendListFromServerRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    listAnswer("downloadFriendListFromServerRequestCompleted", response, "friendsListDownloadCompleted");
}

void KXAccountSession::searchForGlentworksUserRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    listAnswer("searchForGlentworksUserRequestCompleted", response, "glentFriendSearchCompleted");
}

void KXAccountSession::followFriendsRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // The two equal strings have different jobs: the first names the completion for the reading,
    // the second is the event listeners register for. Renaming one does not require renaming the
    // other.
    listAnswer("followFriendsRequestCompleted", response, "followFriendsRequestCompleted");
}

void KXAccountSession::downloadLevelLeaderboardsRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    Answer::Reading reading;
    reading.completion = "downloadLevelLeaderboardsRequestCompleted";
    reading.bodyLog = Answer::BodyLog::Text;
    const Answer answer(response, reading, _owner.ref);
    if (!answer.read()) return;
    eng::Dictionary* leaderboards = answer.object();
    // An answer without the key leaves the level's current leaderboards alone. No event follows,
    // so the loader has to be removed here.
    if (!leaderboards->hasKey("leaderboard")) {
        Answer::scheduleLoaderRemoval(_owner.ref);
        return;
    }
    // The source, the manager and the selected challenge may each be missing; then the
    // leaderboards are dropped, but the event still goes out. The challenge is the one selected
    // when the answer arrives.
    CLevelDataManager* levels = _owner.levelData ? _owner.levelData() : nullptr;
    if (CLevelData* level = levels ? levels->getSelectedChallengeModel() : nullptr)
        level->setLevelLeaderboards(leaderboards->get<eng::Array>("leaderboard"));
    dispatch("levelLeaderboardsDownloaded");
}
