#include "engine/UserDefault.h"

#include <json/json.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace eng {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    instance.ensureLoaded();
    return &instance;
}

std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() {
    // The host or a test may choose the writable path after first use.
    if (_loaded && _loadedFrom == filePath()) return;
    reopen();
}

void UserDefault::reopen() {
    _values.clear();
    _onDisk = true;
    _loaded = true;
    _loadedFrom = filePath();
    std::string text = FileUtils::getInstance()->getStringFromFile(_loadedFrom);
    if (text.empty()) return;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
            log("UserDefault: the settings file is unreadable; starting empty");
            return;
        }
        for (const auto& key : root.getMemberNames())
            if (root[key].isString()) _values[key] = root[key].asString();
    } catch (const std::exception&) {
        log("UserDefault: the settings file is unreadable; starting empty");
        _values.clear();
    }
}

void UserDefault::resetForTests() {
    _values.clear();
    _flushCount = 0;
    _writeCount = 0;
    _onDisk = true;
    _loaded = true;
    _loadedFrom = filePath();
    std::remove(_loadedFrom.c_str());
}

bool UserDefault::persist() {
    ++_writeCount;
    _onDisk = false;
    Json::Value root(Json::objectValue);
    for (const auto& kv : _values) root[kv.first] = kv.second;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, root);

    if (!AtomicFile::write(FileUtils::getInstance()->getWritablePath(), kFileName, text.data(), text.size(),
                           "UserDefault"))
        return false;
    _onDisk = true;
    return true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : String::intOf(it->second);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    auto it = _values.find(key);
    // The file already holds this value: rewriting it would change nothing on disk.
    if (it != _values.end() && it->second == value && _onDisk) return;
    _values[key] = value;
    persist();
}

bool UserDefault::hasKey(const std::string& key) {
    ensureLoaded();
    return _values.count(key) > 0;
}

void UserDefault::removeKey(const std::string& key) {
    ensureLoaded();
    if (_values.erase(key)) persist();
}

}  // namespace eng
