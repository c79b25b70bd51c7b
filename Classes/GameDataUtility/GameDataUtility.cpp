/*
 * Runs the start-up refresh: updateGameData renames the waiting "new_" copies into place and then
 * asks for nine documents, and skips and answers raise a counter that triggers the completion
 * event at nine. Answers go through handleDownloadedDocument, which the on-demand path shares
 * without the counting. Stored dates come from the TimeStampsData store when timeStamps.json is on
 * the writable path, otherwise from a table of packaged dates. initializeGameDataUtility makes
 * that choice, so it comes before updateGameData; updateTimeStampsFile belongs after the answers,
 * because it saves the dates they left.
 */
#include "Classes/GameDataUtility/GameDataUtility.h"

#include "Classes/GameDataUtility/TimeStampsData.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"

// The list must hold exactly kStartUpDocumentCount different entries. With fewer initialisers the
// language fills the rest with 0, which is COPY_DATA, and that document would be handled twice.
const game_data GameDataUtility::kStartUpOrder[kStartUpDocumentCount] = {
    COPY_DATA,        REWARD_DATA,         LEVELS_DATA,
    CURRENCY_DATA,    TEAM_DATA_MALE,      ATTRIBUTES_DATA,
    ADVERTISING_DATA, ENDLESS_RUNNER_DATA, ENDLESS_RUNNER_LEVEL_DATA,
};

GameDataUtility::GameDataUtility() = default;

// The flag is cleared first, so a completion that still holds the token does not call into an
// object being torn down.
GameDataUtility::~GameDataUtility() {
    *alive = false;
    eng::safeRelease(store);
    eng::safeRelease(packagedDates);
}

// The presence of timeStamps.json on the writable path selects the mode for the whole run: either
// the store or packagedDates is set up here, not both.
bool GameDataUtility::initializeGameDataUtility() {
    if (doesFileExist(kTimeStampsFile, true)) {
        store = TimeStampsData::create();
        store->retain();
    } else {
        readLastModifiedTimeStampsOfPackagedFiles();
    }
    return true;
}

void GameDataUtility::readLastModifiedTimeStampsOfPackagedFiles() {
    eng::safeRelease(packagedDates);
    // Whatever goes wrong, the first run carries on with an empty table.
    packagedDates = eng::Dictionary::create();
    // The empty table is in place before anything is read, so the early return and a failed parse
    // below both leave a dictionary to record dates in.
    packagedDates->retain();

    if (!doesFileExist(kTimeStampsFile, false)) {
        eng::log(
            "ERROR: The \"%s\" file does not exist.\nGameDataUtility::readLastModifiedTimeStampsOfPackagedFiles has "
            "failed.",
            kTimeStampsFile);
        return;
    }
    eng::Ref* tree =
        KX::KXDocumentReader()
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJson failed to read the file "
                                          "%s.\nTimeStampsData::parseTimeStampsJSONFile has failed.\n"))
            .ifUnparsable(KX_DOCUMENT_LOG("ERROR: GameDataUtility::readLastModifiedTimeStampsOfPackagedFiles failed to "
                                          "parse the JSON object.\n%s\n"))
            .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse timeStamp.json."))
            .readFile(kTimeStampsFile);
    // A root that is not a dictionary, such as a JSON array, fails the cast and the empty table
    // stays.
    if (auto* dates = dynamic_cast<eng::Dictionary*>(tree)) {
        dates->retain();
        packagedDates->release();
        packagedDates = dates;
    }
}

// Moving comes first so that the "new_" names are free again before an answer to the requests
// below can write to them. Without a store the time passed is 0, which makes downloadJSONFile skip
// its interval check and ask for every document.
void GameDataUtility::updateGameData() {
    updateGameDataFilesOnWriteablePath();
    downloadGameDataFiles(store ? static_cast<long>(currentTime()) : 0);
}

// For COPY_DATA this renames "new_copyData.json" to "copyData.json". A document without a waiting
// copy is left as it is.
void GameDataUtility::updateGameDataFilesOnWriteablePath() {
    for (game_data value : kStartUpOrder) {
        const std::string name = gamedata::localFileOf(value);
        const std::string downloaded = kNewFilePrefix + name;
        if (!doesFileExist(downloaded, true)) continue;
        // Renaming over the current copy replaces it in one step: if the move
        // fails, the current copy is still there (and the download waits).
        if (!renameFileOnWriteablePath(downloaded, name))
            eng::log("ERROR: GameDataUtility failed to move %s into place; the current %s is kept.", downloaded.c_str(),
                     name.c_str());
    }
}

