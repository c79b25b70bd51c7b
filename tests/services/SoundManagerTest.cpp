// The sound manager: the two tables, effects by name, music with its
// per-frame fades, the player's music and sound settings, and the effects the
// platform reports loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "engine/AudioEngine.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JniConfig.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

using eng::AudioCall;
using eng::AudioEngine;

namespace {

// Every text under a "sound" key, at any depth.
void collectSoundTexts(const Json::Value& value, std::vector<std::string>& out) {
    // Each member is searched even after its text was taken, so {"sound": "x", "b": [{"sound":
    // "y"}]} yields both x and y. A "sound" that holds an object adds nothing itself but is still
    // searched. Results are appended, with duplicates kept, and plain values end the recursion.
    if (value.isObject()) {
        for (const auto& key : value.getMemberNames()) {
            if (key == "sound" && value[key].isString()) out.push_back(value[key].asString());
            collectSoundTexts(value[key], out);
        }
    } else if (value.isArray()) {
        for (const auto& item : value) collectSoundTexts(item, out);
    }
}

// Gives false for a file that is missing, empty or not valid JSON, and the callers then skip the
// checks built on it. The parser's messages are dropped, as no error string is passed.
bool readPackagedJson(const std::string& name, Json::Value& root) {
    const std::string text = kxtest::readFile(kxtest::resourcesDir() + "/json/" + name);
    if (text.empty()) return false;
    std::istringstream in(text);
    return Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr);
}

// Both keys must equal the ones the manager schedules its steps under. With a different key the
// lookup finds nothing, and a check that no fade is running would pass whatever the manager did.
constexpr const char* kFadeInKey = "KXSoundManager::fadeInStep";
constexpr const char* kFadeOutKey = "KXSoundManager::fadeOutStep";

class SoundManagerTest : public kxtest::HostAppTest {
protected:
    void SetUp() override {
        HostAppTest::SetUp();
        useSearchPaths({"json/", "Sounds/"});
    }
    // The game's singletons go first, while the audio engine and the host still stand, and the
    // base teardown comes last. Resetting the audio engine clears its recorded calls, which the
    // tests count from zero.
    void TearDown() override {
        kxtest::resetGameSingletons();
        audio().resetForTests();
        HostAppTest::TearDown();
    }

    static AudioEngine& audio() { return *AudioEngine::getInstance(); }
    static eng::UserDefault& settings() { return *eng::UserDefault::getInstance(); }
    // The first call after a reset creates the manager, which reads the music and sound settings
    // at that moment. A test that needs other settings or tables therefore prepares them before it
    // calls this.
    static KXSoundManager& manager() { return *KXSoundManager::sharedManager(); }
    static bool fading(const char* key) {
        // The scheduler finds a step by key and target together, so the manager itself is passed
        // as the target.
        return eng::Director::getInstance()->getScheduler()->isScheduled(key, &manager());
    }

    // Packaged tables replaced by the test's own, beside the placeholder sounds.
    void useTables(const std::string& shellJson, const std::string& matchJson) {
        const std::string root = writable("tables/");
        eng::FileUtils::getInstance()->createDirectory(root);
        // Empty text writes no file, which is how a test gets a missing table.
        if (!shellJson.empty()) kxtest::writeFile(root + KXSoundManager::kShellTableFile, shellJson);
        if (!matchJson.empty()) kxtest::writeFile(root + KXSoundManager::kMatchTableFile, matchJson);
        // The packaged "json/" folder is left out on purpose: with it in the list, a table the
        // test did not write would be found there instead of being missing.
        useSearchPaths({root, "Sounds/"});
    }
};

