// Formatting, colours, dates, the label factory and the crash-signal handler.
#include "KX-Common/Utilities/support.h"
#include "engine/Label.h"
#include "engine/Types.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// Builds styled labels and turns numbers, texts, times and hex colours into the forms the game
// shows, logs or stores; it also installs the crash-signal handlers. createLabel takes its
// measures from fontSizeInfo, then fits shadow and kerning to the frame before it applies the
// style. The clock functions read eng::clock::now() afresh on each call, and both colour functions
// end in the same bit split. The changing state kept here is the crash-handler flag and the saved
// signal actions: setCrashSignalHandlerEnabled(true) has to come before Exception_Handler, which
// otherwise returns at once.
struct FontSizeInfo {
    float points;
    bool upperCase;
    // Vertical shadow distance on a large frame. createLabel divides it by 4 elsewhere, so a value
    // nearer to zero than 4 would leave no offset there.
    int shadowOffset;
    // Passed to enableOutline, and also the base of the kerning, so a change here moves the
    // letters of styles 2 and 3 as well.
    int outlineWidth;
};

// A size outside the enum gets the same row as FONT_SIZE_BODY, so createLabel has measures to work
// with whatever it is passed.
FontSizeInfo fontSizeInfo(FontSize size) {
    switch (size) {
        case FONT_SIZE_TITLE_XL:
            return {144, true, -12, 12};
        case FONT_SIZE_TITLE_1:
            return {72, true, -6, 6};
        case FONT_SIZE_TITLE_2:
            return {56, true, -4, 6};
        case FONT_SIZE_TITLE_3:
            return {42, true, -4, 4};
        case FONT_SIZE_BODY_MEDIUM:
            return {42, false, -4, 4};
        case FONT_SIZE_BODY_LARGE:
            return {50, false, -4, 6};
        case FONT_SIZE_BODY_LARGE_CAPS:
            return {50, true, -4, 6};
        case FONT_SIZE_BODY_XL:
            return {56, false, -4, 6};
        case FONT_SIZE_BODY_XXL:
            return {120, false, -4, 6};
        case FONT_SIZE_BODY:
        default:
            return {42, false, -4, 4};
    }
}

}  // namespace

eng::Label* createLabel(const std::string& text, FontSize size, FontStyle style, const eng::Color3B& colour,
                        const std::string& fontFile) {
    const FontSizeInfo info = fontSizeInfo(size);
    const std::string shown = info.upperCase ? touppercc(text) : text;

    // Large frames keep the full shadow and a wider kerning correction.
    eng::Size frame;
    if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView()) frame = view->getFrameSize();
    // Either test is enough: exactly 2048 by 1536 on whatever platform, or an Android frame wider
    // than 1280. An Android frame of exactly 1280 is not large.
    const bool largeFrame =
        (frame.width == 2048 && frame.height == 1536) ||
        (eng::Application::getInstance()->getTargetPlatform() == eng::Platform::Android && frame.width > 1280);
    int kerning;
    int shadowOffset = info.shadowOffset;
    if (largeFrame) {
        // Integer division drops the fraction: an outline of 12 gives -4 here and -3 in the other
        // branch, 6 gives -2 against -1, and 4 gives -1 in both.
        kerning = -info.outlineWidth / 3;
    } else {
        kerning = -info.outlineWidth / 4;
        // Also cut towards zero: -12 becomes -3, while -6 and -4 both become -1.
        shadowOffset = shadowOffset / 4;
    }

    eng::Label* label = eng::Label::createWithTTF(shown, fontFile, info.points, eng::Size::ZERO,
                                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    // A label that could not be made is passed on as null, so callers have to check before they
    // use the result.
    if (!label) return nullptr;
    const eng::Size offset{0, static_cast<float>(shadowOffset)};
    switch (style) {
        case FONT_STYLE_1:
            label->enableShadow(eng::Color4B{49, 0, 0, 77}, offset, 0);
            break;
        case FONT_STYLE_2:
            label->enableOutline(eng::Color4B{0, 0, 0, 255}, info.outlineWidth);
            label->enableShadow(eng::Color4B{0, 0, 0, 255}, offset, 0);
            label->setAdditionalKerning(static_cast<float>(kerning));
            break;
        case FONT_STYLE_3:
            label->enableOutline(eng::Color4B{49, 0, 0, 128}, info.outlineWidth);
            label->setAdditionalKerning(static_cast<float>(kerning));
            break;
        // The one outlined style without the kerning correction: its letters keep the font's own
        // spacing.
        case FONT_STYLE_4:
            label->enableOutline(eng::Color4B{255, 255, 255, 128}, info.outlineWidth);
            break;
        case FONT_STYLE_0:
        default:
            break;
    }
    label->setColor(colour);
    return label;
}

const char* boolToString(bool value) { return value ? "true" : "false"; }

// Reads the leading number and ignores what follows, so "12abc" gives 12. Text without a leading
// number gives 0, which can't be told from a real zero, and a number too big for long stops at the
// type's limit.
long convertStrToLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

