#include "Classes/Managers/HttpManagerWrapper.h"

#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sha1.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

const char* moreGamesPath() {
    switch (eng::Application::getInstance()->getTargetPlatform()) {
        case eng::Platform::IPhone:
            return "/db/moregames/Bramlow2-iPhone.json";
        case eng::Platform::IPad:
            return "/db/moregames/Bramlow2-iPad.json";
        default:
            return "/db/moregames/Bramlow2-Google.json";
    }
}

std::string unsignedText(unsigned value) { return std::to_string(value); }

eng::Dictionary* bodyOf(std::initializer_list<std::pair<const char*, std::string>> members) {
    eng::Dictionary* body = eng::Dictionary::create();
    for (const auto& member : members) body->setObject(eng::String::create(member.second), member.first);
    return body;
}

std::string storedUserName() {
    return eng::UserDefault::getInstance()->getStringForKey(HttpManagerWrapper::kUserNameKey, "");
}

std::string storedPassword() { return eng::CredentialStore::getInstance()->read(HttpManagerWrapper::kPasswordKey); }

// The id is encoded as every text put into a path or query is.
std::string withUserId(const char* path, unsigned userId) {
    return ReplaceAll(path, "%USER_ID%", HttpManagerWrapper::encodeQueryValue(unsignedText(userId)));
}

constexpr const char* kNotConfigured = "The account service is not configured";

}  // namespace

std::string getSHA1FromString(const char* text) { return eng::sha1Hex(text ? text : ""); }

std::string getXSignatureString(std::string key, std::string body) {
    // The account service checks exactly this form: the SHA-1 of the key
    // followed directly by the body, with no separator. It is not an HMAC,
    // but the service verifies nothing else, so it stays as the service
    // expects it.
    return "X-Signature: " + getSHA1FromString((key + body).c_str());
}

// ---- Static data ----

void HttpManagerWrapper::getGameDataJSON(game_data value, const KX::Http::Callback& callback, const char* headerLine) {
    if (value < 0 || value > gamedata::kLastValue) {
        eng::log("ERROR: Unknown GameDataType passed an input.");
        return;
    }
    const std::string path = value == MORE_GAMES ? moreGamesPath() : gamedata::serverPathOf(value);
    const std::string url = ServerSettings::getInstance()->getStaticDataBaseUrl() + path;
    const char* header = (value == CROSS_PROMO || value == MORE_GAMES || !headerLine) ? "" : headerLine;
    // Each document is read on its own: a slow one must not hold the others.
    KX::Http::getInstance()->getRequest(url, callback, kReadTimeout, kConnectTimeout, gamedata::tagOf(value), header,
                                        true);
}

void HttpManagerWrapper::downloadFileFromUrl(const char* url, const char* tag, const KX::Http::Callback& callback) {
    if (!url || !tag) return;
    // Pictures come from outside addresses, some of them slow: each runs beside the others.
    KX::Http::getInstance()->getRequest(url, callback, kReadTimeout, kConnectTimeout, tag, "", true);
}

// ---- Sending ----

void HttpManagerWrapper::sendSignedPost(const std::string& path, eng::Dictionary* body,
                                        const KX::Http::Callback& callback, const char* tag) {
    AccountServiceSettings* settings = AccountServiceSettings::getInstance();
    // The settings accept only https, or plain http to this machine, so a
    // body with the player's password never travels in the clear.
    if (!settings->isConfigured()) {
        eng::log("ERROR: HttpManagerWrapper: the account service is not configured; nothing was sent.");
        KX::Http::reportFailureOnNextFrame(path, eng::HttpRequest::Type::POST, callback, tag, kNotConfigured);
        return;
    }
    const std::string text = getFormattedJson(body);
    const std::string signature = getXSignatureString(settings->getSigningKey(), text);
    KX::Http::getInstance()->postRequest(settings->getBaseUrl() + path, text, callback, signature.c_str(), "",
                                         tag ? tag : "");
}

void HttpManagerWrapper::sendAccountGet(const std::string& path, const KX::Http::Callback& callback) {
    const std::string& base = AccountServiceSettings::getInstance()->getBaseUrl();
    if (base.empty()) {
        eng::log("ERROR: HttpManagerWrapper: the account service is not configured; nothing was sent.");
        KX::Http::reportFailureOnNextFrame(path, eng::HttpRequest::Type::GET, callback, "", kNotConfigured);
        return;
    }
    KX::Http::getInstance()->getRequest(base + path, callback, kReadTimeout, kConnectTimeout, "", "");
}

