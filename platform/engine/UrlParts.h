#pragma once
// A URL split the way the HTTP client's transfers read it, so a check of a
// URL and the request made with it can never disagree.
#include <string>

namespace eng {

struct UrlParts {
    std::string scheme, host, user, password, options, query, fragment;

    // False when the transfer library cannot read the URL at all.
    static bool parse(const std::string& url, UrlParts& parts);
};

}  // namespace eng
