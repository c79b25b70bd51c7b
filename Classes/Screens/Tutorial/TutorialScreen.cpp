/*
 * Runs the tutorial as a script of numbered states over a real match layer. onEnter turns on
 * tutorial mode, registers the listeners and starts the match; from then on each listened event
 * calls changeGameIntroState, which acts on the current state and not on the event's name. An
 * additional event would therefore push the script a step ahead. In the normal run the states go
 * 0, 2, 3, 4, 5, 9, 6, 7, 8, 11, 13, and the event after that stores the result and hands over to
 * the shell. Cards, popup and panels are children found by tag, while the match layer is kept as a
 * pointer that is cleared on exit.
 */
#include "Classes/Screens/Tutorial/TutorialScreen.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/KXTutorialNarrativeScreen.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/TutorialGameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

// A name's index sets its listener's priority: "gameIntroTappedEvent" at index 2 gets 8 + 2 = 10.
// That name must match KXTutorialNarrativeScreen::kTappedEvent, or a tap on a card would no longer
// move the tutorial on.
const char* const TutorialScreen::kEventNames[TutorialScreen::kEventCount] = {
    "loadingCompletedEvent",    "gamePlayLoadedEvent", "gameIntroTappedEvent",
    "preGameTappedEvent",       "ingameBallSelection", "ballReachedFrameEvent",
    "correctButtonTappedEvent", "ballCompletedEvent",  "postGameTappedEvent",
};

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

TutorialScreen* TutorialScreen::create(KXShellController* shell) {
    return eng::create<TutorialScreen>([shell](TutorialScreen* made) { return made->init(shell); });
}

// The listeners capture this and are tied to no node, so they must be gone before the scene is.
TutorialScreen::~TutorialScreen() { removeEventListeners(); }

bool TutorialScreen::init(KXShellController* shell) {
    shellController = shell;
    // A null shell fails the creation, which is why the other methods use shellController without
    // a check.
    return shell && eng::Scene::init();
}

void TutorialScreen::onEnter() {
    eng::Scene::onEnter();
    // Set before startGameplay, whose start notification is handled differently in tutorial mode.
    // The listeners also go in first, so that events sent while the match is being made are heard.
    Match::getInstance()->setIsTutorialMode(true);
    addEventListeners();
    startGameplay();
}

void TutorialScreen::onExit() {
    removeEventListeners();
    // The shell's overlay stack outlives this scene: it leaves without being cleaned up.
    KXShellController* shell = KXShellController::getExistingInstance();
    UIOverlaysManager* overlays = shell ? shell->getUIOverlaysManager() : nullptr;
    // Must come before the removal of all children, which would clean the stack up with them. The
    // parent test leaves the stack alone when another scene already holds it.
    if (overlays && overlays->getParent() == this) overlays->removeFromParentAndCleanup(false);
    removeAllChildrenWithCleanup(true);
    // The pointer holds no reference of its own and the layer has just been removed; null makes
    // the later checks skip it.
    matchLayer = nullptr;
    eng::Scene::onExit();
}

void TutorialScreen::addEventListeners() {
    // Entered again: the listeners of the earlier entry go first.
    removeEventListeners();
    for (int i = 0; i < kEventCount; ++i) {
        eng::EventListenerCustom* listener = eng::EventListenerCustom::create(
            kEventNames[i], [this](eng::EventCustom* event) { changeGameIntroState(event); });
        dispatcher()->addEventListenerWithFixedPriority(listener, kFirstEventPriority + i);
        // The array's own reference: it keeps the pointer valid until removeEventListeners gives
        // it back with release.
        listener->retain();
        listeners[static_cast<size_t>(i)] = listener;
    }
}

void TutorialScreen::removeEventListeners() {
    // Only this scene's own: a later tutorial's listeners of the same events stay.
    for (eng::EventListenerCustom*& listener : listeners) {
        if (!listener) continue;
        dispatcher()->removeEventListener(listener);
        listener->release();
        // Null marks the slot as empty, so calling this again, as the end of the tutorial, onExit
        // and the destructor do in turn, releases nothing twice.
        listener = nullptr;
    }
}

// ---- Start ----

