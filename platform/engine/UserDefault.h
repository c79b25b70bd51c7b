#pragma once
// The engine's key-value settings store. Values are kept as text in a file of
// its own on the writable path. Sets are made durable together: one atomic
// write asked of the writer thread (FileWriter) at the end of the frame step
// in which they were made (the launch runs before the first frame, so its sets
// go at the end of the first step), when the app goes to the background and at
// exit. A kill loses at most the sets not yet on disk; neither a set nor the
// frame ever waits for the disk.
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
    // Asks for the write of the sets made so far, which every set already
    // asks for: a flush adds no write of its own.
    void flush() { ++_flushCount; }
    // Flushes asked for since the store was made or reset, so a test can tell
    // whether code asked for one.
    unsigned getFlushCount() const { return _flushCount; }
    // Rewrites of the file since the store was made or reset. A set that
    // leaves the stored value as it is asks for nothing, unless the last
    // rewrite failed.
    unsigned getWriteCount() const { return _writeCount; }
    // Whether sets wait for the write.
    bool hasUnwrittenSets() const { return _unwritten; }

    // The end of a frame step, the move to the background and the exit: the
    // sets made since the last write are written, all in one. Nothing happens
    // when none wait, nor before the store is first used.
    static void writeUnwrittenSets();

    // Re-reads the file on the current writable path (a restart after a
    // kill: sets not yet asked to be written are lost). The writes asked for
    // are waited for first.
    void reopen();
    // Forgets every value and removes the file (a fresh install).
    void resetForTests();

private:
    UserDefault() = default;
    void ensureLoaded();
    // Asks the writer for the file with every value as it is now.
    void persist();
    void changed();

    bool _loaded = false;
    // The writable path the store was read from, and is written to.
    std::string _folder;
    std::map<std::string, std::string> _values;
    unsigned _flushCount = 0;
    unsigned _writeCount = 0;
    // Whether the file holds, or the writer is putting there, every value in memory.
    bool _onDisk = true;
    // The number of the latest write asked for.
    unsigned long _generation = 0;
    // Whether sets made since the last write wait for the next one.
    bool _unwritten = false;
};

}  // namespace eng
