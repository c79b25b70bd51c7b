// The skeletal animation node: reading skeleton files, tracks against the
// frame loop, the order of its notices, per-node slots, and nodes changed
// inside their own listeners.
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace {

// "swing": 1.0 s with "hit" at 0.5 s; "loop": 0.4 s with "tick" at 0 and
// "tock" at 0.4; "long": 2.0 s from a bone key alone.
const char* kSkeleton = R"({
  "skeleton": { "hash": "ignored" },
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
  "slots": [
    { "name": "shirt", "bone": "root", "attachment": "shirt_plain" },
    { "name": "cap", "bone": "arm", "color": "FF000080" }
  ],
  "skins": {
    "default": { "shirt": { "shirt_plain": {}, "shirt_striped": {} } },
    "Blue": { "cap": { "cap_blue": { "x": 1 } } }
  },
  "events": { "hit": { "int": 3 }, "tick": {}, "tock": { "string": "t" } },
  "animations": {
    "swing": {
      "slots": { "shirt": { "color": [ { "time": 0.25, "color": "FFFFFFFF" }, { "time": 1.0 } ] } },
      "events": [ { "time": 0.5, "name": "hit", "float": 1.5 } ]
    },
    "loop": { "events": [ { "name": "tick" }, { "time": 0.4, "name": "tock" } ] },
    "long": { "bones": { "arm": { "rotate": [ { "time": 0 }, { "time": 2.0, "angle": 9 } ] } } },
    "still": {}
  }
})";

// Runs a node made from kSkeleton on a live scene and collects its notices as text stamped with
// the frame number. Tests compare whole lists, so a missing, extra or misordered notice fails
// them. A frame is 1/60 s: a key at 0.5 s is due in frame 30.
class SkeletonAnimationTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both files must exist before a node is created, since a missing atlas alone makes create
        // return null.
        kxtest::writeFile(writable("hero.json"), kSkeleton);
        kxtest::writeFile(writable("hero.atlas"), "hero.png\n");
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->stepFrame();
    }

    // A node on the running scene whose notices are recorded with the frame.
    eng::SkeletonAnimation* addNode() {
        auto* node = eng::SkeletonAnimation::create(writable("hero.json"), writable("hero.atlas"), 1.0f);
        // The ASSERT macros need a function that returns void, so this one records the failure and
        // returns null, and the tests assert on the result.
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        scene->addChild(node);
        // Builds one listener for each kind of notice. It keeps the pointer to the word and not a
        // copy, which works because the callers pass string literals.
        auto record = [this](const char* what) {
            return [this, what](int track, eng::SkeletonTrackEntry* entry) {
                notices.push_back(note(track, std::string(what) + " " + entry->getAnimationName()));
            };
        };
        node->setStartListener(record("start"));
        node->setEndListener(record("end"));
        node->setCompleteListener(record("complete"));
        node->setEventListener([this](int track, const eng::SkeletonEvent& event) {
            notices.push_back(note(track, "event " + event.name));
        });
        return node;
    }

    // Track 0 is left out of the text: at frame 72, "end swing" gives "72: end swing" on track 0
    // and "72: 1 end swing" on track 1.
    std::string note(int track, const std::string& what) const {
        return std::to_string(frame) + ": " + (track ? std::to_string(track) + " " : "") + what;
    }

    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so notices from the first step read 1 and those sent by
            // calls made before any step read 0.
            ++frame;
            eng::Director::getInstance()->stepFrame();
        }
    }

    eng::Scene* scene = nullptr;
    // Counts only the steps taken through stepFrames; the step in SetUp is not included.
    int frame = 0;
    std::vector<std::string> notices;
};

using Notices = std::vector<std::string>;