TEST_F(SoundManagerTest, TwoSecondFadeInAddsAFixedStepEachFrameAndReachesFullVolumeAfter121Steps) {
    manager().playBackgroundMusic("menu_music_loop.mp3", 2.0f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isMusicLooping());

    // Worked out in double and then narrowed, so that it rounds to the float the volume is
    // compared with. The step is 0.0083 a frame.
    const float step = static_cast<float>(0.0166 / 2.0);
    stepFrames(1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), step);
    stepFrames(119);
    // 120 steps of 0.0083 make 0.996, just short of full volume.
    EXPECT_LT(audio().getBackgroundMusicVolume(), 1.0f);
    stepFrames(1);
    // The 121st step would reach about 1.004, so an exact 1 shows that the volume is capped.
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(fading(kFadeInKey));  // the next step sees full volume and ends the fade
    stepFrames(1);
    EXPECT_FALSE(fading(kFadeInKey));
}

TEST_F(SoundManagerTest, WithMusicOffTheMusicStartsSilentAndNoFadeIsScheduled) {
    settings().setBoolForKey("isMusic", false);
    manager().playBackgroundMusic("menu_music_loop.mp3", 2.0f);
    // The setting silences the music but does not keep it from starting, so the track is already
    // running at volume 0.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(fading(kFadeInKey));
    stepFrames(10);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
}

TEST_F(SoundManagerTest, AFadeOutCancelsARunningFadeInAndFallsFromTheCurrentVolume) {
    manager().playBackgroundMusic("menu_music_loop.mp3", 1.0f);
    stepFrames(30);
    const float reached = audio().getBackgroundMusicVolume();
    // 30 steps of 0.0166 make about 0.498. The margin makes sure the fade-out starts from a volume
    // clearly between silent and full.
    ASSERT_GT(reached, 0.4f);

    manager().stopBackgroundMusic(1.0f);
    EXPECT_FALSE(fading(kFadeInKey));
    EXPECT_TRUE(fading(kFadeOutKey));
    stepFrames(1);
    // The step depends on the duration alone, not on the volume reached: about 0.498 falls to
    // about 0.481. A fade from a partial volume thus ends sooner than the time asked for.
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), reached - static_cast<float>(0.0166 / 1.0));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(SoundManagerTest, AfterAFadeOutTheMusicIsStoppedAndTheVolumeFollowsTheMusicSetting) {
    // The order matters. Settings are not reset between the passes, so the second one starts with
    // music on, left by the first, and is then switched off while the track plays. The other way
    // round, the second pass would start silent.
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        KXSoundManager::resetForTests();
        audio().resetForTests();
        manager().playBackgroundMusic("ambient_large.mp3", 0.0f);
        settings().setBoolForKey("isMusic", musicOn);  // switched while the music plays

        manager().stopBackgroundMusic(0.5f);
        stepFrames(60);  // 0.5 s at this step takes 31 frames to reach 0 and one more to stop
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        EXPECT_FALSE(fading(kFadeOutKey));
        // The fade leaves the volume at 0, so it has to be put back after the stop, or the next
        // track would start silent. With the setting off it stays at 0.
        EXPECT_EQ(audio().getBackgroundMusicVolume(), musicOn ? 1.0f : 0.0f);
        const auto stops = audio().recordsOf(AudioCall::StopMusic);
        ASSERT_EQ(stops.size(), 1u);
        // The stop asks the engine to keep the track's data, as a stop without a fade does.
        EXPECT_FALSE(stops[0].releaseData);
    }
}

TEST_F(SoundManagerTest, StopWithoutFadeStopsAtOnceAndKeepsTheData) {
    manager().playBackgroundMusic("menu_music_loop.mp3", 0.0f);
    // A duration of 0 takes the direct path: the music ends within the call and no step is
    // scheduled.
    manager().stopBackgroundMusic(0.0f);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isMusicDataLoaded());
    EXPECT_FALSE(fading(kFadeOutKey));
}

TEST_F(SoundManagerTest, PausedFlagFollowsPauseResumeAndANewPlay) {
    manager().playBackgroundMusic("menu_music_loop.mp3", 0.0f);
    manager().pauseBgMusic();
    EXPECT_TRUE(manager().isBgMusicPaused());
    EXPECT_FALSE(manager().isBackgroundMusicPlaying());
    manager().resumeBgMusic();
    EXPECT_FALSE(manager().isBgMusicPaused());
    EXPECT_TRUE(manager().isBackgroundMusicPlaying());
    // Paused once more, so that the next play has a set flag to clear; a new play ends the pause
    // without a resume.
    manager().pauseBgMusic();
    manager().playBackgroundMusic("menu_music_loop.mp3", 0.0f);
    EXPECT_FALSE(manager().isBgMusicPaused());
    EXPECT_TRUE(manager().isBackgroundMusicPlaying());
}

