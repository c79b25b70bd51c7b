// The packaged sample skeletons: each loads through the game's resource
// directories and holds the skins, animations and events the game asks for,
// timed so that the screens and the match come out right.
#include <json/json.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace {

using Names = std::vector<std::string>;

// One row of what a skeleton file must hold at the least. The lists are checked for presence only,
// so a file may hold more than they name; an empty list asks for nothing, as with the skins of
// "duck", though the file must still load and its animations still need a length.
struct Expected {
    const char* file;  // base name: "<file>.json" and "<file>.atlas"
    // Put on with setSkin one after another, so a skin must be usable on the node and not merely
    // listed.
    Names skins;
    Names animations;
    // Looked for among the events of all the file's animations together. Which animation carries
    // an event, and when, is checked in the ordering test instead.
    Names events;
};

// The bowler animations that deliver a ball. Each must carry seven kinds of event:
// "batsmanStance", "ballThrow" and one crouch for each name in kFielders. A run-up added here is
// held to the same rule.
const Names kRunUps = {"Fast", "Medium", "Slow", "SlowBeginner", "FingerSpin", "WristSpin"};
// Endings for "react_crouch_": "midOnFielder" makes the event name "react_crouch_midOnFielder".
// The spelling must match the events in the bowler's file.
const Names kFielders = {"coverFielder", "longOnFielder", "midOffFielder", "midOnFielder", "midWicketFielder"};

// The batsman test screen's list, which both batsman rigs must hold.
const Names kTestScreenAnimations = {"awkward_hook",
                                     "awkward_hook_wrong_button",
                                     "backfoot_defense",
                                     "backfoot_drive",
                                     "backfoot_glance",
                                     "backfoot_leave",
                                     "body_blow_head",
                                     "body_blow_head1",
                                     "body_blow_head2",
                                     "body_blow_head3",
                                     "body_blow_leg",
                                     "body_blow_torso",
                                     "bouncer_ramp",
                                     "celebration",
                                     "celebration_alt",
                                     "celebration_fifty",
                                     "celebration_fifty_alt",
                                     "celebration_small",
                                     "cut",
                                     "cut_wrong_button",
                                     "evade",
                                     "fine_hook",
                                     "flair_step_left",
                                     "flair_step_right",
                                     "frontfoot_cut",
                                     "frontfoot_defense",
                                     "frontfoot_leave",
                                     "frontfoot_pull",
                                     "helicopter",
                                     "hook",
                                     "late_cut",
                                     "leg_glance",
                                     "legside_slog",
                                     "legside_slog_wrong_button",
                                     "off_drive",
                                     "off_drive_wrong_button",
                                     "offside_push",
                                     "on_drive",
                                     "paddle_hook",
                                     "pirouette",
                                     "pull",
                                     "pull_wrong_button",
                                     "reverse_sweep",
                                     "scoop",
                                     "slog_sweep",
                                     "square_drive",
                                     "stance",
                                     "stance_brace",
                                     "stance_idle",
                                     "stance_taking_guard",
                                     "straight_drive",
                                     "straight_pull",
                                     "sweep",
                                     "switch_hit",
                                     "the_hitman",
                                     "out_walk_off",
                                     "walk_on"};

