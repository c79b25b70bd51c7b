/*
 * Turns skeleton JSON text into the names, slots, skins, events and animations a SkeletonData
 * holds. createFromText runs parse, which builds a value tree and hands it to readRoot; the
 * helpers check the values and throw Malformed, which parse turns into false and an error text for
 * one log line. Two tree types are read by the same code, so the helpers are templates over the
 * value. Sections that are looked up come first: bones before slots, events before animations. The
 * scale is stored but takes no part in the reading.
 */
#include "engine/SkeletonData.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlainJson.h"

namespace eng {

// The first entry with the slot's name decides; a later entry of the same name is not reached. A
// slot the skin does not list gives false.
bool SkeletonSkinData::hasAttachment(const std::string& slot, const std::string& attachment) const {
    for (const auto& entry : slots) {
        if (entry.first != slot) continue;
        return std::find(entry.second.begin(), entry.second.end(), attachment) != entry.second.end();
    }
    return false;
}

// The skeleton is looked up first, so when both files are missing that one alone is logged. When
// just the atlas is missing, fullPath already holds the skeleton's path although the result is
// false: go by the result, not by the path.
bool SkeletonData::findFiles(const std::string& skeletonFile, const std::string& atlasFile, std::string& fullPath) {
    FileUtils* files = FileUtils::getInstance();
    fullPath = files->fullPathForFilename(skeletonFile);
    if (fullPath.empty()) {
        log("Skeleton: cannot find the skeleton file %s", skeletonFile.c_str());
        return false;
    }
    if (files->fullPathForFilename(atlasFile).empty()) {
        log("Skeleton: cannot find the atlas file %s of the skeleton %s", atlasFile.c_str(), skeletonFile.c_str());
        return false;
    }
    return true;
}

// The atlas has to exist, but its content is not read here. Each call reads and parses the
// skeleton again; sharing is left to SkeletonDataCache.
SkeletonData* SkeletonData::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    std::string path;
    if (!findFiles(skeletonFile, atlasFile, path)) return nullptr;
    return createFromText(skeletonFile, FileUtils::getInstance()->getStringFromFile(path), scale);
}

// skeletonFile is just the stored name and the one in the log line; nothing is opened. The lambda
// captures error by reference, so the reason for a failed parse is still there when data comes
// back null.
SkeletonData* SkeletonData::createFromText(const std::string& skeletonFile, const std::string& text, float scale) {
    std::string error;
    SkeletonData* data = eng::create<SkeletonData>([&](SkeletonData* d) {
        d->_fileName = skeletonFile;
        d->_scale = scale;
        return d->parse(text, error);
    });
    if (!data) log("Skeleton: the skeleton file %s is malformed: %s", skeletonFile.c_str(), error.c_str());
    return data;
}

// Copying is enough because parse never uses _scale, so the parts are equal at any scale. The
// copies do not depend on read staying alive. A newly parsed field must be copied here too, or
// skeletons made this way will lack it.
SkeletonData* SkeletonData::createScaled(const SkeletonData& read, float scale) {
    return eng::create<SkeletonData>([&](SkeletonData* d) {
        d->_fileName = read._fileName;
        d->_scale = scale;
        d->_bones = read._bones;
        d->_slots = read._slots;
        d->_skins = read._skins;
        d->_events = read._events;
        d->_animations = read._animations;
        return true;
    });
}

