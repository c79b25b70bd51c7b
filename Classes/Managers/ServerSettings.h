#pragma once
// Deployment settings of the servers the game talks to. They come from the
// packaged document "serverSettings.json", read on first use (the first
// request, once the launch has installed the search paths); the host program
// may override each before that, and an override wins over the document.
#include <string>

class ServerSettings {
public:
    static ServerSettings* getInstance();
    static constexpr const char* kFileName = "serverSettings.json";

    // Scheme and host of the static data server, without a trailing "/".
    // A URL that is neither https nor loopback is refused with a log line.
    const std::string& getStaticDataBaseUrl();
    void setStaticDataBaseUrl(const std::string& url);

    // The certificate authorities that the data host's certificate is
    // checked against ("ca_bundle" in the document; "" for the system's
    // own). Handed to the HTTP client on loading and on every change.
    const std::string& getCaBundlePath();
    void setCaBundlePath(const std::string& path);

    // https anywhere; plain http only to a loopback host (test servers).
    static bool isAcceptableBaseUrl(const std::string& url);

    // Forgets overrides and reads the packaged document again on next use.
    void reset();

private:
    ServerSettings() = default;
    void ensureLoaded();
    void readDocument();

    bool _loaded = false;
    std::string _staticDataBaseUrl;
    std::string _caBundlePath;
    std::string _urlOverride;
    std::string _caBundleOverride;
    bool _urlOverridden = false;
    bool _caBundleOverridden = false;
};
