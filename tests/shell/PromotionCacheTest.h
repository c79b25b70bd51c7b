#pragma once
// Fixture of the promotion and more-games caches: the loopback server serves
// the pictures, the documents are written on the writable path, and the
// clock reads 2026-01-01.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "http/HttpServerTest.h"

namespace kxtest {

class PromotionCacheTest : public HttpServerTest {
protected:
    // A small PNG with an alpha channel.
    static std::string pictureBytes() {
        return readFile(std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/rgba_37x21.png");
    }
    void putPicture(const std::string& path) { server.putDocument(path, pictureBytes()); }
    std::string pictureUrl(const std::string& path) const { return server.url(path); }

    // The format of a picture saved on the writable path; false when it does not decode.
    bool savedFormat(const std::string& name, eng::Image::Format* format) const {
        eng::Image* image = eng::Image::create();
        if (!image->initWithImageFile(writable(name))) return false;
        *format = image->getFormat();
        return true;
    }
    // The server's request lines in sorted order: downloads answer in any order.
    std::vector<std::string> sortedRequests() const {
        std::vector<std::string> requests = server.requestLines();
        std::sort(requests.begin(), requests.end());
        return requests;
    }
    bool onWritable(const std::string& name) const {
        return eng::FileUtils::getInstance()->isFileExist(writable(name));
    }
};

}  // namespace kxtest