void GameDataUtility::downloadGameDataFiles(long now) {
    // A false result means no completion will come for that document, so it is counted here
    // instead. If four of the nine are skipped, the counter stands at 4 from those skips and the
    // five answers bring it to 9.
    for (game_data value : kStartUpOrder)
        if (!downloadJSONFile(now, value)) updateLoadingStatus();
    // Every document skipped. The listener may destroy this updater: nothing after.
    if (processingComplete) dispatchGameDataUpdatedEvent();
}

// Returns true only when a request has been handed over; offline and not yet due both give false.
bool GameDataUtility::downloadJSONFile(long now, game_data value) {
    const std::string tag = convertToGameDataTag(value);
    if (!KX::Helper::isInternetConnected()) {
        eng::log("WARNING: Internet connection unavailable.\n%s JSON file has not been downloaded.", tag.c_str());
        return false;
    }
    if (now > 0) {
        const long stamp = store ? store->getDownloadTimeStamp(tag) : 0;
        const unsigned interval = store ? store->getUpdateInterval(tag) : 0;
        // Whole hours are compared, so with an interval of 24 a stamp 86399 seconds old counts as
        // 23 and is skipped, while one of 86400 seconds counts as 24 and is asked for. An interval
        // of 0 is due at every start.
        if (hoursSince(now, stamp) < interval) return false;
    }
    // The request can outlive this updater, and the callback captures a raw this. The weak token
    // does not keep the flag alive, so a late answer finds it expired or false and does nothing.
    std::weak_ptr<bool> token = alive;
    KXShellController::getInstance()->getHttpManagerWrapperObject()->getGameDataJSON(
        value,
        [this, token](eng::HttpClient* client, eng::HttpResponse* response) {
            auto living = token.lock();
            if (living && *living) gameDataFileDownloadRequestCompleted(client, response);
        },
        "");
    return true;
}

// The date recorded here ends up in the first timeStamps.json through createTimeStampsInfoDict.
void GameDataUtility::noteUnusableAnswer(const std::string& tag) {
    if (!store && packagedDates) packagedDates->setObject(eng::String::create(kFallbackDate), tag);
}

void GameDataUtility::gameDataFileDownloadRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::gameDataFileDownloadRequestCompleted");
        return;
    }
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
    if (!tag.empty()) eng::log("%s completed", tag.c_str());
    eng::log("response code: %ld", response->getResponseCode());
    // Counted before the answer is examined, so a failed, undated or invalid document still moves
    // the loading on.
    updateLoadingStatus();
    handleDownloadedDocument(response, tag);
    // The listener may destroy this updater: nothing after.
    if (processingComplete) dispatchGameDataUpdatedEvent();
}

// The checks run from cheap to costly: transfer result, date present, date plausible, date newer,
// and only then the body is parsed. A false result therefore covers both a rejected answer and a
// document that is already up to date.
bool GameDataUtility::handleDownloadedDocument(eng::HttpResponse* response, const std::string& tag) {
    if (!response->isSucceed()) {
        eng::log("ERROR: Response failed.\nError buffer: %s", response->getErrorBuffer());
        noteUnusableAnswer(tag);
        return false;
    }
    const std::string serverDate = getLastModifiedTimeFromHttpResponseHeader(response->getResponseHeader());
    eng::log("Last Modified TimeStamp: %s\n", serverDate.c_str());
    if (serverDate.empty()) {
        eng::log(
            "ERROR: GameDataUtility::gameDataFileDownloadRequestCompleted failed to find the Last Modified "
            "timestamp in the received response header.");
        return false;
    }
    // One reading of the clock serves both the server date and the stored date.
    const long now = static_cast<long>(currentTime());
    if (!isUsableDate(serverDate, now)) {
        eng::log(
            "ERROR: GameDataUtility: the Last-Modified date \"%s\" of %s is not a date up to a day from now; the "
            "stored date is kept.",
            serverDate.c_str(), tag.c_str());
        return false;
    }
    const std::string localDate = getLastModifiedTimeOfLocalFile(tag.c_str());
    const game_data value = gamedata::valueOfTag(tag);
    const std::vector<char>& body = *response->getResponseData();
    // A stored date that is no usable date (kept by an older build) would
    // stop the document from ever being updated: any usable date is newer.
    const bool storedDateUnusable = !localDate.empty() && !isUsableDate(localDate, now);
    bool written = false;
    // Dates are compared to the minute. Against a stored "Thu, 30 Oct 2014 06:43:50 GMT", a server
    // date of 06:44:00 that day is newer, but 06:43:59 is not and writes nothing.
    if (storedDateUnusable || isLocalFileOutOfSync(serverDate.c_str(), localDate.c_str())) {
        // The body is checked before the write, so a broken download never takes the "new_" name
        // and cannot be renamed over a good copy at the next start.
        if (!isUsableDocument(value, body)) {
            eng::log(
                "ERROR: GameDataUtility::gameDataFileDownloadRequestCompleted: the %s document received is "
                "not valid and was not saved.",
                tag.c_str());
            noteUnusableAnswer(tag);
            return false;
        }
        std::string name;
        getJSONFileName(tag.c_str(), &name);
        // An empty name means the tag has no local file; writing then would create a file called
        // just "new_". The current copy is not touched during this run.
        written = !name.empty() && writeDataToJSONFile(std::string(body.begin(), body.end()), kNewFilePrefix + name);
        // One failed write must not hide the updates made before it.
        timeStampsUpdated = timeStampsUpdated || written;
        // Only the date moves: the download time stamp stays, so the next
        // start, which has swapped the copy in, asks once more, finds the
        // dates equal and only then refreshes the stamp.
        if (written) updateLastModifiedTimeStampOfDownloadedJSON(serverDate.c_str(), tag.c_str());
    } else if (store) {
        // The stored copy is current, so the refresh interval starts again from now.
        const bool refreshed = updateLastDownloadedTimeStamp(tag.c_str());
        timeStampsUpdated = timeStampsUpdated || refreshed;
    } else if (packagedDates) {
        // On the first run the server's date replaces the packaged one in the table, ready for the
        // file that updateTimeStampsFile creates.
        packagedDates->setObject(eng::String::create(serverDate), tag);
    }
    // Reached whether or not a new copy was written, but not after one of the early returns above.
    if (value == RATING_PROMPT) KXShellController::getInstance()->ratingsJSONUpToDate();
    return written;
}