std::string convertLongToStr(long value) { return std::to_string(value); }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end without
    // this test.
    if (text.empty() || from.empty()) return text;
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the search text is
        // not replaced again: "a" to "aa" in "aba" gives "aabaa" and stops.
        position += to.size();
    }
    return text;
}

eng::String* formatNumberByAddingCommas(int number) {
    // Negative numbers keep their sign in front of the grouped digits.
    const bool negative = number < 0;
    // Widened before the sign is turned, because the lowest int, -2147483648, has no positive
    // counterpart in int.
    const unsigned long long magnitude = negative ? static_cast<unsigned long long>(-static_cast<long long>(number))
                                                  : static_cast<unsigned long long>(number);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i) {
        grouped.push_back(digits[count - 1 - i]);
        const size_t fromRight = i + 1;
        // Builds the number back to front: 1234567 grows as "765,432,1" and is reversed
        // afterwards. The second test keeps a comma from ending up in front when the digits run
        // out on a group's edge, as in 123.
        if (fromRight % 3 == 0 && fromRight < count) grouped.push_back(',');
    }
    std::reverse(grouped.begin(), grouped.end());
    return eng::String::create(negative ? "-" + grouped : grouped);
}

std::string starsThresholdUnitToString(StarThresholdUnit unit) {
    if (unit < STAR_UNIT_RUNS || unit > STAR_UNIT_POSITION) {
        ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
        return "";
    }
    return starThresholdUnitText(unit);
}

eng::String* getFormattedTime(float seconds) {
    // The fraction is dropped, not rounded: 3725.9 becomes 3725 and shows as "1:02:05". Hours are
    // not wrapped at 24, so 90000 seconds show as "25:00:00".
    const long whole = static_cast<long>(seconds);
    const int hours = static_cast<int>(seconds / 3600.0f);
    const int minutes = static_cast<int>((whole / 60) % 60);
    const int secs = static_cast<int>(whole % 60);
    return eng::String::createWithFormat("%d:%02d:%02d", hours, minutes, secs);
}

double oversWithBallsAsTenths(unsigned balls) {
    // The digit behind the point counts balls and runs from 0 to 5: 17 balls give 2.5 and 18 give
    // 3.0. Such values are for display or reports; adding or averaging them gives no correct
    // number of overs.
    return static_cast<double>(balls / 6) + static_cast<double>(balls % 6) / 10.0;
}

// Adds to pieces without clearing it, so earlier entries stay in front. "a,,b" gives three pieces
// with an empty one in the middle, but "a," gives only "a", and an empty text adds nothing.
void split(const std::string& text, char delimiter, std::vector<std::string>& pieces) {
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
}

std::string toupper(const std::string& text) {
    std::string out = text;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 are where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string tolower(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string touppercc(std::string text) { return toupper(text); }
std::string tolowercc(std::string text) { return tolower(text); }
// A null text is treated as empty, so the result is made from "" and no null is dereferenced.
eng::String* touppercc(eng::String* text) { return eng::String::create(toupper(text ? text->getText() : "")); }
eng::String* tolowercc(eng::String* text) { return eng::String::create(tolower(text ? text->getText() : "")); }

// The formatted helpers keep at most this many characters.
constexpr size_t kMaxFormattedLength = 1023;

eng::String* FormattedString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = eng::vformat(format, args).substr(0, kMaxFormattedLength);
    va_end(args);
    return eng::String::create(text);
}

// The buffer comes from new[] and belongs to the caller, who has to release it with delete[].
char* FormatttedStringForAnimHelper(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = eng::vformat(format, args).substr(0, kMaxFormattedLength);
    va_end(args);
    char* buffer = new char[text.size() + 1];
    text.copy(buffer, text.size());
    // std::string::copy writes no terminator, so it is added here, in the extra byte allocated
    // above.
    buffer[text.size()] = '\0';
    return buffer;
}

// The code has to match exactly, capitals included; one that is not in the table gives an empty
// string.
std::string getFullTeamName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"UAE", "UAE"},         {"ZIM", "ZIMBABWE"},    {"SCO", "SCOTLAND"},   {"AFG", "AFGHANISTAN"},
        {"IRE", "IRELAND"},     {"BANG", "BANGLADESH"}, {"WI", "WEST INDIES"}, {"ENG", "ENGLAND"},
        {"PAK", "PAKISTAN"},    {"NZ", "NEW ZEALAND"},  {"SL", "SRI LANKA"},   {"IND", "INDIA"},
        {"SA", "SOUTH AFRICA"}, {"AUS", "AUSTRALIA"},   {"WORLD", "WORLD XI"},
    };
    for (const auto& entry : names)
        if (code == entry.first) return entry.second;
    return "";
}

