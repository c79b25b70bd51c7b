// TManager::displayHUD: the HUD class of every HUD type, filled from the
// current over when one is under way.
#include <string>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDCounter.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDLeaderboardLMS.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScorePlusTimer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandardPlusCounter.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDTwoCounters.h"
#include "engine/Node.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;
using matchtest::LevelShape;

// One row of the table: the suffix of the test's name, the type to build, the level that goes with
// it and the check for the class.
struct FactoryCase {
    const char* name;
    hud_type type;
    const char* levelType;
    bool (*isExpectedClass)(KXHUDInterface*);
};

// As a template, each instance has its own address that fits the plain function pointer in
// FactoryCase. The cast also accepts a class derived from Hud.
template <typename Hud>
bool is(KXHUDInterface* hud) {
    return dynamic_cast<Hud*>(hud) != nullptr;
}

class HUDFactoryTest : public HUDFixture, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(HUDFactoryTest, EachHudTypeGetsItsClass) {
    const FactoryCase& c = GetParam();
    LevelShape shape;
    shape.type = c.levelType;
    shape.target = 4;
    // The level names the same HUD type as the one built below. A HUD whose type differs from its
    // level's logs a complaint and keeps its labels white.
    shape.hud = hudTypeText(c.type);
    // The match must be started before the HUD is built. No over has begun at this point, so the
    // HUD is built without one.
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    KXHUDInterface* hud = buildHud(c.type);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(c.isExpectedClass(hud));
    EXPECT_EQ(TManager::getInstance()->getHud(), hud);
    // The whole calling order of a few overs runs on it.
    playBalls({1, 0, 4, -1, 6, 2, 3, 0});
    // Ending the match makes TManager let go of its HUD, so getHud gives null afterwards.
    TManager::getInstance()->matchEnded();
    EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
}

// The lambda turns each row's name into the test's suffix. GoogleTest wants these unique and made
// of letters and digits, so the names carry no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    HudTypes, HUDFactoryTest,
    ::testing::Values(
        FactoryCase{"None", HUD_TYPE_NONE, "slog", &is<KXHUDNoHud>},
        FactoryCase{"StandardFirstSkin", HUD_T1_STANDARD, "chase", &is<KXHUDStandard>},
        FactoryCase{"StandardSecondSkin", HUD_T2_STANDARD, "chase", &is<KXHUDStandard>},
        FactoryCase{"CounterFirstSkin", HUD_T1_COUNTER, "no_dots", &is<KXHUDCounter>},
        FactoryCase{"CounterSecondSkin", HUD_T2_COUNTER, "no_dots", &is<KXHUDCounter>},
        FactoryCase{"StandardPlusCounterFirstSkin", HUD_T1_STANDARD_PLUS_COUNTER, "sixes",
                    &is<KXHUDStandardPlusCounter>},
        FactoryCase{"StandardPlusCounterSecondSkin", HUD_T2_STANDARD_PLUS_COUNTER, "boundaries",
                    &is<KXHUDStandardPlusCounter>},
        FactoryCase{"ScorePlusTimerFirstSkin", HUD_T1_SCORE_PLUS_TIMER, "time_attack", &is<KXHUDScorePlusTimer>},
        FactoryCase{"ScorePlusTimerSecondSkin", HUD_T2_SCORE_PLUS_TIMER, "time_attack", &is<KXHUDScorePlusTimer>},
        FactoryCase{"TwoCountersFirstSkin", HUD_T1_TWO_COUNTERS, "six_derby", &is<KXHUDTwoCounters>},
        FactoryCase{"TwoCountersSecondSkin", HUD_T2_TWO_COUNTERS, "six_derby", &is<KXHUDTwoCounters>},
        FactoryCase{"LeaderboardFirstSkin", HUD_T1_LEADERBOARD_LMS, "last_man_standing", &is<KXHUDLeaderboardLMS>},
        FactoryCase{"LeaderboardSecondSkin", HUD_T2_LEADERBOARD_LMS, "last_man_standing", &is<KXHUDLeaderboardLMS>}),
    [](const ::testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

TEST_F(HUDFixture, EveryHudNeedsBothPanels) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    struct Case {
        hud_type type;
        const char* className;
    };
    // One case for each of the seven HUD classes, with either skin, as the error line names the
    // class and not the skin.
    for (const Case& c :
         {Case{HUD_TYPE_NONE, "KXHUDNoHud"}, Case{HUD_T1_STANDARD, "KXHUDStandard"},
          Case{HUD_T2_COUNTER, "KXHUDCounter"}, Case{HUD_T1_STANDARD_PLUS_COUNTER, "KXHUDStandardPlusCounter"},
          Case{HUD_T2_SCORE_PLUS_TIMER, "KXHUDScorePlusTimer"}, Case{HUD_T1_TWO_COUNTERS, "KXHUDTwoCounters"},
          Case{HUD_T2_LEADERBOARD_LMS, "KXHUDLeaderboardLMS"}}) {
        // A HUD already built (as before a regain's rebuild) does not outlive a failed one.
        ASSERT_TRUE(buildHud(c.type));
        // Each call leaves out one panel, first the bowling one and then the batting one. Either
        // gap alone has to stop the build.
        TManager::getInstance()->displayHUD(eng::Node::create(), nullptr, c.type);
        TManager::getInstance()->displayHUD(nullptr, eng::Node::create(), c.type);
        // The log grows through the whole loop, but the count stays at 2 per case because the text
        // contains the class name. The "::create." after it keeps KXHUDStandard apart from
        // KXHUDStandardPlusCounter.
        EXPECT_EQ(logs->count(std::string("ERROR: Invalid input argument passed to ") + c.className + "::create."), 2)
            << c.className;
        EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
    }
}

}  // namespace
