#pragma once
// The engine's key-value settings store. Values are kept as text and every set
// is written at once, atomically, to a file of its own on the writable path.
#include <map>
#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();
    static constexpr const char* kFileName = "engine_settings.json";

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);
    // Accepted and counted; every set is already persisted.
    void flush() { ++_flushCount; }
    // Flushes asked for since the store was made or reset, so a test can tell
    // whether code asked for one.
    unsigned getFlushCount() const { return _flushCount; }
    // Rewrites of the file since the store was made or reset. A set that
    // leaves the stored value as it is writes nothing, unless the last
    // rewrite failed.
    unsigned getWriteCount() const { return _writeCount; }

    // Re-reads the file on the current writable path (a restart).
    void reopen();
    // Forgets every value and removes the file (a fresh install).
    void resetForTests();

private:
    UserDefault() = default;
    void ensureLoaded();
    // False when the file could not be rewritten.
    bool persist();
    std::string filePath() const;

    bool _loaded = false;
    std::string _loadedFrom;
    std::map<std::string, std::string> _values;
    unsigned _flushCount = 0;
    unsigned _writeCount = 0;
    // Whether the file holds every value in memory.
    bool _onDisk = true;
};

}  // namespace eng