void TutorialScreen::startGameplay() {
    KXShellController* shell = shellController;
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    // The selection comes first, as the selected level is what gets read back below.
    if (levels) levels->setSelectedChallenge(kLevelId);
    shell->setBattingAndBowlingTeamsInLevelData();
    CLevelData* level = levels ? levels->getSelectedChallengeModel() : nullptr;
    // The id is compared as well, so that a selection that did not take effect cannot start the
    // match on some other level.
    if (!level || level->getLevelId() != kLevelId) {
        eng::log("ERROR: TutorialScreen::startGameplay has no level \"%s\"; the tutorial cannot start.", kLevelId);
        return;
    }
    ItemsDataManager* items = shell->getItemsDataControllerObject();
    const float handicap = items ? items->getSkillHandicapValue() : 0.0f;
    ScreenState::getInstance()->setCurrentLevelId(level->getLevelId());
    CUserDataManager* users = shell->getUserDataControllerObject();
    CUserData* save = users ? users->getUserData() : nullptr;
    // Read before the match starts, while level info in the save can only come from an earlier
    // run. Step 11 uses it to decide whether to send the match end event.
    matchBookedBefore = save && save->getLevelInfoObject(kLevelId);

    MatchStartData* start = MatchStartData::create(level, handicap);
    if (!start) {
        eng::log("ERROR: TutorialScreen::startGameplay could not make the start record; the tutorial cannot start.");
        return;
    }
    // The record is filled completely before it is sent with the notification below.
    start->setUnlockedChallenges(kUnlockedChallenges);
    start->setUIOverlaysManager(shell->getUIOverlaysManager());
    start->setHandleHUDVisibilityFunc(shell->getHandleHUDVisibilityCallback());
    // In tutorial mode the match sets up its state but leaves the scene to this one.
    dispatcher()->dispatchCustomEvent("startMatchNotification", start);

    auto* gameType = new TutorialGameType();
    matchLayer = GamePlay::create(gameType);
    if (!matchLayer) {
        // No layer was made to use the game type, so it is deleted here; after a success this
        // class does not touch it again.
        delete gameType;
        eng::log("ERROR: TutorialScreen::startGameplay could not make the match scene; the tutorial cannot start.");
        return;
    }
    matchLayer->setName("gamePlay");
    // Order 1 keeps the match below the cards, popup and hit panels, which are added at
    // kOverlayZOrder.
    addChild(matchLayer, 1, kMatchLayerTag);
    // In the cache before the balls stop, so that no panel waits for a file.
    eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();
    textures->addImage(kRightPanelPicture);
    textures->addImage(kLeftPanelPicture);
}

// ---- The state machine ----

void TutorialScreen::changeGameIntroState(eng::EventCustom*) {
    // Each step sets the next state before it acts: an act may lead straight
    // to the next step (a card or popup that cannot be shown).
    switch (state) {
        case 0:
            // The welcome card's tap readies the bowler at once: the flow
            // never enters the pre-game popup's step.
            state = 2;
            // If the card cannot be made, this call runs step 2 before it returns. With the state
            // still at 0 it would try the welcome card again without end.
            showWelcomeIntroLayer();
            break;
        case 1:
            state = 2;
            if (!showPreGamePopup()) changeGameIntroState(nullptr);
            break;
        case 2:
            state = 3;
            logPublisherEvent("Next");
            KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_TUTORIAL_PLAY);
            // Nothing to remove when the step was reached from the welcome card; the popup is
            // there only when step 1 showed it.
            if (getChildByTag(kPreGamePopupTag)) removeChildByTag(kPreGamePopupTag, true);
            // The buttons stay off until a panel asks for the hit, in step 4 or step 7.
            setHitButtonsEnabled(false);
            if (matchLayer) {
                matchLayer->showHideTapMenu(false);
                // The bowler runs up.
                matchLayer->gamePlayState = STATE_READY;
            }
            break;
        case 3:
            state = 4;
            // Both deliveries are set one step before their panel appears, so the ball already has
            // its data when the player is asked to tap.
            setDelivery(kFirstBowlCode, kFirstForcedResult);
            break;
        case 4:
            state = 5;
            showHitToRightOverly();
            setHitButtonsEnabled(true);
            break;
        case 5:
            // Goes to 9, not straight to 6, so that one more event has to arrive before the second
            // ball is prepared.
            state = 9;
            if (funcLogFlurryEvent) funcLogFlurryEvent("Tutorial_Hit_Right", nullptr, false);
            logPublisherEvent("Right");
            closeHitPanel();
            ++correctHitCount;
            break;
        case 6:
            state = 7;
            setDelivery(kSecondBowlCode, kSecondForcedResult);
            break;
        case 7:
            state = 8;
            showHitToLeftOverlay();
            setHitButtonsEnabled(true);
            break;
        case 8:
            // Skips 9 and 10 and goes to the end step, so this hit is not added to
            // correctHitCount.
            state = 11;
            if (funcLogFlurryEvent) funcLogFlurryEvent("Tutorial_Hit_Left", nullptr, false);
            logPublisherEvent("Left");
            closeHitPanel();
            break;
        case 9:
            // Step 5 has raised the count from 0 to 1, so 1 == 1 leads to 6 and the second ball;
            // another count would lead to 10.
            state = correctHitCount == 1 ? 6 : 10;
            break;
        case 10:
            state = 11;
            showAppreciationIntroLayer();
            break;
        case 11:
            // No case handles 13, so the next event, normally the end card's tap, falls to the
            // default and ends the tutorial.
            state = 13;
            if (matchBookedBefore) {
                eng::log(
                    "TutorialScreen: an earlier run booked the tutorial's match and ended before the tutorial did; "
                    "it is not booked again.");
            } else {
                // Sent before the end card is shown. A run killed while that card is up finds the
                // level in the save next time and takes the other branch.
                Match::getInstance()->dispatchMatchEndEvent();
            }
            if (funcLogFlurryEvent) funcLogFlurryEvent("Tutorial_end_play", nullptr, false);
            showEndIntroLayer();
            break;
        default:
            replaceSceneTutorialEnd();
            break;
    }
}

