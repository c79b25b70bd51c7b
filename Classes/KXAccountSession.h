#pragma once
// The player's session with the account service: the requests (each checks
// connectivity first and binds the completion that reads its answer), the
// completions, the login state, the loader and the last-man-standing
// opponents. The shell controller owns one and keeps the account operations
// its callers name, forwarding them here. The session reaches the player's
// data only through its Owner, so a test builds it with no shell at all.
//
// Every completion reads its answer through KXAccountAnswer, which does the
// steps they share; what is left here is what each answer means.
//
// Files: KXAccountSession.cpp (requests, login state, loader, developer
// aids), KXAccountSessionAnswers.cpp (the completions),
// KXAccountSessionOpponents.cpp (the opponents of a last-man-standing match).
#include <functional>
#include <string>

#include "Classes/Managers/HttpManagerWrapper.h"

namespace eng {
class Array;
class Dictionary;
class HttpClient;
class HttpResponse;
class Ref;
}  // namespace eng

class CLevelDataManager;
class CUserData;
class CUserDataManager;

class KXAccountSession {
public:
    // What the session needs of whoever owns the player's data.
    struct Owner {
        // The loader's removals are scheduled on it, and "syncCompleted"
        // names it after an answer was read.
        eng::Ref* ref = nullptr;
        HttpManagerWrapper* api = nullptr;
        std::function<CUserDataManager*()> userData;
        std::function<CLevelDataManager*()> levelData;
        // Rebuilds the catalogues and the save from a server record; false
        // when the record could not replace the save.
        std::function<bool(eng::Dictionary*)> recreateUserData;
        // The selected last-man-standing challenge has its opponents: the
        // match may start.
        std::function<void()> opponentsReady;
    };

    explicit KXAccountSession(Owner owner);

    // ---- Requests; each shows the connectivity alert and sends nothing when offline ----
    // False, showing nothing, when offline.
    bool loginUserViaDeviceId();
    void loginUserViaFacebook(std::string facebookId, std::string firstName, std::string lastName, std::string email);
    void loginUserViaGoogle(std::string googleId, std::string displayName, std::string email);
    void loginUserViaGameCenter(std::string playerId, std::string displayName);
    // With the stored user name and password.
    void loginUserViaGlentworks();
    void addFacebookToUserAccount(std::string facebookId, std::string firstName, std::string lastName,
                                  std::string email);
    // Local progress stays local: there is nothing to send.
    void syncUserDataWithServer() {}
    // The save holds no progress record to upload, so the upload counts as
    // done: "syncDataCompleted" follows on the next frame.
    void syncAnonymousUserDataWithServerBeforeAuthentication(bool unused);
    void createNewGlentworksAccount();
    void resetGlentworksAccountPassword();
    void downloadFriendsListFromServer();
    void searchForGlentworksUser();
    void followFriendsPlayingBramlow2(social_service service, eng::Array* serviceIds, bool showLoader);
    void downloadLevelLeaderboards(std::string levelId);
    void fetchOpponentScoresFromServerOnMatchStart(unsigned overs);
    void fetchOpponentScoresFromServerOnMatchRestart(unsigned overs);

    // ---- Login state ----
    static bool isUserLoggedIn();
    static bool isUserLoggedInAnonymously();
    // Signs the player out: the account settings ("userId", "loginMethod",
    // "anonymousLogin") and the save's account go, the own-service password
    // leaves the credential store and the Facebook session ends. The local
    // progress stays.
    void logoutUser();

    // ---- The loader overlay on the running scene (tag 10); never a second one ----
    static void addLoaderScreen();
    static void removeLoaderScreen(float unused);

    // ---- Completions ----
    void authenticateUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void addServiceToUserAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void syncUserDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void syncAnonymousUsersDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void createNewGlentAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void resetGlentAccountPasswordRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void downloadFriendListFromServerRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void searchForGlentworksUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void followFriendsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void downloadLevelLeaderboardsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    // ---- Server records ----
    // A record with no progress yet: "levels", "items" and "total_stats" all present and empty.
    static bool isFreshUser(eng::Dictionary* record);
    // Whether the record holds every progress list ("levels", "items",
    // "total_stats") as a list, its levels each an object: a full account does.
    static bool hasEveryProgressList(eng::Dictionary* record);

    // ---- Developer aids, called by nothing in the app ----
    void validateAndCreateTestUserData();
    static void saveTestGameDataJsonAtWriteablePath(std::string jsonText, std::string fileName);

private:
    using Completion = void (KXAccountSession::*)(eng::HttpClient*, eng::HttpResponse*);
    KX::Http::Callback bound(Completion completion);
    // The account's user id, 0 without a save.
    unsigned accountUserId() const;
    // The save as the owner holds it now: a rebuild replaces it, so it is
    // fetched again after every step that may have rebuilt it.
    CUserData* currentSave() const;
    void writeSave() const;
    // Sign-in records: accepted or refused (with the alert) before anything is
    // stored, then applied; false, with the alert, when the save could not be replaced.
    bool readAccountRecord(eng::Dictionary* record, bool& fresh, unsigned& userId) const;
    bool applyAccountRecord(eng::Dictionary* record, bool fresh, unsigned userId) const;
    // The three completions whose answers are lists of users: the list goes out with the event.
    void listAnswer(const char* completion, eng::HttpResponse* response, const char* event);
    bool fetchOpponents(unsigned overs, Completion completion);
    void restartWithoutFreshOpponents(const std::string& message, const std::string& title);

    Owner _owner;
};
