#pragma once
// What the promotion pictures and the more-games icons share: the name a
// picture is kept under on the writable path, and the handling of one
// finished picture download.
#include <string>

namespace eng {
class HttpResponse;
}

namespace PictureCache {

// The last piece of the address split at "/" (a trailing "/" gives the piece
// before it; an address without "/" is its own name). The address is outside
// input and the name becomes a path on the writable path, so a piece that is
// empty, "." or "..", or that still holds a path separator, is no name: ""
// and a log line naming `owner`.
std::string fileNameFromUrl(const std::string& url, const char* owner);

// One finished picture download, whose request tag is the picture's file
// name: logs `heading` followed by the status line, advances the shell's
// loading dots, then saves the picture under the tag, with its alpha channel
// or as RGB. True when the picture is on the writable path now; false after
// the failure lines (a failed answer, or bytes that are no picture).
bool storeDownloadedPicture(eng::HttpResponse* response, const char* heading, bool keepAlpha);

}  // namespace PictureCache
