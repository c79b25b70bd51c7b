/*
 * Plays small skeleton animations whose events double as sound cues. An event named "sfx_" plus a
 * sound name plays that sound, then goes on to the custom listener like any other event. The
 * fixture writes the skeleton and its atlas to the writable folder before each test, and frames
 * must be stepped before an event can fire.
 */
#include <gtest/gtest.h>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/AudioEngine.h"

namespace {

// Events at the start of one animation each.
const char* const kSkeleton = R"({
  "bones": [ { "name": "root" } ],
  "events": { "sfx_padlock_after_break": {}, "sfx_": {}, "SFX_padlock_after_break": {}, "x_sfx_padlock_after_break": {} },
  "animations": {
    "cue": { "events": [ { "name": "sfx_padlock_after_break" } ] },
    "bare": { "events": [ { "name": "sfx_" } ] },
    "upper": { "events": [ { "name": "SFX_padlock_after_break" } ] },
    "inside": { "events": [ { "name": "x_sfx_padlock_after_break" } ] }
  }
})";

class KXSkeletonAnimationTest : public kxtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        kxtest::writeFile(writable("cues.json"), kSkeleton);
        // The atlas names a page and no regions, which is enough for a skeleton with one bone and
        // nothing to draw.
        kxtest::writeFile(writable("cues.atlas"), "cues.png\n");
        KXSoundManager::sharedManager()->switchSoundEffects(true);
    }
    KXSkeletonAnimation* makeNode() {
        KXSkeletonAnimation* node = KXSkeletonAnimation::create(writable("cues.json"), writable("cues.atlas"), 1.0f);
        EXPECT_NE(node, nullptr);
        scene->addChild(node);
        return node;
    }
};

TEST_F(KXSkeletonAnimationTest, OnlyAnEventNamedWithTheLeadingPrefixPlaysItsSoundAndEveryEventReachesTheListener) {
    // The prefix is removed and ".wav" added, so the first row plays padlock_after_break.wav. The
    // match respects case and holds at the start of the name only, and a bare prefix leaves no
    // sound to play.
    struct Case {
        const char* animation;
        const char* event;
        std::vector<std::string> played;
    } cases[] = {
        {"cue", "sfx_padlock_after_break", {"padlock_after_break.wav"}},
        {"bare", "sfx_", {}},
        {"upper", "SFX_padlock_after_break", {}},
        {"inside", "x_sfx_padlock_after_break", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // The rows share one audio engine, so the cue of the first row would otherwise be counted
        // in the later ones.
        eng::AudioEngine::getInstance()->clearRecords();
        KXSkeletonAnimation* node = makeNode();
        std::vector<std::string> heard;
        // The listener refers to locals of this round, so the node is taken out of the scene
        // before they go.
        node->setCustomEventListener([&](int track, const eng::SkeletonEvent& event) {
            heard.push_back(std::to_string(track) + " " + event.name);
            EXPECT_EQ(effectsPlayed(), c.played) << "the sound plays before the listener hears the event";
        });
        // Track 2 instead of the usual 0 shows that the listener is given the real track number.
        node->setAnimation(2, c.animation, false);
        step(2);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("2 ") + c.event}));
        EXPECT_EQ(effectsPlayed(), c.played);
        node->removeFromParent();
    }
}

TEST_F(KXSkeletonAnimationTest, SoundCuesPlayWithoutAListener) {
    eng::AudioEngine::getInstance()->clearRecords();
    makeNode()->setAnimation(0, "cue", false);
    step(2);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"padlock_after_break.wav"}));
}

}  // namespace