void TutorialScreen::logPublisherEvent(const char* action) {
    eng::Dictionary* parameters = KXCommonController::getInstance()->getNanoFirebaseParamsDictionary(false, false);
    // Without the shared parameters the event still goes out, carrying the action alone.
    if (!parameters) parameters = eng::Dictionary::create();
    parameters->setObject(eng::String::create(action), "Action");
    GameManager::sharedGameManager()->_logEvent("First_Tutorial", parameters);
}

void TutorialScreen::setHitButtonsEnabled(bool enabled) {
    if (!matchLayer) return;
    if (matchLayer->leftTapButton) matchLayer->leftTapButton->setEnabled(enabled);
    if (matchLayer->rightTapButton) matchLayer->rightTapButton->setEnabled(enabled);
}

void TutorialScreen::setDelivery(int bowlCode, int forcedResult) {
    HittingMatrix* matrix = Match::getInstance()->getHittingMatrix();
    // A delivery that cannot be set is only logged. The state has already moved on, so the script
    // continues with the ball as it was.
    if (!matchLayer || !matchLayer->ball || !matrix) {
        eng::log("ERROR: TutorialScreen has no ball or hitting matrix for the delivery of bowl code %d.", bowlCode);
        return;
    }
    matchLayer->ball->setBallData(matrix->getBallDataObjectForBowlCode(bowlCode), forcedResult);
}

// ---- Cards, popup and panels ----

bool TutorialScreen::showCard(int stage, bool withAnalytics) {
    // The stage arrives as an int because the header does not include the card's enum; callers
    // pass tutorial_stage values.
    KXTutorialNarrativeScreen* card = KXTutorialNarrativeScreen::create(static_cast<tutorial_stage>(stage));
    if (!card) {
        eng::log(
            "ERROR: TutorialScreen could not make the narrative card of stage %d; the tutorial goes on without it.",
            stage);
        return false;
    }
    if (withAnalytics) card->setFuncLogFlurryEvent(funcLogFlurryEvent);
    // The scene keeps no pointer to the card, which removes itself when its button is tapped.
    addChild(card, kOverlayZOrder, kCardTag);
    return true;
}

void TutorialScreen::showWelcomeIntroLayer() {
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_TUTORIAL_INTRO);
    // A card that was not made can send no tap, so the step its tap would have caused is run here
    // directly. The other two card methods do the same.
    if (!showCard(TUTORIAL_STAGE_WELCOME, true)) changeGameIntroState(nullptr);
}

void TutorialScreen::showAppreciationIntroLayer() {
    if (!showCard(TUTORIAL_STAGE_APPRECIATION, false)) changeGameIntroState(nullptr);
}

void TutorialScreen::showEndIntroLayer() {
    if (!showCard(TUTORIAL_STAGE_END, true)) changeGameIntroState(nullptr);
}

UIOverlay* TutorialScreen::makePreGamePopup() {
    // The popup is made through the screen table's factory, so this scene needs to know no
    // concrete popup class. Without a factory the caller gets null and goes on.
    const ScreenEntry* entry = screenEntryFor(SCREEN_LEVEL_PRE_GAME);
    if (!entry || !entry->factory) {
        eng::log("TutorialScreen: no screen can be made for the pre-game popup yet; the tutorial goes on without it.");
        return nullptr;
    }
    CLevelDataManager* levels = shellController->getLevelDataControllerObject();
    ScreenContext context;
    // The callback captures this scene, which is also the popup's parent.
    context.navigation = [this](UIOverlay* source, ScreenName target, const NavigationData& data) {
        preGameScreenButtonPressed(source, target, data);
    };
    // The popup asks nothing of the currency display.
    context.analytics = funcLogFlurryEvent;
    context.arguments = ChallengePreGameArguments{levels ? levels->getSelectedChallengeModel() : nullptr};
    return entry->factory(context);
}

