// The engine's headless audio: what it records, the music and effect state it
// keeps, and the loaded notice it gives for preloaded effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/RecordLimit.h"
#include "support/EngineTest.h"

using eng::AudioCall;
using eng::AudioEngine;

namespace {

// The audio engine is a singleton, so its volumes, ids, records and loaded effects would pass from
// one test to the next without the reset in TearDown.
class AudioEngineTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets the tests use bare file names such as "counter.wav", which are found under Sounds/.
        useSearchPaths({"Sounds/"});
        audio().setPreloadNotice([this](const std::string& file) { notices.push_back(file); });
    }
    void TearDown() override {
        // The notice holds a pointer to this fixture, while the engine is a singleton. It is
        // removed first, so that no later preload can call into a destroyed fixture.
        audio().setPreloadNotice(nullptr);
        audio().resetForTests();
        EngineTest::TearDown();
    }
    static AudioEngine& audio() { return *AudioEngine::getInstance(); }

    std::vector<std::string> notices;
};

TEST_F(AudioEngineTest, TheRecordKeepsTheLatestCallsOnly) {
    // More than twice the limit, so the record has to be trimmed over and over and not just once.
    const unsigned made = static_cast<unsigned>(eng::kRecordLimit) * 2 + 3;
    unsigned last = 0;
    for (unsigned i = 0; i < made; ++i) last = audio().playEffect("counter.wav", false);
    const std::vector<eng::AudioRecord>& records = audio().getRecords();
    EXPECT_LE(records.size(), eng::kRecordLimit);
    // The lower bound leaves room for trimming in blocks: up to half of the entries may be dropped
    // at a time, but not more.
    EXPECT_GE(records.size(), eng::kRecordLimit / 2);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().id, last);
    // The ids rise by one per play, so this shows that the kept entries are the latest ones
    // without a gap. With a last id of 203 and 60 records, the first one kept must be 144.
    EXPECT_EQ(records.front().id, last - records.size() + 1);
}

TEST_F(AudioEngineTest, EffectsGetRisingIdsAndTheRecordKeepsVolumesAndFrame) {
    audio().setEffectsVolume(0.25f);
    audio().setBackgroundMusicVolume(0.5f);
    // Steps the frame counter to 3, the value expected in the record below.
    eng::Director::getInstance()->stepFrames(3);
    const unsigned first = audio().playEffect("counter.wav", false, 1.5f, -0.5f, 0.75f);
    const unsigned second = audio().playEffect("counter.wav", true);
    // Ids start at 1 after a reset, which leaves 0 free as a value that no play returns here.
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);

    const auto plays = audio().recordsOf(AudioCall::PlayEffect);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "counter.wav");
    EXPECT_FALSE(plays[0].missing);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(plays[0].pan, -0.5f);
    // Gain and the overall effects volume are recorded side by side and not multiplied: 0.75 stays
    // 0.75, not 0.75 * 0.25 = 0.1875.
    EXPECT_FLOAT_EQ(plays[0].gain, 0.75f);
    EXPECT_FLOAT_EQ(plays[0].effectsVolume, 0.25f);
    EXPECT_FLOAT_EQ(plays[0].musicVolume, 0.5f);
    EXPECT_EQ(plays[0].frame, 3u);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_EQ(plays[1].id, second);
}

TEST_F(AudioEngineTest, AMissingFileIsLoggedAndRecordedButStillPlays) {
    const unsigned id = audio().playEffect("no_such_sound.wav");
    // The caller gets a usable id even though the file is absent; the failure shows only in the
    // record's missing flag and in the log.
    EXPECT_NE(id, 0u);
    ASSERT_EQ(audio().getRecords().size(), 1u);
    EXPECT_TRUE(audio().getRecords()[0].missing);
    EXPECT_TRUE(logs->hasLine("AudioEngine: sound file not found: no_such_sound.wav"));
}

