#include "engine/UrlParts.h"

#include <curl/curl.h>

#include <memory>

namespace eng {

namespace {

// One part of a parsed URL; "" when the URL has none.
std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return "";
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

bool UrlParts::parse(const std::string& url, UrlParts& parts) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || url.empty() || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    parts.scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    parts.host = partOf(parsed.get(), CURLUPART_HOST);
    parts.user = partOf(parsed.get(), CURLUPART_USER);
    parts.password = partOf(parsed.get(), CURLUPART_PASSWORD);
    parts.options = partOf(parsed.get(), CURLUPART_OPTIONS);
    parts.query = partOf(parsed.get(), CURLUPART_QUERY);
    parts.fragment = partOf(parsed.get(), CURLUPART_FRAGMENT);
    return true;
}

}  // namespace eng
