#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/OlderScenes/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace main_menu {
constexpr const char* LOGO_small = "LOGO_small";
constexpr const char* BTN_Play = "BTN_Play";
constexpr const char* BTN_Settings = "BTN_Settings";
constexpr const char* BTN_Account = "BTN_Account";
constexpr const char* BTN_Glentworks = "BTN_Glentworks";
}  // namespace main_menu

namespace CorporateScreen {
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* BTN_Credits = "BTN_Credits";
constexpr const char* BTN_Disclaimer = "BTN_Disclaimer";
constexpr const char* BTN_Facebook = "BTN_Facebook";
constexpr const char* BTN_Twitter = "BTN_Twitter";
constexpr const char* BTN_More_Games = "BTN_More_Games";
constexpr const char* Version_Label = "Version_Label";
}  // namespace CorporateScreen

namespace ShowMoreGamesScreen {
constexpr const char* more_games_title_label = "more_games_title_label";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace ShowMoreGamesScreen

}  // namespace LayoutElements
