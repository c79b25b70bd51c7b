/*
 * Runs the home screen from its creation to the press that leaves it. The factory checks the
 * arguments, prepareScreen stores them, and screenStarted hands them to loadScreenAssets, which
 * adds the batsmen and fills in the labels. Each show() then refreshes what may have changed while
 * other screens were open and starts two timers, one for the prompts and one for reading layouts
 * ahead. Presses log their analytics first and end in changeScreenButtonCallback, which does the
 * navigation. The quit menu is a named child, and its presence is the sole record of whether it is
 * open.
 */
#include "Classes/Screens/Home/KXMainMenuScreen.h"

#include <cctype>
#include <iterator>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

constexpr const char* kShowPromptsKey = "showRationaleDialogWithDelay";
// The attributes screen and its player pages: their first showing reads the two largest entries.
constexpr ScreenName kLayoutsReadAhead[] = {SCREEN_ATTRIBUTES, SCREEN_ATTRIBUTES_PAGE};
// The target text that leads the batsmen's presses to the attributes screen.
constexpr const char* kAttributesTarget = "attributes_screen";
constexpr const char* kTavinShortName = "T.Mentry";
constexpr const char* kOrselShortName = "O.Quarne";
// Used for both batsmen; the right-hand one negates it on the x axis to face the other way.
constexpr float kBatsmanScale = 1.35f;

// Null both when the element is missing and when it is not a label, so callers test the result and
// carry on without it.
eng::Label* labelOf(const KXBaseLayer* screen, const char* name) {
    return dynamic_cast<eng::Label*>(screen->getElement(name));
}

// The template with its first integer conversion ("%d", "%u", "%i", with
// flags or a width) replaced by the number; the rest stays as it is. The
// copy text is data, so it is never handed to a formatter.
std::string withNumber(const std::string& text, unsigned number) {
    // "Win %02d games" with 5: the sign is at 4, the inner loop skips "0" and "2" and stops at "d"
    // at 7, and the result is "Win 5 games". The flags and width are dropped with the conversion,
    // not applied. A "%s" is passed over and the search goes on behind it.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                     text[end] == '+' || text[end] == ' ' || text[end] == '0'))
            ++end;
        // The label factory shows texts in capitals, so "%D" counts too.
        const char conversion =
            end < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[end]))) : 0;
        if (conversion == 'd' || conversion == 'u' || conversion == 'i')
            return text.substr(0, at) + std::to_string(number) + text.substr(end + 1);
    }
    // No integer conversion was found, so the number does not appear at all.
    return text;
}

// The flush puts the flag on disk at once, so it holds even if the app is killed on the next
// screen.
void storeLeftHome() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(KXMainMenuScreen::kHomeScreenKey, false);
    settings->flush();
}

}  // namespace

KXMainMenuScreen::~KXMainMenuScreen() = default;

// std::get throws when the variant holds another type; createFromContext has already turned such a
// context away. The values are copied into fields because screenStarted, which needs them,
// receives no context.
bool KXMainMenuScreen::prepareScreen(const ScreenContext& context) {
    const auto& arguments = std::get<MainMenuArguments>(context.arguments);
    adsScreenCallback = context.services.openAdsScreen;
    showPromptsCallback = context.services.showPrompts;
    userDataManager = arguments.userData;
    shownHighScore = arguments.highScore;
    shownUnlockChallenge = arguments.partnershipUnlockChallenge;
    return true;
}

// Pairs element names with member handlers. The open and the locked partnership tile share one
// handler, but screenBuilt disables the locked one.
KXBaseLayer::ScreenButtons KXMainMenuScreen::screenButtons() {
    return {{kChallengeTileName, handler(&KXMainMenuScreen::challengeButtonPressCallback)},
            {kPartnershipTileName, handler(&KXMainMenuScreen::partnershipButtonPressCallback)},
            {kLockedPartnershipTileName, handler(&KXMainMenuScreen::partnershipButtonPressCallback)},
            {kSettingsButtonName, handler(&KXMainMenuScreen::settingsButtonPressCallback)},
            {kLeaderboardButtonName, handler(&KXMainMenuScreen::leaderboardsButtonPressCallback)},
            {kAttributesButtonName, handler(&KXMainMenuScreen::attributesButtonPressCallback)},
            {kSpineTestButtonName, handler(&KXMainMenuScreen::spineTestButtonPressCallback)}};
}

