#include "Classes/Managers/ServerSettings.h"

#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

bool ServerSettings::isAcceptableBaseUrl(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    // Plain HTTP only to a test server on this machine.
    const std::string http = "http://";
    if (url.rfind(http, 0) != 0) return false;
    std::string host = url.substr(http.size());
    host = host.substr(0, host.find('/'));
    if (!host.empty() && host[0] == '[') return host.rfind("[::1]", 0) == 0;
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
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

ServerSettings* ServerSettings::getInstance() {
    static ServerSettings instance;
    return &instance;
}

void ServerSettings::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    eng::Dictionary* document = parseJSONFileAsDict(kFileName, "");
    if (!document) {
        eng::log("ERROR: ServerSettings could not read %s; no static data host is set.", kFileName);
        return;
    }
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

void ServerSettings::setStaticDataBaseUrl(const std::string& url) {
    ensureLoaded();
    const std::string trimmed = withoutTrailingSlash(url);
    if (!isAcceptableBaseUrl(trimmed)) {
        eng::log("ERROR: ServerSettings: the static data host must use https unless it is on this machine.");
        return;
    }
    _staticDataBaseUrl = trimmed;
}

void ServerSettings::reset() {
    _loaded = false;
    _staticDataBaseUrl.clear();
}
