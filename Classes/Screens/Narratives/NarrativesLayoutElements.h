#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Narratives/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace level_narrative {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* AVATAR_M_Narrative = "AVATAR_M_Narrative";
constexpr const char* PANEL_TextBox = "PANEL_TextBox";
constexpr const char* ICON_Narrative_tutorial = "ICON_Narrative_tutorial";
constexpr const char* BTN_Blank = "BTN_Blank";
}  // namespace level_narrative

}  // namespace LayoutElements
