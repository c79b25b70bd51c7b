/*
 * Holds two constant tables, one for overlays and one for whole scenes, and the functions that
 * look up and run their rows. A value is used directly as the index of its row, after a range
 * check, so row order must follow the enum. Creation goes from value to row to factory, and the
 * factory gets the caller's context unchanged. Missing factories are logged; a factory's own
 * failure is logged too, except through createScreenIfAvailable. Text conversion uses the same
 * overlay table, with a few exceptions that make it differ by direction.
 */
#include "Classes/Screens/ScreenName.h"

#include "Classes/Screens/Account/KXCreateGlentAccountScreen.h"
#include "Classes/Screens/Account/KXFacebookTestScreen.h"
#include "Classes/Screens/Account/KXForgotPasswordScreen.h"
#include "Classes/Screens/Account/KXFriendsScreen.h"
#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/Account/KXMainLoginScreen.h"
#include "Classes/Screens/Account/KXSearchScreen.h"
#include "Classes/Screens/Ads/KXAdsScreen.h"
#include "Classes/Screens/Ads/KXEngineAdScreen.h"
#include "Classes/Screens/Attributes/KXAchievementUnlockedOverlay.h"
#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"
#include "Classes/Screens/Attributes/KXAttributesAchievementScreen.h"
#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"
#include "Classes/Screens/Attributes/KXAttributesScreen.h"
#include "Classes/Screens/Challenge/KXChallengePreGameScreen.h"
#include "Classes/Screens/Challenge/KXChallengeSelectScreen.h"
#include "Classes/Screens/Challenge/KXInfinitePreGameScreen.h"
#include "Classes/Screens/Home/KXCreditsScreen.h"
#include "Classes/Screens/Home/KXDisclaimerScreen.h"
#include "Classes/Screens/Home/KXMainMenuScreen.h"
#include "Classes/Screens/Home/KXSettingsScreen.h"
#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardPage.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"
#include "Classes/Screens/Leaderboard/KXPrizeScreen.h"
#include "Classes/Screens/OlderScenes/KXCorporateScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Classes/Screens/OlderScenes/KXMoreGamesScreen.h"
#include "Classes/Screens/PostGame/KXBatsmanSpineTestScreen.h"
#include "Classes/Screens/PostGame/KXChallengeModePostGameScreen.h"
#include "Classes/Screens/PostGame/KXInfiniteModePostGameScreen.h"
#include "Classes/Screens/Prompts/KXAndroidPermissionsRationale.h"
#include "Classes/Screens/Prompts/KXDailyBonusLayer.h"
#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"
#include "Classes/Screens/Prompts/KXNotificationPopup.h"
#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"
#include "Classes/Screens/Prompts/KXRatingsPromptPopup.h"
#include "Classes/Screens/Store/KXDollarPurchaseCellView.h"
#include "Classes/Screens/Store/KXDollarPurchaseScreen.h"
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Classes/Screens/Store/KXRewardConfirmationPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXPreGameSplashScreen.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "engine/Log.h"

