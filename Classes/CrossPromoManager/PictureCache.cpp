/*
 * Derives the file name for a picture from its address and, when the download ends, decodes the
 * bytes and saves them under that name. The two functions meet through the request tag: the caller
 * passes the derived name as tag, and the tag is appended to the writable path.
 */
#include "Classes/CrossPromoManager/PictureCache.h"

#include <vector>

#include "Classes/KXShellController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/FileUtils.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace PictureCache {

std::string fileNameFromUrl(const std::string& url, const char* owner) {
    std::vector<std::string> pieces;
    split(url, '/', pieces);
    const std::string name = pieces.empty() ? std::string() : pieces.back();
    // Splitting cuts only at "/", so a backslash has to be looked for separately. From
    // "icons/bat.png" the name is "bat.png", while "icons/.." is refused because it would point to
    // a directory.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) {
        eng::log("ERROR: %s: the address \"%s\" gives no file name to cache its picture under; nothing is written.",
                 owner, url.c_str());
        return "";
    }
    return name;
}

// The response must not be null, since it is used without a test.
bool storeDownloadedPicture(eng::HttpResponse* response, const char* heading, bool keepAlpha) {
    eng::HttpRequest* request = response->getHttpRequest();
    const std::string tag = request ? request->getTag() : "";
    std::string status = "HTTP Status Code: " + std::to_string(response->getResponseCode()) + ", tag = " + tag;
    if (status.size() > 255) status.resize(255);
    eng::log("%s%s", heading, status.c_str());
    // Comes before the success test, so a failed download moves the loading display on as well.
    KXShellController::getInstance()->updateLoadingStatus();

    if (!response->isSucceed()) {
        eng::log("response failed");
        eng::log("error buffer: %s", response->getErrorBuffer());
        return false;
    }
    const std::vector<char>& bytes = *response->getResponseData();
    eng::Image* picture = eng::Image::create();
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + tag;
    // Saving is tried only if decoding worked.
    if (!picture->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) ||
        !picture->saveToFile(path, !keepAlpha)) {
        // Counting it as cached would show a picture that is not there.
        eng::log("ERROR: the picture \"%s\" could not be decoded and saved; it is not cached.", tag.c_str());
        return false;
    }
    return true;
}

}  // namespace PictureCache
