/*
 * Plays sound effects by name and fades background music, passing everything on to the engine's
 * audio. The first call of sharedManager reads both tables and silences whatever the player has
 * switched off; the shell table is then active, but nothing is preloaded until
 * preloadAllSoundEffects or switchSoundEffects runs. Names are looked up in the active table, and
 * the file found there goes to playSound. A fade is a scheduler callback that changes the engine's
 * music volume once per frame, so that volume is itself the fade's state.
 */
#include "Classes/Managers/KXSoundManager.h"

#include <memory>
#include <set>

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/AudioEngine.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

constexpr const char* kFadeInKey = "KXSoundManager::fadeInStep";
constexpr const char* kFadeOutKey = "KXSoundManager::fadeOutStep";
// A fade moves the volume by this much per second of the fade, each frame.
constexpr double kFadeStepPerFrame = 0.0166;

KXSoundManager* s_instance = nullptr;

eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }
// Both settings count as on until one is stored, and they are read afresh on each call.
bool musicOn() { return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kMusic, true); }
bool soundOn() { return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kSound, true); }

// The player sees the reader's messages over everything else.
void showTableError(const std::string& errors) {
    // Without a running scene there is nothing to attach the alert to, and the message is not
    // shown.
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(errors, "Error");
    if (scene && alert) scene->addChild(alert, 2147483647);
}

void nativeSoundLoaded(const std::vector<eng::JniValue>&) {
    // Counted on the main thread, where the manager lives.
    eng::runOnMainThread([] { KXSoundManager::sharedManager()->soundLoaded(); });
}

}  // namespace

KXSoundManager* KXSoundManager::sharedManager() {
    // The pointer is set before init runs, so a call to sharedManager from within init would get
    // this same object instead of making a second one.
    if (!s_instance) {
        s_instance = new KXSoundManager();
        s_instance->init();
    }
    return s_instance;
}

void KXSoundManager::resetForTests() {
    if (!s_instance) return;
    KXSoundManager* old = s_instance;
    s_instance = nullptr;
    old->release();
}

void KXSoundManager::registerNatives() {
    // The Java method takes no arguments, so a notice says that some effect has loaded, not which
    // one; the manager can only count.
    eng::JniBridge::getInstance()->registerNative(eng::jni::kSoundPlayerClass, "nativeSoundLoaded", "()V",
                                                  nativeSoundLoaded);
}

KXSoundManager::~KXSoundManager() {
    // The fade callbacks capture this object, so they have to be gone before it is.
    scheduler()->unscheduleAllForTarget(this);
    eng::safeRelease(shellTable);
    eng::safeRelease(matchTable);
    activeTable = nullptr;
}

bool KXSoundManager::init() {
    // parseSoundJson returns an autoreleased dictionary; without the retain the table would not
    // outlive the current pool.
    shellTable = parseSoundJson(kShellTableFile);
    eng::safeRetain(shellTable);
    matchTable = parseSoundJson(kMatchTableFile);
    eng::safeRetain(matchTable);
    // Only a switched-off setting touches the volume here; a switched-on one leaves the engine's
    // value alone.
    if (!musicOn()) audio()->setBackgroundMusicVolume(0.0f);
    if (!soundOn()) audio()->setEffectsVolume(0.0f);
    activeTable = shellTable;
    return true;
}

eng::Dictionary* KXSoundManager::parseSoundJson(const std::string& name) {
    eng::Dictionary* table = eng::Dictionary::create();
    std::string errors;
    auto* converted = static_cast<eng::Dictionary*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
            .ifUnreadable(KX_DOCUMENT_ASSERT("Sound Json Empty"))
            .keepErrors(&errors)
            .ifWrongRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: ParseJsonObject routine failed to parse the JSON root"))
            .readFile(name));
    if (!converted) {
        // An unreadable or wrong table costs the player its sounds, not the launch: the messages
        // are shown and the empty dictionary is returned, so callers need no null check.
        if (!errors.empty()) showTableError(errors);
        return table;
    }
    for (const auto& entry : *converted) table->setObject(entry.object, entry.textKey);
    return table;
}

// ---- Music ----

void KXSoundManager::playBackgroundMusic(const std::string& file, float fadeSeconds) {
    musicPaused = false;
    // A fade-in climbs to full volume without looking at the music setting. Volume 0 is how
    // switched-off music is kept silent, so in that case the music starts without a fade and stays
    // inaudible.
    if (fadeSeconds != 0.0f && audio()->getBackgroundMusicVolume() != 0.0f) {
        // Silenced before the music starts, or its opening would be heard at the old volume.
        audio()->setBackgroundMusicVolume(0.0f);
        audio()->playBackgroundMusic(file, true);
        fadeInBackgroundMusic(fadeSeconds);
        return;
    }
    audio()->playBackgroundMusic(file, true);
}

void KXSoundManager::stopBackgroundMusic(float fadeSeconds) {
    if (fadeSeconds == 0.0f) {
        audio()->stopBackgroundMusic(false);
        return;
    }
    fadeOutBackgroundMusic(fadeSeconds);
}