TEST_F(AudioEngineTest, LoopingEffectsPlayUntilStoppedOneByOneOrAllAtOnce) {
    const unsigned once = audio().playEffect("counter.wav", false);
    // The same file is played twice on purpose: effects are tracked by id, so stopping loopA must
    // leave loopB running.
    const unsigned loopA = audio().playEffect("ticking_loop.wav", true);
    const unsigned loopB = audio().playEffect("ticking_loop.wav", true);
    // An effect that plays once is never in the looping set, so it needs no stop call to leave it.
    EXPECT_EQ(audio().getLoopingEffects().count(once), 0u);
    EXPECT_EQ(audio().getLoopingEffects().size(), 2u);
    audio().stopEffect(loopA);
    EXPECT_EQ(audio().getLoopingEffects().count(loopA), 0u);
    EXPECT_EQ(audio().getLoopingEffects().count(loopB), 1u);
    audio().stopAllEffects();
    EXPECT_TRUE(audio().getLoopingEffects().empty());
}

TEST_F(AudioEngineTest, MusicPlaysFromPlayUntilStopWhileNotPaused) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("menu_music_loop.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Being paused is a state of its own: the music counts as not playing, but it can still be
    // resumed without a new play call.
    EXPECT_TRUE(audio().isMusicPaused());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // New music replaces the old.
    audio().playBackgroundMusic("ambient_large.mp3", false);
    EXPECT_EQ(audio().getCurrentMusic(), "ambient_large.mp3");
    // The loop flag belongs to the latest play call; the true given for the menu music does not
    // carry over.
    EXPECT_FALSE(audio().isMusicLooping());

    // Stopping and releasing are separate: false ends playback but keeps the data loaded.
    audio().stopBackgroundMusic(false);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isMusicDataLoaded());
    // The music has already stopped, yet this call still has an effect: it releases the data and
    // is recorded as a second stop.
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isMusicDataLoaded());
    const auto stops = audio().recordsOf(AudioCall::StopMusic);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_FALSE(stops[0].releaseData);
    EXPECT_TRUE(stops[1].releaseData);
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float set;
        float read;
    };
    // NAN needs its own case because every ordered comparison with it is false, so a clamp made of
    // plain comparisons could let it through. It is expected to read as 0.
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.3f, 0.3f}, Case{1.7f, 1.0f}, Case{NAN, 0.0f}}) {
        audio().setBackgroundMusicVolume(c.set);
        audio().setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.read) << c.set;
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.read) << c.set;
    }
}

TEST_F(AudioEngineTest, PreloadingTellsThePlatformOncePerLoadedFile) {
    audio().preloadEffect("counter.wav");
    audio().preloadEffect("counter.wav");      // already loaded
    audio().preloadEffect("missing_one.wav");  // cannot load
    audio().preloadEffect("ticking_loop.wav");
    // Four requests but two notices: the repeated file and the missing one give none.
    EXPECT_EQ(notices, (std::vector<std::string>{"counter.wav", "ticking_loop.wav"}));
    EXPECT_TRUE(audio().isEffectPreloaded("counter.wav"));
    // Requests are recorded whatever their outcome, so the repeat and the missing file count here
    // too.
    EXPECT_EQ(audio().countOf(AudioCall::PreloadEffect), 4u);

    audio().unloadEffect("counter.wav");
    audio().unloadEffect("counter.wav");  // not loaded: nothing to do
    EXPECT_FALSE(audio().isEffectPreloaded("counter.wav"));
    audio().preloadEffect("counter.wav");
    // Unloading makes the file new again, so loading it once more gives a third notice.
    EXPECT_EQ(notices.size(), 3u);

    // Switches off the notice alone: the next effect is still loaded, while the number of notices
    // stays at three.
    audio().setPreloadNoticesEnabled(false);
    audio().preloadEffect("life_lost.wav");
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_TRUE(audio().isEffectPreloaded("life_lost.wav"));
}

}  // namespace
