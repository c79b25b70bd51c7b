/*
 * Puts pauses between the balls of the standard flow. After a ball the scene's call first tries a
 * record celebration, then an advertisement, and goes on to the standard step when neither went
 * up. A closed celebration comes back through removeHighScoreScreen, which reports it to Match and
 * runs the same step again, so an advertisement can still follow it. shownCelebration carries the
 * kind from one moment to the other. The match end itself runs when the closing menu is removed.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/InfinitePartnershipGameType.h"

#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlay.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Log.h"

const StandardGameProfile& InfinitePartnershipGameType::profile() {
    // The empty braces leave the fields at the defaults of StandardGameProfile.
    static const StandardGameProfile kProfile{};
    return kProfile;
}

// A false result leaves the scene untouched, so the caller can carry on with the ball.
bool InfinitePartnershipGameType::showHighScoreCelebration(GamePlay* scene) {
    const HighScoreScreenType type = Match::getInstance()->anyHighScorePopupToShow();
    if (type != HIGH_SCORE_SCREEN_WEEKLY && type != HIGH_SCORE_SCREEN_ALL_TIME) return false;
    ScreenContext context;
    // The callback holds a plain scene pointer and is good only while that scene lives; the popup
    // becomes the scene's child below.
    context.navigation = [scene](UIOverlay* overlay, ScreenName target, const NavigationData& data) {
        scene->highScoreUICallback(overlay, target, data);
    };
    HighestScoreArguments celebration{type, Match::getInstance()->getMatchScore(), 0};
    // Without a start record the celebration still shows, but no analytics function is set.
    if (MatchStartData* start = Match::getInstance()->getMatchStartData()) {
        context.analytics = start->getFuncLogFlurryEvent();
        celebration.unlockedChallenges = start->getUnlockedChallenges();
    }
    context.arguments = celebration;
    UIOverlay* popup = createScreen(SCREEN_HIGHEST_SCORE, context, "InfinitePartnershipGameType");
    if (!popup) {
        // Nothing to show: the ball goes on as if no celebration were due.
        eng::log("ERROR: InfinitePartnershipGameType could not create the high-score celebration.");
        return false;
    }
    // Recorded once the popup exists, because removeHighScoreScreen reports this kind to Match.
    // The controls switched off below come back there too.
    shownCelebration = type;
    scene->gamePlayState = STATE_HIGH_SCORE_POPUP;
    scene->addChild(popup, kPopupZOrder);
    scene->showHideTapMenu(false);
    scene->setPauseButtonsEnabled(false);
    return true;
}

// Unlike the celebration, an advertisement leaves the tap menu and pause buttons as they are.
bool InfinitePartnershipGameType::showAdvertisement(GamePlay* scene) {
    const AdvertisementType type = Match::getInstance()->getAdvertisementTypeToShow();
    if (type == ADVERTISEMENT_TYPE_NONE) return false;
    ScreenContext context;
    context.navigation = [scene](UIOverlay* overlay, ScreenName target, const NavigationData& data) {
        scene->engineAdUICallback(overlay, target, data);
    };
    context.arguments = AdsArguments{type, {}};
    UIOverlay* ads = createScreenIfAvailable(SCREEN_ADS, context, "InfinitePartnershipGameType");
    // No ad available: the ball goes on, and the type stays as Match set it.
    if (!ads) return false;
    scene->gamePlayState = STATE_ADS_SCREEN;
    scene->addChild(ads, kPopupZOrder);
    return true;
}

void InfinitePartnershipGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    // The || stops at the first true, so one call puts up at most one of the two, and Match is
    // asked about an advertisement only when no celebration went up.
    if (showHighScoreCelebration(gamePlay) || showAdvertisement(gamePlay)) return;
    StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void InfinitePartnershipGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    // Leaves the match running as far as TManager is concerned; matchEnded is called when the
    // match-end menu is removed.
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->gamePlayState = STATE_BALL_DONE;
}

// A popup that is not the celebration is neither reported nor removed here, yet the ball still
// goes on.
void InfinitePartnershipGameType::removeHighScoreScreen(eng::Node* popup, eng::Node* scene, int runs, int ballInOver) {
    GamePlay* gamePlay = sceneOf(scene);
    auto* celebration = dynamic_cast<UIOverlay*>(popup);
    if (celebration && celebration->getScreenName() == SCREEN_HIGHEST_SCORE) {
        // Match must hear of the celebration before the step below, which asks it again whether a
        // popup is due.
        Match::getInstance()->highScorePopupShown(shownCelebration);
        celebration->removeFromParent();
    }
    if (!gamePlay) return;
    gamePlay->showHideTapMenu(true);
    gamePlay->setPauseButtonsEnabled(true);
    updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void InfinitePartnershipGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    switch (type) {
        case PAGINATION_MENU_OVER_START:
            // Logged just before the first ball, at 0 overs and 0 balls; at 1 over and 0 balls
            // nothing is sent.
            if (gamePlay->oversCompleted == 0 && gamePlay->ballInOver == 0)
                logLevelAnalyticsEvent("First_Partnership_Ready_Go", "Partnership_Ready_Go");
            break;
        case PAGINATION_MENU_MID_OVER_WICKET:
            break;
        case PAGINATION_MENU_MATCH_END:
            gamePlay->setTapMenuEnabled(false);
            gamePlay->setPauseButtonsEnabled(true);
            if (gamePlay->isMatchEnded) {
                TManager::getInstance()->matchEnded();
                gamePlay->displayMatchEndScreen();
                gamePlay->isMatchEnded = false;
                logLevelAnalyticsEvent("First_Partnership_Score_End_Continue", "Partnership_Score_End_Continue");
            } else {
                // A wicket counts as ending the over with ballInOver at 0 or 6, while other
                // results need 0 and at least one completed over. So -1 at ball 6 gives
                // STATE_NEW_OVER, as does a 4 with 2 overs and ball 0, but a 4 with 0 overs and
                // ball 0 changes no state.
                const bool wicketEndingOver =
                    gamePlay->ballResult == -1 && (gamePlay->ballInOver == 0 || gamePlay->ballInOver == 6);
                const bool overComplete =
                    gamePlay->ballResult != -1 && gamePlay->oversCompleted > 0 && gamePlay->ballInOver == 0;
                if (wicketEndingOver || overComplete) gamePlay->gamePlayState = STATE_NEW_OVER;
            }
            // Runs for an ended match and a continuing one alike.
            gamePlay->resumeAllSelectors();
            break;
    }
}
