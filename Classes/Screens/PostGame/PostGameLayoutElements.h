/*
 * Supplies the element names that screens pass to getElement and setLabelText, so that a mistyped
 * name fails to compile instead of finding nothing at run time. Each constant has the same
 * spelling as its string. The constants have internal linkage, so several source files can include
 * them without clashing.
 */
#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/PostGame/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace challenge_mode_post_game_screen {
constexpr const char* Panel_Gameover = "Panel_Gameover";
constexpr const char* calculating_results_label = "calculating_results_label";
// Each of the five reward panels has a title, a value and a cash element, but the number is
// written three ways (panel_one_, panel_1_, panel1_), so one pattern cannot produce all the names.
constexpr const char* Panel_Reward_1 = "Panel_Reward_1";
constexpr const char* panel_one_title_label = "panel_one_title_label";
constexpr const char* panel_1_value_label = "panel_1_value_label";
constexpr const char* panel1_cash_sp = "panel1_cash_sp";
constexpr const char* Panel_Reward_2 = "Panel_Reward_2";
constexpr const char* panel_two_title_label = "panel_two_title_label";
constexpr const char* panel_2_value_label = "panel_2_value_label";
constexpr const char* panel2_cash_sp = "panel2_cash_sp";
constexpr const char* Panel_Reward_3 = "Panel_Reward_3";
constexpr const char* panel_three_title_label = "panel_three_title_label";
constexpr const char* panel_3_value_label = "panel_3_value_label";
constexpr const char* panel3_cash_sp = "panel3_cash_sp";
constexpr const char* Panel_Reward_4 = "Panel_Reward_4";
constexpr const char* panel_four_title_label = "panel_four_title_label";
constexpr const char* panel_4_value_label = "panel_4_value_label";
constexpr const char* panel4_cash_sp = "panel4_cash_sp";
constexpr const char* Panel_Reward_5 = "Panel_Reward_5";
constexpr const char* panel_five_title_label = "panel_five_title_label";
constexpr const char* panel_5_value_label = "panel_5_value_label";
constexpr const char* panel5_cash_sp = "panel5_cash_sp";
constexpr const char* double_reward_panel = "double_reward_panel";
constexpr const char* BTN_Double_Reward = "BTN_Double_Reward";
constexpr const char* BTN_Skip = "BTN_Skip";
constexpr const char* BTN_NextScreen = "BTN_NextScreen";
// The same identifier and string occur in the infinite mode namespace; the enclosing namespace
// tells the two apart.
constexpr const char* BTN_Game_Replay = "BTN_Game_Replay";
}  // namespace challenge_mode_post_game_screen

namespace infinite_mode_post_game_screen {
// Its z order sets the height of the flying coins, which are added one above it.
constexpr const char* PANEL_Partnership_White = "PANEL_Partnership_White";
// Visible only when the match data reports a new high score.
constexpr const char* is_new_highscore_label = "is_new_highscore_label";
// Filled from the first entry of the batsmen list, the next label from the second.
constexpr const char* label_orsel_score = "label_orsel_score";
constexpr const char* label_tavin_score = "label_tavin_score";
constexpr const char* label_total_runs = "label_total_runs";
constexpr const char* label_overs = "label_overs";
constexpr const char* BANNER_Partnership_Red = "BANNER_Partnership_Red";
// The coins take its anchor point and start from its position.
constexpr const char* ICON_Dollar = "ICON_Dollar";
constexpr const char* label_dollars_earned_value = "label_dollars_earned_value";
constexpr const char* BTN_Game_Replay = "BTN_Game_Replay";
constexpr const char* MainMenu = "MainMenu";
// Hidden as soon as the screen has started, and its handler does nothing.
constexpr const char* BTN_Leaderboards = "BTN_Leaderboards";
}  // namespace infinite_mode_post_game_screen

namespace batsman_spine_unit_test {
// These names belong to a batsman animation test, not to a result screen.
constexpr const char* LBL_ShotAnimation = "LBL_ShotAnimation";
constexpr const char* BTN_PlayAnimation = "BTN_PlayAnimation";
constexpr const char* BTN_NextAnimation = "BTN_NextAnimation";
constexpr const char* BTN_SwicthSkin = "BTN_SwicthSkin";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace batsman_spine_unit_test

}  // namespace LayoutElements
