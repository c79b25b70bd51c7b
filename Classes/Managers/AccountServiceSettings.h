#pragma once
// Deployment settings of the account service: its base URL and the key that
// signs every request. Read on first use from the document kFileName on the
// writable path, then from the environment (kUrlVariable, kKeyVariable), which
// wins; tests and the host program may set them directly. The key is never
// logged, shown or sent.
#include <string>

class AccountServiceSettings {
public:
    static AccountServiceSettings* getInstance();
    static constexpr const char* kFileName = "accountServiceSettings.json";
    static constexpr const char* kUrlMember = "account_service_base_url";
    static constexpr const char* kKeyMember = "request_signing_key";
    static constexpr const char* kUrlVariable = "KX_ACCOUNT_SERVICE_URL";
    static constexpr const char* kKeyVariable = "KX_ACCOUNT_SIGNING_KEY";
    static constexpr size_t kKeyLength = 22;

    // Scheme and host without a trailing "/"; "" while none acceptable is set
    // (https anywhere, plain http only to a loopback host).
    const std::string& getBaseUrl();
    // "" while none is set.
    const std::string& getSigningKey();
    bool isConfigured() { return !getBaseUrl().empty() && !getSigningKey().empty(); }

    // Refused, with a log line and the old value kept, when not acceptable.
    bool setBaseUrl(const std::string& url);
    bool setSigningKey(const std::string& key);

    // 22 letters and digits.
    static bool isValidSigningKey(const std::string& key);

    // Forgets every value; the next use reads the document and the environment again.
    void reset();

private:
    AccountServiceSettings() = default;
    void ensureLoaded();
    bool acceptBaseUrl(const std::string& url, const char* source);
    bool acceptSigningKey(const std::string& key, const char* source);

    bool _loaded = false;
    std::string _baseUrl;
    std::string _signingKey;
};
