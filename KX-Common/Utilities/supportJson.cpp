// Documents, the data tree and files on the writable path.
#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KX-Common/Json/KXCompactJson.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/AtomicFile.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

using eng::FileUtils;

// Moves JSON documents between files, text and the engine's data tree, and manages the files on
// the writable path. Reading goes from parseJSONFileAsDict or parseJSONFileAsArray through
// getDataFromJson to the matching convert function, where KXDocumentReader parses the text and
// checks the kind of root. Writing starts from text or a tree and goes through eng::AtomicFile at
// once, or through eng::FileWriter for the later variant. The functions keep no state of their own
// and ask FileUtils for the writable folder when they need it. Failures come back as null, false
// or empty text, mostly with a log line.
std::string getDataFromJson(const std::string& name, const std::string& writableName) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->getWritablePath() + writableName;
    // The copy on the writable path wins when it exists; otherwise name is looked up by the
    // engine. The test for an empty writableName is needed because the path would then be the
    // folder itself.
    if (writableName.empty() || !files->isFileExist(path)) path = files->fullPathForFilename(name);
    return files->getStringFromFile(path);
}

std::string getDataFromJson(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    return files->getStringFromFile(files->fullPathForFilename(name));
}

eng::Dictionary* convertJsonStringToDictionary(const char* text) {
    // The cast is unchecked and relies on the Root kind given to the reader, so the two have to be
    // changed together. A null text is passed on as "", which keeps a null pointer out of
    // readText.
    return static_cast<eng::Dictionary*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
            .ifUnreadable(
                KX_DOCUMENT_LOG("ERROR: Invalid input argument passed to convertJsonStringToDictionary routine."))
            .ifUnparsable(KX_DOCUMENT_LOG(
                "ERROR: convertJsonStringToDictionary failed to parse the input JSON string.\nError message - %s\n"))
            .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to get the root object from the parsed json"))
            .ifWrongRoot(
                KX_DOCUMENT_LOG("ERROR: convertJsonStringToDictionary: the root of the JSON string is not an object."))
            .readText(text ? text : ""));
}

eng::Dictionary* convertJsonStringToDictionary(const std::string& text) {
    // Going through c_str() ends the text at its first NUL byte; the two convertAnswerJson
    // functions pass the whole string instead.
    return convertJsonStringToDictionary(text.c_str());
}

eng::Array* convertJsonStringToArray(const char* text) {
    // Root::Array has to agree with the cast to eng::Array, just as in the dictionary variant.
    return static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: Invalid input argument passed to convertJsonStringToArray routine."))
            .ifUnparsable(KX_DOCUMENT_LOG(
                "ERROR: convertJsonStringToArray routine failed to parse the input JSON string.\nError message - %s\n"))
            .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to get the root object from the parsed json"))
            .ifWrongRoot(
                KX_DOCUMENT_LOG("ERROR: convertJsonStringToArray: the root of the JSON string is not an array."))
            .readText(text ? text : ""));
}

eng::Array* convertJsonStringToArray(const std::string& text) { return convertJsonStringToArray(text.c_str()); }

