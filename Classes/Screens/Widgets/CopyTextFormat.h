#pragma once
// Copy texts are downloaded data, and some of them are written as printf
// formats ("%s NEEDS MORE DOLLARS FOR THE %s UPGRADE."). They are never
// handed to printf: each conversion is matched, in order, with the typed
// argument the caller expects there ("%s" a text, "%d", "%i" or "%u" a
// number) and replaced by it. From the first conversion that does not match
// the next argument (another conversion, flags or a width, one too many)
// the rest of the text is shown as it stands; "%%" reads "%".
#include <string>
#include <vector>

struct CopyTextArgument {
    CopyTextArgument(std::string value) : isText(true), text(std::move(value)) {}
    CopyTextArgument(const char* value) : isText(true), text(value ? value : "") {}
    CopyTextArgument(long long value) : isText(false), number(value) {}
    CopyTextArgument(int value) : isText(false), number(value) {}
    CopyTextArgument(unsigned value) : isText(false), number(value) {}

    bool isText;
    std::string text;
    long long number = 0;
};

std::string formatCopyText(const std::string& format, const std::vector<CopyTextArgument>& arguments);