namespace {

// Factories are filled in as the screens are built.
const ScreenEntry kScreens[kScreenNameCount] = {
    {SCREEN_NONE, "", "", nullptr},
    {SCREEN_PRE_GAME_SPLASH, "preGame_splash_screen", "KXPreGameSplashScreen",
     &KXPreGameSplashScreen::createFromContext},
    {SCREEN_MAIN_MENU, "main_menu_screen", "KXMainMenuScreen", &KXMainMenuScreen::createFromContext},
    {SCREEN_LEVEL_PRE_GAME, "level_preGame", "KXChallengePreGameScreen", &KXChallengePreGameScreen::createFromContext},
    {SCREEN_ATTRIBUTE_UPSELL, "attribute_upsell_layer", "KXAttributeUpsellLayer",
     &KXAttributeUpsellLayer::createFromContext},
    {SCREEN_SETTINGS, "settings", "KXSettingsScreen", &KXSettingsScreen::createFromContext},
    {SCREEN_CREDITS, "credits", "KXCreditsScreen", &KXCreditsScreen::createFromContext},
    {SCREEN_DISCLAIMER, "disclaimer", "KXDisclaimerScreen", &KXDisclaimerScreen::createFromContext},
    {SCREEN_CLOSE, "close_screen", "", nullptr},
    {SCREEN_ATTRIBUTES, "attributes_screen", "KXAttributesScreen", &KXAttributesScreen::createFromContext},
    {SCREEN_ATTRIBUTES_PAGE, "attributes_page_layer", "KXAttributesPageLayer",
     &KXAttributesPageLayer::createFromContext},
    {SCREEN_LEADERBOARD_PAGE, "leaderboard_page_screen", "KXLeaderboardPage", &KXLeaderboardPage::createFromContext},
    {SCREEN_DOLLAR_PURCHASE, "dollar_purchase_screen", "KXDollarPurchaseScreen",
     &KXDollarPurchaseScreen::createFromContext},
    {SCREEN_LEADERBOARD, "leaderboard_screen", "KXLeaderboardScreen", &KXLeaderboardScreen::createFromContext},
    {SCREEN_PRIZE, "prize_screen", "KXPrizeScreen", &KXPrizeScreen::createFromContext},
    {SCREEN_ATTRIBUTES_ACHIEVEMENT, "attributes_achievement_screen", "KXAttributesAchievementScreen",
     &KXAttributesAchievementScreen::createFromContext},
    {SCREEN_HIGHEST_SCORE, "highest_score_screen", "KXHighestScoreScreen", &KXHighestScoreScreen::createFromContext},
    {SCREEN_INFINITE_POST_GAME, "infinite_mode_post_game_screen", "KXInfiniteModePostGameScreen",
     &KXInfiniteModePostGameScreen::createFromContext},
    {SCREEN_PAUSE_MENU, "pause_menu", "PauseMenu", &PauseMenu::createFromContext},
    {SCREEN_QUIT_MENU, "quit_menu", "KXQuitMenu", &KXQuitMenu::createFromContext},
    {SCREEN_PAGINATION_MENU, "pagination_menu", "PaginationMenu", &PaginationMenu::createFromContext},
    {SCREEN_CHALLENGE_SELECT, "challenge_select", "KXChallengeSelectScreen",
     &KXChallengeSelectScreen::createFromContext},
    {SCREEN_UNUSED_22, "", "", nullptr},
    {SCREEN_NOT_ENOUGH_CURRENCY, "not_enough_currency_screen", "KXNotEnoughCurrencyScreen",
     &KXNotEnoughCurrencyScreen::createFromContext},
    {SCREEN_FACEBOOK_TEST, "facebook_test_screen", "KXFacebookTestScreen", &KXFacebookTestScreen::createFromContext},
    {SCREEN_BOWLER_INTRO, "bowler_intro", "BowlerIntro", &BowlerIntro::createFromContext},
    {SCREEN_PARTNERSHIP_BATTING_SCORECARD, "partnership_batting_scorecard", "PartnershipBattingScorecard",
     &PartnershipBattingScorecard::createFromContext},
    {SCREEN_BATTING_SCORECARD, "batting_scorecard", "BattingScorecard", nullptr},
    {SCREEN_BOWLING_SCORECARD, "bowling_scorecard", "BowlingScorecard", &BowlingScorecard::createFromContext},
    {SCREEN_ADS, "ads_screen", "KXAdsScreen", &KXAdsScreen::createFromContext},
    {SCREEN_ENGINE_AD, "engine_ad_screen", "KXEngineAdScreen", &KXEngineAdScreen::createFromContext},
    {SCREEN_CHALLENGE_POST_GAME, "challenge_mode_post_game_screen", "KXChallengeModePostGameScreen",
     &KXChallengeModePostGameScreen::createFromContext},
    {SCREEN_ACHIEVEMENT_UNLOCKED, "achievement_unlocked_overlay", "KXAchievementUnlockedOverlay",
     &KXAchievementUnlockedOverlay::createFromContext},
    {SCREEN_REWARD_CONFIRMATION, "reward_confirmation_popup", "KXRewardConfirmationPopup",
     &KXRewardConfirmationPopup::createFromContext},
    {SCREEN_DOLLAR_PURCHASE_CELL, "dollar_purchase_cell_view", "KXDollarPurchaseCellView",
     &KXDollarPurchaseCellView::createFromContext},
    {SCREEN_INFINITE_PRE_GAME, "infinite_pre_game_screen", "KXInfinitePreGameScreen",
     &KXInfinitePreGameScreen::createFromContext},
    {SCREEN_BATSMAN_SPINE_TEST, "batsman_spine_unit_test", "KXBatsmanSpineTestScreen",
     &KXBatsmanSpineTestScreen::createFromContext},
    {SCREEN_NOTIFICATION_POPUP, "notification_popup", "KXNotificationPopup", &KXNotificationPopup::createFromContext},
    {SCREEN_ATTRIBUTES_LOCKED_SHOT, "attributes_locked_shot_popup", "KXAttributeLockedShotPopup",
     &KXAttributeLockedShotPopup::createFromContext},
    {SCREEN_DAILY_BONUS, "daily_bonus_popup", "KXDailyBonusLayer", &KXDailyBonusLayer::createFromContext},
    {SCREEN_NOTIFICATION_EXPLANATION, "notification_explanation_popup", "KXIOSNotificationExplanationPopup",
     &KXIOSNotificationExplanationPopup::createFromContext},
    {SCREEN_ANDROID_PERMISSIONS_RATIONALE, "android_permissions_rationale_popup", "KXAndroidPermissionsRationale",
     &KXAndroidPermissionsRationale::createFromContext},
    {SCREEN_RATINGS_PROMPT, "ratings_prompt_popup", "KXRatingsPromptPopup", &KXRatingsPromptPopup::createFromContext},
    {SCREEN_REGAIN_WICKET, "regain_wicket_popup", "KXRegainWicketPopup", &KXRegainWicketPopup::createFromContext},
    {SCREEN_PARTNERSHIP_UNLOCKED, "partnership_unlocked_splash", "KXPartnershipUnlockedSplashScreen",
     &KXPartnershipUnlockedSplashScreen::createFromContext},
};

// Rows must stand in SceneName order, because sceneEntryFor indexes by position and never compares
// the value field. A row too many fails to compile, but a missing last row would be filled with
// zeros and null pointers, so a new scene needs its enum value, kSceneNameCount and its row
// changed together. Layout names come from the scene classes themselves, so each name is kept in
// one place.
const SceneEntry kScenes[kSceneNameCount] = {
    {SCENE_NONE, "", "", nullptr},
    {SCENE_OLDER_MAIN, KXMainScreen::kLayoutName, "KXMainScreen", &KXMainScreen::createFromContext},
    {SCENE_CORPORATE, KXCorporateScreen::kLayoutName, "KXCorporateScreen", &KXCorporateScreen::createFromContext},
    {SCENE_MORE_GAMES, KXMoreGamesScreen::kLayoutName, "KXMoreGamesScreen", &KXMoreGamesScreen::createFromContext},
    {SCENE_LOGIN_METHOD, KXMainLoginScreen::kLayoutName, "KXMainLoginScreen", &KXMainLoginScreen::createFromContext},
    {SCENE_OWN_ACCOUNT_SIGN_IN, KXGlentAccountLoginScreen::kLayoutName, "KXGlentAccountLoginScreen",
     &KXGlentAccountLoginScreen::createFromContext},
    {SCENE_ACCOUNT_CREATION, KXCreateGlentAccountScreen::kLayoutName, "KXCreateGlentAccountScreen",
     &KXCreateGlentAccountScreen::createFromContext},
    {SCENE_PASSWORD_RESET, KXForgotPasswordScreen::kLayoutName, "KXForgotPasswordScreen",
     &KXForgotPasswordScreen::createFromContext},
    {SCENE_ACCOUNT_PAGE, KXLogoutScreen::kLayoutName, "KXLogoutScreen", &KXLogoutScreen::createFromContext},
    {SCENE_FRIENDS, KXFriendsScreen::kLayoutName, "KXFriendsScreen", &KXFriendsScreen::createFromContext},
    {SCENE_USER_SEARCH, KXSearchScreen::kLayoutName, "KXSearchScreen", &KXSearchScreen::createFromContext},
};

// Credits and disclaimer build from literal layout names but their values
// have no text of their own; the partnership scorecard's text does not
// convert back; "main_menu" is a second text of the home screen.
bool hasOwnText(int32_t value) { return value != SCREEN_CREDITS && value != SCREEN_DISCLAIMER; }
// Checked only when going from text to value. Thus 26 gives "partnership_batting_scorecard", but
// that text gives SCREEN_NONE. Credits and disclaimer go the other way: "credits" gives 6, while 6
// gives an empty text.
bool convertsBack(int32_t value) { return value != SCREEN_PARTNERSHIP_BATTING_SCORECARD; }
// Differs from the home row's own "main_menu_screen", so the table search cannot find it and
// stringToScreenType tests for it separately. The reverse conversion gives "main_menu_screen",
// never this text.
constexpr const char* kHomeAlias = "main_menu";

}  // namespace

