// The updater's handling of an answer: the first byte picks the start-up
// document, the rest is the raw header up to the first empty line and the
// body after it. The one updater of the run (a first run, with the packaged
// dates) checks the date and the body and saves a newer copy.
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "FuzzSupport.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    static GameDataUtility* updater = [] {
        auto* made = new GameDataUtility();
        made->initializeGameDataUtility();
        return made;
    }();
    if (size == 0) return 0;
    const game_data value = GameDataUtility::kStartUpOrder[data[0] % GameDataUtility::kStartUpDocumentCount];
    const std::string rest = fuzz::text(data + 1, size - 1);
    const size_t end = rest.find("\r\n\r\n");
    const std::string header = end == std::string::npos ? rest : rest.substr(0, end + 4);
    const std::string body = end == std::string::npos ? "" : rest.substr(end + 4);

    auto* request = new eng::HttpRequest();
    request->setTag(gamedata::tagOf(value));
    auto* response = new eng::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseHeader(std::vector<char>(header.begin(), header.end()));
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    updater->gameDataFileDownloadRequestCompleted(nullptr, response);
    response->release();
    request->release();
    fuzz::endInput();
    return 0;
}