TEST_F(SoundManagerTest, EffectsResolveOnlyThroughTheActiveTable) {
    EXPECT_TRUE(manager().isShellTableActive());
    // A match sound while the shell table is active plays nothing.
    EXPECT_EQ(manager().playSoundEffect("ball_pitch"), 0u);
    // An id of 0 means that nothing was played. The lookup fails before the engine is reached,
    // which the count of 0 plays below confirms.
    EXPECT_EQ(manager().loopSoundEffect(eng::String::create("timer_heart_beat_loop")), 0u);
    EXPECT_EQ(audio().countOf(AudioCall::PlayEffect), 0u);

    const unsigned click = manager().playSoundEffect(eng::String::create("button_standard"));
    ASSERT_NE(click, 0u);
    const auto plays = audio().recordsOf(AudioCall::PlayEffect);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "button_standard.wav");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(plays[0].gain, 1.0f);

    // False selects the match table, and true the shell's. From here on the names that failed
    // above resolve, and names held only by the shell table do not.
    manager().switchSoundEffects(false);
    EXPECT_FALSE(manager().isShellTableActive());
    const unsigned heartbeat = manager().loopSoundEffect("timer_heart_beat_loop");
    EXPECT_NE(heartbeat, 0u);
    EXPECT_EQ(audio().getLoopingEffects().count(heartbeat), 1u);
    EXPECT_EQ(manager().playSoundEffect("padlock_after_break"), 0u);  // a shell-only sound
    // The cast names the overload that takes an eng::String pointer; a null there gives 0, like an
    // unknown name.
    EXPECT_EQ(manager().playSoundEffect(static_cast<eng::String*>(nullptr)), 0u);
    manager().stopAllEffects();
    EXPECT_TRUE(audio().getLoopingEffects().empty());
}

TEST_F(SoundManagerTest, PreloadHandsEachSharedFileOverOnceAndSwitchingUnloadsTheOldTable) {
    // Four names but two distinct files, so that counting by name and counting by file give
    // different results.
    useTables(R"({"a": "counter.wav", "b": "counter.wav", "c": "counter.wav", "d": "life_lost.wav"})",
              R"({"x": "stumps.wav"})");
    manager().preloadAllSoundEffects();
    // Preloading goes by file: the three names for counter.wav cause one preload, and
    // life_lost.wav the other.
    EXPECT_EQ(manager().getPreloadCount(), 2u);
    const auto preloads = audio().recordsOf(AudioCall::PreloadEffect);
    ASSERT_EQ(preloads.size(), 2u);
    EXPECT_EQ(preloads[0].file, "counter.wav");
    EXPECT_EQ(preloads[1].file, "life_lost.wav");

    manager().switchSoundEffects(false);
    // Unloaded once per entry of the old table.
    EXPECT_EQ(audio().countOf(AudioCall::UnloadEffect), 4u);
    EXPECT_FALSE(audio().isEffectPreloaded("counter.wav"));
    EXPECT_TRUE(audio().isEffectPreloaded("stumps.wav"));
    // The switch also preloads the new table, and the count starts afresh: 1 for stumps.wav, not
    // 3.
    EXPECT_EQ(manager().getPreloadCount(), 1u);
}