namespace {

// Thrown inside the parser only; turned into the error text of the log line.
struct Malformed {
    // Malformed does not derive from std::exception, hence its own catch clause in parse.
    std::string what;
};

// The text is built before the call even when the condition holds. keyTime and the timeline
// walkers therefore test first and call require(false, ...), so that their strings are put
// together on failure only.
void require(bool condition, const std::string& what) {
    if (!condition) throw Malformed{what};
}

// A missing member and a non-object both give the shared null, so lookups need no check before
// them. The null is static because the result is a reference that outlives the call.
template <typename Value>
const Value& member(const Value& object, const char* name) {
    static const Value null;
    return object.isObject() && object.isMember(name) ? object[name] : null;
}

// A missing member is null, not a text, and throws like one of the wrong type. An empty text
// passes.
template <typename Value>
std::string textMember(const Value& object, const char* name, const std::string& where) {
    const Value& value = member(object, name);
    require(value.isString(), where + " needs a text \"" + name + "\"");
    return value.asString();
}

// "80" is 128, and 128 / 255 gives about 0.502. The digits must be checked beforehand, as
// parseColor does: std::stoi throws on a pair without digits and would accept a sign.
float parseHexChannel(const std::string& hex, size_t at) {
    return float(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
}

// "FF000080" gives red 1, green 0, blue 0 and alpha about 0.502. Six digits without alpha are
// refused.
template <typename Value>
Color4F parseColor(const Value& value, const std::string& where) {
    require(value.isString(), where + ": \"color\" must be a text");
    const std::string hex = value.asString();
    require(hex.size() == 8 && std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }),
            where + ": \"color\" must be eight hexadecimal digits (RRGGBBAA)");
    return Color4F(parseHexChannel(hex, 0), parseHexChannel(hex, 2), parseHexChannel(hex, 4), parseHexChannel(hex, 6));
}

// Where a timeline sits in the file, spelled out only for an error's text:
// the animation's own words, then each name on the way down, quoted.
struct Place {
    // Needed on the outermost Place, which has no outer; inner ones reach it through the chain.
    // The pointers lead to the callers' locals, so a Place must not outlive the call that made it.
    const std::string* animation = nullptr;
    const Place* outer = nullptr;
    const char* name = nullptr;
    // Goes before name when set; one of the two must be.
    const std::string* ownName = nullptr;

    // Spells the outer places first, then adds its own name: the animation "walk" "bones" "arm"
    // "rotate".
    std::string text() const {
        std::string spelled = outer ? outer->text() : *animation;
        return spelled + " \"" + (ownName ? *ownName : std::string(name)) + "\"";
    }
};

// Spelled out as it is.
struct Words {
    // A reference, so the string must live as long as this object. Having the same text() as Place
    // lets keyTime take either.
    const std::string& words;
    const std::string& text() const { return words; }
};

// An absent time and an explicit null both count as 0.
template <typename Value, typename Where>
float keyTime(const Value& key, const Where& where) {
    if (!key.isObject()) require(false, where.text() + ": a key must be an object");
    const Value& time = member(key, "time");
    if (time.isNull()) return 0.0f;
    if (!time.isNumeric() || time.asDouble() < 0.0)
        require(false, where.text() + ": \"time\" must be a number of at least 0");
    return time.asFloat();
}

// The largest key time of a keyed timeline: an array of keys.
template <typename Value>
float timelineEnd(const Value& keys, const Place& place) {
    if (!keys.isArray()) require(false, place.text() + " must be an array of keys");
    // An empty array ends at 0. Keys need not be in order: times 0, 0.5 and 0.2 give 0.5.
    float end = 0.0f;
    for (const Value& key : keys) end = std::max(end, keyTime(key, place));
    return end;
}

// The timelines of one kind, however deep the kind nests them under its
// owners: "slots" and "bones" as {owner: {timeline: [keys]}}, "ik" and
// "transform" as {constraint: [keys]}, "path" and "physics" as {constraint:
// {timeline: [keys]}}, "deform" and "attachments" as {skin: {slot:
// {attachment: ...}}}, "drawOrder" as [keys]. An array is always a timeline.
template <typename Value>
float nestedTimelinesEnd(const Value& timelines, const Place& place) {
    // Covers a kind the animation lacks, and equally a null further down.
    if (timelines.isNull()) return 0.0f;
    if (timelines.isArray()) return timelineEnd(timelines, place);
    if (!timelines.isObject()) require(false, place.text() + " must be an object of timelines or an array of keys");
    float end = 0.0f;
    for (const std::string& name : timelines.getMemberNames()) {
        // Lives on the stack for one recursive call and points at the caller's Place, so the path
        // costs no string unless an error asks for it. With "arm" holding "rotate" keys up to 0.5
        // and "scale" keys up to 1.2, the call for "arm" returns 1.2, and "bones" returns the
        // largest over its bones.
        const Place inner{nullptr, &place, nullptr, &name};
        end = std::max(end, nestedTimelinesEnd(timelines[name], inner));
    }
    return end;
}