// Reads the row's layoutName into a new string, so the result does not depend on the table. An
// empty result can mean a value out of range, a value without a text, or one that hasOwnText
// excludes.
std::string screenTypeToString(ScreenName screen) {
    // The range test has to come before the table is indexed: the enum has a fixed 32-bit type, so
    // a cast can carry -1 or 45 here. With 45 rows, 44 is the last index allowed.
    if (screen < 0 || screen >= kScreenNameCount || !hasOwnText(screen)) return std::string();
    // Rows 0 and 22 store an empty layoutName and so need no exception of their own. Row 8 has no
    // factory but still gives "close_screen".
    return kScreens[screen].layoutName;
}

// Tries the empty text, then the alias, then the rows in order, where the first match wins.
// SCREEN_NONE also stands for failure, so a caller cannot tell an unknown text from an empty one.
ScreenName stringToScreenType(const std::string& text) {
    // Rows 0 and 22 both hold an empty layoutName. Answering here keeps the result from depending
    // on which of them the search meets first.
    if (text.empty()) return SCREEN_NONE;
    if (text == kHomeAlias) return SCREEN_MAIN_MENU;
    // Comparing a std::string with layoutName compares characters, not pointers, so each row needs
    // a non-null text. A duplicate layoutName added further down would never be reached.
    for (const ScreenEntry& entry : kScreens)
        if (convertsBack(entry.value) && text == entry.layoutName) return entry.value;
    // Reached for unknown texts and for the one text that convertsBack holds back. "Settings" ends
    // here too, since the row says "settings" and case counts.
    return SCREEN_NONE;
}

