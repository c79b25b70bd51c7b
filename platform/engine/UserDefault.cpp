#include "engine/UserDefault.h"

#include <cstdio>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueText.h"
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
    FileUtils* files = FileUtils::getInstance();
    const std::string text = files->getStringFromFile(_loadedFrom);
    if (text.empty() || KeyValueText::parse(text, _values)) return;
    // Its bytes (the device and user ids, the session counts) are kept for
    // whoever looks, and no write of the empty store destroys them.
    const std::string side = files->keepFileAside(files->getWritablePath(), kFileName);
    if (side.empty())
        log("ERROR: UserDefault: the settings file \"%s\" could not be read, nor be kept aside; the store starts "
            "empty.",
            kFileName);
    else
        log("ERROR: UserDefault: the settings file \"%s\" could not be read. It is kept as \"%s\" and the store "
            "starts empty.",
            kFileName, side.c_str());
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
    const std::string text = KeyValueText::format(_values);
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
