#include "Classes/Managers/AccountServiceSettings.h"

#include <cctype>
#include <cstdlib>

#include "Classes/Managers/ServerSettings.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

AccountServiceSettings* AccountServiceSettings::getInstance() {
    static AccountServiceSettings instance;
    return &instance;
}

bool AccountServiceSettings::isValidSigningKey(const std::string& key) {
    if (key.size() != kKeyLength) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c)) return false;
    return true;
}

bool AccountServiceSettings::acceptBaseUrl(const std::string& url, const char* source) {
    std::string trimmed = url;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    if (!ServerSettings::isAcceptableBaseUrl(trimmed)) {
        eng::log("ERROR: %s: the account service must use https unless it is on this machine.", source);
        return false;
    }
    _baseUrl = trimmed;
    return true;
}

bool AccountServiceSettings::acceptSigningKey(const std::string& key, const char* source) {
    if (!isValidSigningKey(key)) {
        // The value itself stays out of the log.
        eng::log("ERROR: %s: the request-signing key must be %zu letters and digits.", source, kKeyLength);
        return false;
    }
    _signingKey = key;
    return true;
}

void AccountServiceSettings::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    if (doesFileExist(kFileName, true)) {
        if (eng::Dictionary* document = parseJSONFileAsDict(kFileName, kFileName)) {
            const std::string url = document->textForKey(kUrlMember);
            const std::string key = document->textForKey(kKeyMember);
            if (!url.empty()) acceptBaseUrl(url, kFileName);
            if (!key.empty()) acceptSigningKey(key, kFileName);
        }
    }
    if (const char* url = std::getenv(kUrlVariable); url && *url) acceptBaseUrl(url, kUrlVariable);
    if (const char* key = std::getenv(kKeyVariable); key && *key) acceptSigningKey(key, kKeyVariable);
}

const std::string& AccountServiceSettings::getBaseUrl() {
    ensureLoaded();
    return _baseUrl;
}

const std::string& AccountServiceSettings::getSigningKey() {
    ensureLoaded();
    return _signingKey;
}

bool AccountServiceSettings::setBaseUrl(const std::string& url) {
    ensureLoaded();
    return acceptBaseUrl(url, "AccountServiceSettings");
}

bool AccountServiceSettings::setSigningKey(const std::string& key) {
    ensureLoaded();
    return acceptSigningKey(key, "AccountServiceSettings");
}

void AccountServiceSettings::reset() {
    _loaded = false;
    _baseUrl.clear();
    _signingKey.clear();
}
