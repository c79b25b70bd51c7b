#pragma once
// Keeps refreshed copies of the start-up game-data documents on the writable
// path. At every start it moves the copies downloaded at an earlier start into
// place, asks the static data server for each document whose refresh interval
// has run out, compares the server's "Last-Modified:" date with the stored one
// and saves a newer, valid body as "new_" + the file name for the next start.
// "gameDataUpdateCompleted" is dispatched once every document has answered or
// been skipped.
//
// Not a singleton: the shell controller allocates one per start, and destroys
// it once the event has arrived.
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/GameDataType.h"
#include "engine/DataTree.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"

class TimeStampsData;

class GameDataUtility : public eng::Ref {
public:
    static constexpr unsigned kStartUpDocumentCount = 9;
    static constexpr long kSecondsPerHour = 3600;
    static constexpr unsigned kFirstRefreshIntervalHours = 24;
    static constexpr const char* kNewFilePrefix = "new_";
    static constexpr size_t kDateWindow = 20;
    static constexpr const char* kFallbackDate = "Thu, 30 Oct 2014 06:43:50 GMT";
    static constexpr const char* kUpdateCompletedEvent = "gameDataUpdateCompleted";
    static constexpr const char* kTimeStampsFile = "timeStamps.json";
    // A Last-Modified date later than now by more than this is not believed.
    static constexpr long kUsableDateLeadSeconds = 24 * 3600;
    // The start-up documents, in the order every walk over them uses.
    static const game_data kStartUpOrder[kStartUpDocumentCount];

    GameDataUtility();
    ~GameDataUtility() override;

    bool initializeGameDataUtility();
    void readLastModifiedTimeStampsOfPackagedFiles();
    void updateGameData();
    void updateGameDataFilesOnWriteablePath();
    void downloadGameDataFiles(long now);
    bool downloadJSONFile(long now, game_data tag);
    void gameDataFileDownloadRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // On demand, for the rating, promotion and more-games documents only:
    // fetched at once when missing on the writable path, else when due. The
    // completion hands "new_" + the file name and whether a newer document was
    // written to the shell controller.
    bool downloadJSONFromServer(game_data value, bool* internetAvailable);
    void jsonFileDownloadRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    std::string convertToGameDataTag(game_data value);
    game_data convertToGameDataType(const std::string& tag);
    void getJSONFileName(const char* tag, std::string* fileName);
    std::string getLastModifiedTimeOfLocalFile(const char* tag);
    void updateLastModifiedTimeStampOfDownloadedJSON(const char* date, const char* tag);
    bool updateLastDownloadedTimeStamp(const char* tag);

    std::string getDateStringFromTimeStampString(const char* stamp);
    bool parseDateString(const char* date, unsigned* minute, unsigned* hour, unsigned* day, unsigned* month,
                         unsigned* year);
    bool isServerDateMoreRecent(const char* serverDate, const char* localDate);
    bool isLocalFileOutOfSync(const char* serverTimeStamp, const char* localTimeStamp);

    // Retained: the caller releases them.
    eng::Dictionary* createTimeStampsInfoDict();
    eng::Dictionary* createDataFileTimeStampInfoDict(long timeStamp, unsigned delayHours, const char* lastModified);

    void updateLoadingStatus();
    void dispatchGameDataUpdatedEvent();
    bool updateTimeStampsFile();
    bool isTimeStampsDataUpdated() { return timeStampsUpdated; }

    bool isProcessingComplete() const { return processingComplete; }
    unsigned getProcessedCount() const { return processedCount; }

    // Whether an HTTP date reads as one (to the minute) and is not later
    // than a day from now: only such dates are stored or compared.
    bool isUsableDate(const std::string& stamp, long now);
    // Whole hours from a stored download time stamp to now; the most there
    // are for a stamp more than a day ahead, which is always due.
    static unsigned hoursSince(long now, long stamp);
    // Whether a downloaded body may replace the document: strict JSON that
    // the document's model accepts.
    static bool isUsableDocument(game_data value, const std::vector<char>& body);

private:
    // Steps shared by both completions: checks, compares the dates, saves a
    // newer usable body as the "new_" copy; true when one was written.
    bool handleDownloadedDocument(eng::HttpResponse* response, const std::string& tag);
    // Failed or unusable answer: with a store nothing changes (due again next
    // start); on the first run the fallback date makes any server date newer.
    void noteUnusableAnswer(const std::string& tag);

    bool processingComplete = false;
    bool timeStampsUpdated = false;
    unsigned processedCount = 0;
    TimeStampsData* store = nullptr;
    eng::Dictionary* packagedDates = nullptr;
    // Completions still in flight when the updater is destroyed find this false.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

unsigned convertFromSecondsToHours(long seconds);
std::string getLastModifiedTimeFromHttpResponseHeader(const std::vector<char>* header);
int convertShortMonthToInt(const char* name);