bool GameDataUtility::downloadJSONFromServer(game_data value, bool* internetAvailable) {
    const bool online = KX::Helper::isInternetConnected();
    // Filled in before any return, so the caller can tell being offline from a document that is
    // not due or not allowed here.
    if (internetAvailable) *internetAvailable = online;
    if (value != RATING_PROMPT && value != CROSS_PROMO && value != MORE_GAMES) {
        eng::log("This kind of file can not be downloaded while the game is running");
        return false;
    }
    // The due check below reads the stamp and interval from the store, so on-demand requests are
    // refused in a run that began without timeStamps.json.
    if (!store) {
        eng::log("ERROR: GameDataUtility::downloadJSONFromServer needs the time stamps store.");
        return false;
    }
    const std::string tag = convertToGameDataTag(value);
    std::string name;
    getJSONFileName(tag.c_str(), &name);
    if (!online) {
        eng::log("WARNING: Internet connection unavailable.\n%s JSON file has not been downloaded.", tag.c_str());
        return false;
    }
    // A document missing on the writable path is fetched at once; otherwise when due.
    if (doesFileExist(name, true)) {
        const long now = static_cast<long>(getCurrentTime());
        if (hoursSince(now, store->getDownloadTimeStamp(tag)) < store->getUpdateInterval(tag)) return false;
    }
    std::weak_ptr<bool> token = alive;
    KXShellController::getInstance()->getHttpManagerWrapperObject()->getGameDataJSON(
        value,
        [this, token](eng::HttpClient* client, eng::HttpResponse* response) {
            auto living = token.lock();
            if (living && *living) jsonFileDownloadRequestCompleted(client, response);
        },
        "");
    return true;
}

// The on-demand documents are not among the nine of the start-up list, so this completion leaves
// the loading counter alone and does not dispatch the update event.
void GameDataUtility::jsonFileDownloadRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::jsonFileDownloadRequestCompleted");
        return;
    }
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
    if (!tag.empty()) eng::log("%s completed", tag.c_str());
    eng::log("response code: %ld", response->getResponseCode());
    // The shell controller is told in either case; false means that no new file is waiting, not
    // necessarily that the request failed.
    const bool written = handleDownloadedDocument(response, tag);
    std::string name;
    getJSONFileName(tag.c_str(), &name);
    // The shell may act on this updater; nothing after.
    KXShellController::getInstance()->jsonFileDownloadRequestCompleted(kNewFilePrefix + name, written);
}

std::string GameDataUtility::convertToGameDataTag(game_data value) { return gamedata::tagOf(value); }

game_data GameDataUtility::convertToGameDataType(const std::string& tag) {
    // If execution continues past the assertion, no row has an empty tag and the lookup gives
    // GAME_DATA_NONE.
    if (tag.empty())
        ENG_ASSERT(
            false,
            "FATAL ERROR!\n GameDataUtility::convertToGameDataType: The input argument can not be an empty string\n");
    return gamedata::valueOfTag(tag);
}

// With a null argument the output string is left as it was; with an unknown tag it becomes empty,
// which callers can test for.
void GameDataUtility::getJSONFileName(const char* tag, std::string* fileName) {
    if (!tag || !fileName) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::getJSONFileName.");
        return;
    }
    const game_data value = convertToGameDataType(tag);
    *fileName = gamedata::localFileOf(value);
    // Also logged for "team_data_female", a known tag whose row has no local file name.
    if (fileName->empty()) eng::log("ERROR: Unknown tag passed to GameDataUtility::getJSONFileName");
}