void KXSoundManager::pauseBgMusic() {
    musicPaused = true;
    audio()->pauseBackgroundMusic();
}

void KXSoundManager::resumeBgMusic() {
    musicPaused = false;
    audio()->resumeBackgroundMusic();
}

bool KXSoundManager::isBackgroundMusicPlaying() const { return audio()->isBackgroundMusicPlaying(); }

void KXSoundManager::preloadBackgroundMusic(const std::string&) {}

void KXSoundManager::fadeInBackgroundMusic(float seconds) {
    fadeInDuration = seconds;
    // Interval 0 runs the step every frame. The opposite fade is removed, since the two together
    // would pull the volume both ways.
    scheduler()->schedule([this](float dt) { fadeInStep(dt); }, this, 0.0f, false, kFadeInKey);
    scheduler()->unschedule(kFadeOutKey, this);
}

void KXSoundManager::fadeOutBackgroundMusic(float seconds) {
    fadeOutDuration = seconds;
    scheduler()->schedule([this](float dt) { fadeOutStep(dt); }, this, 0.0f, false, kFadeOutKey);
    scheduler()->unschedule(kFadeInKey, this);
}

void KXSoundManager::stopFadeSchedulers() {
    scheduler()->unschedule(kFadeInKey, this);
    scheduler()->unschedule(kFadeOutKey, this);
}

// Both steps move by a fixed amount per frame, whatever the frame's length.
void KXSoundManager::fadeInStep(float) {
    const float volume = audio()->getBackgroundMusicVolume();
    if (volume < 1.0f) {
        // For a fade of 2 seconds each frame adds 0.0166 / 2 = 0.0083, so going from 0 to 1 takes
        // about 121 frames: some 2 seconds at 60 frames a second, but 4 at 30.
        audio()->setBackgroundMusicVolume(volume + static_cast<float>(kFadeStepPerFrame / fadeInDuration));
        return;
    }
    scheduler()->unschedule(kFadeInKey, this);
}

void KXSoundManager::fadeOutStep(float) {
    const float volume = audio()->getBackgroundMusicVolume();
    if (volume > 0.0f) {
        audio()->setBackgroundMusicVolume(volume - static_cast<float>(kFadeStepPerFrame / fadeOutDuration));
        return;
    }
    // Reached on the first frame that finds the volume used up. The music stops before the volume
    // is restored below; the other way round, a burst of it could be heard at full volume.
    audio()->stopBackgroundMusic(false);
    scheduler()->unschedule(kFadeOutKey, this);
    // Ready for the next music at the player's setting.
    audio()->setBackgroundMusicVolume(musicOn() ? 1.0f : 0.0f);
}

// ---- Effects ----

unsigned KXSoundManager::playFromTable(const std::string& name, bool loop) {
    if (!activeTable) return 0;
    auto* file = activeTable->get<eng::String>(name);
    // A name that is missing, or whose entry is not a string, is passed over silently with id 0.
    if (!file) return 0;
    return playSound(file->getText(), loop);
}

unsigned KXSoundManager::playSoundEffect(eng::String* name) { return name ? playFromTable(name->getText(), false) : 0; }

unsigned KXSoundManager::playSoundEffect(const std::string& name) { return playFromTable(name, false); }

unsigned KXSoundManager::loopSoundEffect(eng::String* name) { return name ? playFromTable(name->getText(), true) : 0; }

unsigned KXSoundManager::loopSoundEffect(const std::string& name) { return playFromTable(name, true); }

unsigned KXSoundManager::playSound(const std::string& file, bool loop) {
    return audio()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void KXSoundManager::stopAllEffects() { audio()->stopAllEffects(); }

void KXSoundManager::switchSoundEffects(bool shell) {
    // The order matters: unloading walks the table that is still active, and preloading walks the
    // new one. Changing activeTable first would leave the old effects loaded.
    unloadAllSoundEffects();
    activeTable = shell ? shellTable : matchTable;
    preloadAllSoundEffects();
}

void KXSoundManager::preloadAllSoundEffects() {
    // Only ever raises the volume; with sound switched off it stays as it was.
    if (soundOn()) audio()->setEffectsVolume(1.0f);
    std::set<std::string> seen;
    if (activeTable) {
        for (const auto& entry : *activeTable) {
            auto* file = dynamic_cast<eng::String*>(entry.object);
            // Several names may share one file. Three names over two files give two preloads and a
            // preloadCount of 2, which keeps the count comparable with the loaded notices.
            if (!file || !seen.insert(file->getText()).second) continue;
            audio()->preloadEffect(file->getText());
        }
    }
    preloadCount = static_cast<unsigned>(seen.size());
}

void KXSoundManager::unloadAllSoundEffects() {
    preloadCount = 0;
    // Both counts start again together, so that progress is measured for the next preload alone.
    loadedCount = 0;
    if (!activeTable) return;
    for (const auto& entry : *activeTable) {
        if (auto* file = dynamic_cast<eng::String*>(entry.object)) audio()->unloadEffect(file->getText());
    }
}

// An atomic increment, because the platform may report from a thread other than the main one.
void KXSoundManager::soundLoaded() { loadedCount.fetch_add(1); }
