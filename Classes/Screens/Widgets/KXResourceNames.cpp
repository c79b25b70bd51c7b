/*
 * Filters picture names by their text alone, without looking at the disk, and makes sprites only
 * from names that pass. createSprite runs the path check itself, while isPlainName is a separate,
 * stricter test for callers.
 */
#include "Classes/Screens/Widgets/KXResourceNames.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace KXResourceNames {

namespace {

// Checks whole segments, split at either slash: "a/../b" is caught, "a..b" is not. The <= in the
// loop lets a final empty segment, as in "a/", end the scan normally.
bool hasParentSegment(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

bool isAbsolute(const std::string& name) {
    if (name[0] == '/' || name[0] == '\\') return true;
    // Only the colon in second place counts, so "C:x" is absolute even without a slash.
    return name.size() >= 2 && name[1] == ':';
}

}  // namespace

bool isSafeResourceName(const std::string& name) {
    if (name.empty()) {
        eng::log("Refused an empty picture name");
        return false;
    }
    if (isAbsolute(name) || hasParentSegment(name)) {
        eng::log("Refused a picture name outside the resource folders: %s", name.c_str());
        return false;
    }
    return true;
}

bool isPlainName(const std::string& name) {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // Spelled-out ranges do not depend on the locale, as std::isalnum would, and bytes outside
        // ASCII fail them all.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
    if (!plain) eng::log("Refused a name that is not a plain picture name: \"%s\"", name.c_str());
    return plain;
}

eng::Sprite* createSprite(const std::string& name) {
    if (!isSafeResourceName(name)) return nullptr;
    return eng::Sprite::create(name);
}

}  // namespace KXResourceNames
