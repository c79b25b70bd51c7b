#pragma once
// A URL split into its parts by a strict reader of its own, so that checking
// a URL does not load the transfer library. It takes only what has one
// reading: "scheme://" and a host of letters, digits, '-', '.' and '_' (or a
// bracketed IPv6 address), an optional port of digits, then a path, query
// and fragment of printable characters. Anything else (spaces, backslashes,
// percent signs or '@' twice before the path, an empty host or port) is
// refused, so a URL it accepts names the same host to the transfer library.
#include <string>

namespace eng {

struct UrlParts {
    std::string scheme, host, user, password, options, query, fragment;

    // False when the URL is not one the reader takes (see above).
    static bool parse(const std::string& url, UrlParts& parts);
};

}  // namespace eng