TEST_F(SoundManagerTest, ThePlatformReportsEveryPreloadedEffectAndTheCountArrivesOnTheMainThread) {
    manager().preloadAllSoundEffects();
    const unsigned distinct = manager().getPreloadCount();
    ASSERT_GT(distinct, 0u);
    ASSERT_TRUE(host().waitForJavaThread());
    EXPECT_EQ(host().javaThread().nativesRun(), distinct);
    EXPECT_EQ(host().javaThread().nativesMissing(), 0u);
    // The Java thread has finished, yet the count is still 0: each report is handed to the main
    // thread and counted when the next frame runs. Checking before the step is what shows this.
    EXPECT_EQ(manager().getLoadedCount(), 0u);
    stepFrames(1);
    EXPECT_EQ(manager().getLoadedCount(), distinct);

    // Unloading clears both counts, so a later preload does not add to the old numbers.
    manager().unloadAllSoundEffects();
    EXPECT_EQ(manager().getPreloadCount(), 0u);
    EXPECT_EQ(manager().getLoadedCount(), 0u);

    // With the platform's notice off nothing is reported.
    host().javaThread().resetCounters();
    audio().setPreloadNoticesEnabled(false);
    manager().preloadAllSoundEffects();
    ASSERT_TRUE(host().waitForJavaThread());
    // The counter was zeroed above; otherwise it would still hold the reports of the first
    // preload.
    EXPECT_EQ(host().javaThread().nativesRun(), 0u);
}

TEST_F(SoundManagerTest, SettingsOffAtCreationSilenceTheirChannel) {
    struct Case {
        bool music;
        bool sound;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        // Settings are read when the manager is created, so each case drops the old one and writes
        // both settings before a new one is made.
        KXSoundManager::resetForTests();
        audio().resetForTests();
        settings().setBoolForKey("isMusic", c.music);
        settings().setBoolForKey("isSound", c.sound);
        // Called only to create the manager; the volumes checked next are set during its creation.
        manager();
        EXPECT_EQ(audio().getBackgroundMusicVolume(), c.music ? 1.0f : 0.0f);
        EXPECT_EQ(audio().getEffectsVolume(), c.sound ? 1.0f : 0.0f);
        // Preloading restores the effects volume only while sound is on.
        audio().setEffectsVolume(0.0f);
        manager().preloadAllSoundEffects();
        EXPECT_EQ(audio().getEffectsVolume(), c.sound ? 1.0f : 0.0f);
    }
}

TEST_F(SoundManagerTest, AMissingTableIsAssertedAndPlaysNothing) {
    // The second text is empty, so no match table is written and only the shell's can be found.
    useTables(R"({"a": "counter.wav"})", "");
    EXPECT_EQ(manager().getEngineSoundEffects()->count(), 0u);
    // The assertion is written to the log and the run goes on, leaving an empty table rather than
    // a null one.
    EXPECT_TRUE(logs->hasLine("Assert failed: Sound Json Empty"));
    manager().switchSoundEffects(false);
    // The name "a" exists in the shell table, but the empty match table is active and there is no
    // fallback to the other.
    EXPECT_EQ(manager().playSoundEffect("a"), 0u);
}

TEST_F(SoundManagerTest, ATableWithASyntaxErrorShowsTheReaderMessagesAndIsEmpty) {
    eng::Scene* scene = eng::Scene::create();
    // The alert is added to the running scene, so one must be in place before the tables are read.
    eng::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
    // The doubled comma is a syntax error. The second text is valid JSON of the wrong type, so it
    // takes another path: an assertion in the log.
    useTables(R"({"a": "counter.wav",, })", R"([1, 2])");
    EXPECT_EQ(manager().getShellSoundEffects()->count(), 0u);
    EXPECT_EQ(manager().getEngineSoundEffects()->count(), 0u);
    // The match table is an array, not an object.
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: ParseJsonObject routine failed to parse the JSON root"));

    KXAlertScreen* alert = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<KXAlertScreen*>(child)) alert = found;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitle(), "Error");
    // The reader's own message, which gives the position of the error, is passed on to the
    // player's alert.
    EXPECT_NE(alert->getMessage().find("Line 1"), std::string::npos) << alert->getMessage();
    // The largest 32-bit signed value, so no sibling in the scene can have a higher order than the
    // alert.
    EXPECT_EQ(alert->getLocalZOrder(), 2147483647);
}