TEST_F(SkeletonAnimationTest, MissingOrMalformedFilesGiveNullWithALogLine) {
    const std::vector<std::pair<const char*, const char*>> malformed = {
        {"not JSON", "{ bones: ["},
        {"top level array", "[]"},
        {"bone without a name", R"({"bones": [{"parent": "root"}]})"},
        {"slot on an unknown bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "hip"}]})"},
        {"colour not hex", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "color": "FFFFFFZZ"}]})"},
        {"colour too short", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "color": "FFFFFF"}]})"},
        {"skins a number", R"({"skins": 4})"},
        {"undeclared event key", R"({"animations": {"a": {"events": [{"time": 1, "name": "boom"}]}}})"},
        {"negative key time", R"({"animations": {"a": {"drawOrder": [{"time": -1}]}}})"},
        {"timeline not an array", R"({"animations": {"a": {"bones": {"r": {"rotate": {"time": 1}}}}}})"},
    };
    // Clearing the log first ties the message to this case. The atlas file is written each time,
    // so a null result can't come from a missing atlas.
    for (const auto& c : malformed) {
        logs->clear();
        kxtest::writeFile(writable("bad.json"), c.second);
        kxtest::writeFile(writable("bad.atlas"), "");
        EXPECT_EQ(eng::SkeletonAnimation::create(writable("bad.json"), writable("bad.atlas"), 1.0f), nullptr)
            << c.first;
        EXPECT_TRUE(logs->contains("Skeleton: the skeleton file " + writable("bad.json") + " is malformed")) << c.first;
    }
    logs->clear();
    EXPECT_EQ(eng::SkeletonAnimation::create("no_such_skeleton.json", "no_such_skeleton.atlas", 1.0f), nullptr);
    EXPECT_TRUE(logs->contains("Skeleton: cannot find the skeleton file no_such_skeleton.json"));
    logs->clear();
    // The skeleton file is good here, so the atlas is the only reason to fail, and the log must
    // name it.
    EXPECT_EQ(eng::SkeletonAnimation::create(writable("hero.json"), writable("missing.atlas"), 1.0f), nullptr);
    EXPECT_TRUE(logs->contains("cannot find the atlas file " + writable("missing.atlas")));
}

TEST_F(SkeletonAnimationTest, ReadsBonesSlotsSkinsEventsAndDurations) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    const eng::SkeletonData* data = node->getSkeletonData();
    EXPECT_EQ(data->getBoneNames(), (std::vector<std::string>{"root", "arm"}));
    ASSERT_EQ(data->getSlots().size(), 2u);
    // The shirt slot declares no colour and gets opaque white.
    EXPECT_EQ(node->getSlotColor("shirt"), eng::Color4F(1, 1, 1, 1));
    EXPECT_EQ(node->getSlotAttachment("shirt"), "shirt_plain");
    // "FF000080" reads as red, green, blue, alpha: the last byte 0x80 is 128, hence an alpha of
    // 128 / 255.
    const eng::Color4F cap = node->getSlotColor("cap");
    EXPECT_FLOAT_EQ(cap.r, 1.0f);
    EXPECT_FLOAT_EQ(cap.g, 0.0f);
    EXPECT_NEAR(cap.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(node->getSlotAttachment("cap"), "");

    // The duration is the time of the last key of any kind. In "swing" the colour key at 1.0
    // outlasts the event at 0.5, "loop" has event keys alone, and "still" has no keys and so lasts
    // 0.
    const std::vector<std::pair<const char*, float>> durations = {
        {"swing", 1.0f}, {"loop", 0.4f}, {"long", 2.0f}, {"still", 0.0f}};
    for (const auto& d : durations) {
        ASSERT_NE(data->findAnimation(d.first), nullptr) << d.first;
        EXPECT_FLOAT_EQ(data->findAnimation(d.first)->duration, d.second) << d.first;
    }
    // A key starts from the declared values and overrides what it names.
    const eng::SkeletonEvent& hit = data->findAnimation("swing")->events.at(0);
    // The 3 comes from the declaration of "hit", as the key gives only a time and a float. In the
    // same way "tock" gets its "t".
    EXPECT_EQ(hit.intValue, 3);
    EXPECT_FLOAT_EQ(hit.floatValue, 1.5f);
    EXPECT_FLOAT_EQ(hit.time, 0.5f);
    EXPECT_EQ(data->findAnimation("loop")->events.at(1).stringValue, "t");

    // The array form of the skins reads the same.
    kxtest::writeFile(writable("arr.json"), R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
        "skins": [{"name": "default", "attachments": {"s": {"a": {}}}}, {"name": "Red", "attachments": {"s": {"b": {}}}}]})");
    kxtest::writeFile(writable("arr.atlas"), "");
    auto* arrayForm = eng::SkeletonAnimation::create(writable("arr.json"), writable("arr.atlas"), 0.5f);
    ASSERT_NE(arrayForm, nullptr);
    EXPECT_FLOAT_EQ(arrayForm->getSkeletonData()->getScale(), 0.5f);
    EXPECT_TRUE(arrayForm->setSkin("Red"));
    // "b" belongs to "Red" itself, and "a" only to "default".
    EXPECT_TRUE(arrayForm->setAttachment("s", "b"));
    EXPECT_TRUE(arrayForm->setAttachment("s", "a"));  // "default" applies under "Red"
    EXPECT_EQ(arrayForm->getContentSize(), eng::Size(0, 0));
}

