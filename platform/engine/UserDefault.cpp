#include "engine/UserDefault.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/KeyValueText.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace eng {

namespace {
UserDefault* s_instance = nullptr;
}

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    s_instance = &instance;
    instance.ensureLoaded();
    return &instance;
}

void UserDefault::writeUnwrittenSets() {
    if (s_instance && s_instance->_unwritten) s_instance->persist();
}

void UserDefault::ensureLoaded() {
    // The host or a test may choose the writable path after first use. Sets
    // that wait belong to the store of the old folder and go with it.
    if (_loaded && _folder == FileUtils::getInstance()->getWritablePath()) return;
    reopen();
}

void UserDefault::reopen() {
    // What was asked for is on disk long before a restart reads it.
    FileWriter::getInstance()->flush();
    _values.clear();
    _onDisk = true;
    _unwritten = false;
    _loaded = true;
    FileUtils* files = FileUtils::getInstance();
    _folder = files->getWritablePath();
    const std::string text = files->getStringFromFile(_folder + kFileName);
    if (text.empty() || KeyValueText::parse(text, _values)) return;
    // Its bytes (the device and user ids, the session counts) are kept for
    // whoever looks, and no write of the empty store destroys them.
    const std::string side = files->keepFileAside(_folder, kFileName);
    if (side.empty()) {
        log("ERROR: UserDefault: the settings file \"%s\" could not be read, nor be kept aside; the store starts "
            "empty.",
            kFileName);
        return;
    }
    // The copy holds what the settings held: open to the owner only as well.
    ::chmod((_folder + side).c_str(), S_IRUSR | S_IWUSR);
    log("ERROR: UserDefault: the settings file \"%s\" could not be read. It is kept as \"%s\" and the store "
        "starts empty.",
        kFileName, side.c_str());
}

void UserDefault::resetForTests() {
    // No write of the old store may land after the file is gone.
    FileWriter::getInstance()->flush();
    _values.clear();
    _flushCount = 0;
    _writeCount = 0;
    _onDisk = true;
    _unwritten = false;
    _loaded = true;
    _folder = FileUtils::getInstance()->getWritablePath();
    std::remove((_folder + kFileName).c_str());
}

void UserDefault::persist() {
    ++_writeCount;
    // A failed write is tried again with the next set, not at every frame.
    _unwritten = false;
    // The file will hold every value once the writer is done; only a failure
    // of this, the latest, write says otherwise.
    _onDisk = true;
    const unsigned long generation = ++_generation;
    // The writer formats its own copy: the frame pays for the copy only.
    auto values = std::make_shared<const std::map<std::string, std::string>>(_values);
    FileWriter::Job job;
    job.folder = _folder;
    job.name = kFileName;
    job.bytes = [values] { return KeyValueText::format(*values); };
    job.writer = "UserDefault";
    // The settings name the player (the sign-in e-mail, the device id): open
    // to the owner only, as the credential file is, and an older file
    // written for everyone to read is replaced by one that is not.
    job.access = AtomicFile::Access::OwnerOnly;
    job.done = [this, generation](bool written, int) {
        if (!written && generation == _generation) _onDisk = false;
    };
    FileWriter::getInstance()->write(std::move(job));
}

void UserDefault::changed() {
    _onDisk = false;
    _unwritten = true;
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
    changed();
}

bool UserDefault::hasKey(const std::string& key) {
    ensureLoaded();
    return _values.count(key) > 0;
}

void UserDefault::removeKey(const std::string& key) {
    ensureLoaded();
    if (_values.erase(key)) changed();
}

}  // namespace eng
