#pragma once
// The engine's simple audio: one background-music channel and short effects
// played by file name. Headless, it plays nothing: it keeps the state a real
// player would have and an ordered record of every call, so tests can check
// what would have been heard and how loud.
//
// Files resolve through the search paths; a missing one is logged and
// recorded as missing, and plays still give an id.
//
// Preloading an effect tells the platform's sound player, which reports each
// loaded effect back on a thread of its own (the host app installs that
// notice). The notice can be switched off.
//
// Main thread only, apart from the notice, which the installer may hand to
// any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioRecord.h"

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // ---- Background music ----
    // Replaces whatever music was playing.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from play until stop, while not paused.
    bool isBackgroundMusicPlaying() const;
    // Clamped to [0, 1].
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    // ---- Effects ----
    // Ids are unique, non-zero and count up from 1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    // Unloading a file that is not loaded does nothing.
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // ---- What the headless player holds ----
    const std::string& getCurrentMusic() const { return _music; }
    bool isMusicLooping() const { return _musicLoops; }
    bool isMusicPaused() const { return _musicPaused; }
    // The music's data is loaded (played and not stopped with release).
    bool isMusicDataLoaded() const { return _musicLoaded; }
    // Files preloaded and not unloaded since.
    const std::set<std::string>& getPreloadedEffects() const { return _preloaded; }
    bool isEffectPreloaded(const std::string& file) const { return _preloaded.count(file) != 0; }
    // Looping effects still playing (a one-shot effect is over at once).
    const std::set<unsigned>& getLoopingEffects() const { return _looping; }

    // ---- The record ---- (the latest calls, eng::kRecordLimit at most)
    const std::vector<AudioRecord>& getRecords() const { return _records; }
    std::vector<AudioRecord> recordsOf(AudioCall call) const;
    size_t countOf(AudioCall call) const;
    void clearRecords() { _records.clear(); }

    // ---- The platform's loaded notice ----
    using PreloadNotice = std::function<void(const std::string& file)>;
    // Told once per preload of a file that exists and was not loaded yet.
    void setPreloadNotice(PreloadNotice notice);
    void setPreloadNoticesEnabled(bool enabled);
    bool arePreloadNoticesEnabled() const;

    // Silence, full volumes, nothing loaded, no record, ids from 1 again,
    // notices on; the installed notice stays.
    void resetForTests();

private:
    AudioEngine() = default;
    AudioRecord& record(AudioCall call, const std::string& file);
    // Logs and gives false for a file the search paths do not hold.
    bool resolve(const std::string& file) const;

    std::string _music;
    bool _musicLoops = false;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    bool _musicLoaded = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned _nextEffectId = 1;
    std::set<std::string> _preloaded;
    std::set<unsigned> _looping;
    std::vector<AudioRecord> _records;

    mutable std::mutex _noticeMutex;
    PreloadNotice _notice;
    bool _noticesEnabled = true;
};

}  // namespace eng