// The table is built at the first call and kept until the program ends, so the reference returned
// stays valid for any caller.
const std::vector<Expected>& expectations() {
    static const std::vector<Expected> table = {
        {"batsman",
         {"default", "batter_orsel", "batter_tavin"},
         {"stance_idle", "stance", "stance_brace", "flair_step_right", "flair_step_left", "out_walk_off", "walk_on",
          "stance_taking_guard", "celebration", "celebration_fifty", "celebration_small"},
         {"shot_completed"}},
        {"batsman_old", {"batter_orsel", "batter_tavin"}, {"awkward_hook", "walk_on"}, {}},
        {"menuBatsman", {"Tavin", "Orsel"}, {"Idle", "Idle2", "Upgraded"}, {}},
        {"bowler",
         {"Bowler_Male"},
         {"Fast_wait", "Fast", "Medium_wait", "Medium", "Slow_wait", "Slow", "SlowBeginner_wait", "SlowBeginner",
          "FingerSpin_wait", "FingerSpin", "WristSpin_wait", "WristSpin", "Out_Appeal", "Catch_legside_slog_out",
          "NetBowler_1", "NetBowler_2"},
         {"ballThrow", "batsmanStance", "react_crouch_coverFielder", "react_crouch_longOnFielder",
          "react_crouch_midOffFielder", "react_crouch_midOnFielder", "react_crouch_midWicketFielder"}},
        {"fielder", {"Fielder_Male"}, {"idle", "Crouch", "Out_Appeal"}, {}},
        {"umpire", {"Umpire_red", "Umpire_white"}, {"four", "six", "out"}, {}},
        {"shotScore_ani",
         {},
         {"HUD_score_1", "HUD_score_2", "HUD_score_3", "HUD_score_4", "HUD_score_6", "HUD_score_6_time_attack",
          "HUD_Perfect_Over", "HUD_Hit", "HUD_Miss", "HUD_Hat_Trick", "HUD_Game_Over", "HUD_Out_Bowled", "HUD_Out_LBW",
          "HUD_Out_Caught", "HUD_Out_Hit_Wicket", "HUD_Out_minus_5", "HUD_Wicket_Regained"},
         {"update_hud", "ani_completed", "ani_mid", "out_event"}},
        {"duck", {}, {"animation"}, {}},
        {"ani_avatarSpine", {"Orsel", "Tavin"}, {"idle"}, {}},
        {"breakingLock", {}, {"BreakingLock"}, {"sfx_padlock_after_break"}},
        {"breakingLock_attributes", {}, {"BreakingLock"}, {"sfx_padlock_after_break"}},
        {"Celebration", {"default"}, {"Weekly_HighScore", "AllTime_HighScore", "HUD_Shot_Unlocked"}, {}},
        {"ani_fireworks", {"default"}, {"fireworks"}, {}},
        {"ani_collectCurrency",
         {},
         {"double_reward_amount_slot_1", "double_reward_amount_slot_2"},
         {"ani_change_amount"}},
        {"gameSummary",
         {"default"},
         {"0 stumps", "1 stump", "2 stumps", "3 stumps", "3 stumps already"},
         {"Star_ani_end", "third_stump_placed"}},
    };
    return table;
}

// Gives the tests the game's search paths, a loader by base name, an event lookup and a reader for
// the JSON documents that name skeleton parts.
class SkeletonSamplesTest : public kxtest::EngineTest {
protected:
    // The base set-up comes first and the paths are laid over it. The tests pass bare file names
    // to load, so without these paths no sample would be found.
    void SetUp() override {
        EngineTest::SetUp();
        // Two of the directories the game installs as search paths.
        useSearchPaths({"EngineResources/iPhonehd/", "ShellResources/iPhonehd/CommonAssets/", "json/"});
    }

    // One base name serves both files: "bowler" gives "bowler.json" and "bowler.atlas", loaded at
    // scale 1. The two must therefore keep the same base name.
    static eng::SkeletonAnimation* load(const std::string& file) {
        return eng::SkeletonAnimation::create(file + ".json", file + ".atlas", 1.0f);
    }

    // Gives the first event of that name in list order, or null when there is none. The pointer
    // leads into the animation's own list, so it must not be used after the skeleton data is gone.
    // The animation itself must not be null.
    static const eng::SkeletonEvent* find(const eng::SkeletonAnimationData* animation, const std::string& name) {
        for (const eng::SkeletonEvent& event : animation->events) {
            if (event.name == name) return &event;
        }
        return nullptr;
    }

    // Reads straight from the "json" directory under the resources, not through the search paths.
    // A parse error fails the test but does not stop it: the fatal ASSERT macros need a function
    // that returns void, and this one returns the root, whatever was read into it.
    static Json::Value readDocument(const std::string& name) {
        Json::Value root;
        std::string errors;
        const std::string text = kxtest::readFile(kxtest::resourcesDir() + "/json/" + name);
        Json::CharReaderBuilder builder;
        // newCharReader hands over a reader that the caller must delete; the unique_ptr does so on
        // leaving.
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        // The parser takes the range from the first character to one past the last, so the text
        // needs no terminator.
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << name << errors;
        return root;
    }
};

