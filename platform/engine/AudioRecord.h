#pragma once
// One entry of the audio engine's record: what was asked of it, with the
// volumes in force at that moment and the frame it happened in.
#include <cstdint>
#include <string>

namespace eng {

enum class AudioCall {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PreloadEffect,
    UnloadEffect,
};

const char* audioCallName(AudioCall call);

struct AudioRecord {
    AudioCall call = AudioCall::PlayMusic;
    // As the caller named it; "" for calls without a file.
    std::string file;
    // The file could not be found through the search paths.
    bool missing = false;
    bool loop = false;
    // Stopping the music also dropped its data.
    bool releaseData = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    // The effect's id for plays and stops; 0 otherwise.
    unsigned id = 0;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    uint64_t frame = 0;
};

}  // namespace eng
