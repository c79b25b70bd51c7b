// Shot resolution: the timing table, the attribute rolls, the names of shots
// and result animations, the defensive rule and the unhit-ball outcomes.
#include <map>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ShotResolution.h"
#include "engine/DataTree.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

namespace {

// Window 22..36 (the bat at 37), sweet spot 30.
std::map<std::string, std::string> baseRow() {
    // A ball whose hit side is the left button. Every value is a string, numbers and flags
    // included. The window runs from BALL_WINDOW up to but not including BALL_TO_BAT, and with
    // "miss" and "FALSE" an unhit ball touches neither the body nor the stumps unless a test
    // overrides that.
    return {{"BALL_CODE", "1101"},        {"LEFT_BUTTON", "hit"},       {"RIGHT_BUTTON", "no_shot"},
            {"INCORRECT_BUTTON", "poke"}, {"WRONG_BUTTON", "edge_out"}, {"NO_BUTTON", "miss"},
            {"BAD_TIMING", "mistimed"},   {"GROUND", "drive"},          {"DEFENSIVE", "block"},
            {"TAIL_ENDER", "heave"},      {"LOFTED", "lofted"},         {"LOFTED_STYLISH", "stylish_pull"},
            {"BALL_BOUNCE", "18"},        {"BALL_WINDOW", "22"},        {"BALL_SIX", "30"},
            {"BALL_TO_BAT", "37"},        {"BALL_TO_STUMPS", "41"},     {"BALL_HIT_STUMPS", "FALSE"}};
}

// The tests build a ball row and a context, let ShotResolution write its findings into a
// BallOutput, and compare that output. Random draws are scripted, seeded or counted, so each
// outcome can be worked out by hand.
class ShotResolutionTest : public kxtest::EngineTest {
protected:
    // An override replaces the base field of the same name, so a test names only the fields it is
    // about. The default argument gives the plain base row.
    BallData* row(std::map<std::string, std::string> overrides = {}) {
        std::map<std::string, std::string> fields = baseRow();
        for (const auto& entry : overrides) fields[entry.first] = entry.second;
        eng::Dictionary* dictionary = eng::Dictionary::create();
        for (const auto& entry : fields) dictionary->setObject(eng::String::create(entry.second), entry.first);
        return BallData::create(dictionary);
    }

    // A tap on the left (hit) side at the frame, resolved by the timing rule.
    BallOutput timedTap(int frame, const ShotContext& context, BallData* ballRow = nullptr, int wickets = 0) {
        BallOutput output;
        BallInput input;
        input.button = TAP_BUTTON_LEFT;
        input.wicketsFallen = wickets;
        input.confidence = &confidence;
        ShotResolution resolution(output, ballRow ? *ballRow : *row(), context);
        // The tap comes first: the timing step is given only a frame, so button, wickets, rating
        // and confidence reach it through takeTap.
        resolution.takeTap(input);
        resolution.calculateRunsAndShotsBasedOnTiming(frame);
        return output;
    }

    // Sets the level type alone and leaves the other fields at their defaults, so a test adds just
    // the attributes it wants to roll.
    static ShotContext level(int type) {
        ShotContext context;
        context.levelType = type;
        return context;
    }

