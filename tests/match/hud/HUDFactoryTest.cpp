// TManager::displayHUD: the HUD class of every HUD type, filled from the
// current over when one is under way.
#include <string>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"
#include "engine/Node.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;
using matchtest::LevelShape;

struct FactoryCase {
    const char* name;
    hud_type type;
    const char* levelType;
    bool (*isExpectedClass)(KXHUDInterface*);
};

template <typename Hud>
bool is(KXHUDInterface* hud) {
    return dynamic_cast<Hud*>(hud) != nullptr;
}

class HUDFactoryTest : public HUDFixture, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(HUDFactoryTest, EachHudTypeGetsItsClass) {
    const FactoryCase& c = GetParam();
    LevelShape shape;
    shape.type = c.levelType;
    shape.target = 12;
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    KXHUDInterface* hud = buildHud(c.type);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(c.isExpectedClass(hud));
    EXPECT_EQ(TManager::getInstance()->getHud(), hud);
    // The whole calling order of a few overs runs on it.
    playBalls({1, 0, 4, -1, 6, 2, 3, 0});
    TManager::getInstance()->matchEnded();
    EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    HudTypes, HUDFactoryTest,
    ::testing::Values(FactoryCase{"None", HUD_TYPE_NONE, "slog", &is<KXHUDNoHud>},
                      FactoryCase{"StandardFirstSkin", HUD_T1_STANDARD, "chase", &is<KXHUDStandard>},
                      FactoryCase{"StandardSecondSkin", HUD_T2_STANDARD, "chase", &is<KXHUDStandard>}),
    [](const ::testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

TEST_F(HUDFixture, EveryHudNeedsBothPanels) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    struct Case {
        hud_type type;
        const char* className;
    };
    for (const Case& c : {Case{HUD_TYPE_NONE, "KXHUDNoHud"}, Case{HUD_T1_STANDARD, "KXHUDStandard"}}) {
        TManager::getInstance()->displayHUD(eng::Node::create(), nullptr, c.type);
        TManager::getInstance()->displayHUD(nullptr, eng::Node::create(), c.type);
        EXPECT_EQ(logs->count(std::string("ERROR: Invalid input argument passed to ") + c.className + "::create."), 2)
            << c.className;
        EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
    }
}

}  // namespace