TEST_F(SkeletonAnimationTest, TheDurationCoversTheLastKeyOfEveryKindOfTimeline) {
    // Each animation's last key, at 1.5 s, sits in one kind of timeline; a
    // bone key at 0.5 s comes before it, unless the kind stands alone.
    struct Case {
        const char* kind;
        const char* timelines;
        // True leaves out the bone key at 0.5 s, so the animation has no other timeline to take
        // its duration from.
        bool alone;
    } cases[] = {
        {"attachments",
         R"("attachments": {"default": {"shirt": {"shirt_plain": {"deform": [{"time": 0.2}, {"time": 1.5, "offset": 2}],
                                                                 "sequence": [{"time": 1.0, "index": 1}]}}}})",
         false},
        {"deform", R"("deform": {"default": {"shirt": {"shirt_plain": [{"time": 1.5, "vertices": [0, 1]}]}}})", false},
        {"ik", R"("ik": {"reach": [{"mix": 1}, {"time": 1.5, "mix": 0, "curve": [0.25, 0, 0.75, 1]}]})", false},
        {"transform", R"("transform": {"follow": [{"time": 1.5, "mixRotate": 0.5}]})", false},
        {"path", R"("path": {"track": {"position": [{"time": 1.5, "value": 0.3}], "mix": [{"time": 0.1}]}})", false},
        {"physics", R"("physics": {"sway": {"inertia": [{"time": 1.5, "value": 0.5}]}, "": {"reset": [{"time": 1}]}})",
         false},
        {"drawOrder", R"("drawOrder": [{"time": 1.5, "offsets": [{"slot": "cap", "offset": -1}]}])", false},
        {"ik alone", R"("ik": {"reach": [{"time": 1.5, "mix": 0}]})", true},
        {"physics alone", R"("physics": {"sway": {"wind": [{"time": 1.5, "value": 2}]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The case's index in the array goes into the name, so each case writes its own file:
        // kind_0.json, kind_1.json and so on.
        const std::string file = writable(std::string("kind_") + std::to_string(&c - cases) + ".json");
        kxtest::writeFile(file, std::string(R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
            "slots": [{"name": "shirt", "bone": "root", "attachment": "shirt_plain"}, {"name": "cap", "bone": "arm"}],
            "skins": {"default": {"shirt": {"shirt_plain": {}}}},
            "animations": {"act": {)") +
                                    (c.alone ? "" : R"("bones": {"arm": {"rotate": [{"time": 0.5}]}}, )") +
                                    c.timelines + "}}}");
        auto* node = eng::SkeletonAnimation::create(file, writable("hero.atlas"), 1.0f);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getSkeletonData()->findAnimation("act")->duration, 1.5f);

        // The notices come when the last key does.
        scene->addChild(node);
        std::vector<int> completed;
        node->setCompleteListener([&](int, eng::SkeletonTrackEntry*) { completed.push_back(frame); });
        node->setAnimation(0, "act", false);
        // 1.5 s is 90 frames, so nothing may complete in the first 89.
        stepFrames(89);
        EXPECT_TRUE(completed.empty());
        stepFrames(1);
        // The frame counter runs on from case to case, so the list is compared with the current
        // frame and not with 90.
        EXPECT_EQ(completed, std::vector<int>{frame});
        EXPECT_EQ(node->getCurrent(0), nullptr);
        // The listener refers to a vector that lives only for this pass of the loop, so the node
        // leaves the scene before the next case steps any frames.
        node->removeFromParentAndCleanup(true);
    }
    // A timeline of a known kind that is neither an object nor keys is malformed.
    kxtest::writeFile(writable("bad.json"), R"({"animations": {"act": {"ik": {"reach": 3}}}})");
    // Returning null is not enough here: the log must also name the timeline kind and the entry at
    // fault.
    EXPECT_EQ(eng::SkeletonAnimation::create(writable("bad.json"), writable("hero.atlas"), 1.0f), nullptr);
    EXPECT_TRUE(logs->contains("\"ik\" \"reach\" must be an object of timelines or an array of keys"));
}