    // BallInput holds a pointer to this, and the defensive rule writes through it. As a fixture
    // member it outlives the inputs that point to it.
    int32_t confidence = 0;
};

TEST_F(ShotResolutionTest, TheTimingTableFromTheTapFrameWithoutRolls) {
    struct Case {
        int frame;
        int runs;
        bool early;  // after starting from the opposite value
        bool earlyWritten;
        const char* shot;
        const char* animation;
    };
    // Before the sweet spot at 30 the distance decides: one frame off gives 4, two give 3, three
    // give 2, four give 1, five is a wicket (-1) and more than five a dot ball. One to three runs
    // use the ground shot, 4 and 6 the lofted one, and a wicket or dot ball the mistimed one.
    const std::vector<Case> cases = {
        {22, 0, false, false, "mistimed", ""},             // the window's first frame is timed: d = 8
        {24, 0, false, false, "mistimed", ""},             // d = 6
        {25, -1, true, true, "mistimed", "mistimed_out"},  // five before the sweet spot
        {26, 1, true, true, "drive", "drive_one"},
        {27, 2, true, true, "drive", "drive_two"},
        {28, 3, true, true, "drive", "drive_three"},
        {29, 4, true, true, "lofted", "lofted_four"},
        {30, 6, false, false, "lofted", "lofted_six"},  // the sweet spot leaves isEarly alone
        {31, 4, false, true, "lofted", "lofted_four"},
        {35, -1, false, true, "mistimed", "mistimed_out"},
        {36, 0, false, false, "mistimed", ""},
        {37, 0, false, false, "mistimed", ""},  // the bat's frame is outside
    };
    for (const Case& c : cases) {
        // Each frame runs with isEarly starting both ways, which tells a written value from one
        // left alone. Frame 31 must end false from either start, while frames 30 and 36 must keep
        // whatever was there.
        for (bool before : {false, true}) {
            BallOutput output;
            output.isEarly = before;
            BallInput input;
            input.button = TAP_BUTTON_LEFT;
            ShotContext context = level(LEVEL_TYPE_TUTORIAL);
            ShotResolution resolution(output, *row(), context);
            resolution.takeTap(input);
            resolution.calculateRunsAndShotsBasedOnTiming(c.frame);
            SCOPED_TRACE("frame " + std::to_string(c.frame));
            EXPECT_EQ(output.runs, c.runs);
            // Without rolls nothing separates the raw runs of the timing table from the final
            // ones.
            EXPECT_EQ(output.rawRuns, c.runs);
            EXPECT_EQ(output.isEarly, c.earlyWritten ? c.early : before);
            EXPECT_EQ(output.shotName, c.shot);
            EXPECT_EQ(output.ballAnimationName, c.animation);
        }
    }
    EXPECT_EQ(eng::random::uniform32DrawCount(), 0u) << "the tutorial's level type rolls nothing";
}

TEST_F(ShotResolutionTest, AnUntimedTapScoresNothingAndRollsNothing) {
    ShotContext context = level(LEVEL_TYPE_SLOG);
    // Timing 80 and nine wickets down would change both runs and shot inside the window, so an
    // untouched result shows that neither the rolls nor the tail-ender rule ran.
    context.timing = 80;
    for (int frame : {21, 37, 40}) {
        BallOutput output = timedTap(frame, context, nullptr, 9);
        EXPECT_EQ(output.runs, 0) << frame;
        EXPECT_EQ(output.shotName, "mistimed") << "no tail-ender override outside the window";
    }
    EXPECT_EQ(eng::random::uniform32DrawCount(), 0u);
    // The window's first frame rolls: a raising timing roll turns its dot ball into a single.
    eng::random::scriptUniform32({99, 99, 0});
    BallOutput timed = timedTap(22, context);
    EXPECT_EQ(timed.rawRuns, 0);
    EXPECT_EQ(timed.runs, 1);
    EXPECT_EQ(timed.ballAnimationName, "drive_one");
}

TEST_F(ShotResolutionTest, ArcadeLevelsTurnATimingWicketIntoZeroBeforeTheRolls) {
    // Frame 25 is five before the sweet spot, a wicket by the table. Slog and survive keep the -1;
    // the other four types here turn it into 0, and rawRuns already shows the 0.
    const std::vector<std::pair<int, int>> cases = {
        {LEVEL_TYPE_SLOG, -1},       {LEVEL_TYPE_NO_DOTS, 0},           {LEVEL_TYPE_SIX_DERBY, 0},
        {LEVEL_TYPE_TIME_ATTACK, 0}, {LEVEL_TYPE_LAST_MAN_STANDING, 0}, {LEVEL_TYPE_SURVIVE, -1},
    };
    for (const auto& c : cases) {
        BallOutput output = timedTap(25, level(c.first));
        EXPECT_EQ(output.rawRuns, c.second) << c.first;
        EXPECT_EQ(output.runs, c.second) << c.first;
        EXPECT_TRUE(output.isEarly);
    }
    // A lowering timing roll can still make it a wicket (p = -35, roll 10).
    ShotContext context = level(LEVEL_TYPE_TIME_ATTACK);
    context.timing = 20;
    BallOutput output;
    BallInput input;
    input.button = TAP_BUTTON_LEFT;
    input.bowlerRating = 55;
    eng::random::scriptUniform32({50, 50, 10});
    ShotResolution resolution(output, *row(), context);
    resolution.takeTap(input);
    resolution.calculateRunsAndShotsBasedOnTiming(25);
    // The raw value is taken after the wicket was turned into 0 but before the rolls. Timing 20
    // less rating 55 is -35, and the roll of 10 is under 35, so only the final runs fall to -1.
    EXPECT_EQ(output.rawRuns, 0);
    EXPECT_EQ(output.runs, -1);
    EXPECT_EQ(output.ballAnimationName, "mistimed_out");
}

TEST_F(ShotResolutionTest, OneRollChangesRunsByItsTable) {
    struct Case {
        Enum_ScoreChangeType kind;
        int probability;
        uint32_t roll;
        int before;
        int after;
        int result;
    };
    // A roll counts when its remainder by 100 is below the size of the probability: 79 hits at 80,
    // 80 does not, and 139 at 40 counts as 39. The sign gives the direction. The result is 1 for
    // raised, 0 for lowered and 2 for no change, except that a timing raise on a six returns 1
    // though the six stays.
    const std::vector<Case> cases = {
        {SCORE_CHANGE_SPEED, 80, 79, 1, 2, 1},   {SCORE_CHANGE_SPEED, 80, 80, 1, 1, 2},
        {SCORE_CHANGE_SPEED, 80, 0, 3, 3, 2},    {SCORE_CHANGE_SPEED, -30, 29, 3, 2, 0},
        {SCORE_CHANGE_SPEED, -30, 29, 1, 1, 2},  {SCORE_CHANGE_POWER, 40, 139, 3, 4, 1},
        {SCORE_CHANGE_POWER, 40, 10, 4, 6, 1},   {SCORE_CHANGE_POWER, -20, 19, 6, 4, 0},
        {SCORE_CHANGE_POWER, -20, 20, 4, 4, 2},  {SCORE_CHANGE_TIMING, 1, 0, -1, 1, 1},
        {SCORE_CHANGE_TIMING, 1, 0, 0, 1, 1},    {SCORE_CHANGE_TIMING, 1, 0, 4, 6, 1},
        {SCORE_CHANGE_TIMING, 1, 0, 6, 6, 1},    {SCORE_CHANGE_TIMING, -35, 34, 0, -1, 0},
        {SCORE_CHANGE_TIMING, -35, 35, 0, 0, 2}, {SCORE_CHANGE_TIMING, -100, 99, -1, -1, 2},
        {SCORE_CHANGE_TIMING, -100, 0, 2, 1, 0}, {SCORE_CHANGE_TIMING, -100, 0, 6, 4, 0},
        {SCORE_CHANGE_TIMING, 0, 0, 0, 0, 2},    {SCORE_CHANGE_TIMING, 150, 99, 3, 4, 1},
    };
    for (const Case& c : cases) {
        BallOutput output;
        output.runs = c.before;
        ShotContext context;
        ShotResolution resolution(output, *row(), context);
        // One scripted draw per row, as each call makes a single roll. Speed moves between
        // neighbouring low scores (1 to 2, 3 to 2), power among 3, 4 and 6, and timing along the
        // whole scale from -1 to 6, leaving out nothing but the dot ball on the way up from a
        // wicket.
        eng::random::scriptUniform32({c.roll});
        const int result = resolution.applyScoreModifierForProbability(c.probability, c.kind);
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " p " + std::to_string(c.probability) + " roll " +
                     std::to_string(c.roll) + " runs " + std::to_string(c.before));
        EXPECT_EQ(output.runs, c.after);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(ShotResolutionTest, TheRollsUseHandicapConfidenceAndBowlerRating) {
    struct Case {
        const char* what;
        int speed, power, timing;
        float handicap;
        bool confidenceEnabled;
        int32_t confidence;
        int32_t bowlerRating;
        std::vector<uint32_t> rolls;  // speed, power, timing
        int frame;                    // 26 a single, 29 a four, 30 a six, 24 a dot ball
        int runs;
    };
    // Worked rows: speed 1 at handicap 0.5 is cut to a chance of 0, so even a roll of 0 leaves the
    // single. With speed and power at 80, a two becomes 3 by the speed roll and then 4 by the
    // power roll, since each roll starts from the runs the last one left. The rows with 2147483647
    // hold the largest int to a certain roll: even 99 changes the runs.
    const std::vector<Case> cases = {
        {"speed 80 raises a single", 80, 0, 0, 1.0f, false, 0, 0, {79, 99, 99}, 26, 2},
        {"speed 1 at handicap 0.5 is p 0", 1, 0, 0, 0.5f, false, 0, 0, {0, 0, 0}, 26, 1},
        {"speed 0 never raises", 0, 0, 0, 1.0f, false, 0, 0, {0, 99, 99}, 26, 1},
        {"confidence 40 with power 40 lowers a four", 0, 40, 0, 1.0f, true, 40, 0, {99, 19, 99}, 29, 3},
        {"confidence 150 counts as 100", 0, 40, 0, 1.0f, true, 150, 0, {99, 39, 99}, 29, 6},
        {"without confidence power only raises", 0, 40, 0, 1.0f, false, -500, 0, {99, 39, 99}, 29, 6},
        {"timing 20 against rating 55 lowers a six", 0, 0, 20, 1.0f, false, 0, 55, {99, 99, 34}, 30, 4},
        {"timing 20 against rating 55 makes a dot ball a wicket", 0, 0, 20, 1.0f, false, 0, 55, {99, 99, 34}, 24, -1},
        {"rolls act on the result of the one before", 80, 80, 0, 1.0f, false, 0, 0, {0, 0, 99}, 27, 4},
        {"an attribute far past 100 is a certain roll", 2147483647, 0, 0, 1.0f, false, 0, 0, {99, 99, 99}, 26, 2},
        {"a rating far past the timing is a certain lowering",
         0,
         0,
         0,
         1.0f,
         false,
         0,
         2147483647,
         {99, 99, 99},
         27,
         1},
    };
    for (const Case& c : cases) {
        ShotContext context = level(LEVEL_TYPE_SLOG);
        context.speed = c.speed;
        context.power = c.power;
        context.timing = c.timing;
        context.skillHandicap = c.handicap;
        context.confidenceEnabled = c.confidenceEnabled;
        // Set before the resolution runs, because the input only points at it. At confidence 40 a
        // power roll of 19 lowers a four to 3; at 150, counted as 100, a roll of 39 raises it to
        // 6.
        confidence = c.confidence;
        BallOutput output;
        BallInput input;
        input.button = TAP_BUTTON_LEFT;
        input.confidence = &confidence;
        input.bowlerRating = c.bowlerRating;
        // The three draws are used in the order speed, power, timing. A 99 misses any chance below
        // 100, so it switches off the rolls a row is not about.
        eng::random::scriptUniform32(c.rolls);
        ShotResolution resolution(output, *row(), context);
        resolution.takeTap(input);
        resolution.calculateRunsAndShotsBasedOnTiming(c.frame);
        EXPECT_EQ(output.runs, c.runs) << c.what;
    }
}

TEST_F(ShotResolutionTest, SeededRollsHitTheirChances) {
    // Timing 20, handicap 1.0, bowler rating 55: p = -35 on a timed dot ball.
    eng::random::seedUniform32(20260101);
    ShotContext context = level(LEVEL_TYPE_SLOG);
    context.timing = 20;
    int wickets = 0;
    for (int i = 0; i < 100; ++i) {
        BallOutput output;
        BallInput input;
        input.button = TAP_BUTTON_LEFT;
        input.bowlerRating = 55;
        ShotResolution resolution(output, *row(), context);
        resolution.takeTap(input);
        // Frame 23 is seven before the sweet spot, a dot ball by the table. The one roll with a
        // chance can only lower it, so each ball ends as -1 or 0.
        resolution.calculateRunsAndShotsBasedOnTiming(23);
        if (output.runs == -1)
            ++wickets;
        else
            EXPECT_EQ(output.runs, 0);
    }
    // A chance of 35 in 100 over 100 balls should give about 35 wickets; five either way are
    // allowed.
    EXPECT_GE(wickets, 30);
    EXPECT_LE(wickets, 40);
    // Three draws a ball, so speed and power draw even with a chance of 0. The count is checked
    // here because the loop below draws more.
    EXPECT_EQ(eng::random::uniform32DrawCount(), 300u);

    // Speed 1 at handicap 0.5 never changes a single.
    context = level(LEVEL_TYPE_SLOG);
    context.speed = 1;
    context.skillHandicap = 0.5f;
    // Speed 1 times 0.5 is cut to 0, so no roll value can raise the single.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(timedTap(26, context).runs, 1);
}

TEST_F(ShotResolutionTest, ShotAndAnimationNamesByLevelTypeRunsAndWickets) {
    eng::Array* stylish = eng::Array::create();
    // A stylish shot is used only when the row's LOFTED_STYLISH name is in this list. Without the
    // list the same ball falls back to the lofted shot.
    stylish->addObject(eng::String::create("stylish_pull"));
    struct Case {
        const char* what;
        int levelType;
        int frame;
        int wickets;
        bool withStylish;
        std::vector<uint32_t> rolls;
        const char* shot;
        const char* animation;
    };
    // The animation is the shot's name plus the result: "drive" with one run gives "drive_one". No
    // dots uses "_net" whatever the runs and ignores stylish shots; six derby plays the boundary
    // shot even for a single. From eight wickets down the tail-ender's shot replaces the others,
    // and its dot ball still gets a name, "heave_", where an ordinary dot ball's is empty.
    const std::vector<Case> cases = {
        {"ground single", LEVEL_TYPE_SLOG, 26, 0, true, {}, "drive", "drive_one"},
        {"six derby single takes the boundary shot", LEVEL_TYPE_SIX_DERBY, 26, 0, false, {}, "lofted", "lofted_one"},
        {"six derby three with a stylish shot",
         LEVEL_TYPE_SIX_DERBY,
         28,
         0,
         true,
         {},
         "stylish_pull",
         "stylish_pull_three"},
        {"stylish four", LEVEL_TYPE_SLOG, 29, 0, true, {}, "stylish_pull", "stylish_pull_four"},
        {"no stylish in no dots", LEVEL_TYPE_NO_DOTS, 30, 0, true, {}, "lofted", "lofted_net"},
        {"no dots ground", LEVEL_TYPE_NO_DOTS, 27, 0, false, {}, "drive", "drive_net"},
        {"no dots empties an out from the rolls", LEVEL_TYPE_NO_DOTS, 24, 0, false, {99, 99, 0}, "mistimed", ""},
        {"wicket", LEVEL_TYPE_CHASE, 35, 0, false, {}, "mistimed", "mistimed_out"},
        {"tail-ender dot ball", LEVEL_TYPE_SLOG, 24, 8, false, {}, "heave", "heave_"},
        {"tail-ender six", LEVEL_TYPE_SLOG, 30, 8, true, {}, "heave", "heave_six"},
        {"seven down is no tail-ender", LEVEL_TYPE_SLOG, 30, 7, false, {}, "lofted", "lofted_six"},
        {"tail-ender in no dots", LEVEL_TYPE_NO_DOTS, 27, 9, false, {}, "heave", "heave_net"},
    };
    for (const Case& c : cases) {
        ShotContext context = level(c.levelType);
        if (c.levelType == LEVEL_TYPE_NO_DOTS && !c.rolls.empty()) {
            context.timing = 0;
        }
        context.stylishShots = c.withStylish ? stylish : nullptr;
        BallOutput output;
        BallInput input;
        input.button = TAP_BUTTON_LEFT;
        input.wicketsFallen = c.wickets;
        // Only the row with a script gets a rating. Its dot ball is lowered to a wicket by the
        // timing roll of 0, and no dots then leaves the animation empty instead of "mistimed_out".
        // In the other rows the frame alone decides the runs.
        input.bowlerRating = c.rolls.empty() ? 0 : 50;  // p = -50 for the scripted lowering
        eng::random::scriptUniform32(c.rolls);
        ShotResolution resolution(output, *row(), context);
        resolution.takeTap(input);
        resolution.calculateRunsAndShotsBasedOnTiming(c.frame);
        EXPECT_EQ(output.shotName, c.shot) << c.what;
        EXPECT_EQ(output.ballAnimationName, c.animation) << c.what;
    }
}

TEST_F(ShotResolutionTest, TapClassificationBySideAndButton) {
    struct Case {
        const char* left;
        const char* right;
        int button;
        ShotResolution::TapKind kind;
        bool correct;
    };
    // The side marked "hit" is the correct one, and when both are, either tap is. Any other word
    // on the tapped side makes it the other side. Defend is a kind of its own and does not count
    // as correct even when both sides hit.
    const std::vector<Case> cases = {
        {"hit", "no_shot", TAP_BUTTON_LEFT, ShotResolution::TAP_CORRECT, true},
        {"hit", "no_shot", TAP_BUTTON_RIGHT, ShotResolution::TAP_OTHER_SIDE, false},
        {"no_shot", "hit", TAP_BUTTON_RIGHT, ShotResolution::TAP_CORRECT, true},
        {"hit", "body_blow_head", TAP_BUTTON_RIGHT, ShotResolution::TAP_OTHER_SIDE, false},
        {"hit", "hit", TAP_BUTTON_RIGHT, ShotResolution::TAP_CORRECT, true},
        {"hit", "hit", TAP_BUTTON_DEFEND, ShotResolution::TAP_DEFEND, false},
    };
    for (const Case& c : cases) {
        BallOutput output;
        // Starts as the opposite of what is expected, so the check fails if takeTap does not write
        // the flag.
        output.isCorrectButton = !c.correct;
        BallInput input;
        input.button = c.button;
        input.wicketsFallen = 4;
        ShotContext context;
        ShotResolution resolution(output, *row({{"LEFT_BUTTON", c.left}, {"RIGHT_BUTTON", c.right}}), context);
        EXPECT_EQ(resolution.takeTap(input), c.kind) << c.left << "/" << c.right << " " << c.button;
        EXPECT_EQ(output.isCorrectButton, c.correct);
        EXPECT_EQ(output.input.wicketsFallen, 4);
        // A tap on the wrong side is settled at once with the row's INCORRECT_BUTTON and
        // WRONG_BUTTON names. The other kinds leave both names empty for the later timing step.
        const bool otherSide = c.kind == ShotResolution::TAP_OTHER_SIDE;
        EXPECT_EQ(output.shotName, otherSide ? "poke" : "");
        EXPECT_EQ(output.ballAnimationName, otherSide ? "edge_out" : "");
        EXPECT_EQ(output.runs, 0);
    }
}

TEST_F(ShotResolutionTest, TheDefensiveRuleInsideAndOutsideTheWindow) {
    struct Case {
        const char* defensive;
        int frame;
        int confidenceAfter;
        const char* animation;
    };
    // Inside the window, first frame included, a defence adds 6 to the confidence, 10 to 16, and
    // plays the shot with "_0". A shoulder_leave earns the same 6 but clears the animation. At
    // frame 37 or 10 neither the confidence nor the animation is touched.
    const std::vector<Case> cases = {
        {"block", 30, 16, "block_0"}, {"block", 22, 16, "block_0"}, {"shoulder_leave", 30, 16, ""},
        {"block", 37, 10, "earlier"}, {"block", 10, 10, "earlier"},
    };
    for (const Case& c : cases) {
        confidence = 10;
        BallOutput output;
        // A marker value: it tells an animation the rule cleared from one it never wrote.
        output.ballAnimationName = "earlier";
        BallInput input;
        input.button = TAP_BUTTON_DEFEND;
        input.confidence = &confidence;
        ShotContext context = level(LEVEL_TYPE_SLOG);
        ShotResolution resolution(output, *row({{"DEFENSIVE", c.defensive}}), context);
        resolution.takeTap(input);
        resolution.defensiveRunsAndShotsBasedOnTiming(c.frame);
        EXPECT_EQ(output.runs, 0);
        EXPECT_EQ(output.rawRuns, 0);
        // The defensive shot's name is set in and out of the window; only the animation and the
        // confidence depend on the timing.
        EXPECT_EQ(output.shotName, c.defensive);
        EXPECT_EQ(output.ballAnimationName, c.animation) << c.defensive << " " << c.frame;
        EXPECT_EQ(confidence, c.confidenceAfter) << c.defensive << " " << c.frame;
        EXPECT_FALSE(output.isCorrectButton);
    }
}

TEST_F(ShotResolutionTest, WhenTheBallReachesTheBat) {
    struct Case {
        const char* what;
        int runsBefore;
        int button;
        const char* animationBefore;
        std::map<std::string, std::string> row;
        int levelType;
        ShotResolution::BatOutcome outcome;
        int runs;
        const char* shot;
        const char* animation;
    };
    // Runs other than 0 win over everything else and play the stored result. With 0 runs, a
    // defence needs an animation to count as timed, or the ball is missed. A body_blow_head on
    // either button is a wicket even in six derby, and here it goes ahead of NO_BUTTON's
    // body_chest. Any other NO_BUTTON but "miss" strikes the body: out, unless WRONG_BUTTON is
    // "not_out" or the level is six derby.
    const std::vector<Case> cases = {
        {"a hit plays its result",
         4,
         TAP_BUTTON_LEFT,
         "lofted_four",
         {},
         LEVEL_TYPE_SLOG,
         ShotResolution::BAT_PLAY_RESULT,
         4,
         "",
         "lofted_four"},
        {"a timing wicket plays its result",
         -1,
         TAP_BUTTON_LEFT,
         "mistimed_out",
         {},
         LEVEL_TYPE_SLOG,
         ShotResolution::BAT_PLAY_RESULT,
         -1,
         "",
         "mistimed_out"},
        {"a timed defence",
         0,
         TAP_BUTTON_DEFEND,
         "block_0",
         {},
         LEVEL_TYPE_SLOG,
         ShotResolution::BAT_PLAY_DEFENSIVE,
         0,
         "",
         "block_0"},
        {"a head blow",
         0,
         TAP_BUTTON_NONE,
         "",
         {{"RIGHT_BUTTON", "body_blow_head"}, {"NO_BUTTON", "body_chest"}},
         LEVEL_TYPE_SIX_DERBY,
         ShotResolution::BAT_BODY_BLOW_HEAD,
         -1,
         "body_blow_head",
         ""},
        {"a miss", 0, TAP_BUTTON_LEFT, "", {}, LEVEL_TYPE_SLOG, ShotResolution::BAT_MISSED, 0, "", ""},
        {"a left defence misses", 0, TAP_BUTTON_DEFEND, "", {}, LEVEL_TYPE_SLOG, ShotResolution::BAT_MISSED, 0, "", ""},
        {"struck, not out",
         0,
         TAP_BUTTON_RIGHT,
         "edge_out",
         {{"NO_BUTTON", "pad"}, {"WRONG_BUTTON", "not_out"}},
         LEVEL_TYPE_SLOG,
         ShotResolution::BAT_BODY_HIT,
         0,
         "pad",
         "pad"},
        {"struck, out",
         0,
         TAP_BUTTON_NONE,
         "",
         {{"NO_BUTTON", "pad"}},
         LEVEL_TYPE_SLOG,
         ShotResolution::BAT_BODY_HIT,
         -1,
         "pad",
         "pad"},
        {"struck in six derby scores 0",
         0,
         TAP_BUTTON_NONE,
         "",
         {{"NO_BUTTON", "pad"}},
         LEVEL_TYPE_SIX_DERBY,
         ShotResolution::BAT_BODY_HIT,
         0,
         "pad",
         "pad"},
        {"struck in no dots",
         0,
         TAP_BUTTON_NONE,
         "",
         {{"NO_BUTTON", "pad"}},
         LEVEL_TYPE_NO_DOTS,
         ShotResolution::BAT_BODY_HIT,
         -1,
         "pad",
         "pad_net"},
    };
    for (const Case& c : cases) {
        BallOutput output;
        // The output is filled by hand with what the tap and timing steps would have left, so each
        // outcome is tested without running them.
        output.runs = c.runsBefore;
        output.input.button = c.button;
        output.ballAnimationName = c.animationBefore;
        ShotContext context = level(c.levelType);
        ShotResolution resolution(output, *row(c.row), context);
        EXPECT_EQ(resolution.resolveAtBat(), c.outcome) << c.what;
        EXPECT_EQ(output.runs, c.runs) << c.what;
        EXPECT_EQ(output.shotName, c.shot) << c.what;
        // A strike on the body replaces an animation left by the tap: "edge_out" becomes "pad", or
        // "pad_net" in no dots.
        EXPECT_EQ(output.ballAnimationName, c.animation) << c.what;
    }
}

TEST_F(ShotResolutionTest, StumpsAndConfidenceChanges) {
    // The return value says whether the stumps were hit, the runs what it costs. Six derby still
    // reports the hit but scores 0 rather than -1, so callers cannot tell a hit from the runs
    // alone.
    const std::vector<std::tuple<const char*, int, bool, int>> stumps = {{"TRUE", LEVEL_TYPE_SLOG, true, -1},
                                                                         {"TRUE", LEVEL_TYPE_SIX_DERBY, true, 0},
                                                                         {"FALSE", LEVEL_TYPE_SLOG, false, 0}};
    for (const auto& c : stumps) {
        BallOutput output;
        ShotContext context = level(std::get<1>(c));
        ShotResolution resolution(output, *row({{"BALL_HIT_STUMPS", std::get<0>(c)}}), context);
        EXPECT_EQ(resolution.resolveAtStumps(), std::get<2>(c));
        EXPECT_EQ(output.runs, std::get<3>(c));
    }
    // A dot ball costs more confidence (-10) than a wicket (-4), a three changes nothing, and
    // fours and sixes add their own runs. The flag spares the dot ball its loss but leaves the
    // gain for a six as it is.
    const std::vector<std::tuple<int, bool, int>> changes = {{-1, false, -4}, {0, false, -10}, {0, true, 0},
                                                             {1, false, -3},  {2, false, -2},  {3, false, 0},
                                                             {4, false, 4},   {6, false, 6},   {6, true, 6}};
    for (const auto& c : changes) {
        EXPECT_EQ(ShotResolution::confidenceChangeFor(std::get<0>(c), std::get<1>(c)), std::get<2>(c))
            << std::get<0>(c) << " " << std::get<1>(c);
    }
}

}  // namespace