// ---- Account service ----

void HttpManagerWrapper::downloadOpponentScoresJSON(unsigned userId, unsigned overs,
                                                    const KX::Http::Callback& callback) {
    sendSignedPost(kOpponentsPath, bodyOf({{"userId", unsignedText(userId)}, {"overs", unsignedText(overs)}}), callback,
                   "");
}

eng::Dictionary* HttpManagerWrapper::createAuthenticationBody(login_method method, const char*& tag,
                                                              const std::string& first, const std::string& second,
                                                              const std::string& third, const std::string& fourth) {
    switch (method) {
        case LOGIN_METHOD_GLENTWORKS:
            tag = "glentWorks";
            return createRequestBodyForGlentworksLogin(storedUserName(), storedPassword());
        case LOGIN_METHOD_FACEBOOK:
            tag = "facebook";
            return createRequestBodyForFacebookLogin(first, second, third, fourth);
        case LOGIN_METHOD_GOOGLE:
            tag = "google";
            return createRequestBodyForGoogleLogin(first, second, fourth);
        case LOGIN_METHOD_GAMECENTER:
            tag = "gameCenter";
            return createRequestBodyForGameCenterLogin(first, second);
        case LOGIN_METHOD_ANONYMOUS:
            tag = "anonymous";
            return createRequestBodyForAnnonymousLogin(
                eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kAccountDeviceId, ""));
    }
    ENG_ASSERT(false, "This case should never be triggered.");
    return nullptr;
}

void HttpManagerWrapper::authenticateUser(login_method method, const KX::Http::Callback& callback, std::string first,
                                          std::string second, std::string third, std::string fourth) {
    const char* tag = "";
    eng::Dictionary* body = createAuthenticationBody(method, tag, first, second, third, fourth);
    if (!body) {
        eng::log(
            "ERROR: HttpManagerWrapper::authenticateUser failed to create the request body for the authenticate "
            "request.");
        return;
    }
    sendSignedPost(kAuthPath, body, callback, tag);
}

void HttpManagerWrapper::authenticateUserWithAnotherService(unsigned playerId, login_method method,
                                                            const KX::Http::Callback& callback, std::string first,
                                                            std::string second, std::string third, std::string fourth) {
    const char* tag = "";
    eng::Dictionary* body = nullptr;
    // An anonymous account cannot be added to an account.
    if (method == LOGIN_METHOD_ANONYMOUS)
        ENG_ASSERT(false, "This case should never be triggered.");
    else
        body = createAuthenticationBody(method, tag, first, second, third, fourth);
    if (!body) {
        eng::log(
            "ERROR: HttpManagerWrapper::authenticateUser failed to create the request body for the authenticate "
            "request.");
        return;
    }
    body->setObject(eng::String::create(unsignedText(playerId)), "playerId");
    sendSignedPost(kAuthPath, body, callback, tag);
}

void HttpManagerWrapper::syncUserDataWithServer(eng::Dictionary* data, const KX::Http::Callback& callback) {
    if (!data) {
        eng::Director* director = eng::Director::getInstance();
        director->getEventDispatcher()->removeCustomEventListeners("syncCompleted");
        if (eng::Scene* scene = director->getRunningScene()) scene->removeChildByTag(KXLoaderScreen::kTag, true);
        return;
    }
    sendSignedPost(kSyncPath, data, callback, "");
}

void HttpManagerWrapper::createNewGlentAccount(bool isAnonymous, const KX::Http::Callback& callback) {
    std::string playerId;
    if (isAnonymous) {
        CUserDataManager* users = KXShellController::getInstance()->getUserDataControllerObject();
        CUserData* save = users ? users->getUserData() : nullptr;
        playerId = unsignedText(save ? save->getUserId() : 0);
    }
    eng::Dictionary* body = createRequestBodyForNewGlentAccount(storedUserName(), storedPassword(), playerId);
    if (!body) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to create the request body for the create new glent account API call");
        return;
    }
    sendSignedPost(kRegistrationPath, body, callback, "");
}

void HttpManagerWrapper::resetGlentAccountPassword(const KX::Http::Callback& callback) {
    eng::Dictionary* body = createRequestBodyForResetGlentAccountPassword(storedUserName());
    if (!body) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to create the request body for the reset glent account password API call");
        return;
    }
    sendSignedPost(kPasswordResetPath, body, callback, "");
}

void HttpManagerWrapper::getFriendsListFromServer(unsigned userId, const KX::Http::Callback& callback) {
    sendAccountGet(withUserId(kFollowingPath, userId), callback);
}

