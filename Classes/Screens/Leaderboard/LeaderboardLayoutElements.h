#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Leaderboard/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace prize_screen {
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
constexpr const char* prize_title_label = "prize_title_label";
constexpr const char* prize_message = "prize_message";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace prize_screen

namespace leaderboard_screen {
constexpr const char* leaderboard_page_dots = "leaderboard_page_dots";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* Prize_Button = "Prize_Button";
constexpr const char* BTN_Sign_In = "BTN_Sign_In";
constexpr const char* icon_game_center_sign_in = "icon_game_center_sign_in";
constexpr const char* BTN_Show_Achievements = "BTN_Show_Achievements";
}  // namespace leaderboard_screen

namespace leaderboard_page_screen {
constexpr const char* PANEL_PopUp_Leaderboard = "PANEL_PopUp_Leaderboard";
constexpr const char* page_title = "page_title";
constexpr const char* Facebook_Button = "Facebook_Button";
}  // namespace leaderboard_page_screen

namespace leaderboard_cell_screen {
constexpr const char* PANEL_Leaderboard_Cell = "PANEL_Leaderboard_Cell";
constexpr const char* player_rank_label = "player_rank_label";
constexpr const char* player_name_label = "player_name_label";
constexpr const char* player_runs_scored_label = "player_runs_scored_label";
}  // namespace leaderboard_cell_screen

namespace highest_score_screen {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* high_score_label = "high_score_label";
constexpr const char* BTN_Continue = "BTN_Continue";
constexpr const char* BTN_Social_Facebook = "BTN_Social_Facebook";
}  // namespace highest_score_screen

}  // namespace LayoutElements
