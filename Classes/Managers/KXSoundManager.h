#pragma once
// The game's audio policy over the engine's simple audio: two packaged tables
// that map sound names to files (one for the menu shell, one for the match),
// one of them active with its effects preloaded; effects played by name;
// looping background music with per-frame fades; and the player's music and
// sound settings ("isMusic", "isSound"), realised as volume 0 while the
// audio still plays.
//
// Main thread only, except soundLoaded, which may be called from any thread.
#include <atomic>
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

class KXSoundManager : public eng::Ref {
public:
    static constexpr const char* kShellTableFile = "ShellSounds_android.json";
    static constexpr const char* kMatchTableFile = "EngineSounds_android.json";

    // The single instance, made and initialised on first use.
    static KXSoundManager* sharedManager();
    // Registers the platform sound player's loaded notice with the Java bridge.
    static void registerNatives();
    // Reads a packaged table; an unreadable one gives an empty dictionary.
    // Autoreleased.
    static eng::Dictionary* parseSoundJson(const std::string& name);

    ~KXSoundManager() override;

    virtual eng::Dictionary* getShellSoundEffects() const { return shellTable; }
    // Plain setters: they neither retain nor release.
    virtual void setShellSoundEffects(eng::Dictionary* table) { shellTable = table; }
    virtual eng::Dictionary* getEngineSoundEffects() const { return matchTable; }
    virtual void setEngineSoundEffects(eng::Dictionary* table) { matchTable = table; }

    // ---- Music ----
    void playBackgroundMusic(const std::string& file, float fadeSeconds);
    // 0 stops at once (keeping the music's data); anything else fades out first.
    void stopBackgroundMusic(float fadeSeconds);
    void pauseBgMusic();
    void resumeBgMusic();
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const std::string& file);
    // Set by pauseBgMusic; cleared by resumeBgMusic and playBackgroundMusic.
    bool isBgMusicPaused() const { return musicPaused; }

    void fadeInBackgroundMusic(float seconds);
    void fadeOutBackgroundMusic(float seconds);
    void stopFadeSchedulers();

    // ---- Effects ----
    // The active table's file for the name, once; 0 and nothing played for a
    // name the table does not hold.
    unsigned playSoundEffect(eng::String* name);
    unsigned playSoundEffect(const std::string& name);
    // Looping; the caller stops it by id through the engine's audio.
    unsigned loopSoundEffect(eng::String* name);
    unsigned loopSoundEffect(const std::string& name);
    // Pitch 1, pan 0, gain 1.
    unsigned playSound(const std::string& file, bool loop);
    void stopAllEffects();

    // The shell table (true) or the match table (false) becomes active: the
    // old one's effects are unloaded and the new one's preloaded.
    void switchSoundEffects(bool shell);
    void preloadAllSoundEffects();
    void unloadAllSoundEffects();
    bool isShellTableActive() const { return activeTable == shellTable; }
    eng::Dictionary* getActiveSoundEffects() const { return activeTable; }

    // One effect reported loaded by the platform.
    void soundLoaded();
    // Distinct files handed over by the last preload (0 after an unload).
    unsigned getPreloadCount() const { return preloadCount; }
    // Effects reported loaded since the last unload.
    unsigned getLoadedCount() const { return loadedCount.load(); }

    // Drops the instance so the next sharedManager makes a new one.
    static void resetForTests();

protected:
    KXSoundManager() = default;
    bool init();

private:
    unsigned playFromTable(const std::string& name, bool loop);
    void fadeInStep(float dt);
    void fadeOutStep(float dt);

    eng::Dictionary* activeTable = nullptr;  // not retained separately
    eng::Dictionary* shellTable = nullptr;
    eng::Dictionary* matchTable = nullptr;
    float fadeOutDuration = 0.0f;
    float fadeInDuration = 0.0f;
    bool musicPaused = false;
    unsigned preloadCount = 0;
    std::atomic<unsigned> loadedCount{0};
};
