/*
 * Drives a GamePlay scene through the arcade delivery cycle without keeping anything between
 * calls. bowl puts a random hitting-matrix row on the ball, playBannerByRuns picks the banner or
 * starts the wait in its place, and updateGameStateAfterBowlCompletion prepares the scene for the
 * next ball. When the delay after a shot expires, a new random bowler is chosen, so the next bowl
 * reads that bowler's style. The match ends through endMatch, reached either from the last ball or
 * from the closing menu.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"

#include <string>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/EventCustom.h"
#include "engine/Log.h"

namespace {

// The 0.15 s delay lets the caller set gamePlayState after this call and before the batsman update
// runs.
void scheduleBatsmanStateUpdate(GamePlay* scene) {
    scene->scheduleOnce([scene](float dt) { scene->updateBatsmanState(dt); }, 0.15f, "updateBatsmanState");
}

}  // namespace

// A null layer adds nothing; a bowler that cannot be created is skipped, so the other one still
// appears.
void ArcadeGameFlow::addNetBowlers(eng::Node* stadiumLayer) {
    if (!stadiumLayer) return;
    for (const char* animation : {"NetBowler_1", "NetBowler_2"}) {
        Bowler* netBowler = Bowler::create();
        if (!netBowler) continue;
        netBowler->colorBowler();
        netBowler->colorBowlerSkin();
        // Their animations place them; they are never touched again.
        netBowler->playBowlerAnimation(animation, "white");
        stadiumLayer->addChild(netBowler, 3);
    }
}

void ArcadeGameFlow::scheduleArcadeLoop(GamePlay* scene) {
    scene->schedule([scene](float dt) { scene->gameLoopArcade(dt); }, 0.0f, "gameLoopArcade");
}

// Everything needed is checked before the ball is touched: with one part missing, the ball keeps
// its former data and draw order.
void ArcadeGameFlow::bowl(GamePlay* scene) {
    Player* bowler = TManager::getInstance()->getCurrentBowler();
    HittingMatrix* matrix = Match::getInstance()->getHittingMatrix();
    if (!bowler || !bowler->getPlayerData() || !matrix || !scene->ball) return;
    scene->ball->setLocalZOrder(3);
    // The row is picked by the style read here, not by the scene's bowlStyle, which the delay
    // listener fills with getBowlStyle(true).
    scene->ball->setBallData(matrix->getRandomBallDataObjectForBowlerType(bowler->getPlayerData()->getBowlStyle(false)),
                             0);
}

bool ArcadeGameFlow::playBannerByRuns(GamePlay* scene) {
    scene->scoreBannerKind =
        StandardGameFlow::bannerForResult(scene->ballResult, scene->scoreBannerKind, scene->isPerfectOver);
    if (scene->scoreBannerKind != HUD_None) return true;
    scene->updateHud();
    // The named delay of 2.5 s takes the place of a banner's running time; without a delayUtility
    // no wait starts.
    if (scene->delayUtility) scene->delayUtility->scheduleDelay(GamePlay::kDelayAfterZeroRuns, 2.5f);
    return false;
}

// The wicket is tested first, so runs -1 with ballInOver 0 ends in STATE_BALL_DONE, not
// STATE_READY. A four with ballInOver 3 updates the batsman at once and leaves gamePlayState to
// others.
void ArcadeGameFlow::updateGameStateAfterBowlCompletion(GamePlay* scene, int runs, int ballInOver) {
    if (runs == -1) {
        scheduleBatsmanStateUpdate(scene);
        scene->gamePlayState = STATE_BALL_DONE;
    } else if (ballInOver == 0) {
        scheduleBatsmanStateUpdate(scene);
        scene->gamePlayState = STATE_READY;
    } else {
        scene->updateBatsmanState(0);
    }
}

void ArcadeGameFlow::endMatch(GamePlay* scene) {
    eng::log("remove scorecard at match end");
    TManager::getInstance()->matchEnded();
    scene->displayMatchEndScreen();
    // Cleared last, so that a closing menu removed later does not end the match a second time.
    scene->isMatchEnded = false;
}

void ArcadeGameFlow::updateStatesOnBowlCompletion(GamePlay* scene) {
    // The scene never opens an ads screen here; the end goes on either way.
    scene->openAdsScreen();
    endMatch(scene);
}

// Other menu types return before the selectors are resumed, so their removal changes nothing here.
void ArcadeGameFlow::removePaginationMenu(GamePlay* scene, PaginationMenuType type) {
    if (type != PAGINATION_MENU_MATCH_END) return;
    scene->setTapMenuEnabled(false);
    scene->setPauseButtonsEnabled(true);
    if (scene->isMatchEnded) endMatch(scene);
    scene->resumeAllSelectors();
}

// The user data must be an eng::String, as the static_cast does not check it. A missing name or
// the name of another delay is ignored.
void ArcadeGameFlow::delayIntervalExpiredEventListener(GamePlay* scene, eng::EventCustom* event) {
    auto* name = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    if (!name || name->getText() != GamePlay::kDelayAfterBatsmanShot) return;
    TManager* teams = TManager::getInstance();
    // The new bowler has to be set before getCurrentBowler is asked, or bowlStyle would describe
    // the previous one. Without player data the style becomes empty instead of keeping its old
    // value.
    teams->setRandomBowlerForArcadeMode();
    if (scene->bowler) scene->bowler->colorBowlerSkin();
    Player* bowler = teams->getCurrentBowler();
    scene->bowlStyle = bowler && bowler->getPlayerData() ? bowler->getPlayerData()->getBowlStyle(true) : "";
}