void KXMainMenuScreen::screenBuilt() {
    // The developer's test screen cannot be reached, and the locked tile never answers.
    if (auto* spineTest = dynamic_cast<eng::Menu*>(getElement(kSpineTestButtonName))) spineTest->setVisible(false);
    // Disabled here once; updatePartnershipBtnVisibility later changes only which tile is visible,
    // so the locked tile stays disabled when it is shown.
    if (auto* locked = dynamic_cast<eng::Menu*>(getElement(kLockedPartnershipTileName))) locked->setEnabled(false);
}

// Adds the two batsmen and writes the texts that depend on the screen's arguments. Sizes follow
// the safe area: one of 1000 by 600 gives each batsman a touch area of 200 by 270 before scaling.
// A batsman that could not be created is left out and the rest of the screen still works.
void KXMainMenuScreen::loadScreenAssets(unsigned highScore, unsigned partnershipUnlockChallenge) {
    const eng::Size area = safeAreaLayer->getContentSize();
    const eng::Size hitSize(0.2f * area.width, 0.45f * area.height);
    tavinButton = SpineButton::create(
        kSkeletonFile, kAtlasFile, [this](eng::Node* sender) { tavinsButtonCallback(sender); }, hitSize, "Tavin",
        eng::Color4B(0, 0, 255, 255), 1.0f);
    orselButton = SpineButton::create(
        kSkeletonFile, kAtlasFile, [this](eng::Node* sender) { orselsButtonCallback(sender); }, hitSize, "Orsel",
        eng::Color4B(255, 0, 0, 255), 1.0f);
    if (tavinButton) {
        tavinButton->setIgnoreAnchorPointForPosition(false);
        tavinButton->setAnchorPoint(eng::Vec2(0, 0));
        tavinButton->setPosition(eng::Vec2(0, 0));
        tavinButton->setScale(kBatsmanScale);
        // The name goes on the hit layer, not on the button, because the hit layer is what a
        // script presses.
        tavinButton->getHitLayer()->setName(kTavinButtonName);
        safeAreaLayer->addChild(tavinButton, 1);
    }
    if (orselButton) {
        // Mirrored: it reaches leftwards from the bottom right corner.
        orselButton->setIgnoreAnchorPointForPosition(false);
        orselButton->setAnchorPoint(eng::Vec2(0, 0));
        orselButton->setPosition(eng::Vec2(area.width, 0));
        // The negative x scale does the mirroring; y keeps its sign, or the figure would stand on
        // its head.
        orselButton->setScaleX(-kBatsmanScale);
        orselButton->setScaleY(kBatsmanScale);
        orselButton->getHitLayer()->setName(kOrselButtonName);
        safeAreaLayer->addChild(orselButton, 1);
    }
    // One coin toss serves both batsmen, so they never start on the same animation: an odd draw
    // gives Orsel "Idle2" and Tavin "Idle", an even one the reverse.
    const bool odd = (eng::random::uniform32() % 2) == 1;
    if (orselButton) orselButton->setAnimation(odd ? "Idle2" : "Idle");
    if (tavinButton) tavinButton->setAnimation(odd ? "Idle" : "Idle2");

    if (eng::Label* best = labelOf(this, kHighScoreLabelName)) {
        best->setString(std::to_string(highScore) + " RUNS");
        best->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    }
    if (eng::Label* locked = labelOf(this, kLockedMessageLabelName)) {
        locked->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        // The label's own text is the template and is overwritten by the result. With a single
        // conversion in it, a second call would find nothing to replace and leave the first number
        // standing.
        locked->setString(withNumber(locked->getString(), partnershipUnlockChallenge));
    }
}

// Runs on each return to this screen, not just the first, so stars earned or a partnership
// unlocked elsewhere show up here. The base call comes first.
void KXMainMenuScreen::show() {
    UIOverlay::show();
    updateTotalStarsLabel();
    updatePartnershipBtnVisibility();
    scheduleOnce([this](float dt) { showRationaleDialogWithDelay(dt); }, kPromptDelay, kShowPromptsKey);
    // Starts the read-ahead from the first entry again; layouts read on an earlier showing are
    // skipped quickly.
    layoutsReadAhead = 0;
    schedule([this](float) { readNextLayoutAhead(); }, 0.0f, eng::Scheduler::kRepeatForever, kReadAheadDelay,
             kReadAheadKey);
}

