/*
 * Compile-time names through which screen code refers to layout elements, as BowlingScorecard does
 * for its card and team name. Because a screen uses the constant and not a literal, an element
 * that is renamed or dropped here stops the build at each place that uses it. Several entries
 * reuse a name, such as dim_layer, and the inner namespaces keep those apart.
 */
#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in KX-Engine/Classes/KX-Engine/InGameElements/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace preGame_splash_screen {
// The text repeats the identifier letter for letter, here and in the constants below, so the
// spelling and case of one are those of the other.
constexpr const char* BG_Splash = "BG_Splash";
}  // namespace preGame_splash_screen

namespace pause_menu {
// Also declared in quit_menu and regain_wicket_popup; with using-directives for two of these
// namespaces the bare name would be ambiguous, so qualify it.
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Pause = "PANEL_Pause";
constexpr const char* pause_title_label = "pause_title_label";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* BTN_Quit = "BTN_Quit";
constexpr const char* pause_quit_label = "pause_quit_label";
constexpr const char* BTN_Replay = "BTN_Replay";
constexpr const char* pause_replay_label = "pause_replay_label";
// Like BTN_Close, this button and the next have no label element in the entry, unlike quit and
// replay.
constexpr const char* BTN_Sound_toggle = "BTN_Sound_toggle";
constexpr const char* BTN_Ctrl_Classic = "BTN_Ctrl_Classic";
}  // namespace pause_menu

namespace quit_menu {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Quit = "PANEL_Quit";
constexpr const char* PANEL_Quit_label = "PANEL_Quit_label";
// The same text as the pause menu's close button, so the string by itself does not tell which menu
// a button belongs to.
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* BTN_Yes = "BTN_Yes";
constexpr const char* BTN_No = "BTN_No";
}  // namespace quit_menu

namespace pagination_menu {
constexpr const char* BG_Pagination = "BG_Pagination";
constexpr const char* BTN_Ready_Go = "BTN_Ready_Go";
}  // namespace pagination_menu

namespace partnership_batting_scorecard {
constexpr const char* SCORECARD_T1_partnership = "SCORECARD_T1_partnership";
constexpr const char* team_name_label = "team_name_label";
// Score, balls, fours and sixes come in this order, and the second set of four labels below
// repeats it.
constexpr const char* label_orsel_partnership_score = "label_orsel_partnership_score";
constexpr const char* label_orsel_partnership_balls = "label_orsel_partnership_balls";
constexpr const char* label_orsel_partnership_fours = "label_orsel_partnership_fours";
constexpr const char* label_orsel_partnership_sixes = "label_orsel_partnership_sixes";
constexpr const char* label_tavin_partnership_score = "label_tavin_partnership_score";
constexpr const char* label_tavin_partnership_balls = "label_tavin_partnership_balls";
constexpr const char* label_tavin_partnership_fours = "label_tavin_partnership_fours";
constexpr const char* label_tavin_partnership_sixes = "label_tavin_partnership_sixes";
constexpr const char* orsel_onStrike = "orsel_onStrike";
constexpr const char* tavin_onStrike = "tavin_onStrike";
// This name and the next end in _partnership, where the figures above carry the word in the
// middle.
constexpr const char* label_score_for_balls_partnership = "label_score_for_balls_partnership";
constexpr const char* label_overs_partnership = "label_overs_partnership";
}  // namespace partnership_batting_scorecard

namespace batting_scorecard {
constexpr const char* SCORECARD_T1_batting = "SCORECARD_T1_batting";
constexpr const char* team_name_label = "team_name_label";
}  // namespace batting_scorecard

namespace bowling_scorecard {
// BowlingScorecard takes this as its kCardName and the next constant as its kTeamNameLabelName, so
// both have to stay in this entry.
constexpr const char* SCORECARD_T1_bowling = "SCORECARD_T1_bowling";
constexpr const char* team_name_label = "team_name_label";
constexpr const char* bowling_heading_label = "bowling_heading_label";
}  // namespace bowling_scorecard

namespace bowler_intro {
constexpr const char* PANEL_Bowler_Intro = "PANEL_Bowler_Intro";
constexpr const char* level_description_label = "level_description_label";
constexpr const char* bowler_name_label = "bowler_name_label";
constexpr const char* bowler_style_label = "bowler_style_label";
constexpr const char* bowler_movement_label = "bowler_movement_label";
constexpr const char* bowler_pace_label = "bowler_pace_label";
}  // namespace bowler_intro

namespace regain_wicket_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Regain_Wicket = "PANEL_Regain_Wicket";
constexpr const char* regain_wicket_popup_message = "regain_wicket_popup_message";
constexpr const char* BTN_Regain_Wicket_Free = "BTN_Regain_Wicket_Free";
constexpr const char* regain_free_label = "regain_free_label";
constexpr const char* BTN_Regain_Wicket = "BTN_Regain_Wicket";
constexpr const char* regain_video_label = "regain_video_label";
constexpr const char* BTN_Regain_Wicket_Cash = "BTN_Regain_Wicket_Cash";
// Does not follow the regain_..._label pattern of the free, video and skip labels, so a name put
// together from that pattern would miss it.
constexpr const char* cash_label = "cash_label";
constexpr const char* HUD_cash_panel = "HUD_cash_panel";
constexpr const char* currency_amount = "currency_amount";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* regain_skip_label = "regain_skip_label";
}  // namespace regain_wicket_popup

}  // namespace LayoutElements
