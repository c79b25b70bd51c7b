// The timeline player: loading descriptions, frame reports against the frame
// loop, sequence ends, pause/stop, and objects changed inside their callbacks.
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TimelineAnimation.h"
#include "engine/TimelineAsset.h"
#include "support/EngineTest.h"

namespace {

// Drives a timeline object through the director's frame loop and compares what its callbacks
// report. The fixture builds an asset from this description, puts its object on a running scene
// and collects frame and end callbacks in reports, tagged with the step in which they came. Tests
// pick a rate and a sequence, start, advance with stepFrames and compare the list. A step is a
// sixtieth of a second, so expected step numbers follow from the rate: at 30 frames a second one
// frame takes two steps.
const char* kDescription = R"({ "fps": 30, "frames": 40,
  "sequences": [ { "name": "1101", "start": 5, "end": 9 }, { "name": "loop", "start": 20, "end": 22 } ] })";

class TimelineAnimationTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        // This frame bypasses stepFrames, so the scene is already running while step is still 0.
        eng::Director::getInstance()->stepFrame();
    }

    // An object on the running scene; the scene holds the only reference.
    eng::TimelineAnimation* addObject(const char* description = kDescription) {
        eng::TimelineAsset* asset = eng::TimelineAsset::createFromText("test.gaf", description);
        EXPECT_NE(asset, nullptr);
        // EXPECT_NE records the failure but does not leave the helper, so this return keeps the
        // lines below from using a null asset.
        if (!asset) return nullptr;
        eng::TimelineAnimation* object = asset->createObject();
        scene->addChild(object, 100);
        // The callback reads step when it fires. A test that sets its own callback replaces this
        // one and has to record for itself.
        object->setFramePlayedCallback([this](eng::TimelineAnimation*, int frame) {
            reports.emplace_back(step, "frame " + std::to_string(frame));
        });
        object->setSequenceEndCallback(
            [this](eng::TimelineAnimation*, const std::string& name) { reports.emplace_back(step, "end " + name); });
        return object;
    }

    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a callback in the first stepped frame is tagged 1.
            ++step;
            eng::Director::getInstance()->stepFrame();
        }
    }

    eng::Scene* scene = nullptr;
    int step = 0;
    std::vector<std::pair<int, std::string>> reports;
};

using Reports = std::vector<std::pair<int, std::string>>;

TEST_F(TimelineAnimationTest, MalformedOrMissingDescriptionsGiveNullWithALogLine) {
    // The limits are probed just outside: 241 against a highest rate of 240, 0.5 against a lowest
    // of 1, end 11 against 10 frames. Frames count from 1 and start must be below end, so start 0
    // and the pair 4 to 4 are refused.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "{ fps: 30"},
        {"top level array", "[1, 2]"},
        {"fps zero", R"({"fps": 0, "frames": 10})"},
        // A frame too short to count against the time already played would step the loop for ever.
        {"fps huge", R"({"fps": 1e30, "frames": 10, "sequences": [{"name": "a", "start": 1, "end": 3}]})"},
        {"fps above the bound", R"({"fps": 241, "frames": 10})"},
        {"fps below the bound", R"({"fps": 0.5, "frames": 10})"},
        {"frames missing", R"({"fps": 30})"},
        {"start not below end", R"({"fps": 30, "frames": 10, "sequences": [{"name": "a", "start": 4, "end": 4}]})"},
        {"end past the timeline", R"({"fps": 30, "frames": 10, "sequences": [{"name": "a", "start": 1, "end": 11}]})"},
        {"frame 0", R"({"fps": 30, "frames": 10, "sequences": [{"name": "a", "start": 0, "end": 3}]})"},
        {"name twice", R"({"fps": 30, "frames": 10, "sequences": [{"name": "a", "start": 1, "end": 3},
                                                                   {"name": "a", "start": 4, "end": 6}]})"},
        {"name not text", R"({"fps": 30, "frames": 10, "sequences": [{"name": 7, "start": 1, "end": 3}]})"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the line an earlier case logged for bad.gaf would satisfy the
        // check.
        logs->clear();
        EXPECT_EQ(eng::TimelineAsset::createFromText("bad.gaf", c.second), nullptr) << c.first;
        EXPECT_TRUE(logs->contains("Timeline: the description of bad.gaf is malformed")) << c.first;
    }
    logs->clear();
    EXPECT_EQ(eng::TimelineAnimation::createWithFile("no_such_animation.gaf"), nullptr);
    EXPECT_TRUE(logs->contains("no_such_animation.gaf.json"));
}

