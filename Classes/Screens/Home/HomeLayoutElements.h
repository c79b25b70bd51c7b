/*
 * Gives the home screens' code compile-time names for layout elements, so a misspelt name fails to
 * build instead of giving a failed lookup at run time. Each constant's value is spelled exactly
 * like its identifier. KXMainMenuScreen and KXQuitGameScreen alias their entries as class
 * constants and pair them with button handlers; the main menu also looks elements up by them. The
 * inner namespaces keep apart names that several layouts share, such as dim_layer. As
 * namespace-scope constexpr pointers have internal linkage, several source files can include the
 * header.
 */
#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Home/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace main_menu_screen {
constexpr const char* TILE_Tier01 = "TILE_Tier01";
constexpr const char* total_stars_earned_label = "total_stars_earned_label";
constexpr const char* TILE_Tier02 = "TILE_Tier02";
constexpr const char* Label_Highest_Partnership_title = "Label_Highest_Partnership_title";
// Takes the place of TILE_Tier02 while the partnership is locked: updatePartnershipBtnVisibility
// gives the two opposite visibility.
constexpr const char* TILE_Tier02_locked = "TILE_Tier02_locked";
// The text laid out here doubles as a template: its first integer conversion is replaced by the
// number of the unlocking challenge.
constexpr const char* Label_Partnership_locked_message = "Label_Partnership_locked_message";
constexpr const char* BTN_Settings = "BTN_Settings";
constexpr const char* BTN_Leaderboard = "BTN_Leaderboard";
constexpr const char* BTN_Attributes = "BTN_Attributes";
constexpr const char* attributes_button_label = "attributes_button_label";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
}  // namespace main_menu_screen

namespace settings {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Settings = "PANEL_Settings";
constexpr const char* settings_title_label = "settings_title_label";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* music_label = "music_label";
constexpr const char* BTN_Music_State = "BTN_Music_State";
constexpr const char* sound_label = "sound_label";
constexpr const char* BTN_Sound_State = "BTN_Sound_State";
constexpr const char* controls_label = "controls_label";
constexpr const char* BTN_Ctrl_Classic = "BTN_Ctrl_Classic";
constexpr const char* BTN_Credits = "BTN_Credits";
constexpr const char* credits_button_label = "credits_button_label";
constexpr const char* BTN_Disclaimer = "BTN_Disclaimer";
constexpr const char* disclaimer_button_label = "disclaimer_button_label";
constexpr const char* BTN_Facebook = "BTN_Facebook";
constexpr const char* BTN_Twitter = "BTN_Twitter";
constexpr const char* game_center_logo = "game_center_logo";
constexpr const char* game_center_display_name = "game_center_display_name";
constexpr const char* icon_game_center_sign_in = "icon_game_center_sign_in";
constexpr const char* BTN_Sign_In = "BTN_Sign_In";
constexpr const char* sign_in_label = "sign_in_label";
constexpr const char* BTN_Sign_Out = "BTN_Sign_Out";
constexpr const char* sign_out_label = "sign_out_label";
}  // namespace settings

namespace credits {
// The same three names as in disclaimer below, so code has to qualify them with the namespace of
// its own layout.
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace credits

namespace disclaimer {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace disclaimer

namespace quit_game {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Quit = "PANEL_Quit";
constexpr const char* quit_game_label = "quit_game_label";
constexpr const char* BTN_Yes = "BTN_Yes";
constexpr const char* BTN_No = "BTN_No";
}  // namespace quit_game

}  // namespace LayoutElements