// Goes through the table once per file: load, put on each skin, collect the events of all
// animations, then look up the names expected.
TEST_F(SkeletonSamplesTest, EverySkeletonHoldsTheSkinsAnimationsAndEventsTheGameNames) {
    for (const Expected& expected : expectations()) {
        eng::SkeletonAnimation* node = load(expected.file);
        // A file that does not load ends the whole test here, because everything below uses the
        // node. The later rows are then not looked at.
        ASSERT_NE(node, nullptr) << expected.file;
        for (const std::string& skin : expected.skins) EXPECT_TRUE(node->setSkin(skin)) << expected.file << " " << skin;
        // A set, since the same event name may occur in several animations and only its presence
        // counts.
        std::set<std::string> events;
        for (const eng::SkeletonAnimationData& animation : node->getSkeletonData()->getAnimations()) {
            // Runs over every animation in the file, including those the table does not name: none
            // may have a length of zero.
            EXPECT_GT(animation.duration, 0.0f) << expected.file << " " << animation.name;
            for (const eng::SkeletonEvent& event : animation.events) events.insert(event.name);
        }
        for (const std::string& name : expected.animations) {
            EXPECT_NE(node->getSkeletonData()->findAnimation(name), nullptr) << expected.file << " " << name;
        }
        for (const std::string& name : expected.events) EXPECT_TRUE(events.count(name)) << expected.file << " " << name;
        for (const std::string& name : events) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the name begins with "sfx_".
            if (name.rfind("sfx_", 0) == 0) {
                // The prefix is 4 characters long, so something must follow it:
                // "sfx_padlock_after_break" passes, a bare "sfx_" does not.
                EXPECT_GT(name.size(), 4u) << expected.file;
            }
        }
    }
    // Asked once after the loop, so a single "Skeleton:" line logged for any of the files fails
    // the test.
    EXPECT_FALSE(logs->contains("Skeleton:"));
}

// Collects every shot name into one set, from the test screen's list, the two matrices and the
// stylish shots, and then looks each one up in the rig.
TEST_F(SkeletonSamplesTest, BothBatsmanRigsHoldEveryShotTheMatricesAndTheTestScreenName) {
    // Being a set, it asks for a shot only once however many matrix cells name it.
    std::set<std::string> shots(kTestScreenAnimations.begin(), kTestScreenAnimations.end());
    for (const char* matrix : {"HittingMatrix_tavin.json", "HittingMatrix_orsel.json"}) {
        for (const Json::Value& row : readDocument(matrix)) {
            // The matrix columns whose cells name an animation. A row may lack some of them, hence
            // the isMember test before reading.
            for (const char* column : {"INCORRECT_BUTTON", "BAD_TIMING", "GROUND", "TAIL_ENDER", "LOFTED",
                                       "LOFTED_STYLISH", "DEFENSIVE", "NO_BUTTON"}) {
                // "miss" leaves the ball untouched: the striker plays nothing.
                if (row.isMember(column) && row[column].asString() != "miss") shots.insert(row[column].asString());
            }
        }
    }
    // This document is nested two deep: each member is itself a list of shot names.
    for (const Json::Value& list : readDocument("stylishShots.json")) {
        for (const Json::Value& shot : list) shots.insert(shot.asString());
    }
    // Guards against a hollow pass. If the documents were empty or held other columns, the set
    // would be no larger than the test screen's list and the lookups below would prove nothing
    // about them.
    ASSERT_GT(shots.size(), kTestScreenAnimations.size());

    eng::SkeletonAnimation* striker = load("batsman");
    eng::SkeletonAnimation* oldRig = load("batsman_old");
    ASSERT_TRUE(striker && oldRig);
    for (const std::string& shot : shots) {
        // The length is compared with 5 x 0.0333 = 0.1665 s below, so a shot entered that far in
        // still has some of its timeline left to play.
        const eng::SkeletonAnimationData* animation = striker->getSkeletonData()->findAnimation(shot);
        ASSERT_NE(animation, nullptr) << shot;
        // A late shot starts up to 5 x 0.0333 s into its timeline.
        EXPECT_GT(animation->duration, 5 * 0.0333f) << shot;
    }
    // The old rig is held to the test screen's list alone; the names from the matrices and the
    // stylish shots are asked only of the striker.
    for (const std::string& name : kTestScreenAnimations) {
        EXPECT_NE(oldRig->getSkeletonData()->findAnimation(name), nullptr) << name;
    }
    // The unlocked-shot overlay plays "stance" at 0.2 s and waits for an end
    // notice from 1.2 s on, which must be the shot's, not the stance's.
    EXPECT_LT(striker->getSkeletonData()->findAnimation("stance")->duration, 1.0f);
}