TEST_F(TimelineAnimationTest, TheRateIsBoundedAndSoAreTheFramesOfOneUpdate) {
    logs->clear();
    EXPECT_EQ(eng::TimelineAsset::createFromText("fast.gaf", R"({"fps": 1e30, "frames": 10})"), nullptr);
    EXPECT_TRUE(
        logs->hasLine("Timeline: the description of fast.gaf is malformed: \"fps\" must be a number from 1 to 240"));

    eng::TimelineAnimation* object = addObject();
    object->setFps(1e30f);
    EXPECT_TRUE(logs->hasLine("Timeline: frames per second must be from 1 to 240 (test.gaf)"));
    EXPECT_FLOAT_EQ(object->getFps(), 30.0f);
    object->setFps(240.0f);
    // Looping keeps the object running, so the report count below shows the cap and not the end of
    // a sequence.
    ASSERT_TRUE(object->setSequence("loop", true));
    object->start();
    // An hour in one update moves a bounded number of frames and ends.
    object->update(3600.0f);
    // An hour at 240 frames a second makes 864000 frames due; 64 are reported.
    EXPECT_EQ(reports.size(), 64u);
    reports.clear();
    stepFrames(1);
    // 240 frames a second over a sixtieth of a second is 4 frames.
    EXPECT_EQ(reports.size(), 4u) << "the dropped time is not carried into the next step";
}

TEST_F(TimelineAnimationTest, LoadsTheDescriptionBesideTheAnimationName) {
    kxtest::writeFile(writable("flight.gaf.json"), kDescription);
    eng::TimelineAsset* asset = eng::TimelineAsset::create(writable("flight.gaf"));
    ASSERT_NE(asset, nullptr);
    EXPECT_FLOAT_EQ(asset->getFps(), 30.0f);
    EXPECT_EQ(asset->getFrameCount(), 40);
    ASSERT_EQ(asset->getSequences().size(), 2u);
    eng::TimelineAnimation* object = asset->createObject();
    EXPECT_EQ(object->getStartFrameForSequence("1101"), 5);
    EXPECT_EQ(object->getEndFrameForSequence("1101"), 9);
    // 0 marks an unknown sequence and cannot be a real start, because loading refuses frame 0.
    EXPECT_EQ(object->getStartFrameForSequence("9999"), 0);
    EXPECT_EQ(object->getEndFrameForSequence("9999"), 0);
    EXPECT_TRUE(logs->contains("has no sequence \"9999\""));
}

TEST_F(TimelineAnimationTest, ThirtyFramesASecondReportEverySecondStepFromTheFrameAfterTheFirst) {
    eng::TimelineAnimation* object = addObject();
    ASSERT_TRUE(object->setSequence("1101", false));
    EXPECT_EQ(object->getCurrentFrame(), 5);
    object->start();
    stepFrames(12);
    // Frame 5 is set, not played, so the first report is frame 6. The end follows frame 9 within
    // step 8, and the last four steps add nothing.
    const Reports expected = {{2, "frame 6"}, {4, "frame 7"}, {6, "frame 8"}, {8, "frame 9"}, {8, "end 1101"}};
    EXPECT_EQ(reports, expected);
    EXPECT_FALSE(object->isAnimationRunning());
    EXPECT_EQ(object->getCurrentFrame(), 9);
}

TEST_F(TimelineAnimationTest, RatesAboveTheFrameLoopReportEveryFrameOfAStep) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(120.0f);
    object->setSequence("1101", false);
    object->start();
    stepFrames(3);
    const Reports expected = {{1, "frame 6"}, {1, "frame 7"}, {2, "frame 8"}, {2, "frame 9"}, {2, "end 1101"}};
    EXPECT_EQ(reports, expected);
}

TEST_F(TimelineAnimationTest, ALoopingSequenceReportsItsFirstFrameAgainAndNeverEnds) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(60.0f);
    object->setSequence("loop", true);
    object->start();
    stepFrames(5);
    // Choosing the sequence does not report frame 20, but wrapping does: step 3 goes from 22 back
    // to 20.
    const Reports expected = {{1, "frame 21"}, {2, "frame 22"}, {3, "frame 20"}, {4, "frame 21"}, {5, "frame 22"}};
    EXPECT_EQ(reports, expected);
    EXPECT_TRUE(object->isAnimationRunning());
}

