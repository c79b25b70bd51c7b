#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Widgets/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace currency_hud_view {
constexpr const char* HUD_cash_panel = "HUD_cash_panel";
constexpr const char* currency_amount = "currency_amount";
constexpr const char* currency_hud_cash_sp = "currency_hud_cash_sp";
constexpr const char* reward_video = "reward_video";
}  // namespace currency_hud_view

}  // namespace LayoutElements