// Returns a new[] buffer that the caller releases with delete[]. An empty file gives a buffer with
// length 0, while a failure gives null, so the pointer and not the length tells the two apart.
unsigned char* getDataDirFile(const char* path, const char* mode, unsigned long* length) {
    if (length) *length = 0;
    FILE* file = path && mode ? std::fopen(path, mode) : nullptr;
    if (!file) {
        eng::log("get data from %s failed!", path ? path : "");
        return nullptr;
    }
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    if (size < 0) {
        std::fclose(file);
        eng::log("get data from %s failed!", path);
        return nullptr;
    }
    auto* buffer = new unsigned char[static_cast<size_t>(size) + 1];
    size_t read = std::fread(buffer, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    // The zero goes behind the bytes really read, which may be fewer than the measured size. It
    // lets the data be used as a C string and is not counted in length.
    buffer[read] = 0;
    if (length) *length = static_cast<unsigned long>(read);
    return buffer;
}

void appendString(eng::String* target, const std::string& text) {
    // The new text goes in front of what target holds: "ab" given to a target holding "cd" makes
    // "abcd".
    if (target) target->setText(text + target->getText());
}

void gaTrackEvent() {}
void native_Crashed() {}
void showPlasmaBox() {}
void quitAlertDialog() {}

eng::Color3B Color3BFromUInt(unsigned value) {
    // Expects 0xRRGGBB: 0xFF8000 gives 255, 128, 0. Bits above the lowest 24 are dropped, so of
    // eight hex digits the first two have no effect.
    return eng::Color3B{static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                        static_cast<uint8_t>(value & 0xFF)};
}

eng::Color3B convertToColorFromHEX(const std::string& text) {
    unsigned value = 0;
    // The layout's colours are plain hex digits ("FFFFFF"), read at once;
    // anything else goes through the stream's own reading.
    if (!text.empty() && text.size() <= 8) {
        bool plain = true;
        for (char c : text) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                          : -1;
            if (digit < 0) {
                plain = false;
                break;
            }
            // Each digit shifts the earlier ones up by four bits: "1A" goes from 1 to 26. Eight
            // digits just fill the 32 bits, hence the length limit above.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        if (plain) return Color3BFromUInt(value);
        value = 0;
    }
    // Reached by a "0x" prefix, which the hex stream accepts, and by text with other characters,
    // of which only the leading digits count. Text with no leading digits, or too many for the
    // value, fails and gives black.
    std::stringstream stream;
    stream << std::hex << text;
    stream >> value;
    return Color3BFromUInt(stream.fail() ? 0u : value);
}

double currentTime() { return static_cast<double>(eng::clock::now()); }

int32_t getCurrentTime() { return static_cast<int32_t>(eng::clock::now()); }

// Counts days that change at midnight UTC, whereas today_ymd gives the local date, so the two may
// switch at different moments.
long getDaysSinceEpoch() { return static_cast<long>(eng::clock::now() / 86400); }

std::string today_ymd() { return eng::clock::formatLocal("%Y-%m-%d", eng::clock::now()); }

std::string getCurrentDate_dmy() { return eng::clock::formatLocal("%d:%m:%Y", eng::clock::now()); }

std::string getCurrentTime_hms() { return eng::clock::formatLocal("%T", eng::clock::now()); }

// Writes seconds only when it returns true, so a default set by the caller survives a missing or
// rejected setting.
bool getStoredTimeForKey(const char* key, int64_t& seconds) {
    const std::string text = eng::UserDefault::getInstance()->getStringForKey(key, "");
    if (text.empty()) return false;
    // Digits only: a sign, blanks or a text past the 64-bit range (which the
    // converter saturates) name no time the clock gave.
    const bool digits = text.size() <= 19 && text.find_first_not_of("0123456789") == std::string::npos;
    // The -1 lies below kEarliestStoredTime, so text that is not digits falls into the same
    // rejection as a number out of range. Nineteen digits can still exceed 64 bits; strtoll then
    // returns its maximum, which is past kLatestStoredTime.
    const long long value = digits ? std::strtoll(text.c_str(), nullptr, 10) : -1;
    if (value < kEarliestStoredTime || value > kLatestStoredTime) {
        eng::log("WARNING: the stored time \"%s\" of \"%s\" is no time the game keeps; it is taken as absent.",
                 text.size() > 32 ? (text.substr(0, 32) + "...").c_str() : text.c_str(), key);
        return false;
    }
    seconds = value;
    return true;
}

namespace {
// Indexed by signal number, so a signal added to the list in Exception_Handler must have a number
// below 32.
struct sigaction g_previousActions[32];
bool g_crashHandlerEnabled = false;
}  // namespace

// Returns at once. SA_RESETHAND has by then restored the default action, so a faulting instruction
// that runs again ends the process in the usual way.
void android_sigaction(int) {}

// Only sets the flag that Exception_Handler reads on entry; switching it off later does not remove
// handlers already installed.
void setCrashSignalHandlerEnabled(bool enabled) { g_crashHandlerEnabled = enabled; }

void Exception_Handler() {
    if (!g_crashHandlerEnabled) return;
    // A broken pipe is never worth dying for: ignore it for good rather than
    // let the one-shot handler make its second arrival fatal.
    std::signal(SIGPIPE, SIG_IGN);
    const int signals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT};
    for (int number : signals) {
        struct sigaction action {};
        action.sa_handler = android_sigaction;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        // Keeps the action that was in force before. Calling Exception_Handler again would
        // overwrite these entries with whatever is installed by then.
        sigaction(number, &action, &g_previousActions[number]);
    }
}