// Every kind of timeline an editor exports besides the event keys.
const char* const kTimelineKinds[] = {"slots", "bones",     "drawOrder", "attachments", "deform",
                                      "ik",    "transform", "path",      "physics"};

// Overwrites just the values the object has, which is how a key inherits from its declaration:
// declared with int 3 and float 0, a key giving float 0.5 ends up with 3 and 0.5.
template <typename Value>
void readEventValues(const Value& object, SkeletonEvent& event, const std::string& where) {
    const Value& intValue = member(object, "int");
    const Value& floatValue = member(object, "float");
    const Value& stringValue = member(object, "string");
    if (!intValue.isNull()) {
        require(intValue.isInt(), where + ": \"int\" must be a whole number");
        event.intValue = intValue.asInt();
    }
    if (!floatValue.isNull()) {
        require(floatValue.isNumeric(), where + ": \"float\" must be a number");
        event.floatValue = floatValue.asFloat();
    }
    if (!stringValue.isNull()) {
        require(stringValue.isString(), where + ": \"string\" must be a text");
        event.stringValue = stringValue.asString();
    }
}

// {slot: {attachment: {...}}}
template <typename Value>
void readSkinAttachments(const Value& slots, SkeletonSkinData& skin) {
    // The caller must have set skin.name by now, as the error texts use it.
    const std::string where = "the skin \"" + skin.name + "\"";
    if (slots.isNull()) return;
    require(slots.isObject(), where + " must map slots to attachments");
    for (const std::string& slot : slots.getMemberNames()) {
        const Value& attachments = slots[slot];
        require(attachments.isObject(), where + ": the slot \"" + slot + "\" must map attachment names to objects");
        // The attachment bodies are dropped. The slot name is not matched against the skeleton's
        // own slots.
        skin.slots.emplace_back(slot, attachments.getMemberNames());
    }
}

}  // namespace

