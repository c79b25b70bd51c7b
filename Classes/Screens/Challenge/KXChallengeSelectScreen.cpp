/*
 * Shows the list of challenges and, after a new level has been won, breaks the lock on its tile.
 * The presentation model is only borrowed while the screen is set up: screenBuilt makes the page
 * from it, and screenStarted takes the new level and then drops the model. With a new level, a
 * timer starts the lock animation, whose reveal event opens the tile and whose end brings the
 * prompts. Without one, the prompts come from a timer of their own. A pressed tile passes its
 * level id to the shell.
 */
#include "Classes/Screens/Challenge/KXChallengeSelectScreen.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/PresentationModels/KXChallengeSelectScreenModel.h"
#include "Classes/Screens/Challenge/KXChallengesPage.h"
#include "Classes/Screens/Challenge/KXMenuBatsmen.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kPageZOrder = 0x7ffffffe;
// Counts among the children of the tile, while the page's order counts within the safe area, so
// the two do not compete.
constexpr int kLockBreakZOrder = 0x7ffffffe;

}  // namespace

UIOverlay* KXChallengeSelectScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<ChallengeSelectArguments>(context, "KXChallengeSelectScreen::create")) return nullptr;
    KXChallengeSelectScreen* screen = makeScreen<KXChallengeSelectScreen>(SCREEN_CHALLENGE_SELECT, context);
    if (!screen) ENG_ASSERT(false, "FATAL ERROR: Failed to create KXChallengeSelectScreen");
    return screen;
}

// The level is null when there was nothing to reveal; otherwise this balances the retain in
// screenStarted.
KXChallengeSelectScreen::~KXChallengeSelectScreen() { eng::safeRelease(newlyUnlockedLevel); }

bool KXChallengeSelectScreen::prepareScreen(const ScreenContext& context) {
    model = std::get<ChallengeSelectArguments>(context.arguments).model;
    // The screen is refused without a way to navigate or to reach the HUD, as well as without its
    // model.
    if (!model || !context.navigation || !context.hudVisibility) {
        eng::log("ERROR: Invalid input argument(s) passed to KXChallengeSelectScreen::initialize");
        return false;
    }
    // Kept before the screen is built: it may schedule the prompts as it is built.
    showPrompts = context.services.showPrompts;
    // Copied now because addChallengePage reads it from the member.
    totalChallengeLevels = model->getTotalChallengeLevels();
    return true;
}

// Has to run before screenStarted. The page is given the newly unlocked level, which screenStarted
// clears from the model before setting the model itself to null.
void KXChallengeSelectScreen::screenBuilt() {
    addChallengePage(model);
    updateTotalStarsEarned(model->getTotalStarsEarned());
}

void KXChallengeSelectScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    newlyUnlockedLevel = model->getUnlockedChallengeModel();
    if (newlyUnlockedLevel) {
        // The animation needs the level after the delay, when the model may have let go of it, so
        // the screen holds a reference of its own.
        newlyUnlockedLevel->retain();
        scheduleOnce([this](float dt) { showBreakingLocksAnimation(dt); }, kLockBreakDelay, "showBreakingLocks");
        // Forgotten at once: the next visit shows the level open, without a second reveal.
        if (auto clear = model->getGetClearUnlockedChallengeFunctor()) clear();
    } else {
        // This timer serves only visits without a reveal; in the other case
        // challengeLockBreakEndListener brings the prompts, so they do not appear over the
        // breaking lock.
        scheduleOnce([this](float dt) { showDialogWithDelay(dt); }, kPromptDelay, "showDialogWithDelay");
    }
    KXMenuBatsmen::addButtons(
        safeAreaLayer, [this] { tavinsButtonCallback(nullptr); }, [this] { orselsButtonCallback(nullptr); });
    // Code that runs later must use newlyUnlockedLevel or the page instead.
    model = nullptr;
}

void KXChallengeSelectScreen::addChallengePage(KXChallengeSelectScreenModel* model) {
    challengePage = KXChallengesPage::create(totalChallengeLevels, model->getMaxUnlockedLevel(),
                                             model->getUnlockedChallengeModel(), model->getGetChallengeModelFunctor(),
                                             [this](eng::Ref* sender) { challengeSelected(sender); });
    if (!challengePage) return;
    safeAreaLayer->addChild(challengePage, kPageZOrder);
    // The logo draws above the list, which sits at the safe area's own z order.
    if (eng::Node* logo = getElement(kLogoName)) logo->setLocalZOrder(safeAreaLayer->getLocalZOrder() + 1);
}

void KXChallengeSelectScreen::updateTotalStarsEarned(unsigned stars) {
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kTotalStarsLabelName)))
        label->setString(eng::String::createWithFormat("%d", static_cast<int>(stars))->getText());
}

