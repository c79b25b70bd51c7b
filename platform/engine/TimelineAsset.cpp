/*
 * Turns the JSON description of a timeline animation into an asset. A file name becomes a search
 * path, the path becomes text, and parse hands a value tree to readRoot, which checks and stores
 * the fields as it goes. A refusal travels back as false with a reason in the error string, and
 * createFromText logs it. Fields read before a refusal stay set, so an asset whose parse failed
 * must not be used.
 */
#include "engine/TimelineAsset.h"

#include <json/json.h>

#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlainJson.h"
#include "engine/TimelineAnimation.h"

namespace eng {

TimelineAsset* TimelineAsset::create(const std::string& animationFile) {
    const std::string descriptionName = animationFile + ".json";
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(descriptionName);
    if (path.empty()) {
        log("Timeline: no description %s for the animation %s", descriptionName.c_str(), animationFile.c_str());
        return nullptr;
    }
    return createFromText(animationFile, files->getStringFromFile(path));
}

TimelineAsset* TimelineAsset::createFromText(const std::string& animationFile, const std::string& description) {
    return eng::create<TimelineAsset>([&](TimelineAsset* asset) {
        asset->_fileName = animationFile;
        std::string error;
        if (asset->parse(description, error)) return true;
        log("Timeline: the description of %s is malformed: %s", animationFile.c_str(), error.c_str());
        return false;
    });
}

namespace {
// Leaves the output untouched when the key is absent or its value is not an int, so the caller can
// refuse the description.
template <typename Value>
bool readInt(const Value& object, const char* key, int& out) {
    const Value& value = object[key];
    if (!value.isInt()) return false;
    out = value.asInt();
    return true;
}
}  // namespace

// A template because PlainJson and Json::Value offer the same accessors; one body keeps the rules
// equal for both.
template <typename Value>
bool TimelineAsset::readRoot(const Value& root, std::string& error) {
    if (!root.isObject()) {
        error = "the top level is not an object";
        return false;
    }
    const Value& fps = root["fps"];
    // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
    // as well.
    if (!fps.isNumeric() || !(fps.asDouble() >= kMinFps && fps.asDouble() <= kMaxFps)) {
        error = "\"fps\" must be a number from 1 to 240";
        return false;
    }
    _fps = fps.asFloat();
    if (!readInt(root, "frames", _frameCount) || _frameCount < 1) {
        error = "\"frames\" must be a whole number of at least 1";
        return false;
    }
    const Value& sequences = root["sequences"];
    // An absent list reads as null and passes: the asset then simply has no sequences.
    if (!sequences.isNull() && !sequences.isArray()) {
        error = "\"sequences\" must be an array";
        return false;
    }
    for (const Value& entry : sequences) {
        TimelineSequence sequence;
        if (!entry.isObject() || !entry["name"].isString() || !readInt(entry, "start", sequence.start) ||
            !readInt(entry, "end", sequence.end)) {
            error = "a sequence needs a text \"name\" and whole-number \"start\" and \"end\"";
            return false;
        }
        sequence.name = entry["name"].asString();
        // With 120 frames, 1 to 60 passes, while 60 to 60 (no length) and 100 to 121 (past the
        // last frame) are refused.
        if (sequence.start < 1 || sequence.start >= sequence.end || sequence.end > _frameCount) {
            error = "the sequence \"" + sequence.name + "\" must satisfy 1 <= start < end <= frames";
            return false;
        }
        // Must run before the push_back, or each sequence would find itself.
        if (findSequence(sequence.name)) {
            error = "the sequence \"" + sequence.name + "\" is named twice";
            return false;
        }
        _sequences.push_back(sequence);
    }
    return true;
}

bool TimelineAsset::parse(const std::string& description, std::string& error) {
    // A plain description is read in one pass; anything else goes to the JSON library.
    PlainJson plain;
    // Once the plain reader accepts the text, the verdict of readRoot is final; the library is not
    // asked for a second opinion.
    if (PlainJson::parse(description, plain)) return readRoot(plain, error);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    // JsonCpp reports some problems, such as nesting that is too deep, by throwing; here they
    // become an ordinary error text.
    try {
        if (!reader->parse(description.data(), description.data() + description.size(), &root, &error)) {
            return false;
        }
        return readRoot(root, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// The result points into the asset's own vector, so it is valid only while the asset lives.
const TimelineSequence* TimelineAsset::findSequence(const std::string& name) const {
    for (const TimelineSequence& sequence : _sequences) {
        if (sequence.name == name) return &sequence;
    }
    return nullptr;
}

TimelineAnimation* TimelineAsset::createObject() { return TimelineAnimation::create(this); }

}  // namespace eng
