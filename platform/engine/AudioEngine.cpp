/*
 * Simulates a sound player by updating flags and sets, and logs the calls made to it as records.
 * Play, stop, pause and preload calls change the state first and then append a record stamped with
 * the current volumes and frame number. File names are looked up through the file utilities, yet a
 * missing file does not stop a play from changing state. The preload notice and its switch are
 * shared under a mutex; the rest of the state has no lock.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RecordLimit.h"

namespace eng {

namespace {
float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN falls here too
    return std::min(volume, 1.0f);
}
}  // namespace

const char* audioCallName(AudioCall call) {
    switch (call) {
        case AudioCall::PlayMusic:
            return "playMusic";
        case AudioCall::StopMusic:
            return "stopMusic";
        case AudioCall::PauseMusic:
            return "pauseMusic";
        case AudioCall::ResumeMusic:
            return "resumeMusic";
        case AudioCall::PlayEffect:
            return "playEffect";
        case AudioCall::StopEffect:
            return "stopEffect";
        case AudioCall::StopAllEffects:
            return "stopAllEffects";
        case AudioCall::PreloadEffect:
            return "preloadEffect";
        case AudioCall::UnloadEffect:
            return "unloadEffect";
    }
    return "unknown";
}

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

// Copies the volumes as they are now, so later volume changes leave old records alone. The caller
// fills in the fields of its own call through the returned reference, which must be used before
// the next record is appended, since that may move the elements.
AudioRecord& AudioEngine::record(AudioCall call, const std::string& file) {
    AudioRecord entry;
    entry.call = call;
    entry.file = file;
    entry.musicVolume = _musicVolume;
    entry.effectsVolume = _effectsVolume;
    entry.frame = Director::getInstance()->getTotalFrames();
    appendRecord(_records, entry);
    return _records.back();
}

bool AudioEngine::resolve(const std::string& file) const {
    // An empty name counts as missing without a look-up.
    if (!file.empty() && !FileUtils::getInstance()->fullPathForFilename(file).empty()) return true;
    log("AudioEngine: sound file not found: %s", file.c_str());
    return false;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // The result only marks the record: a missing file still becomes the current music and counts
    // as playing and loaded.
    const bool found = resolve(file);
    _music = file;
    _musicLoops = loop;
    _musicPlaying = true;
    _musicPaused = false;
    _musicLoaded = true;
    AudioRecord& entry = record(AudioCall::PlayMusic, file);
    entry.loop = loop;
    entry.missing = !found;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    _musicPlaying = false;
    _musicPaused = false;
    // Without the release the data still counts as loaded. The music's name is kept in both cases,
    // so this record and later pause or resume records can carry it.
    if (releaseData) _musicLoaded = false;
    record(AudioCall::StopMusic, _music).releaseData = releaseData;
}

void AudioEngine::pauseBackgroundMusic() {
    // With no music playing the paused flag stays off, but the call is recorded all the same.
    if (_musicPlaying) _musicPaused = true;
    record(AudioCall::PauseMusic, _music);
}

void AudioEngine::resumeBackgroundMusic() {
    // Clearing the flag does not start stopped music, because the playing flag is left as it was.
    _musicPaused = false;
    record(AudioCall::ResumeMusic, _music);
}

bool AudioEngine::isBackgroundMusicPlaying() const { return _musicPlaying && !_musicPaused; }

// Leaves no record of its own; the new volume shows in the records that follow. A volume of 1.5 is
// stored as 1 and -0.2 as 0.
void AudioEngine::setBackgroundMusicVolume(float volume) { _musicVolume = clampVolume(volume); }

float AudioEngine::getBackgroundMusicVolume() const { return _musicVolume; }

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const bool found = resolve(file);
    // The id is used up even when the file is missing, so callers get a distinct one for each
    // play.
    const unsigned id = _nextEffectId++;
    // One-shot effects are not tracked, as nothing is left of them to stop.
    if (loop) _looping.insert(id);
    AudioRecord& entry = record(AudioCall::PlayEffect, file);
    entry.missing = !found;
    entry.loop = loop;
    entry.pitch = pitch;
    entry.pan = pan;
    entry.gain = gain;
    entry.id = id;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // An unknown or one-shot id erases nothing, and the stop is still recorded.
    _looping.erase(id);
    record(AudioCall::StopEffect, "").id = id;
}

void AudioEngine::stopAllEffects() {
    _looping.clear();
    record(AudioCall::StopAllEffects, "");
}

void AudioEngine::preloadEffect(const std::string& file) {
    const bool found = resolve(file);
    record(AudioCall::PreloadEffect, file).missing = !found;
    // The insertion fails for a file already in the set, so a repeated preload is recorded but
    // sends no second notice.
    if (!found || !_preloaded.insert(file).second) return;
    PreloadNotice notice;
    {
        std::lock_guard<std::mutex> lock(_noticeMutex);
        // Copied under the lock and called after it is let go, so a notice that calls back into
        // the setters below does not deadlock on this mutex.
        if (_noticesEnabled) notice = _notice;
    }
    if (notice) notice(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Once erased, the file can be preloaded afresh and gives a new notice.
    _preloaded.erase(file);
    record(AudioCall::UnloadEffect, file);
}

void AudioEngine::setEffectsVolume(float volume) { _effectsVolume = clampVolume(volume); }

float AudioEngine::getEffectsVolume() const { return _effectsVolume; }

std::vector<AudioRecord> AudioEngine::recordsOf(AudioCall call) const {
    std::vector<AudioRecord> found;
    for (const auto& entry : _records)
        if (entry.call == call) found.push_back(entry);
    return found;
}

size_t AudioEngine::countOf(AudioCall call) const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(),
                                             [call](const AudioRecord& entry) { return entry.call == call; }));
}

void AudioEngine::setPreloadNotice(PreloadNotice notice) {
    std::lock_guard<std::mutex> lock(_noticeMutex);
    _notice = std::move(notice);
}

void AudioEngine::setPreloadNoticesEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(_noticeMutex);
    _noticesEnabled = enabled;
}

bool AudioEngine::arePreloadNoticesEnabled() const {
    std::lock_guard<std::mutex> lock(_noticeMutex);
    return _noticesEnabled;
}

void AudioEngine::resetForTests() {
    _music.clear();
    _musicLoops = false;
    _musicPlaying = false;
    _musicPaused = false;
    _musicLoaded = false;
    _musicVolume = 1.0f;
    _effectsVolume = 1.0f;
    _nextEffectId = 1;
    _preloaded.clear();
    _looping.clear();
    _records.clear();
    // Guards the notice switch, which other threads may read; the lock is held to the end of the
    // function.
    std::lock_guard<std::mutex> lock(_noticeMutex);
    _noticesEnabled = true;
}

}  // namespace eng