// Compares event times within one animation, for the run-ups first, then the score banners, the
// stumps and the doubled reward.
TEST_F(SkeletonSamplesTest, EventsComeInTheOrderTheMatchAndTheScreensRelyOn) {
    eng::SkeletonAnimation* bowler = load("bowler");
    ASSERT_NE(bowler, nullptr);
    for (const std::string& style : kRunUps) {
        const eng::SkeletonAnimationData* runUp = bowler->getSkeletonData()->findAnimation(style);
        ASSERT_NE(runUp, nullptr) << style;
        const eng::SkeletonEvent* stance = find(runUp, "batsmanStance");
        const eng::SkeletonEvent* release = find(runUp, "ballThrow");
        // Both pointers are checked before their times are read, as find gives null for an event
        // that is absent.
        ASSERT_TRUE(stance && release) << style;
        // Strictly earlier: a stance and a release at the same instant would fail, as their order
        // could not be told from the times.
        EXPECT_LT(stance->time, release->time) << style;
        for (const std::string& fielder : kFielders) {
            const eng::SkeletonEvent* crouch = find(runUp, "react_crouch_" + fielder);
            ASSERT_NE(crouch, nullptr) << style << " " << fielder;
            // All five fielders must crouch before the ball leaves the hand, but their order among
            // themselves is left open.
            EXPECT_LT(crouch->time, release->time) << style << " " << fielder;
        }
    }
    // These play while a delivery is already under way (or beside it, for
    // the net bowlers): a release or stance in them would start another.
    for (const char* name : {"Catch_legside_slog_out", "NetBowler_1", "NetBowler_2", "Out_Appeal"}) {
        // No event of any kind is allowed, which is stricter than barring the stance and the
        // release by name.
        EXPECT_TRUE(bowler->getSkeletonData()->findAnimation(name)->events.empty()) << name;
    }

    eng::SkeletonAnimation* banners = load("shotScore_ani");
    ASSERT_NE(banners, nullptr);
    // Walks all banners in the file, not only those in the table, so a new one must also carry
    // "ani_completed".
    for (const eng::SkeletonAnimationData& banner : banners->getSkeletonData()->getAnimations()) {
        const eng::SkeletonEvent* completed = find(&banner, "ani_completed");
        ASSERT_NE(completed, nullptr) << banner.name;
        const eng::SkeletonEvent* out = find(&banner, "out_event");
        // Holds both ways: the event must be there for these names and absent for all others.
        // "HUD_Out_LBW", "HUD_Out_minus_5" and "HUD_Hat_Trick" need it, while "HUD_Miss" must not
        // have it.
        EXPECT_EQ(out != nullptr, banner.name.rfind("HUD_Out_", 0) == 0 || banner.name == "HUD_Hat_Trick")
            << banner.name;
        if (out) {
            // The out must be reported while the banner still plays, before its completion event.
            EXPECT_LT(out->time, completed->time) << banner.name;
        }
    }
    // Each of the three ends the last ball of a match: one only.
    EXPECT_EQ(banners->getSkeletonData()->findAnimation("HUD_Game_Over")->events.size(), 1u);
    EXPECT_NE(find(banners->getSkeletonData()->findAnimation("HUD_Wicket_Regained"), "ani_mid"), nullptr);

    eng::SkeletonAnimation* stumps = load("gameSummary");
    ASSERT_NE(stumps, nullptr);
    for (const eng::SkeletonAnimationData& animation : stumps->getSkeletonData()->getAnimations()) {
        EXPECT_NE(find(&animation, "Star_ani_end"), nullptr) << animation.name;
    }
    // Only "3 stumps" is asked for this event; the other animations, "3 stumps already" among
    // them, need just the end event checked above.
    EXPECT_NE(find(stumps->getSkeletonData()->findAnimation("3 stumps"), "third_stump_placed"), nullptr);
    for (const char* doubling : {"double_reward_amount_slot_1", "double_reward_amount_slot_2"}) {
        EXPECT_NE(find(load("ani_collectCurrency")->getSkeletonData()->findAnimation(doubling), "ani_change_amount"),
                  nullptr)
            << doubling;
    }
}

