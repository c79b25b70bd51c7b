/*
 * Keeps per-tag download bookkeeping as one JSON tree in memory and writes the whole tree back on
 * request. create() reads the file, parseTimeStampsText() checks and cleans the text, and the
 * resulting tree in _data is what every getter and setter works on through entryFor(). The setters
 * change that tree alone, so a caller must follow them with updateTimeStampsJSON() for the change
 * to outlast the session.
 */
#include "Classes/GameDataUtility/TimeStampsData.h"

#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

// A date is stored without the line end an HTTP header puts after it.
void setDate(eng::Dictionary* entry, std::string date) {
    while (!date.empty() && (date.back() == '\r' || date.back() == '\n')) date.pop_back();
    // "Mon\r\n" loses first the "\n", then the "\r", and is stored as "Mon"; line ends inside the
    // text stay.
    entry->setObject(eng::String::create(date), "last_modified");
}

}  // namespace

TimeStampsData* TimeStampsData::create() {
    // The lambda drops the parse result, so a failed read cannot make creation fail; callers tell
    // the two cases apart with hasData().
    return eng::create<TimeStampsData>([](TimeStampsData* store) { store->parseTimeStampsJSONFile(kFileName); });
}

TimeStampsData::~TimeStampsData() { eng::safeRelease(_data); }

bool TimeStampsData::parseTimeStampsJSONFile(const char* name) {
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to TimeStampsData::parseTimeStampsJSONFile");
        return false;
    }
    const std::string text = getDataFromJson(name, name);
    if (text.empty()) {
        eng::log(
            "ERROR: getDataFromJson failed to read the file %s.\nTimeStampsData::parseTimeStampsJSONFile has failed.\n",
            name);
        return false;
    }
    return parseTimeStampsText(text);
}

bool TimeStampsData::parseTimeStampsText(const std::string& text) {
    eng::Ref* tree = KX::KXDocumentReader()
                         .ifUnreadable(KX_DOCUMENT_LOG(
                             "ERROR: TimeStampsData::parseTimeStampsJSONFile failed to parse the JSON object.\n%s\n"))
                         .ifUnparsable(KX_DOCUMENT_LOG(
                             "ERROR: TimeStampsData::parseTimeStampsJSONFile failed to parse the JSON object.\n%s\n"))
                         .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse timeStamp.json."))
                         .readText(text);
    auto* dictionary = dynamic_cast<eng::Dictionary*>(tree);
    // Leaving here keeps the tree held before, so a bad text does not cost the store its earlier
    // data.
    if (!dictionary) return false;
    // Older builds stored the date with the header line's "\r": read as the
    // date alone, it is written back so at the next write.
    for (const auto& member : *dictionary) {
        // A member that is no dictionary, or has no date, is passed over. The date is replaced
        // inside the entry, so the dictionary being walked is not itself changed.
        auto* entry = dynamic_cast<eng::Dictionary*>(member.object);
        auto* date = entry ? entry->get<eng::String>("last_modified") : nullptr;
        if (date) setDate(entry, date->getText());
    }
    // The new tree is retained before the old one is released, which stays correct even if both
    // are the same object.
    dictionary->retain();
    eng::safeRelease(_data);
    _data = dictionary;
    return true;
}

bool TimeStampsData::updateTimeStampsJSON() {
    if (!_data) return false;
    const std::string text = getStyledJsonStringForData(_data);
    if (text.empty()) {
        eng::log(
            "ERROR: TimeStampsData::updateTimeStampsJSON failed to generate the JSON string from the TimeStampsData "
            "model object.\n");
        return false;
    }
    // The target is kFileName, whatever name was given to parseTimeStampsJSONFile().
    return writeDataToJSONFile(text, kFileName);
}

eng::Dictionary* TimeStampsData::entryFor(const std::string& tag) const {
    return _data ? _data->get<eng::Dictionary>(tag) : nullptr;
}

long TimeStampsData::getDownloadTimeStamp(const std::string& tag) const {
    eng::Dictionary* entry = entryFor(tag);
    auto* value = entry ? entry->get<eng::String>("time_stamp") : nullptr;
    return value ? convertStrToLong(value->getText()) : 0;
}

unsigned TimeStampsData::getUpdateInterval(const std::string& tag) const {
    eng::Dictionary* entry = entryFor(tag);
    auto* value = entry ? entry->get<eng::String>("delay") : nullptr;
    return value ? value->uintValue() : 0;
}

std::string TimeStampsData::getLastModifiedTimeStamp(const std::string& tag) const {
    eng::Dictionary* entry = entryFor(tag);
    return entry ? entry->textForKey("last_modified") : "";
}

void TimeStampsData::setDownloadTimeStamp(const std::string& tag, long seconds) {
    // Stored as decimal text because getDownloadTimeStamp() looks for a string: 86400 becomes
    // "86400". An unknown tag is ignored without a log line.
    if (eng::Dictionary* entry = entryFor(tag))
        entry->setObject(eng::String::createWithFormat("%ld", seconds), "time_stamp");
}

void TimeStampsData::setLastModifiedTimeStamp(const std::string& tag, const char* date) {
    // A null date keeps the stored one; it must stop here, since a std::string cannot be built
    // from null.
    if (!date) return;
    if (eng::Dictionary* entry = entryFor(tag)) setDate(entry, date);
}
