#include "Classes/Managers/ServerSettings.h"

#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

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
    _staticDataBaseUrl = withoutTrailingSlash(document->textForKey("static_data_base_url"));
    if (_staticDataBaseUrl.empty()) eng::log("ERROR: %s sets no \"static_data_base_url\".", kFileName);
}

const std::string& ServerSettings::getStaticDataBaseUrl() {
    ensureLoaded();
    return _staticDataBaseUrl;
}

void ServerSettings::setStaticDataBaseUrl(const std::string& url) {
    ensureLoaded();
    _staticDataBaseUrl = withoutTrailingSlash(url);
}

void ServerSettings::reset() {
    _loaded = false;
    _staticDataBaseUrl.clear();
}
