#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Store/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace dollar_purchase_screen {
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
constexpr const char* dollar_purchase_title_label = "dollar_purchase_title_label";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace dollar_purchase_screen

namespace dollar_purchase_cell_view {
constexpr const char* PANEL_Store_Cell = "PANEL_Store_Cell";
constexpr const char* HUD_cash = "HUD_cash";
constexpr const char* bundle_value_label = "bundle_value_label";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
constexpr const char* bundle_cost_label = "bundle_cost_label";
}  // namespace dollar_purchase_cell_view

namespace not_enough_currency_screen {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* not_enough_currency_message = "not_enough_currency_message";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
constexpr const char* not_enough_currency_btn_text = "not_enough_currency_btn_text";
}  // namespace not_enough_currency_screen

namespace reward_confirmation_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* reward_confirmation_popup_message = "reward_confirmation_popup_message";
constexpr const char* HUD_cash = "HUD_cash";
constexpr const char* reward_confirmation_popup_amount = "reward_confirmation_popup_amount";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
constexpr const char* reward_confirmation_btn_text = "reward_confirmation_btn_text";
}  // namespace reward_confirmation_popup

}  // namespace LayoutElements