TEST_F(SkeletonAnimationTest, AnEventHalfWayFiresInItsFrameAndTheEndComesAfterTheDuration) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    // The start notice is sent from inside this call, before any frame, and so is stamped 0.
    eng::SkeletonTrackEntry* entry = node->setAnimation(0, "swing", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(node->getCurrent(0), entry);
    stepFrames(29);
    EXPECT_EQ(notices, (Notices{"0: start swing"}));
    stepFrames(1);
    EXPECT_EQ(notices.back(), "30: event hit");
    stepFrames(29);
    EXPECT_EQ(notices.size(), 2u);
    stepFrames(1);
    // Frame 60 carries two notices: complete comes first, then end, and after them the track is
    // empty.
    EXPECT_EQ(notices, (Notices{"0: start swing", "30: event hit", "60: complete swing", "60: end swing"}));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    stepFrames(60);
    EXPECT_EQ(notices.size(), 4u);
}

TEST_F(SkeletonAnimationTest, ReplacingAnAnimationEndsTheOldEntryAndDropsWhatWasQueued) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "swing", false);
    node->addAnimation(0, "loop", true);
    // Twenty frames stop short of the event at frame 30, so "hit" must be absent from the list
    // below.
    stepFrames(20);
    EXPECT_EQ(node->setAnimation(0, "long", false)->getAnimationName(), "long");
    EXPECT_EQ(node->getQueuedCount(0), 0u);
    // 100 frames are about 1.67 s of the 2 s in "long", so it is still current when the unknown
    // names are tried. The queued "loop" never started and leaves no notice.
    stepFrames(100);
    EXPECT_EQ(notices, (Notices{"0: start swing", "20: end swing", "20: start long"}));

    // An unknown name logs and leaves the track as it was.
    EXPECT_EQ(node->setAnimation(0, "nope", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "nope", true), nullptr);
    EXPECT_EQ(logs->count("animation not found: nope"), 2);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "long");
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(SkeletonAnimationTest, LoopingFiresEveryPassAcrossTheWrapAndSkipsEventsBeforeTheTrackTime) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "loop", true);
    // 0.4 s passes are 24 frames; "tock" at the end and "tick" at the start
    // of the next pass fall in the same frame, in timeline order.
    stepFrames(48);
    EXPECT_EQ(notices, (Notices{"0: start loop", "1: event tick", "24: event tock", "24: complete loop",
                                "24: event tick", "48: event tock", "48: complete loop", "48: event tick"}));

    // Started part-way in: the half-way event is already behind it.
    notices.clear();
    // 0.4 s of "swing" are left, or 24 frames, so it completes in frame 48 + 24 = 72. That is also
    // where track 0 wraps, and the notices of track 0 come before those of track 1.
    node->setAnimation(1, "swing", false)->setTrackTime(0.6f);
    stepFrames(30);
    EXPECT_EQ(notices, (Notices{"48: 1 start swing", "72: event tock", "72: complete loop", "72: event tick",
                                "72: 1 complete swing", "72: 1 end swing"}));
}