std::string GameDataUtility::getLastModifiedTimeOfLocalFile(const char* tag) {
    if (!tag) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::getLastModifiedTimeOfLocalFile");
        return "";
    }
    if (convertToGameDataType(tag) == GAME_DATA_NONE) {
        eng::log("ERROR: Unknown tag passed to GameDataUtility::getLastModifiedTimeOfLocalFile");
        return "";
    }
    // Once a store exists it is the only source; the packaged table serves the first run alone.
    if (store) return store->getLastModifiedTimeStamp(tag);
    return packagedDates ? packagedDates->textForKey(tag) : "";
}

void GameDataUtility::updateLastModifiedTimeStampOfDownloadedJSON(const char* date, const char* tag) {
    if (!date || !tag) {
        eng::log(
            "ERROR: Invalid input argument(s) passed to GameDataUtility::updateLastModifiedTimeStampOfDownloadedJSON");
        return;
    }
    if (store) {
        // The table branch below has no such check, but createTimeStampsInfoDict reads only the
        // start-up tags from it, so other keys do not reach the file.
        if (convertToGameDataType(tag) == GAME_DATA_NONE) {
            eng::log(
                "ERROR: Unknown value of GameDataFileType passed to "
                "GameDataUtility::updateLastModifiedTimeStampOfDownloadedJSON");
            return;
        }
        store->setLastModifiedTimeStamp(tag, date);
    } else if (packagedDates) {
        packagedDates->setObject(eng::String::create(date), tag);
    }
}

// The result feeds timeStampsUpdated, so false here means this call gives updateTimeStampsFile
// nothing new to save.
bool GameDataUtility::updateLastDownloadedTimeStamp(const char* tag) {
    if (!tag) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::updateLastDownloadedTimeStamp");
        return false;
    }
    if (convertToGameDataType(tag) == GAME_DATA_NONE) {
        eng::log("ERROR: Unknown tag passed to GameDataUtility::updateLastDownloadedTimeStamp");
        return false;
    }
    if (!store) {
        eng::log("ERROR: GameDataUtility::updateLastDownloadedTimeStamp has no time-stamp store");
        return false;
    }
    store->setDownloadTimeStamp(tag, static_cast<long>(currentTime()));
    return true;
}

// Builds the first timeStamps.json from the packaged table. All nine entries share one download
// time and an interval of 24 hours, so they fall due together a day later.
eng::Dictionary* GameDataUtility::createTimeStampsInfoDict() {
    const long now = static_cast<long>(currentTime());
    eng::Dictionary* document = eng::Dictionary::create();
    document->retain();
    for (game_data value : kStartUpOrder) {
        const std::string tag = gamedata::tagOf(value);
        const std::string date = packagedDates ? packagedDates->textForKey(tag) : "";
        eng::Dictionary* entry = createDataFileTimeStampInfoDict(now, kFirstRefreshIntervalHours, date.c_str());
        document->setObject(entry, tag);
        // Gives up the reference that createDataFileTimeStampInfoDict left to its caller; the
        // document holds the entry from here on.
        entry->release();
    }
    return document;
}

// Numbers are stored as text, so an interval of 24 becomes "24", and a null date becomes an empty
// text.
eng::Dictionary* GameDataUtility::createDataFileTimeStampInfoDict(long timeStamp, unsigned delayHours,
                                                                  const char* lastModified) {
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->retain();
    entry->setObject(eng::String::create(convertLongToStr(timeStamp)), "time_stamp");
    entry->setObject(eng::String::createWithFormat("%u", delayHours), "delay");
    entry->setObject(eng::String::create(lastModified ? lastModified : ""), "last_modified");
    return entry;
}

void GameDataUtility::updateLoadingStatus() {
    ++processedCount;
    // The test is for equality, so each start-up document must be counted exactly once, either as
    // a skip or by its completion. A tenth call would turn the flag back to false.
    processingComplete = processedCount == kStartUpDocumentCount;
}

void GameDataUtility::dispatchGameDataUpdatedEvent() {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kUpdateCompletedEvent);
}

bool GameDataUtility::updateTimeStampsFile() {
    // With a store the file is rewritten only if this run changed something, so false can also
    // mean there was nothing to save.
    if (store) return timeStampsUpdated ? store->updateTimeStampsJSON() : false;
    eng::Dictionary* document = createTimeStampsInfoDict();
    const bool written = writeDataToJSONFile(getStyledJsonStringForData(document), kTimeStampsFile);
    document->release();
    // The table's work is done once its dates are in the file. The store is not created here; the
    // next start finds the file and uses it.
    eng::safeRelease(packagedDates);
    return written;
}