std::string HttpManagerWrapper::encodeQueryValue(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0x0f]);
        }
    }
    return encoded;
}

void HttpManagerWrapper::searchGlentworksFriend(const char* text, const KX::Http::Callback& callback) {
    if (!text || !*text) {
        eng::log("ERROR: Invalid input argument passed to HttpManagerWrapper::searchGlentworksFriend");
        return;
    }
    sendAccountGet(std::string(kSearchPath) + encodeQueryValue(text), callback);
}

void HttpManagerWrapper::followFriendsViaSocialService(unsigned userId, social_service service, eng::Array* serviceIds,
                                                       const KX::Http::Callback& callback) {
    if (!serviceIds) {
        eng::log("ERROR: Invalid input argument passed to HttpManagerWrapper::followFriendsViaSocialService");
        return;
    }
    eng::Dictionary* body = createRequestBodyForFollowFriends(service, serviceIds, unsignedText(userId));
    if (!body) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to create the request body for the follow friends API call");
        return;
    }
    logData(body);  // ids only: the one body that may be logged
    sendSignedPost(withUserId(kFollowPath, userId), body, callback, "");
}

void HttpManagerWrapper::downloadLevelLeaderboards(unsigned userId, const char* levelId,
                                                   const KX::Http::Callback& callback) {
    if (!levelId || !*levelId) {
        eng::log("ERROR: Invalid input argument passed to HttpManagerWrapper::downloadLevelLeaderboards");
        return;
    }
    sendSignedPost(kLeaderboardPath, bodyOf({{"userId", unsignedText(userId)}, {"levelId", levelId}}), callback, "");
}

// ---- Request bodies ----

eng::Dictionary* HttpManagerWrapper::createRequestBodyForGlentworksLogin(std::string login, std::string password) {
    if (login.empty() || password.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForGlentworksLogin");
        return nullptr;
    }
    return bodyOf({{"method", "glentworks"}, {"login", login}, {"password", password}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForFacebookLogin(std::string facebookId, std::string firstName,
                                                                       std::string lastName, std::string email) {
    if (facebookId.empty() || firstName.empty() || lastName.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForFacebookLogin");
        return nullptr;
    }
    return bodyOf({{"method", "facebook"},
                   {"facebookId", facebookId},
                   {"firstName", firstName},
                   {"lastName", lastName},
                   {"email", email}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForGoogleLogin(std::string googleId, std::string displayName,
                                                                     std::string email) {
    if (googleId.empty() || displayName.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForGoogleLogin");
        return nullptr;
    }
    return bodyOf({{"method", "google"}, {"googleId", googleId}, {"displayName", displayName}, {"email", email}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForGameCenterLogin(std::string playerId,
                                                                         std::string displayName) {
    return bodyOf({{"method", "gamecenter"}, {"gameCenterId", playerId}, {"displayName", displayName}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForAnnonymousLogin(std::string deviceId) {
    if (deviceId.empty()) return nullptr;
    return bodyOf({{"method", "device"}, {"deviceId", deviceId}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForNewGlentAccount(std::string email, std::string password,
                                                                         std::string playerId) {
    if (email.empty() || password.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForNewGlentAccount");
        return nullptr;
    }
    eng::Dictionary* body = bodyOf({{"method", "glentworks"}, {"email", email}, {"password", password}});
    if (!playerId.empty()) body->setObject(eng::String::create(playerId), "playerId");
    return body;
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForResetGlentAccountPassword(std::string login) {
    if (login.empty()) {
        eng::log(
            "ERROR: Invalid input argument passed to "
            "HttpManagerWrapper::createRequestBodyForResetGlentAccountPassword");
        return nullptr;
    }
    return bodyOf({{"login", login}});
}

eng::Dictionary* HttpManagerWrapper::createRequestBodyForFollowFriends(social_service service, eng::Array* serviceIds,
                                                                       std::string playerId) {
    if (!serviceIds || serviceIds->count() == 0 || playerId.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForFollowFriends");
        return nullptr;
    }
    static const char* const kServiceWords[] = {"glentworks", "facebook", "gamecenter", "google"};
    eng::Dictionary* body = bodyOf({{"playerId", playerId}});
    if (service >= SOCIAL_SERVICE_GLENTWORKS && service <= SOCIAL_SERVICE_GOOGLE)
        body->setObject(eng::String::create(kServiceWords[service]), "service");
    else
        ENG_ASSERT(false, "This should never happen");
    body->setObject(serviceIds, "serviceIds");
    return body;
}