eng::Dictionary* convertAnswerJsonToDictionary(const std::string& text) {
    // Differs from convertJsonStringToDictionary in two ways: strictly() is set, and the string
    // goes in with its full length, so bytes behind a NUL are part of what is judged.
    return static_cast<eng::Dictionary*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
            .strictly()
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToDictionary: the answer is empty."))
            .ifUnparsable(
                KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToDictionary: the answer is not JSON.\nError message - %s\n"))
            .ifWrongRoot(KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToDictionary: the answer is not a JSON object."))
            .readText(text));
}

eng::Array* convertAnswerJsonToArray(const std::string& text) {
    return static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .strictly()
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToArray: the answer is empty."))
            .ifUnparsable(
                KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToArray: the answer is not JSON.\nError message - %s\n"))
            .ifWrongRoot(KX_DOCUMENT_LOG("ERROR: convertAnswerJsonToArray: the answer is not a JSON array."))
            .readText(text));
}

eng::Dictionary* parseJSONFileAsDict(std::string name, std::string writableName) {
    // name is required even when writableName is given, because it is the fallback when no
    // writable copy exists.
    if (name.empty()) {
        eng::log("ERROR: Invalid input argument passed to parseJSONFileAsDict routine in support.h\n");
        return nullptr;
    }
    std::string text = writableName.empty() ? getDataFromJson(name) : getDataFromJson(name, writableName);
    // Used for the log line only: it names the writable file even when the text was looked for
    // under name.
    const std::string& shown = writableName.empty() ? name : writableName;
    // getDataFromJson reports nothing but the text, so a missing file and an empty one are treated
    // alike here.
    if (text.empty()) {
        eng::log("ERROR: getDataFromJson failed to read the file %s.\nparseJSONFileAsDict has failed.\n",
                 shown.c_str());
        return nullptr;
    }
    return convertJsonStringToDictionary(text);
}

// Works as parseJSONFileAsDict does, with the same fallback and the same null on failure, but
// expects an array at the root.
eng::Array* parseJSONFileAsArray(std::string name, std::string writableName) {
    if (name.empty()) {
        eng::log("ERROR: Invalid input argument passed to parseJSONFileAsArray routine in support.h\n");
        return nullptr;
    }
    std::string text = writableName.empty() ? getDataFromJson(name) : getDataFromJson(name, writableName);
    const std::string& shown = writableName.empty() ? name : writableName;
    if (text.empty()) {
        eng::log("ERROR: getDataFromJson failed to read the file %s.\nparseJSONFileAsArray has failed.\n",
                 shown.c_str());
        return nullptr;
    }
    return convertJsonStringToArray(text);
}

std::string getJsonStringForData(eng::Ref* tree) { return KX::KXCompactJson::write(tree); }

namespace {

// A text the JSON library writes as it is, between quotes: printable ASCII
// without a quote or a backslash.
bool writtenAsItIs(const std::string& text) {
    // Bytes above 127 fail whether char is signed or not: as negative values they are below 0x20,
    // as positive ones above 0x7e. Text in UTF-8 beyond ASCII therefore goes to the JSON library.
    // An empty text passes.
    for (char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

// A dictionary of texts by text keys (the analytics parameters) written
// without the JSON library, to the very text its styled writer gives: the
// members sorted by key, one a line under a three-space indent. False for
// anything else.
bool writeFlatTexts(eng::Ref* tree, std::string& out) {
    // A null tree gives a null dictionary here and so returns false like other unsuitable input.
    auto* dictionary = dynamic_cast<eng::Dictionary*>(tree);
    // An empty dictionary is left to the library, because the code below would put its two braces
    // on separate lines.
    if (!dictionary || dictionary->count() == 0 || dictionary->keyKind() != eng::Dictionary::KeyKind::Text)
        return false;
    // Holds pointers into the dictionary, so sorting moves no text; the tree must not change until
    // the output is built.
    std::vector<std::pair<const std::string*, const std::string*>> members;
    members.reserve(dictionary->count());
    // Counts the opening brace and the three closing characters, a newline, the brace and a
    // newline.
    size_t length = 4;
    for (const auto& element : *dictionary) {
        auto* text = dynamic_cast<eng::String*>(element.object);
        // Gives up before out is touched, so the caller's string is unchanged when the result is
        // false.
        if (!text || !writtenAsItIs(element.textKey) || !writtenAsItIs(text->getText())) return false;
        members.emplace_back(&element.textKey, &text->getText());
        // The 12 covers the comma, newline, three spaces, four quotes and the colon with its two
        // blanks. The first member has no comma, so the reserve is one byte too large: key "a"
        // with text "b" reserves 18 and uses 17.
        length += element.textKey.size() + text->getText().size() + 12;
    }
    // std::string compares by byte value, so capitals come before small letters.
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    out.clear();
    out.reserve(length);
    out += '{';
    for (size_t i = 0; i < members.size(); ++i) {
        out += i ? ",\n   \"" : "\n   \"";
        out += *members[i].first;
        out += "\" : \"";
        out += *members[i].second;
        out += '"';
    }
    out += "\n}\n";
    return true;
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string getStyledJsonStringForData(eng::Ref* tree) {
    std::string flat;
    // The quick way handles flat text dictionaries; nested trees, numbers and the like take the
    // slower route through a Json::Value. Both have to give the same layout, so a change to one
    // must be matched in the other.
    if (writeFlatTexts(tree, flat)) return flat;
    // The unique_ptr takes ownership of the serialized value and releases it on return.
    std::unique_ptr<Json::Value> value(KX::KXJson::SerializeCCObject(tree));
    Json::StyledWriter writer;
    // When serializing gives no value, a default Json::Value is written, which is JSON null.
    return writer.write(value ? *value : Json::Value());
}
#pragma GCC diagnostic pop

std::string getFormattedJson(eng::Dictionary* dictionary) {
    std::string text = getJsonStringForData(dictionary);
    // Drops the last character of the compact text. The test is needed because pop_back on an
    // empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// The document is passed as an argument to "%s" and not as the format, so percent signs in the
// data are printed as they are.
void logData(eng::Ref* tree) { eng::log("%s", withDeviceIdMasked(getStyledJsonStringForData(tree)).c_str()); }

std::string withDeviceIdMasked(std::string text) {
    // Read on each call, so a device id stored later is masked from the next line on. While none
    // is stored, the text comes back unchanged.
    const std::string deviceId = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kDeviceId, "");
    return deviceId.empty() ? text : ReplaceAll(std::move(text), deviceId, "<device id>");
}

namespace {

// Documents are written by their length: a downloaded body may hold NUL bytes.
// The engine's safe write keeps the previous file whole through a crash or a
// full disk, and leaves errno at the failing call's number for callers that
// report it too.
bool writeBytes(const char* text, size_t length, const char* name) {
    return eng::AtomicFile::write(FileUtils::getInstance()->getWritablePath(), name, text, length,
                                  "writeDataToJSONFile");
}

}  // namespace

bool writeDataToJSONFile(const char* text, const char* name) {
    if (!text || !name) {
        eng::log("ERROR: Invalid input argument(s) passed to writeDataToJSONFile");
        return false;
    }
    // The length is counted up to the first NUL, so a body that may contain one has to go through
    // the std::string overload.
    return writeBytes(text, std::char_traits<char>::length(text), name);
}

bool writeDataToJSONFile(const std::string& text, const std::string& name) {
    // Passes size() along, so NUL bytes inside the text reach the file.
    return writeBytes(text.data(), text.size(), name.c_str());
}

bool writeDataToJSONFileLater(eng::Ref* tree, const std::string& name, const char* writer,
                              std::function<void(bool written, int error)> done) {
    // done is not called in this case; the caller has to act on the false itself.
    if (!tree) return false;
    // The text itself is the snapshot: made on the frame in one pass over the
    // tree, which only the main thread may touch, and owned by the job alone.
    std::string text = KX::KXCompactJson::write(tree);
    eng::FileWriter::Job job;
    job.folder = FileUtils::getInstance()->getWritablePath();
    job.name = name;
    // Asked for once, on the writer thread.
    job.bytes = [text = std::move(text)]() mutable { return std::move(text); };
    job.writer = writer;
    job.done = std::move(done);
    eng::FileWriter::getInstance()->write(std::move(job));
    // True means only that the job was handed over. Whether the file was replaced is known when
    // done is called.
    return true;
}

std::string keepDamagedFileAside(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    return files->keepFileAside(files->getWritablePath(), name);
}

// Has to run before writes begin: the files are picked by name alone, which does not tell a
// leftover from the temporary file of a write still under way.
void removeLeftTemporaryFiles() {
    const std::string folder = FileUtils::getInstance()->getWritablePath();
    // opendir fails on an empty path, so an empty writable path is read as the current directory,
    // which is also where folder + name then points.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    // Only what the game's own writer names its temporary files: anything
    // else in the folder is not the game's to remove.
    std::vector<std::string> left;
    // Names are collected first and removed after closedir, because POSIX leaves open what readdir
    // returns for entries deleted during the walk.
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (eng::AtomicFile::isTemporaryName(name)) left.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : left) {
        if (!FileUtils::getInstance()->isFileExist(folder + name)) continue;
        // Only a successful removal is logged; a file that can't be removed is passed over and the
        // loop goes on.
        if (std::remove((folder + name).c_str()) == 0)
            eng::log("Removed \"%s\", left by an interrupted write.", name.c_str());
    }
}

bool doesFileExist(const char* name, bool onWritablePath) {
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to doesFileExist");
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    // Looks in the writable folder alone. Without the flag the engine's lookup decides, and an
    // empty path from it means not found.
    if (onWritablePath) return files->isFileExist(files->getWritablePath() + name);
    return !files->fullPathForFilename(name).empty();
}

bool doesFileExist(const std::string& name, bool onWritablePath) { return doesFileExist(name.c_str(), onWritablePath); }

void deleteFileAtWritablePath(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->getWritablePath() + name;
    // The outcome goes to the log only, so a caller that must know whether the file is gone has to
    // ask doesFileExist.
    if (files->removeFile(path))
        eng::log("File successfully deleted at Path : %s", path.c_str());
    else
        eng::log("Error Deleting File : %s", path.c_str());
}

bool renameFileOnWriteablePath(std::string from, std::string to) {
    // Both names are taken relative to the writable folder, so an empty one would stand for the
    // folder itself.
    if (from.empty() || to.empty()) {
        eng::log("ERROR: Invalid input argument(s) passed to renameFileAtWriteablePath");
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    return files->renameFile(files->getWritablePath(), from, to);
}