// Does at most one real read per tick, to keep the cost of a frame small. With both layouts
// unread, the first tick reads entry 0, the second entry 1, and the third finds the index at 2 and
// unschedules itself. With both already read, the first tick runs through them and stops. The
// index moves on before the result is known, so no entry is tried twice in one pass.
void KXMainMenuScreen::readNextLayoutAhead() {
    KXScreensManager* screens = KXScreensManager::sharedManager();
    // A layout read already costs nothing and is passed by.
    while (layoutsReadAhead < std::size(kLayoutsReadAhead))
        if (screens->readAhead(screenTypeToString(kLayoutsReadAhead[layoutsReadAhead++]))) return;
    unschedule(kReadAheadKey);
}

void KXMainMenuScreen::updateTotalStarsLabel() {
    eng::Label* label = labelOf(this, kTotalStarsLabelName);
    if (!label) return;
    // Without a user data manager the total counts as zero.
    const unsigned stars = userDataManager ? userDataManager->getTotalStarsEarned() : 0;
    // Fewer stars than the tutorial's own show none rather than wrapping round.
    label->setString(std::to_string(stars > kTutorialStars ? stars - kTutorialStars : 0));
}

void KXMainMenuScreen::updatePartnershipBtnVisibility() {
    // A missing key counts as unlocked, so the open tile is the default.
    const bool unlocked = eng::UserDefault::getInstance()->getBoolForKey(kPartnershipUnlockedKey, true);
    if (eng::Node* open = getElement(kPartnershipTileName)) open->setVisible(unlocked);
    if (eng::Node* locked = getElement(kLockedPartnershipTileName)) locked->setVisible(!unlocked);
}

void KXMainMenuScreen::showRationaleDialogWithDelay(float) {
    // Offered to a player who is still here: a screen pushed meanwhile takes
    // its place, and the prompts come again when this screen is shown again.
    if (!showing || backgroundState) return;
    // The callback comes from the shell's services and may be empty; calling an empty
    // std::function would throw.
    if (showPromptsCallback) showPromptsCallback();
}

void KXMainMenuScreen::onKeyReleased(eng::KeyCode, eng::Event*) {
    // Any key toggles, but only on the uncovered home screen.
    if (!showing || backgroundState) return;
    if (getChildByName(kQuitMenuName))
        removeQuitMenuLayer(nullptr);
    else
        addQuitMenuLayer();
}

// Opens the quit question as a child of this screen, so the callbacks capturing this screen belong
// to a menu beneath it in the tree. When the menu cannot be made, nothing changes, the currency
// display included.
void KXMainMenuScreen::addQuitMenuLayer() {
    auto* menu = createScreenOf<KXQuitMenu>(
        SCREEN_QUIT_MENU,
        QuitMenuArguments{[this](eng::Ref* sender) { quitGame(sender); },
                          [this](eng::Ref* sender) { removeQuitMenuLayer(sender); }, adsScreenCallback, kQuitText},
        "KXMainMenuScreen");
    if (!menu) return;
    // onKeyReleased and removeQuitMenuLayer find the menu by this name; without it a second key
    // release would stack another menu.
    menu->setName(kQuitMenuName);
    addChild(menu, kQuitMenuZOrder);
    // The question takes every touch beneath it; the currency display, drawn
    // above the screen, keeps its balance but not its buttons meanwhile.
    if (hudVisibilityCallback) hudVisibilityCallback(currencyHudNeeded, false, SCREEN_QUIT_MENU, false);
}

// Harmless when no menu is open: it returns before touching the displays.
void KXMainMenuScreen::removeQuitMenuLayer(eng::Ref*) {
    eng::Node* menu = getChildByName(kQuitMenuName);
    if (!menu) return;
    // The menu may have called this method through its own button, so nothing of the menu is used
    // after this line.
    menu->removeFromParentAndCleanup(true);
    // Undoes the currency display's button lock made in addQuitMenuLayer.
    checkAndDisplayHUDs();
}

void KXMainMenuScreen::quitGame(eng::Ref*) {
    // The activity closes the app; the director stops the frame loop.
    KX::Helper::forceQuitGame();
    eng::Director::getInstance()->end();
}

