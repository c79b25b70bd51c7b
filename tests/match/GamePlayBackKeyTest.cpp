// The back key in a match, released through the engine's input as the
// phone's key arrives: it pauses a match in play and resumes it from the
// pause menu, while the pager, the in-match popups and the target wheel keep
// their own rules for it.
#include <functional>
#include <string>
#include <vector>

#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/Director.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"
#include "support/InputHelpers.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

class GamePlayBackKeyTest : public InMatchFixture {
protected:
    GamePlay* start(const std::string& type) {
        LevelShape shape;
        shape.type = type;
        if (type == "infinite_partnership") shape.overs = -1;
        return startScene(shape);
    }
    static PauseMenu* pauseMenu(GamePlay* scene) {
        return dynamic_cast<PauseMenu*>(scene->getChildByTag(GamePlay::kPauseMenuTag));
    }
    template <typename Popup>
    static Popup* childOf(GamePlay* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<Popup*>(child)) return popup;
        return nullptr;
    }
};

TEST_F(GamePlayBackKeyTest, TheKeyPausesAMatchInPlayAndResumesItFromThePauseMenu) {
    for (const char* type : {"slog", "infinite_partnership"}) {
        SCOPED_TRACE(type);
        GamePlay* scene = start(type);
        ASSERT_TRUE(scene);
        MatchDriver driver({MatchDriver::result(1), MatchDriver::result(2), MatchDriver::result(1)});
        // Past the first over's pager, with a ball played.
        ASSERT_TRUE(driver.playDeliveries(1, 20000));
        ASSERT_FALSE(scene->isPaginationMenuShown());
        logs->clear();

        kxtest::releaseBackKey();
        ASSERT_TRUE(pauseMenu(scene));
        EXPECT_TRUE(scene->isGamePaused);
        EXPECT_TRUE(logs->contains("Pausing the Game - Current GameState"));

        kxtest::releaseBackKey();
        EXPECT_EQ(pauseMenu(scene), nullptr);
        EXPECT_FALSE(scene->isGamePaused);
        EXPECT_FALSE(scene->isPauseRequested);
        // The match goes on from where it stood.
        EXPECT_TRUE(driver.playDeliveries(1, 20000));
        EXPECT_EQ(driver.deliveriesPlayed(), 2);
    }
}

// Each of these is up in turn while the key is released: none of them opens
// the pause menu beneath it, and each answers the key as it always does.
TEST_F(GamePlayBackKeyTest, ThePagerThePopupsAndTheWheelKeepTheirOwnRules) {
    struct Case {
        const char* what;
        const char* type;
        std::function<void(GamePlay*)> arrange;
        std::function<bool(GamePlay*)> isUp;
        bool closesItself;
    } cases[] = {
        {"the over's pager", "slog", nullptr, [](GamePlay* scene) { return scene->isPaginationMenuShown(); }, true},
        {"the regain offer", "slog", nullptr,
         [](GamePlay* scene) { return childOf<KXRegainWicketPopup>(scene) != nullptr; }, true},
        {"the record celebration", "infinite_partnership",
         [](GamePlay* scene) {
             // A best of 5 this week, which the second ball passes.
             MatchEndData* record = MatchEndData::create();
             record->setLevelType(LEVEL_TYPE_INFINITE_PARTNERSHIP);
             record->setMatchScore(5);
             scene->matchStartData->getUserTeam()->getTeamStats()->updateTeamStatsAtMatchEnd(record);
         },
         [](GamePlay* scene) { return childOf<KXHighestScoreScreen>(scene) != nullptr; }, false},
        {"the target wheel", "world_domination", nullptr,
         [](GamePlay* scene) { return childOf<WDSpinWheelLayer>(scene) != nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePlay* scene = start(c.type);
        ASSERT_TRUE(scene);
        if (c.arrange) c.arrange(scene);
        // Two fed results pass a best of 5; balls let go end the match by a wicket.
        std::vector<MatchDriver::Delivery> deliveries(40, MatchDriver::leave());
        deliveries[0] = MatchDriver::result(4);
        deliveries[1] = MatchDriver::result(6);
        MatchDriver driver(deliveries);
        bool pressed = false, pausedBeneath = false, stillUp = false;
        driver.onFrame([&](GamePlay* current) {
            if (!current || pressed || !c.isUp(current)) return;
            pressed = true;
            kxtest::releaseBackKey();
            pausedBeneath = pauseMenu(current) != nullptr;
            // The pager answers a quarter of a second after the key; the driver waits meanwhile.
            eng::Director::getInstance()->stepSeconds(0.4);
            pausedBeneath = pausedBeneath || pauseMenu(current) != nullptr;
            stillUp = c.isUp(current);
        });
        // The driver goes on through whatever is still up, as a player would.
        ASSERT_TRUE(driver.playToEnd(40000));
        ASSERT_TRUE(pressed);
        EXPECT_FALSE(pausedBeneath);
        EXPECT_EQ(stillUp, !c.closesItself);
        EXPECT_EQ(driver.endEvents(), 1);
    }
}

}  // namespace
