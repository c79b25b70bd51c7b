/*
 * Reads a URL from left to right and gives up at the first thing it does not accept. The
 * characters are checked first, then the scheme, then the authority is cut out and split into
 * login, host and port, and last come query and fragment. The port and the path are not stored.
 * After a refusal the parts may be half filled, so they count only when parse returns true.
 */
#include "engine/UrlParts.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// Plain ASCII ranges, unlike std::isalpha, which depends on the locale.
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Printable characters that need no escaping anywhere in a URL: the others
// are read differently by different readers.
bool isPlain(char c) {
    // Where char is signed, bytes from 0x80 up would be negative; as unsigned they fail the upper
    // bound.
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && !std::strchr("\\\"<>^`{|}", c);
}

bool isHostCharacter(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_'; }

// "[" IPv6 "]" with the brackets, as the transfer library gives it; no zone.
bool isBracketedAddress(const std::string& host) {
    // The shortest form accepted is "[::]", four characters.
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    for (size_t i = 1; i + 1 < host.size(); ++i)
        if (!isHexDigit(host[i]) && host[i] != ':' && host[i] != '.') return false;
    return true;
}

bool isPort(const std::string& port) {
    // Five digits at most keep the sum far from overflow; 65535 passes and 65536 is refused below.
    if (port.empty() || port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

}  // namespace

bool UrlParts::parse(const std::string& url, UrlParts& parts) {
    parts = UrlParts();
    for (char c : url)
        if (!isPlain(c)) return false;
    const size_t colon = url.find(':');
    // The first colon must be the one in "://", so "host:80/x" is refused.
    if (colon == std::string::npos || colon == 0 || !isAlpha(url[0]) || url.compare(colon, 3, "://") != 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
        // Lower case, so "HTTPS" and "https" compare equal; the host keeps its case.
        parts.scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const size_t authorityBegin = colon + 3;
    // Without a path, query or fragment the search gives npos, and min turns that into the end of
    // the URL.
    const size_t authorityEnd = std::min(url.find_first_of("/?#", authorityBegin), url.size());
    std::string authority = url.substr(authorityBegin, authorityEnd - authorityBegin);
    if (authority.find('%') != std::string::npos) return false;

    const size_t at = authority.find('@');
    if (at != std::string::npos) {
        if (at == 0 || authority.find('@', at + 1) != std::string::npos) return false;
        const std::string login = authority.substr(0, at);
        // What stays in authority is host and port alone, which the code below relies on.
        authority.erase(0, at + 1);
        const size_t semicolon = login.find(';');
        // The semicolon is cut off before the colon is looked for: "bob:pw;x=1" gives user "bob",
        // password "pw" and options "x=1". Without a semicolon, substr up to npos takes the whole
        // login.
        const std::string credentials = login.substr(0, semicolon);
        if (semicolon != std::string::npos) parts.options = login.substr(semicolon + 1);
        const size_t separator = credentials.find(':');
        parts.user = credentials.substr(0, separator);
        if (separator != std::string::npos) parts.password = credentials.substr(separator + 1);
    }

    std::string port;
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        parts.host = authority.substr(0, close + 1);
        if (!isBracketedAddress(parts.host)) return false;
        if (close + 1 < authority.size()) {
            // After the closing bracket only a port may follow, so "[::1]x" is refused.
            if (authority[close + 1] != ':') return false;
            port = authority.substr(close + 2);
            if (!isPort(port)) return false;
        }
    } else {
        // Cut at the first colon; a second one lands in the port text and fails its digit check.
        const size_t portColon = authority.find(':');
        parts.host = authority.substr(0, portColon);
        if (parts.host.empty()) return false;
        for (char c : parts.host)
            if (!isHostCharacter(c)) return false;
        if (portColon != std::string::npos && !isPort(authority.substr(portColon + 1))) return false;
    }

    const size_t hash = url.find('#', authorityEnd);
    if (hash != std::string::npos) parts.fragment = url.substr(hash + 1);
    const size_t question = url.find('?', authorityEnd);
    // A question mark after the hash belongs to the fragment: "/c?x=1#y?z" gives query "x=1" and
    // fragment "y?z", while "/c#y?z" has no query. With no hash, npos is larger than any position,
    // so the test still holds.
    if (question != std::string::npos && question < hash)
        parts.query = url.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
    return true;
}

}  // namespace eng