// Points at the first row and carries no length, so a loop over it must stop at kScreenNameCount.
// The rows are constant and last for the whole run, so the pointer is not to be freed.
const ScreenEntry* screenEntries() { return kScreens; }

// Returns a row even when its factory is null, as for SCREEN_CLOSE. A non-null result therefore
// means a known value, not a screen that can be made.
const ScreenEntry* screenEntryFor(ScreenName screen) {
    if (screen < 0 || screen >= kScreenNameCount) return nullptr;
    return &kScreens[screen];
}

namespace {

// Shared first step of createScreen and createScreenIfAvailable. A non-null result promises a
// factory that can be called, so neither of them tests it again.
const ScreenEntry* rowWithFactory(ScreenName screen, const char* caller) {
    const ScreenEntry* entry = screenEntryFor(screen);
    if (entry && entry->factory) return entry;
    // The entry is null when the value is out of range, and printing a null pointer with %s is
    // undefined, hence the empty text. Screen 27 is logged with (BattingScorecard), screen 50 with
    // ().
    eng::log("ERROR: %s has no way to make screen %d (%s)", caller, screen, entry ? entry->className : "");
    return nullptr;
}

}  // namespace

// Leaves one log line for a missing factory and a different one for a factory that returned null.
// The caller text goes straight to %s, so it must not be null.
UIOverlay* createScreen(ScreenName screen, const ScreenContext& context, const char* caller) {
    const ScreenEntry* entry = rowWithFactory(screen, caller);
    if (!entry) return nullptr;
    UIOverlay* overlay = entry->factory(context);
    // A factory that refuses its arguments through screenArguments has already logged that, so one
    // failure can leave two lines: first the reason, then who asked.
    if (!overlay) eng::log("ERROR: %s failed to make %s", caller, entry->className);
    return overlay;
}

// Passes on the factory's null without logging, so the caller has to treat null as a normal
// answer. Using createScreen instead would report an error each time nothing was made.
UIOverlay* createScreenIfAvailable(ScreenName screen, const ScreenContext& context, const char* caller) {
    const ScreenEntry* entry = rowWithFactory(screen, caller);
    return entry ? entry->factory(context) : nullptr;
}

// Called by the screenArguments template in the header. Defining it here keeps engine/Log.h out of
// that header and of the files that include it.
void logInvalidScreenArguments(const char* creator) {
    eng::log("ERROR: Invalid input argument passed to %s", creator ? creator : "a screen factory");
}

const SceneEntry* sceneEntries() { return kScenes; }

// Scene and screen numbers overlap: 2 is SCENE_CORPORATE here but SCREEN_MAIN_MENU in the other
// table. A number is meaningful only together with its enum.
const SceneEntry* sceneEntryFor(SceneName scene) {
    if (scene < 0 || scene >= kSceneNameCount) return nullptr;
    return &kScenes[scene];
}

// Does for scenes what createScreen does for overlays, with the row test written in place. It only
// makes the scene; replacing the running one is left to the caller.
eng::Scene* createWholeScene(SceneName scene, const SceneContext& context, const char* caller) {
    const SceneEntry* entry = sceneEntryFor(scene);
    // The order matters: entry is null for an out-of-range value, and its factory may be read only
    // after that test. SCENE_NONE passes the first test and is stopped by its null factory.
    if (!entry || !entry->factory) {
        eng::log("ERROR: %s has no way to make scene %d (%s)", caller, scene, entry ? entry->className : "");
        return nullptr;
    }
    eng::Scene* made = entry->factory(context);
    if (!made) eng::log("ERROR: %s failed to make %s", caller, entry->className);
    return made;
}