// Appends to the vectors, so it needs a fresh object. A throw leaves the sections read so far in
// place, and such an object must not be used. An absent section reads as null and its loop does
// not run.
template <typename Value>
void SkeletonData::readRoot(const Value& root) {
    require(root.isObject(), "the top level is not an object");

    const Value& bones = member(root, "bones");
    require(bones.isNull() || bones.isArray(), "\"bones\" must be an array");
    for (const Value& bone : bones) _bones.push_back(textMember(bone, "name", "a bone"));

    const Value& slots = member(root, "slots");
    require(slots.isNull() || slots.isArray(), "\"slots\" must be an array");
    for (const Value& entry : slots) {
        SkeletonSlotData slot;
        slot.name = textMember(entry, "name", "a slot");
        const std::string where = "the slot \"" + slot.name + "\"";
        slot.bone = textMember(entry, "bone", where);
        require(std::find(_bones.begin(), _bones.end(), slot.bone) != _bones.end(),
                where + " names the unknown bone \"" + slot.bone + "\"");
        // An absent or null colour keeps the struct's white.
        if (!member(entry, "color").isNull()) slot.setupColor = parseColor(entry["color"], where);
        const Value& attachment = member(entry, "attachment");
        if (!attachment.isNull()) {
            require(attachment.isString(), where + ": \"attachment\" must be a text");
            slot.setupAttachment = attachment.asString();
        }
        _slots.push_back(slot);
    }

    const Value& skins = member(root, "skins");
    if (skins.isObject()) {
        for (const std::string& name : skins.getMemberNames()) {
            SkeletonSkinData skin;
            skin.name = name;
            readSkinAttachments(skins[name], skin);
            _skins.push_back(skin);
        }
    } else if (skins.isArray()) {
        for (const Value& entry : skins) {
            SkeletonSkinData skin;
            skin.name = textMember(entry, "name", "a skin");
            readSkinAttachments(member(entry, "attachments"), skin);
            _skins.push_back(skin);
        }
    } else {
        // Null is the one other kind let through: a skeleton without skins loads with an empty
        // list.
        require(skins.isNull(), "\"skins\" must be an object or an array");
    }

    const Value& events = member(root, "events");
    require(events.isNull() || events.isObject(), "\"events\" must be an object");
    for (const std::string& name : events.getMemberNames()) {
        SkeletonEvent event;
        event.name = name;
        require(events[name].isObject(), "the event \"" + name + "\" must be an object");
        // event.time stays 0 for a declaration.
        readEventValues(events[name], event, "the event \"" + name + "\"");
        _events.push_back(event);
    }

    const Value& animations = member(root, "animations");
    require(animations.isNull() || animations.isObject(), "\"animations\" must be an object");
    for (const std::string& name : animations.getMemberNames()) {
        const Value& body = animations[name];
        const std::string where = "the animation \"" + name + "\"";
        if (!body.isObject()) require(false, where + " must be an object");
        SkeletonAnimationData animation;
        animation.name = name;
        float end = 0.0f;
        for (const char* kind : kTimelineKinds) {
            // Borrows where, which outlives the walk.
            const Place place{&where, nullptr, kind, nullptr};
            end = std::max(end, nestedTimelinesEnd(member(body, kind), place));
        }
        const Value& keys = member(body, "events");
        if (!keys.isNull() && !keys.isArray()) require(false, where + ": \"events\" must be an array of keys");
        const std::string eventWhere = where + " event";
        for (const Value& key : keys) {
            const float time = keyTime(key, Words{eventWhere});
            const std::string eventName = textMember(key, "name", where + ": an event key");
            // Points into _events, which no longer grows at this stage.
            const SkeletonEvent* declared = findEvent(eventName);
            require(declared, where + " keys the undeclared event \"" + eventName + "\"");
            // A copy, so the key's own values reach neither the declaration nor other keys of the
            // same event.
            SkeletonEvent event = *declared;
            event.time = time;
            readEventValues(key, event, where + " event \"" + eventName + "\"");
            animation.events.push_back(event);
            // A late event lengthens the animation: timelines ending at 1.2 and an event at 1.5
            // give a duration of 1.5.
            end = std::max(end, time);
        }
        // Keys at 0.5, 0.2 and 0.5 become 0.2, 0.5, 0.5 with the equal two in file order, which
        // std::sort would not promise.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        animation.duration = end;
        _animations.push_back(animation);
    }
}

bool SkeletonData::parse(const std::string& text, std::string& error) {
    try {
        // A plain export is read in one pass; anything else, and every syntax error, goes to the JSON library.
        PlainJson plain;
        // A plain tree that readRoot rejects throws straight to the catch clauses and is not tried
        // again with the library, so the vectors are not filled twice.
        if (PlainJson::parse(text, plain)) {
            readRoot(plain);
            return true;
        }
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        // On a syntax error the library writes its own message to error.
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &error)) return false;
        readRoot(root);
    } catch (const Malformed& e) {
        error = e.what;
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

// The first of equal names wins. The pointer leads into _animations and holds as long as this
// object does, since the vector is left alone after parsing.
const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    for (const SkeletonAnimationData& animation : _animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

const SkeletonSkinData* SkeletonData::findSkin(const std::string& name) const {
    for (const SkeletonSkinData& skin : _skins) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

// readRoot calls this too, while the animations are still being read.
const SkeletonEvent* SkeletonData::findEvent(const std::string& name) const {
    for (const SkeletonEvent& event : _events) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

}  // namespace eng