// Asks the page, so a tile opened by the animation gets the same picture as one the page builds
// open.
std::string KXChallengeSelectScreen::getChallengeTypeAsset(level_type type) const {
    return KXChallengesPage::getChallengeTypeAsset(type);
}

void KXChallengeSelectScreen::addChallengeNumberLabelToChallengeButton(unsigned number, SpriteButton* tile) const {
    KXChallengesPage::addChallengeNumberLabelToChallengeButton(number, tile, "KXChallengeSelectScreen");
}

// Gives null for an empty id, which is also logged, or when the page could not be made; callers
// have to test for it.
SpriteButton* KXChallengeSelectScreen::getChallengeButton(const std::string& levelId) const {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input passed to KXChallengeSelectScreen::getChallengeButton");
        return nullptr;
    }
    return challengePage ? challengePage->getChallengeLevelButton(levelId) : nullptr;
}

void KXChallengeSelectScreen::showBreakingLocksAnimation(float) {
    if (!newlyUnlockedLevel) return;
    // Kept in a member because the reveal event arrives later, while the animation is playing.
    unlockedLevelTile = getChallengeButton(newlyUnlockedLevel->getLevelId());
    if (!unlockedLevelTile) return;
    KXSkeletonAnimation* lock = KXSkeletonAnimation::create("breakingLock.json", "breakingLock.atlas", 1.0f);
    if (!lock) return;
    const eng::Size& size = unlockedLevelTile->getContentSize();
    lock->setName(kLockBreakName);
    // The middle of the tile: 200 by 240 gives (100, 120).
    lock->setPosition(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
    lock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Not looped, so the animation runs to its end once.
    lock->setAnimation(0, "BreakingLock", false);
    unlockedLevelTile->addChild(lock, kLockBreakZOrder);
    // Rows built from now on show the level open.
    if (challengePage) challengePage->setShouldPlayAnimation(false);
    // The two listeners split the work: the event opens the tile partway through, and the end
    // brings the prompts.
    lock->setCustomEventListener(
        [this](int track, const eng::SkeletonEvent& event) { challengeLockBreakEventListener(track, event); });
    lock->setEndListener([this](int track, eng::SkeletonTrackEntry*) { challengeLockBreakEndListener(track); });
}

// Turns the locked tile into an open one under the breaking lock. Events with another name are
// ignored.
void KXChallengeSelectScreen::challengeLockBreakEventListener(int, const eng::SkeletonEvent& event) {
    // The skeleton has played the event's sound already.
    if (event.name != kRevealEvent || !unlockedLevelTile || !newlyUnlockedLevel) return;
    unlockedLevelTile->setTexture(getChallengeTypeAsset(newlyUnlockedLevel->getLevelType()));
    addChallengeNumberLabelToChallengeButton(newlyUnlockedLevel->getLevelNumber(), unlockedLevelTile);
    // Comes after setTexture so that the height is the new picture's: one 300 high is placed at y
    // 150.
    unlockedLevelTile->setPositionY(unlockedLevelTile->getContentSize().height / 2.0f);
    // The tile takes presses from the reveal on, without waiting for the animation to end.
    unlockedLevelTile->setEnabled(true);
}

void KXChallengeSelectScreen::challengeLockBreakEndListener(int) { showDialogWithDelay(0.0f); }

// Shared by the timer and the end of the lock animation, so the time passed in has no meaning.
// Without a prompt function nothing happens.
void KXChallengeSelectScreen::showDialogWithDelay(float) {
    if (showPrompts) showPrompts();
}

// The game state is set before the shell is called, so it is already in place when the pre-match
// popup opens.
void KXChallengeSelectScreen::challengeSelected(eng::Ref* sender) {
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_CHALLENGE_PRE_MATCH);
    auto* tile = dynamic_cast<eng::Node*>(sender);
    // The page names every tile after its level id.
    changeScreenButtonCallback(sender, tile ? NavigationData(tile->getName()) : NavigationData());
}

// The shared helper opens the attributes and picks the batsman by short name; the sender is not
// used, which is why the buttons can pass null.
void KXChallengeSelectScreen::tavinsButtonCallback(eng::Ref*) {
    KXMenuBatsmen::openAttributesOf(this, KXMenuBatsmen::kTavinShortName);
}

void KXChallengeSelectScreen::orselsButtonCallback(eng::Ref*) {
    KXMenuBatsmen::openAttributesOf(this, KXMenuBatsmen::kOrselShortName);
}

void KXChallengeSelectScreen::backButtonPressed(eng::Ref* sender) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kChallengeMode, false);
    settings->setBoolForKey(SettingsKeys::kHomeScreen, true);
    // Both flags are written out together, before the game state changes and the shell leaves the
    // screen.
    settings->flush();
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    changeScreenButtonCallback(sender);
}
