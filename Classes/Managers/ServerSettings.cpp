#include "Classes/Managers/ServerSettings.h"

#include <memory>

#include "KX-Common/Utilities/support.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/UrlParts.h"

namespace {

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

namespace {

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // A dotted IPv4 address in 127.0.0.0/8, not a name that merely starts with "127.".
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3 && host.back() != '.';
}

}  // namespace

bool ServerSettings::isAcceptableBaseUrl(const std::string& url) {
    // The transfer library's own parser reads the URL as the transfer will:
    // a user part ("http://127.0.0.1:80@other.host") cannot hide the host.
    eng::UrlParts parts;
    if (!eng::UrlParts::parse(url, parts) || parts.host.empty()) return false;
    // No user or password, and nothing after which the request paths would
    // no longer be paths.
    for (const std::string* part : {&parts.user, &parts.password, &parts.options, &parts.query, &parts.fragment})
        if (!part->empty()) return false;
    const std::string& scheme = parts.scheme;
    const std::string& host = parts.host;
    if (scheme == "https") return true;
    // Plain HTTP only to a test server on this machine.
    return scheme == "http" && isLoopbackHost(host);
}

ServerSettings* ServerSettings::getInstance() {
    static ServerSettings instance;
    return &instance;
}

void ServerSettings::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    readDocument();
    // Overrides given before the first use win over the document, whenever it is read.
    if (_urlOverridden) _staticDataBaseUrl = _urlOverride;
    if (_caBundleOverridden) _caBundlePath = _caBundleOverride;
    eng::HttpClient::setCaBundle(_caBundlePath);
}

void ServerSettings::readDocument() {
    eng::Dictionary* document = parseJSONFileAsDict(kFileName, "");
    if (!document) {
        eng::log("ERROR: ServerSettings could not read %s; no static data host is set.", kFileName);
        return;
    }
    _caBundlePath = document->textForKey("ca_bundle");
    const std::string url = withoutTrailingSlash(document->textForKey("static_data_base_url"));
    if (url.empty()) {
        eng::log("ERROR: %s sets no \"static_data_base_url\".", kFileName);
    } else if (!isAcceptableBaseUrl(url)) {
        eng::log("ERROR: %s: the static data host must use https unless it is on this machine.", kFileName);
    } else {
        _staticDataBaseUrl = url;
    }
}

const std::string& ServerSettings::getStaticDataBaseUrl() {
    ensureLoaded();
    return _staticDataBaseUrl;
}

// The overrides do not read the document: the host program gives them before
// the launch has installed the search paths that find it.
void ServerSettings::setStaticDataBaseUrl(const std::string& url) {
    const std::string trimmed = withoutTrailingSlash(url);
    if (!isAcceptableBaseUrl(trimmed)) {
        eng::log("ERROR: ServerSettings: the static data host must use https unless it is on this machine.");
        return;
    }
    _urlOverride = trimmed;
    _urlOverridden = true;
    if (_loaded) _staticDataBaseUrl = trimmed;
}

const std::string& ServerSettings::getCaBundlePath() {
    ensureLoaded();
    return _caBundlePath;
}

void ServerSettings::setCaBundlePath(const std::string& path) {
    _caBundleOverride = path;
    _caBundleOverridden = true;
    if (_loaded) _caBundlePath = path;
    eng::HttpClient::setCaBundle(path);
}

void ServerSettings::reset() {
    _loaded = false;
    _staticDataBaseUrl.clear();
    _caBundlePath.clear();
    _urlOverride.clear();
    _caBundleOverride.clear();
    _urlOverridden = false;
    _caBundleOverridden = false;
    eng::HttpClient::setCaBundle("");
}
