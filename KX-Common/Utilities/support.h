#pragma once
// The shared support functions: documents and the data tree, writable-path
// files, formatting, colours, dates, the label factory and the crash-signal
// handler.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/DataTree.h"

namespace eng {
class Label;
struct Color3B;
}  // namespace eng

// ---- Documents ----
std::string getDataFromJson(const std::string& name, const std::string& writableName);
std::string getDataFromJson(const std::string& name);
eng::Dictionary* convertJsonStringToDictionary(const char* text);
eng::Dictionary* convertJsonStringToDictionary(const std::string& text);
eng::Array* convertJsonStringToArray(const char* text);
eng::Array* convertJsonStringToArray(const std::string& text);
// The same for text that comes from outside the game, a server's or the Java
// side's answer: read strictly (JSON and nothing else, every byte of it), so
// an answer that is not one takes the caller's failure path.
eng::Dictionary* convertAnswerJsonToDictionary(const std::string& text);
eng::Array* convertAnswerJsonToArray(const std::string& text);
eng::Dictionary* parseJSONFileAsDict(std::string name, std::string writableName);
eng::Array* parseJSONFileAsArray(std::string name, std::string writableName);

std::string getJsonStringForData(eng::Ref* tree);
std::string getFormattedJson(eng::Dictionary* dictionary);
std::string getStyledJsonStringForData(eng::Ref* tree);
void logData(eng::Ref* tree);
// Text for a log line with the device id (the setting "device_id") masked:
// analytics parameters carry it, the log must not.
std::string withDeviceIdMasked(std::string text);

// ---- Files on the writable path ----
// Writes through a temporary file renamed over the target: a failed write
// leaves the previous file whole.
bool writeDataToJSONFile(const char* text, const char* name);
bool writeDataToJSONFile(const std::string& text, const std::string& name);
// The tree written as a compact JSON document to the writable path by the
// engine's writer thread: the frame pays for a copy of the tree only, its
// text is made and put on disk there. done hears on the main thread whether
// the file was replaced (and the failing call's error when not). False, with
// nothing asked, for a null tree.
bool writeDataToJSONFileLater(eng::Ref* tree, const std::string& name, const char* writer,
                              std::function<void(bool written, int error)> done);
// Moves a document on the writable path that does not read out of the way,
// to "NAME.damaged" or "NAME.damaged-N" (the newest few copies are kept, as
// eng::FileUtils::keepFileAside says), so that no later write destroys its
// bytes. The side name, or "" when it could not be moved.
std::string keepDamagedFileAside(const std::string& name);
// Start-up: removes the temporary files that a write cut short left behind.
void removeLeftTemporaryFiles();
bool doesFileExist(const char* name, bool onWritablePath);
bool doesFileExist(const std::string& name, bool onWritablePath);
void deleteFileAtWritablePath(const std::string& name);
bool renameFileOnWriteablePath(std::string from, std::string to);

// ---- Labels ----
enum FontSize {
    FONT_SIZE_TITLE_XL = 0,
    FONT_SIZE_TITLE_1 = 1,
    FONT_SIZE_TITLE_2 = 2,
    FONT_SIZE_TITLE_3 = 3,
    FONT_SIZE_BODY_MEDIUM = 4,
    FONT_SIZE_BODY_LARGE = 5,
    FONT_SIZE_BODY_LARGE_CAPS = 6,
    FONT_SIZE_BODY_XL = 7,
    FONT_SIZE_BODY_XXL = 8,
    FONT_SIZE_BODY = 9,
};

enum FontStyle {
    FONT_STYLE_0 = 0,
    FONT_STYLE_1 = 1,
    FONT_STYLE_2 = 2,
    FONT_STYLE_3 = 3,
    FONT_STYLE_4 = 4,
};

eng::Label* createLabel(const std::string& text, FontSize size, FontStyle style, const eng::Color3B& colour,
                        const std::string& fontFile);

// ---- Text and numbers ----
const char* boolToString(bool value);
long convertStrToLong(const std::string& text);
std::string convertLongToStr(long value);
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
eng::String* formatNumberByAddingCommas(int number);
std::string starsThresholdUnitToString(StarThresholdUnit unit);
eng::String* getFormattedTime(float seconds);
// Whole overs with the balls of the unfinished over as tenths, as the
// analytics report overs: 14 balls give 2.2, 15 give 2.3.
double oversWithBallsAsTenths(unsigned balls);
void split(const std::string& text, char delimiter, std::vector<std::string>& pieces);
std::string toupper(const std::string& text);
std::string tolower(const std::string& text);
std::string touppercc(std::string text);
std::string tolowercc(std::string text);
eng::String* touppercc(eng::String* text);
eng::String* tolowercc(eng::String* text);
// At most 1023 formatted characters.
eng::String* FormattedString(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* FormatttedStringForAnimHelper(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string getFullTeamName(const std::string& code);
unsigned char* getDataDirFile(const char* path, const char* mode, unsigned long* length);
void appendString(eng::String* target, const std::string& text);
void gaTrackEvent();
void native_Crashed();
void showPlasmaBox();
void quitAlertDialog();

// ---- Colours ----
eng::Color3B Color3BFromUInt(unsigned value);
eng::Color3B convertToColorFromHEX(const std::string& text);

// ---- Dates and clock ----
double currentTime();
int32_t getCurrentTime();
long getDaysSinceEpoch();
std::string today_ymd();
std::string getCurrentDate_dmy();
std::string getCurrentTime_hms();
// The span of the epoch seconds a stored time may name: the years 1970 to
// 9999. The game's clock writes nothing outside it, and the sums and
// differences taken with a stored time cannot overflow inside it.
constexpr int64_t kEarliestStoredTime = 0;
constexpr int64_t kLatestStoredTime = 253402300799;  // 9999-12-31 23:59:59 UTC
// The setting's decimal epoch seconds. False when the setting is absent, and
// (with a log line) when its text is no whole number inside that span: such
// a time is taken as absent.
bool getStoredTimeForKey(const char* key, int64_t& seconds);

// ---- Signals ----
// Exception_Handler installs the handlers only once the app's launch has
// enabled them; tests leave them off, so the sanitizers keep their own.
void setCrashSignalHandlerEnabled(bool enabled);
void Exception_Handler();
void android_sigaction(int signal);
