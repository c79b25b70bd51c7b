#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Challenge/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace challenge_select {
constexpr const char* LOGO_large = "LOGO_large";
constexpr const char* total_stars_earned_label = "total_stars_earned_label";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace challenge_select

namespace level_preGame {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* PANEL_PreGame_Header_Boundaries = "PANEL_PreGame_Header_Boundaries";
constexpr const char* level_number_label = "level_number_label";
constexpr const char* level_name_label = "level_name_label";
constexpr const char* level_description_label = "level_description_label";
constexpr const char* AVATAR_Orsel_Narrative = "AVATAR_Orsel_Narrative";
constexpr const char* BTN_Play = "BTN_Play";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace level_preGame

namespace infinite_pre_game_screen {
constexpr const char* PANEL_Partnership_Pregame = "PANEL_Partnership_Pregame";
constexpr const char* endless_pregame_description = "endless_pregame_description";
constexpr const char* label_highscore_value = "label_highscore_value";
constexpr const char* label_longest_run_value = "label_longest_run_value";
constexpr const char* BTN_Play = "BTN_Play";
constexpr const char* BTN_Leaderboards = "BTN_Leaderboards";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace infinite_pre_game_screen

}  // namespace LayoutElements
