#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Info/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace RatingLayer {
constexpr const char* PANEL_Rating = "PANEL_Rating";
constexpr const char* BTN_Rate_Now = "BTN_Rate_Now";
constexpr const char* BTN_Cancel_IAP = "BTN_Cancel_IAP";
}  // namespace RatingLayer

namespace HelpScreen {
constexpr const char* help_title_label = "help_title_label";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace HelpScreen

}  // namespace LayoutElements
