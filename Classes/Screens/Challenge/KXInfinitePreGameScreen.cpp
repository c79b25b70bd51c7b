/*
 * Shows a team's partnership records and passes the player's choice on to the shell.
 * createFromContext checks the argument type, prepareScreen copies what the screen needs, and
 * screenStarted fills the labels and adds the batsmen. Play and back record the new game state
 * before they ask for the screen change, so what follows the change finds that state already set.
 */
#include "Classes/Screens/Challenge/KXInfinitePreGameScreen.h"

#include "Classes/Screens/Challenge/KXMenuBatsmen.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/UserDefault.h"

UIOverlay* KXInfinitePreGameScreen::createFromContext(const ScreenContext& context) {
    // This check must come before makeScreen: prepareScreen reads the variant with std::get, which
    // throws when it holds another type.
    if (!screenArguments<InfinitePreGameArguments>(context, "KXInfinitePreGameScreen::create")) return nullptr;
    KXInfinitePreGameScreen* screen = makeScreen<KXInfinitePreGameScreen>(SCREEN_INFINITE_PRE_GAME, context);
    if (!screen) eng::log("FAILED to create KXInfinitePreGameScreen");
    return screen;
}

bool KXInfinitePreGameScreen::prepareScreen(const ScreenContext& context) {
    const auto& arguments = std::get<InfinitePreGameArguments>(context.arguments);
    // Borrowed without a retain, so the pointer is used only until screenStarted clears it.
    shownStats = arguments.teamStats;
    partnershipsPlayed = arguments.partnershipsPlayed;
    return true;
}

KXBaseLayer::ScreenButtons KXInfinitePreGameScreen::screenButtons() {
    // The leaderboards handler is bound although loadScreenAssets hides its button.
    return {{kPlayName, handler(&KXInfinitePreGameScreen::playButtonPressed)},
            {kLeaderboardsName, handler(&KXInfinitePreGameScreen::leaderboardButtonPressed)}};
}

void KXInfinitePreGameScreen::screenStarted() {
    // The shell hides the screens beneath; touches need no blocking.
    loadScreenAssets(shownStats);
    // Cleared once the labels hold their text, so no later call can reach statistics that may have
    // gone.
    shownStats = nullptr;
}

// Null statistics are allowed and show "0 RUNS" and "0.0 OVERS". Each element is looked up by name
// and skipped when it is absent or not a label.
void KXInfinitePreGameScreen::loadScreenAssets(CTeamStats* stats) {
    KXMenuBatsmen::addButtons(
        safeAreaLayer, [this] { tavinsButtonCallback(nullptr); }, [this] { orselsButtonCallback(nullptr); });
    if (auto* description = dynamic_cast<eng::Label*>(getElement(kDescriptionName)))
        description->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    const unsigned best = stats ? stats->getInfiniteHighScoreAllTime() : 0;
    const unsigned balls = stats ? stats->getLongestRunBalls() : 0;
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kHighScoreName)))
        label->setString(eng::String::createWithFormat("%u RUNS", best)->getText());
    // An over is six balls and the digit after the point counts the balls left over, not tenths:
    // 45 balls show as "7.3 OVERS".
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kLongestRunName)))
        label->setString(eng::String::createWithFormat("%u.%u OVERS", balls / 6, balls % 6)->getText());
    if (eng::Node* play = getElement(kPlayName)) play->setLocalZOrder(2);
    // The endless mode's leaderboards are not offered from here.
    if (eng::Node* leaderboards = getElement(kLeaderboardsName)) leaderboards->setVisible(false);
}

void KXInfinitePreGameScreen::playButtonPressed(eng::Ref* sender) {
    KXCommonController* common = KXCommonController::getInstance();
    common->logParnershipStartEvent("Partnership_play", 0, "0.0");
    common->setGameUIState(GAME_UI_STATE_PARTNERSHIP_PRE_MATCH);
    changeScreenButtonCallback(sender);
}

// Leaves partnership mode as well as the screen: the mode is switched off and the home screen
// flagged in the settings. The flush comes before the navigation, so the settings are written out
// by the time the screen changes.
void KXInfinitePreGameScreen::backButtonPressed(eng::Ref* sender) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kPartnershipMode, false);
    settings->setBoolForKey(SettingsKeys::kHomeScreen, true);
    settings->flush();
    KXCommonController* common = KXCommonController::getInstance();
    common->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    common->logParnershipStartEvent("Partnership_close", 0, "0.0");
    changeScreenButtonCallback(sender);
}

void KXInfinitePreGameScreen::leaderboardButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

// The sender is ignored, which is why loadScreenAssets can pass null; openAttributesOf makes a
// sender of its own.
void KXInfinitePreGameScreen::tavinsButtonCallback(eng::Ref*) {
    KXMenuBatsmen::openAttributesOf(this, KXMenuBatsmen::kTavinShortName);
}

void KXInfinitePreGameScreen::orselsButtonCallback(eng::Ref*) {
    KXMenuBatsmen::openAttributesOf(this, KXMenuBatsmen::kOrselShortName);
}
