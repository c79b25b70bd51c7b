#include "Classes/Managers/HttpManagerWrapper.h"

#include <string>

#include "Classes/Managers/ServerSettings.h"
#include "engine/Application.h"
#include "engine/Log.h"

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

}  // namespace

void HttpManagerWrapper::getGameDataJSON(game_data value, const KX::Http::Callback& callback, const char* headerLine) {
    if (value < 0 || value > gamedata::kLastValue) {
        eng::log("ERROR: Unknown GameDataType passed an input.");
        return;
    }
    const std::string path = value == MORE_GAMES ? moreGamesPath() : gamedata::serverPathOf(value);
    const std::string url = ServerSettings::getInstance()->getStaticDataBaseUrl() + path;
    const char* header = (value == CROSS_PROMO || value == MORE_GAMES || !headerLine) ? "" : headerLine;
    KX::Http::getInstance()->getRequest(url, callback, kReadTimeout, kConnectTimeout, gamedata::tagOf(value), header);
}
