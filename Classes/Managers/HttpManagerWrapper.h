#pragma once
// The API client: knows how every request of the game looks on the wire (URL,
// method, header lines, time-outs, tag and JSON body) and hands it to KX::Http
// with the caller's completion. It never reads a response. Account-service
// requests go to the base URL of AccountServiceSettings; every POST is signed.
// Neither the signing key nor a request body (which may hold the player's
// password) is ever logged; the follow request, which holds only ids, is.
#include <string>

#include "Classes/GameDataUtility/GameDataType.h"
#include "KX-Common/Utilities/KXHttp.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/DataTree.h"

// The ways of signing in to the account service.
enum login_method {
    LOGIN_METHOD_GLENTWORKS = 0,
    LOGIN_METHOD_FACEBOOK = 1,
    LOGIN_METHOD_GOOGLE = 2,
    LOGIN_METHOD_GAMECENTER = 3,
    LOGIN_METHOD_ANONYMOUS = 4,
};

// The network whose user ids a follow request carries (Game Center and Google
// the other way round from login_method).
enum social_service {
    SOCIAL_SERVICE_GLENTWORKS = 0,
    SOCIAL_SERVICE_FACEBOOK = 1,
    SOCIAL_SERVICE_GAMECENTER = 2,
    SOCIAL_SERVICE_GOOGLE = 3,
};

// The SHA-1 of the text's bytes up to its NUL, as 40 lower-case hex digits.
std::string getSHA1FromString(const char* text);
// "X-Signature: " followed by the SHA-1 of the key followed directly by the body.
std::string getXSignatureString(std::string key, std::string body);

class HttpManagerWrapper {
public:
    HttpManagerWrapper() = default;
    ~HttpManagerWrapper() = default;

    // ---- Static data ----
    // GET of the static data host followed by the document's server path,
    // tagged with the document's tag, read time-out 30 s, connect time-out 10 s
    // and one header line (an empty one for the promotion and more-games lists).
    // It runs beside the other requests, not after them.
    void getGameDataJSON(game_data value, const KX::Http::Callback& callback, const char* headerLine);
    // GET of the URL as given, beside the other requests; a null URL or tag sends nothing.
    void downloadFileFromUrl(const char* url, const char* tag, const KX::Http::Callback& callback);

    // ---- Account service ----
    void downloadOpponentScoresJSON(unsigned userId, unsigned overs, const KX::Http::Callback& callback);
    void authenticateUser(login_method method, const KX::Http::Callback& callback, std::string first,
                          std::string second, std::string third, std::string fourth);
    void authenticateUserWithAnotherService(unsigned playerId, login_method method, const KX::Http::Callback& callback,
                                            std::string first, std::string second, std::string third,
                                            std::string fourth);
    // A null dictionary sends nothing: it drops the "syncCompleted" listeners and the loader.
    void syncUserDataWithServer(eng::Dictionary* data, const KX::Http::Callback& callback);
    void createNewGlentAccount(bool isAnonymous, const KX::Http::Callback& callback);
    void resetGlentAccountPassword(const KX::Http::Callback& callback);
    void getFriendsListFromServer(unsigned userId, const KX::Http::Callback& callback);
    void searchGlentworksFriend(const char* text, const KX::Http::Callback& callback);
    void followFriendsViaSocialService(unsigned userId, social_service service, eng::Array* serviceIds,
                                       const KX::Http::Callback& callback);
    void downloadLevelLeaderboards(unsigned userId, const char* levelId, const KX::Http::Callback& callback);

    // ---- Request bodies: new autoreleased dictionaries, null on invalid input ----
    eng::Dictionary* createRequestBodyForGlentworksLogin(std::string login, std::string password);
    eng::Dictionary* createRequestBodyForFacebookLogin(std::string facebookId, std::string firstName,
                                                       std::string lastName, std::string email);
    eng::Dictionary* createRequestBodyForGoogleLogin(std::string googleId, std::string displayName, std::string email);
    eng::Dictionary* createRequestBodyForGameCenterLogin(std::string playerId, std::string displayName);
    eng::Dictionary* createRequestBodyForAnnonymousLogin(std::string deviceId);
    eng::Dictionary* createRequestBodyForNewGlentAccount(std::string email, std::string password, std::string playerId);
    eng::Dictionary* createRequestBodyForResetGlentAccountPassword(std::string login);
    eng::Dictionary* createRequestBodyForFollowFriends(social_service service, eng::Array* serviceIds,
                                                       std::string playerId);

    // Percent-encoding of one query value: unreserved bytes stay, every other
    // byte becomes "%" and two upper-case hex digits.
    static std::string encodeQueryValue(const std::string& text);

    static constexpr unsigned kReadTimeout = 30;
    static constexpr unsigned kConnectTimeout = 10;

    static constexpr const char* kAuthPath = "/api/pellock2/user/auth";
    static constexpr const char* kRegistrationPath = "/api/pellock2/user/registration";
    static constexpr const char* kPasswordResetPath = "/api/pellock2/user/passwordreset";
    static constexpr const char* kSearchPath = "/api/pellock2/user/search?q=";
    static constexpr const char* kFollowingPath = "/api/pellock2/user/%USER_ID%/following";
    static constexpr const char* kFollowPath = "/api/pellock2/user/%USER_ID%/follow";
    static constexpr const char* kSyncPath = "/api/pellock2/data/sync";
    static constexpr const char* kLeaderboardPath = "/api/pellock2/data/leaderboard";
    static constexpr const char* kOpponentsPath = "/api/pellock2/lastmanstanding/opponents";

    // The names under which the own-service credentials are kept: the user
    // name among the settings, the password in the credential store.
    static constexpr const char* kUserNameKey = SettingsKeys::kAccountUserName;
    static constexpr const char* kPasswordKey = "glent_password";

private:
    // Builds the method's body from the four strings (and stored credentials);
    // the request tag goes to tag. Null for a method it does not know.
    eng::Dictionary* createAuthenticationBody(login_method method, const char*& tag, const std::string& first,
                                              const std::string& second, const std::string& third,
                                              const std::string& fourth);
    void sendSignedPost(const std::string& path, eng::Dictionary* body, const KX::Http::Callback& callback,
                        const char* tag);
    void sendAccountGet(const std::string& path, const KX::Http::Callback& callback);
};
