#pragma once
// Every key the game keeps in the engine's settings store (eng::UserDefault),
// with who writes it. The texts are stored on players' devices: never change
// one. A new key goes here, not as a literal at its use.
namespace SettingsKeys {

// ---- The launch and the session ----
// AppLifecycle counts each launch (the host's returning player starts at 1).
constexpr const char* kLifetimeSessions = "lifetime_sessions";
// AppLifecycle, at the first launch: the day of the install, in days since 1970.
constexpr const char* kInstallDays = "install_days";
// KXAndroidLoadingScreen, once the launch splash has shown.
constexpr const char* kSplashShown = "first_spash";
// The shell's game-data set-up, when the app's version differs from the stored one.
constexpr const char* kAppVersion = "appVersion";
// TutorialScreen, at the end of the tutorial (the host sets it for a returning player).
constexpr const char* kTutorialPlayed = "isTutorialPlayed";
// KXCommonController, once the first home screen has been reported.
constexpr const char* kFirstHomeScreen = "first_home_screen";

// ---- The two device ids: two keys, two writers ----
// "device_id": KXNativeCallbacks, with the id the Java side reports; the
// analytics user id (AppLifecycle, the shell's analytics, KXCommonController,
// the save's sync record).
constexpr const char* kDeviceId = "device_id";
// "deviceId": the shell's game-data set-up, with KX::Helper::getDeviceId once
// the tutorial is played (and the host, before an account sign-in); the
// account service requests carry it (HttpManagerWrapper).
constexpr const char* kAccountDeviceId = "deviceId";

// ---- Analytics ----
// GameManager, when a publisher session starts.
constexpr const char* kFlurrySessionId = "flurry_session_id";
// KXEventLogger: the first-occurrence events already logged, as a bit set.
constexpr const char* kFlurryEventFlags = "FlurryEventFlags";
// KXFlurryWrapper: the once-only events logged, positions 0-30 and 31 on.
constexpr const char* kFlurryEventBitsFirst = "flurry_event_bit_first";
constexpr const char* kFlurryEventBitsSecond = "flurry_event_bit_second";
// The shell's achievements: the tiers sent per batsman, under this prefix and
// the batsman's suffix.
constexpr const char* kAchievementFlagsPrefix = "achievement_status_flags_";
// Each level's failed count is kept under the level's own id (CLevelInfo,
// CUserData), for the ids the level data knows.

// ---- Where the player is ----
// The shell's flow and the home, challenge selection, endless pre-game and attributes screens.
constexpr const char* kHomeScreen = "home_screen";
// The shell's flow and the challenge selection.
constexpr const char* kChallengeMode = "challenge_mode";
// The shell's flow and challenge routes, and the endless pre-game screen.
constexpr const char* kPartnershipMode = "partnership_mode";
// The shell's booking of a match end: "Challenge" or "Partnership".
constexpr const char* kPreviousMode = "Previous_mode";
// The shell's booking of a challenge: whether it earned a star.
constexpr const char* kPreviousChallenge = "Previous_Challenge";
// The shell's match booking, at the first challenge and the first partnership played.
constexpr const char* kCompletedFirstChallenge = "completed_first_challenge";
constexpr const char* kCompletedFirstPartnership = "completed_first_partnership";

// ---- The player's settings ----
// The settings screen (both) and the pause menu (sound).
constexpr const char* kSound = "isSound";
constexpr const char* kMusic = "isMusic";
// ScreenState: the orientation, the controls and the last rotation angle.
constexpr const char* kOrientation = "orientation";
constexpr const char* kControls = "controls";
constexpr const char* kRotationAngle = "rotation_angle";

// ---- Prompts ----
// AppLifecycle sets it false at the first launch; the shell's prompts set it
// once the partnership-unlocked splash has shown.
constexpr const char* kPartnershipUnlocked = "is_partnership_unlocked";
// The shell's rate route, when the ratings prompt's rate button is pressed.
constexpr const char* kRateButtonPressed = "is_rate_button_pressed_before";
// The shell's prompts, each time the ratings prompt shows.
constexpr const char* kLastRatingsPrompt = "last_ratings_prompt_timestamp";
constexpr const char* kRatingsPromptCount = "ratings_prompt_shown_count";
// KXRatingLayer: rated, and the count of times it was offered.
constexpr const char* kRated = "rated";
constexpr const char* kRatingCount = "rating_count";
// The shell's daily-bonus route, when the first bonus is collected.
constexpr const char* kFirstTimeDailyBonus = "first_time_daily_bonus";
// KXDailyBonusDataController, at each collection; the shell's economy puts
// them back when a bonus is not credited, and from the save after a kill.
constexpr const char* kNextBonusTimestamp = "next_bonus_timestamp";
constexpr const char* kLastBonusCollected = "last_bonus_collected_timestamp";
// Written by older installs only; CUserData reads it when the save has no count.
constexpr const char* kUpsellCount = "upsell_count";

// ---- The account ----
// CUserData and the shell's account answers; removed at sign-out.
constexpr const char* kUserId = "userId";
// The shell's account answers (the request's tag); removed at sign-out.
constexpr const char* kLoginMethod = "loginMethod";
// True from the shell's game-data set-up on an anonymous start, false from
// the shell's account answers once signed in; removed at sign-out.
constexpr const char* kAnonymousLogin = "anonymousLogin";
// The login screens, once the save has been synced with the account; removed at sign-out.
constexpr const char* kAllDataSynced = "allDataSynced";
// KXAccountCredentials: the account's user name; removed at sign-out.
constexpr const char* kAccountUserName = "glent_userName";
// Older installs kept the password here; KXAccountCredentials moves it to the
// credential store and sign-out removes it.
constexpr const char* kLegacyAccountPassword = "glent_password";
// KXSearchScreen: the last friend searched for; removed at sign-out.
constexpr const char* kFriendSearchText = "glent_friend_userName";

}  // namespace SettingsKeys