bool TutorialScreen::showPreGamePopup() {
    UIOverlay* popup = makePreGamePopup();
    if (!popup) return false;
    addChild(popup, kOverlayZOrder, kPreGamePopupTag);
    popup->restorePreviousState();
    return true;
}

// Neither the target nor the data is read. The event sent at the end reaches changeGameIntroState,
// whose step 2 removes the popup.
void TutorialScreen::preGameScreenButtonPressed(UIOverlay* source, ScreenName, const NavigationData&) {
    if (funcLogFlurryEvent)
        funcLogFlurryEvent("Tutorial_Start_play_Start", nullptr, false);
    else
        eng::log("Error: m_funcLogFlurryEvent is null - TutorialScreen::preGameScreenButtonPressed");
    // The next step takes the popup off while its button is at work: it lasts to the end of the frame.
    if (source) {
        source->retain();
        source->autorelease();
    }
    dispatcher()->dispatchCustomEvent("preGameTappedEvent");
}

void TutorialScreen::showHitPanel(const char* picture) {
    eng::Sprite* panel = eng::Sprite::create(picture);
    if (panel) {
        eng::Director* director = eng::Director::getInstance();
        ScreenState* screen = ScreenState::getInstance();
        // Its top edge at the top centre of the playing area.
        panel->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        // The anchor is the middle of the panel's top edge, so this point is where that edge goes.
        // With a visible origin of 0 and a width of 960, x is 480. The height comes from
        // ScreenState, not from the director.
        panel->setPosition(director->getVisibleOrigin().x + director->getVisibleSize().width / 2,
                           screen->getVisibleOrigin().y + screen->getVisibleSize(false).height);
        addChild(panel, kOverlayZOrder, kHitPanelTag);
    } else {
        eng::log("ERROR: TutorialScreen cannot show the hit panel \"%s\".", picture);
    }
    // Done even when the picture is missing: the player still needs the tap controls, as the
    // script waits for the hit.
    if (matchLayer) matchLayer->showHideTapMenu(true);
}

void TutorialScreen::showHitToRightOverly() { showHitPanel(kRightPanelPicture); }

void TutorialScreen::showHitToLeftOverlay() { showHitPanel(kLeftPanelPicture); }

void TutorialScreen::closeHitPanel() {
    // The panel may be absent, when its picture could not be loaded; the buttons and tap controls
    // are reset all the same.
    if (getChildByTag(kHitPanelTag)) removeChildByTag(kHitPanelTag, true);
    setHitButtonsEnabled(false);
    if (matchLayer) matchLayer->showHideTapMenu(false);
}

// ---- End ----

void TutorialScreen::replaceSceneTutorialEnd() {
    logPublisherEvent("Got_it");
    Match* match = Match::getInstance();
    match->setIsTutorialMode(false);
    match->setIsReplayingTutorial(false);
    // Removed before the hand-over, so that an event sent during it cannot reach the default step
    // and end the tutorial a second time.
    removeEventListeners();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kTutorialPlayed, true);
    // Written out at once, so the played flag does not depend on a later save if the app is killed
    // during the hand-over.
    settings->flush();
    KXShellController* shell = shellController;
    shell->enableGamePlayPause();
    shell->enableDataSyncing();
    KXSoundManager* sound = KXSoundManager::sharedManager();
    sound->switchSoundEffects(true);
    sound->playBackgroundMusic(kMusic, kMusicFadeSeconds);
    initiatePostTutorialUIFlow();
}

void TutorialScreen::initiatePostTutorialUIFlow() {
    KXShellController* shell = shellController;
    // The new scene is made around the existing overlay stack, so the screens opened below belong
    // to the same stack as before the tutorial.
    if (eng::Scene* scene = KXShellScene::createScene(shell->getUIOverlaysManager()))
        eng::Director::getInstance()->replaceScene(scene);
    if (UIOverlaysManager* overlays = shell->getUIOverlaysManager()) overlays->restoreAllOverlays();
    // The order matters: the home screen is opened first so that the challenge selection lies over
    // it.
    shell->openMainMenuScreen();
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_FIRST_HOME_SCREEN);
    shell->openChallengeSelectScreen();
}