// Plays a run-up through real frames, where the tests above only read the data, to show that
// events are sent in time order and the track clears itself.
TEST_F(SkeletonSamplesTest, ARunUpPlaysItsEventsInTimeAndEnds) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    // This frame passes before the bowler exists, so none of the animation's time is used up by
    // it.
    eng::Director::getInstance()->stepFrame();
    eng::SkeletonAnimation* bowler = load("bowler");
    ASSERT_NE(bowler, nullptr);
    scene->addChild(bowler);
    // Both listeners append to this one list, which makes the order of events and the end notice
    // comparable. They hold it by reference, so they must not fire after the test body is left.
    Names heard;
    bowler->setEventListener([&](int, const eng::SkeletonEvent& event) { heard.push_back(event.name); });
    bowler->setEndListener(
        [&](int, eng::SkeletonTrackEntry* entry) { heard.push_back("end " + entry->getAnimationName()); });
    ASSERT_TRUE(bowler->setSkin("Bowler_Male"));
    bowler->setAnimation(0, "Fast", false);
    // Steps by exactly the animation's length, read before playing because the track entry is gone
    // once it ends.
    eng::Director::getInstance()->stepSeconds(bowler->getCurrent(0)->getDuration());
    // One stance, five crouches and one release make 7 events, and the end notice is the eighth.
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_EQ(heard.front(), "batsmanStance");
    // The seventh entry: all five crouches must have been heard before the release, whatever their
    // own order.
    EXPECT_EQ(heard[6], "ballThrow");
    EXPECT_EQ(heard.back(), "end Fast");
    EXPECT_EQ(bowler->getCurrent(0), nullptr);
}

// Checks the two kit documents against the rigs, so that a slot renamed on one side only is
// noticed.
TEST_F(SkeletonSamplesTest, TheKitTablesNameSlotsOfTheirSkeletons) {
    const Json::Value coloring = readDocument("spineSlotColoring.json");
    // The parts that must be present for these two kinds. The batsman has no such list here, but
    // the slots its parts name are still checked in the next loop.
    const std::vector<std::pair<const char*, Names>> tinted = {
        {"bowler", {"pants", "torso", "sleeve", "torso_top", "torso_side", "pants_side", "skin", "hair", "ball"}},
        {"fielder", {"cap", "pants", "torso", "sleeve", "torso_top", "torso_side", "pants_side", "skin", "hair"}},
    };
    for (const auto& kind : tinted) {
        for (const std::string& part : kind.second) EXPECT_TRUE(coloring[kind.first].isMember(part)) << part;
    }
    // Each kind's member is named after its skeleton file.
    for (const char* kind : {"batsman", "bowler", "fielder"}) {
        eng::SkeletonAnimation* node = load(kind);
        ASSERT_NE(node, nullptr);
        for (const std::string& part : coloring[kind].getMemberNames()) {
            // A part leads to a list of slots, as one colour may cover several, and each must
            // exist in the skeleton.
            for (const Json::Value& slot : coloring[kind][part]) {
                EXPECT_NE(node->findSlotData(slot.asString()), nullptr) << kind << " " << part;
            }
        }
    }
    const Json::Value attachments = readDocument("spineSlotAttachments.json");
    eng::SkeletonAnimation* striker = load("batsman");
    ASSERT_NE(striker, nullptr);
    // Items list slots only, so a lookup by name is enough for them.
    for (const std::string& item : attachments["items"].getMemberNames()) {
        for (const Json::Value& slot : attachments["items"][item]) {
            EXPECT_NE(striker->findSlotData(slot.asString()), nullptr) << item;
        }
    }
    for (const std::string& slot : attachments["slots"].getMemberNames()) {
        for (const std::string& attachment : attachments["slots"][slot].getMemberNames()) {
            // Here the attachment is really put on, which tests the pair: the slot must exist and
            // must be able to show this attachment. Each one replaces the last, so the order has
            // no effect on the result.
            EXPECT_TRUE(striker->setAttachment(slot, attachment)) << slot << " " << attachment;
        }
        // Besides the attachments listed, each slot must accept one named after itself with "_01"
        // added.
        EXPECT_TRUE(striker->setAttachment(slot, slot + "_01")) << slot;
    }
}

}  // namespace