TEST_F(SkeletonAnimationTest, QueuedEntriesStartByTheirDelay) {
    struct Case {
        const char* name;
        const char* first;
        bool firstLoops;
        // Frames the first animation runs before the second is queued; 30 puts the 24-frame loop
        // past its first pass.
        int framesBeforeQueue;
        // Zero or less counts from the end of the first pass of the entry ahead, so -0.5 after a 1
        // s animation is due at 0.5 s. A positive value counts from that entry's start: 0.25 s is
        // frame 15.
        float delay;
        Notices expected;
    };
    const std::vector<Case> cases = {
        {"after a full pass",
         "swing",
         false,
         0,
         0.0f,
         {"0: start swing", "30: event hit", "60: complete swing", "60: end swing", "60: start long"}},
        {"half a second early",
         "swing",
         false,
         0,
         -0.5f,
         {"0: start swing", "30: event hit", "30: end swing", "30: start long"}},
        {"seconds after the start", "long", false, 0, 0.25f, {"0: start long", "15: end long", "15: start long"}},
        {"after a loop's first pass",
         "loop",
         true,
         0,
         0.0f,
         {"0: start loop", "1: event tick", "24: event tock", "24: complete loop", "24: event tick", "24: end loop",
          "24: start long"}},
        {"a loop past its first pass hands over next",
         "loop",
         true,
         30,
         0.0f,
         {"0: start loop", "1: event tick", "24: event tock", "24: complete loop", "24: event tick", "31: end loop",
          "31: start long"}},
    };
    // An entry cut short gets an end but no complete, as in the case that hands over half a second
    // early. When the due time has already passed, as for the loop queued at frame 30, the change
    // comes with the next step, in frame 31.
    for (const Case& c : cases) {
        notices.clear();
        // Each expected list counts from its own frame 0.
        frame = 0;
        eng::SkeletonAnimation* node = addNode();
        ASSERT_NE(node, nullptr);
        node->setAnimation(0, c.first, c.firstLoops);
        stepFrames(c.framesBeforeQueue);
        node->addAnimation(0, "long", false, c.delay);
        // Every case runs 70 frames in all. The queued "long" needs 120, so its own end never
        // shows up in the lists.
        stepFrames(70 - c.framesBeforeQueue);
        EXPECT_EQ(notices, c.expected) << c.name;
        // A node left on the scene would go on adding notices to the next case's list.
        node->removeFromParent();
    }
}

TEST_F(SkeletonAnimationTest, AQueueOnAnEmptyTrackWaitsOutItsDelayAndAWaitingEntryStaysCurrent) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    // On an empty track the entry becomes current and announces its start at once, but its time
    // stands still for the delay. After 30 frames of waiting, the event at 0.5 s falls in frame 60
    // and the end in frame 90.
    eng::SkeletonTrackEntry* entry = node->addAnimation(0, "swing", false, 0.5f);
    EXPECT_EQ(node->getCurrent(0), entry);
    EXPECT_FLOAT_EQ(entry->getDelay(), 0.5f);
    stepFrames(60);
    EXPECT_EQ(notices, (Notices{"0: start swing", "60: event hit"}));
    stepFrames(30);
    EXPECT_EQ(notices.back(), "90: end swing");

    // A finished entry waits on the track for a queued one not yet due.
    notices.clear();
    // "still" has no length and completes in the first step, frame 91. It stays current until the
    // queued entry is due, 30 frames after its start at frame 90, and only then gets its end
    // notice.
    node->setAnimation(0, "still", false);
    node->addAnimation(0, "swing", false, 0.5f);
    stepFrames(30);
    EXPECT_EQ(notices, (Notices{"90: start still", "91: complete still", "120: end still", "120: start swing"}));
}

TEST_F(SkeletonAnimationTest, ClearingEndsCurrentEntriesAndDropsQueuedOnesSilently) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "swing", false);
    node->addAnimation(0, "long", false);
    node->setAnimation(2, "loop", true);
    // Entries that have started are ended in track order, 0 before 2. The queued "long" never
    // started, so it gets neither a start nor an end.
    node->clearTracks();
    EXPECT_EQ(notices, (Notices{"0: start swing", "0: 2 start loop", "0: end swing", "0: 2 end loop"}));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(2), nullptr);
    stepFrames(120);
    EXPECT_EQ(notices.size(), 4u);

    node->setAnimation(1, "swing", false);
    node->clearTrack(1);
    // Nothing has played on track 7, and clearing it sends no notice.
    node->clearTrack(7);
    EXPECT_EQ(notices.back(), "120: 1 end swing");
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroAndPauseFreezeTheTracks) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "swing", false);
    stepFrames(20);
    node->setTimeScale(0.0f);
    stepFrames(100);
    // The track time stays at what the first 20 frames gave, whatever the number of frames stepped
    // at scale 0.
    EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), 20.0 / 60.0, 1e-5);
    node->setTimeScale(1.0f);
    node->pause();
    stepFrames(100);
    node->resume();
    node->setTimeScale(2.0f);
    // At double speed 5 frames add 10/60 s to the 20/60 s already played, which reaches the event
    // at 0.5 s. The frames stepped while frozen still count: 20 + 100 + 100 + 5 = 225.
    stepFrames(5);
    EXPECT_EQ(notices, (Notices{"0: start swing", "225: event hit"}));
}