TEST_F(TimelineAnimationTest, PauseStopAndNodePauseHoldThePosition) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(60.0f);
    object->setSequence("1101", false);
    object->start();
    stepFrames(1);  // frame 6
    object->pauseAnimation();
    stepFrames(3);
    object->resumeAnimation();
    stepFrames(1);  // frame 7
    object->stop();
    stepFrames(2);
    EXPECT_EQ(object->getCurrentFrame(), 7);
    object->start();
    stepFrames(1);    // frame 8
    object->pause();  // the node, as a paused scene does
    stepFrames(2);
    object->resume();
    stepFrames(1);  // frame 9 and the end
    // The gaps in the step numbers are the holds: 2 to 4 paused, 6 and 7 stopped, 9 and 10 with
    // the node paused. Held time is not made up afterwards, and start after stop goes on from
    // frame 7.
    const Reports expected = {{1, "frame 6"}, {5, "frame 7"}, {8, "frame 8"}, {11, "frame 9"}, {11, "end 1101"}};
    EXPECT_EQ(reports, expected);
}

TEST_F(TimelineAnimationTest, HiddenObjectsKeepPlaying) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(60.0f);
    object->setSequence("1101", false);
    object->setVisible(false);
    object->start();
    stepFrames(4);
    EXPECT_EQ(reports.size(), 5u);
}

TEST_F(TimelineAnimationTest, AnUnknownSequenceCannotStart) {
    eng::TimelineAnimation* object = addObject();
    EXPECT_FALSE(object->setSequence("nope", false));
    object->start();
    stepFrames(4);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(object->isAnimationRunning());
}

TEST_F(TimelineAnimationTest, RemovingAndReleasingInsideTheFrameCallbackIsSafe) {
    const long liveBefore = eng::Ref::liveObjectCount();
    eng::TimelineAnimation* object = addObject();
    object->setFps(120.0f);  // two frames a step: the second must not come
    // Replaces the recorder from addObject. Removing self drops the scene's reference in the
    // middle of an update that still has frame 7 due, so the update has to give up after frame 6.
    object->setFramePlayedCallback([this](eng::TimelineAnimation* self, int frame) {
        reports.emplace_back(step, "frame " + std::to_string(frame));
        self->removeFromParentAndCleanup(true);
    });
    object->setSequence("1101", false);
    object->start();
    stepFrames(3);
    const Reports expected = {{1, "frame 6"}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(eng::Ref::liveObjectCount(), liveBefore);
}

TEST_F(TimelineAnimationTest, ACallbackThatStartsAnotherSequenceCancelsTheEndOfTheOldOne) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(60.0f);
    object->setFramePlayedCallback([this](eng::TimelineAnimation* self, int frame) {
        reports.emplace_back(step, "frame " + std::to_string(frame));
        // Frame 9 is the last of 1101, so its end would normally follow in this same step. The
        // switch made here has to win: step 5 then reports 21, the frame after the new start.
        if (frame == 9) {
            self->setSequence("loop", false);
            self->start();
        }
    });
    object->setSequence("1101", false);
    object->start();
    stepFrames(6);
    const Reports expected = {{1, "frame 6"},  {2, "frame 7"},  {3, "frame 8"}, {4, "frame 9"},
                              {5, "frame 21"}, {6, "frame 22"}, {6, "end loop"}};
    EXPECT_EQ(reports, expected);
}

TEST_F(TimelineAnimationTest, TheEndCallbackMayRestartTheObject) {
    eng::TimelineAnimation* object = addObject();
    object->setFps(60.0f);
    int ends = 0;
    object->setSequenceEndCallback([&](eng::TimelineAnimation* self, const std::string& name) {
        reports.emplace_back(step, "end " + name);
        if (++ends == 1) {
            self->setSequence("1101", false);
            self->start();
        }
    });
    object->setSequence("1101", false);
    object->start();
    stepFrames(10);
    EXPECT_EQ(ends, 2);
    // The first run ends in step 4 and the restarted one, again from frame 5, in step 8. Only the
    // last entry is compared because the recorder from addObject still adds the frames.
    EXPECT_EQ(reports.back(), std::make_pair(8, std::string("end 1101")));
}

}  // namespace
