#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Ads/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace ads_screen {
constexpr const char* BG_Ads = "BG_Ads";
constexpr const char* eas_screen_label = "eas_screen_label";
constexpr const char* BTN_Play_small = "BTN_Play_small";
}  // namespace ads_screen

namespace engine_ad_screen {
constexpr const char* BG_Ads = "BG_Ads";
constexpr const char* eas_screen_label = "eas_screen_label";
constexpr const char* BTN_Play_small = "BTN_Play_small";
}  // namespace engine_ad_screen

}  // namespace LayoutElements