// Reports just the first action taken on the first home screen. The flag is shared through the
// common controller and cleared here, so whichever press comes first is logged and later ones
// return early.
void KXMainMenuScreen::firebaseFirstHomeScreenEvent(const std::string& action) {
    KXCommonController* common = KXCommonController::getInstance();
    if (!common->isFirstHomeScreen()) return;
    common->clearFirstHomeScreenFlag();
    eng::Dictionary* parameters = common->getNanoFirebaseParamsDictionary(false, false);
    // The event still goes out, with the action alone, when no common parameters are available.
    if (!parameters) parameters = eng::Dictionary::create();
    parameters->setObject(eng::String::create(action), "Action");
    GameManager::sharedGameManager()->_logEvent("First_Homescreen", parameters);
}

// Picks between two event names: when the wrapper reports the first-start event as not available,
// the general one is sent instead, with the count of unlocked challenges. Without a save that
// count is "0".
void KXMainMenuScreen::challengeButtonPressCallback(eng::Ref* sender) {
    std::string name = "First_L1_Challenge_Start_Tap";
    eng::Dictionary* parameters = eng::Dictionary::create();
    if (!KXFlurryWrapper::getInstance()->isEventAvailable(name)) {
        name = "Challenge_Start_Tap";
        CUserData* save = userDataManager ? userDataManager->getUserData() : nullptr;
        const unsigned unlocked = save ? save->getUnlockedChallengesCount() : 0;
        parameters->setObject(eng::String::create(std::to_string(unlocked)), "level_complete");
    }
    if (funcLogFlurryEvent) funcLogFlurryEvent(name, parameters, false);
    firebaseFirstHomeScreenEvent("Tap_Challenge");
    changeScreenButtonCallback(sender);
}

// The common path of the layout buttons other than the challenge tile. The home flag is stored
// before the screen changes; a null action skips the first-home event, as the spine test button
// does.
void KXMainMenuScreen::pressLeadingAway(eng::Ref* sender, const char* firstHomeAction) {
    storeLeftHome();
    if (firstHomeAction) firebaseFirstHomeScreenEvent(firstHomeAction);
    changeScreenButtonCallback(sender);
}

void KXMainMenuScreen::partnershipButtonPressCallback(eng::Ref* sender) { pressLeadingAway(sender, "Tap_Partnership"); }

void KXMainMenuScreen::settingsButtonPressCallback(eng::Ref* sender) { pressLeadingAway(sender, "Tap_Settings"); }

void KXMainMenuScreen::leaderboardsButtonPressCallback(eng::Ref* sender) {
    pressLeadingAway(sender, "Tap_Leaderboard");
}

void KXMainMenuScreen::attributesButtonPressCallback(eng::Ref* sender) { pressLeadingAway(sender, "Tap_Attributes"); }

void KXMainMenuScreen::spineTestButtonPressCallback(eng::Ref* sender) { pressLeadingAway(sender, nullptr); }

// The batsmen's counterpart of an attributes button press: it plays the click itself, then
// navigates with the player's short name as data, so the attributes screen can be told whose page
// is wanted.
void KXMainMenuScreen::openAttributesOf(const char* shortName) {
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    firebaseFirstHomeScreenEvent("Tap_Attributes");
    // A sender of its own carries the target, as a layout button's item would.
    eng::Node* sender = eng::Node::create();
    // The cast only satisfies the parameter type. The pointer refers to a string literal, which
    // outlives the node but must never be written to.
    sender->setUserData(const_cast<char*>(kAttributesTarget));
    changeScreenButtonCallback(sender, NavigationData(eng::String::create(shortName)));
}

void KXMainMenuScreen::tavinsButtonCallback(eng::Node*) { openAttributesOf(kTavinShortName); }

void KXMainMenuScreen::orselsButtonCallback(eng::Node*) { openAttributesOf(kOrselShortName); }

UIOverlay* KXMainMenuScreen::createFromContext(const ScreenContext& context) {
    // Refuses a context with other arguments by returning null, before prepareScreen reaches its
    // std::get.
    if (!screenArguments<MainMenuArguments>(context, "KXMainMenuScreen::create")) return nullptr;
    return makeScreen<KXMainMenuScreen>(SCREEN_MAIN_MENU, context);
}