TEST_F(SkeletonAnimationTest, ListenersMayChangeOrRemoveTheNodeMidUpdate) {
    eng::SkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    // As a fielder does: back to idle from inside complete.
    node->setCompleteListener([&](int, eng::SkeletonTrackEntry* entry) {
        notices.push_back(note(0, "complete " + entry->getAnimationName()));
        // The finished entry is still current during its complete notice, so its name can be read
        // here. Without this test "still", which completes one frame after it starts, would
        // restart itself over and over.
        if (node->getCurrent(0)->getAnimationName() != "still") {
            node->clearTracks();
            node->setAnimation(0, "still", false);
        }
    });
    node->setAnimation(0, "swing", false);
    stepFrames(61);
    // "end swing" appears once, from clearTracks inside the listener; the update that was under
    // way must not end the entry again or touch the new one.
    EXPECT_EQ(notices, (Notices{"0: start swing", "30: event hit", "60: complete swing", "60: end swing",
                                "60: start still", "61: complete still", "61: end still"}));

    // Removed and released from inside its event listener: nothing more
    // fires, and the other track is left for good.
    notices.clear();
    // Without the listener the passes of "loop" leave no complete notices in the list below.
    node->setCompleteListener(nullptr);
    node->setEventListener([&](int track, const eng::SkeletonEvent& event) {
        notices.push_back(note(track, "event " + event.name));
        if (event.name == "hit") node->removeFromParent();
    });
    node->setAnimation(0, "swing", false);
    node->setAnimation(1, "loop", true);
    stepFrames(60);
    // Both tracks start at frame 61, so "hit" falls in 61 + 30 = 91. Had the node lived on, "loop"
    // would have wrapped again in frame 109 and "swing" ended in 121, both within the frames
    // stepped.
    EXPECT_EQ(notices, (Notices{"61: start swing", "61: 1 start loop", "62: 1 event tick", "85: 1 event tock",
                                "85: 1 event tick", "91: event hit"}));
    // Asks the scene and not the node, which its parent has let go of by now.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, SlotsAreTintedPerNodeAndAttachmentsComeFromTheSkins) {
    eng::SkeletonAnimation* first = addNode();
    eng::SkeletonAnimation* second = addNode();
    ASSERT_TRUE(first && second);
    eng::SkeletonSlotData* cap = first->findSlotData("cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(first->findSlotData("sock"), nullptr);
    // Takes three channels and leaves the alpha as declared. The change goes to the setup values,
    // and the slot shows it once setToSetupPose has run.
    cap->setSetupColor(0.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(first->getSlotColor("cap").g, 0.0f);  // shows at the setup pose
    first->setToSetupPose();
    const eng::Color4F tinted = first->getSlotColor("cap");
    EXPECT_FLOAT_EQ(tinted.g, 0.5f);
    EXPECT_FLOAT_EQ(tinted.b, 1.0f);
    EXPECT_NEAR(tinted.a, 128.0f / 255.0f, 1e-6);
    // The second node is put back to its own setup pose first; if the two shared slot data, the
    // tint would show here.
    second->setToSetupPose();
    EXPECT_FLOAT_EQ(second->getSlotColor("cap").b, 0.0f);

    // "cap_blue" is found only in the skin "Blue", which is not set yet, so the same call succeeds
    // further down.
    EXPECT_FALSE(first->setAttachment("cap", "cap_blue"));
    EXPECT_FALSE(first->setSkin("Green"));
    EXPECT_TRUE(logs->contains("has no skin \"Green\""));
    EXPECT_EQ(first->getSkinName(), "default");
    EXPECT_TRUE(first->setSkin("Blue"));
    EXPECT_TRUE(first->setAttachment("cap", "cap_blue"));
    // "shirt_striped" comes from "default", which still applies while "Blue" is set.
    EXPECT_TRUE(first->setAttachment("shirt", "shirt_striped"));
    EXPECT_FALSE(first->setAttachment("sock", "shirt_striped"));
    EXPECT_EQ(first->getSlotAttachment("cap"), "cap_blue");
    EXPECT_EQ(first->getSlotAttachment("shirt"), "shirt_striped");
    first->setToSetupPose();
    // The setup pose brings back the declared attachments: the plain shirt, and none for the cap,
    // even though "Blue" is still the skin.
    EXPECT_EQ(first->getSlotAttachment("shirt"), "shirt_plain");
    EXPECT_EQ(first->getSlotAttachment("cap"), "");
}

}  // namespace
