// The host's match driver answers what the scene puts up as a player would:
// it skips a regain offer by its button and plays on.
#include "host/MatchDriver.h"

#include <gtest/gtest.h>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "match/InMatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
using matchtest::LevelShape;

TEST_F(InMatchFixture, TheDriverSkipsARegainOfferAndTheMatchPlaysOn) {
    LevelShape shape;
    shape.overs = 1;
    GamePlay* scene = startScene(shape);
    ASSERT_TRUE(scene);
    MatchDriver driver({MatchDriver::result(1), MatchDriver::result(2), MatchDriver::result(4), MatchDriver::result(6),
                        MatchDriver::result(0), MatchDriver::result(1)});
    int offers = 0;
    bool closed = false;
    driver.onFrame([&](GamePlay* current) {
        if (!current) return;
        if (offers > 0 && !current->isRegainPopupShown) closed = true;
        // Put the offer up once, as an out banner would, in the middle of the over.
        if (offers == 0 && driver.deliveriesPlayed() == 3 && current->gamePlayState == STATE_RUN_UP) {
            current->showRegainWicketPopup(nullptr);
            ++offers;
        }
    });
    ASSERT_TRUE(driver.playToEnd(20000));
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(scene->getChildByTag(GamePlay::kRegainPopupTag), nullptr);
    EXPECT_EQ(Match::getInstance()->getRegainWicketCount(), 0u);
    EXPECT_EQ(driver.end().balls, 6u);
    EXPECT_EQ(driver.end().score, 14u);
}

}  // namespace