// Every sound the game asks for by name, in the table where it is asked for,
// and every file a table names among the packaged sounds.
TEST_F(SoundManagerTest, PackagedTablesCoverTheGamesSoundsAndTheirFilesExist) {
    // The button sounds, "counter" and "life_lost" stand in both lists because a name is looked up
    // in the active table only. A sound used in the shell and in a match needs an entry in each.
    const std::vector<std::string> shellSounds = {"button_standard", "button_close",        "button_toggle", "counter",
                                                  "ticking_loop",    "padlock_after_break", "life_lost"};
    const std::vector<std::string> matchSounds = {"ball_pitch",
                                                  "stumps",
                                                  "appeal",
                                                  "quack",
                                                  "cheering_large",
                                                  "timer_buzzer",
                                                  "timer_heart_beat_loop",
                                                  "timer_clock_tick_loop",
                                                  "hud_rank_change_up",
                                                  "hud_rank_change_down",
                                                  "counter",
                                                  "life_lost",
                                                  "button_standard",
                                                  "button_toggle",
                                                  "button_close"};
    eng::Dictionary* shell = manager().getShellSoundEffects();
    eng::Dictionary* match = manager().getEngineSoundEffects();
    for (const auto& name : shellSounds) EXPECT_TRUE(shell->hasKey(name)) << "shell table lacks " << name;
    for (const auto& name : matchSounds) EXPECT_TRUE(match->hasKey(name)) << "match table lacks " << name;

    auto* files = eng::FileUtils::getInstance();
    for (eng::Dictionary* table : {shell, match}) {
        for (const auto& entry : *table) {
            // An entry's key is the sound's name and its text the file's name, so two names may
            // lead to the same file, which is then checked twice.
            const std::string file = table->textForKey(entry.textKey);
            const std::string path = kxtest::resourcesDir() + "/Sounds/" + file;
            EXPECT_TRUE(files->isFileExist(path)) << file;
            // Existence alone would let an empty file through, so the size is checked as well.
            EXPECT_GT(kxtest::readFile(path).size(), 16u) << file;
        }
    }
    for (const char* music : {"menu_music_loop.mp3", "ambient_large.mp3"})
        EXPECT_TRUE(files->isFileExist(kxtest::resourcesDir() + "/Sounds/" + music)) << music;

    // Sounds named by packaged data: layout buttons in the shell, shot results in the match.
    Json::Value layout;
    if (readPackagedJson("adaptive_menu_layout.json", layout)) {
        std::vector<std::string> names;
        collectSoundTexts(layout, names);
        for (const auto& name : names) EXPECT_TRUE(shell->hasKey(name)) << "layout sound " << name;
    }
    Json::Value shots;
    if (readPackagedJson("shotSounds.json", shots)) {
        // In each result, "sounds" is an object whose values are the sound names; its member names
        // serve only to reach them. These are checked against the match table alone.
        for (const auto& shot : shots["shot_results"])
            for (const auto& frame : shot["sounds"].getMemberNames())
                EXPECT_TRUE(match->hasKey(shot["sounds"][frame].asString())) << "shot sound " << shot["sounds"][frame];
    }

    // Names the game's code asks for literally keep the tables current.
    const std::regex call(R"re((?:playSoundEffect|loopSoundEffect)\(\s*(?:eng::String::create\(\s*)?"([^"]+)")re");
    for (const char* folder : {"Classes", "KX-Common", "KX-Engine"}) {
        const std::filesystem::path root = std::filesystem::path(KX_SOURCE_DIR) / folder;
        // A folder that is absent is passed over, since the recursive iterator would throw on it.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Calls in headers are not scanned, and neither are calls that pass a variable, as the
            // pattern needs a quoted name.
            if (entry.path().extension() != ".cpp") continue;
            const std::string code = kxtest::readFile(entry.path().string());
            for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
                // Group 1 is the text between the quotes, so both playSoundEffect("counter") and
                // playSoundEffect(eng::String::create("counter")) give counter.
                const std::string name = (*it)[1];
                // Either table will do, because the source text does not tell which one is active
                // when the call runs.
                EXPECT_TRUE(shell->hasKey(name) || match->hasKey(name))
                    << entry.path().filename() << " plays " << name << ", which no table holds";
            }
        }
    }
}

}  // namespace
