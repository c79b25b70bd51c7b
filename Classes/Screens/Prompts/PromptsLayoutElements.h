/*
 * Gives layout element names as compile-time text constants, so a misspelt name fails to compile
 * where a misspelt literal would pass unnoticed. Each constant's text equals its identifier. Many
 * names recur from one namespace to the next, so the namespace tells which entry is meant, while
 * the text alone does not. Constants declared this way have internal linkage, so several source
 * files can include the header without clashing definitions.
 */
#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Prompts/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace custom_alertview {
// This entry has no dim_layer, unlike the other namespaces here, so code shared between the
// prompts cannot count on finding one.
constexpr const char* PANEL_Quit = "PANEL_Quit";
constexpr const char* alert_title = "alert_title";
constexpr const char* alert_message = "alert_message";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
}  // namespace custom_alertview

namespace notification_popup {
// The namespace name equals the layoutName of the SCREEN_NOTIFICATION_POPUP row in kScreens, which
// ties the popup's elements to its screen.
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* notification_popup_label = "notification_popup_label";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* BTN_Yes = "BTN_Yes";
constexpr const char* BTN_No = "BTN_No";
}  // namespace notification_popup

namespace daily_bonus_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Challenge_Postgame = "PANEL_Challenge_Postgame";
constexpr const char* daily_bonus_popup_title_label = "daily_bonus_popup_title_label";
constexpr const char* ICON_Dollar = "ICON_Dollar";
constexpr const char* daily_bonus_amount_label = "daily_bonus_amount_label";
constexpr const char* daily_bonus_message = "daily_bonus_message";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* daily_bonus_popup_collect_label = "daily_bonus_popup_collect_label";
}  // namespace daily_bonus_popup

namespace missed_daily_bonus_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Challenge_Postgame = "PANEL_Challenge_Postgame";
constexpr const char* missed_daily_bonus_popup_title_label = "missed_daily_bonus_popup_title_label";
constexpr const char* ICON_Dollar = "ICON_Dollar";
// The amount's name lacks the _label ending that daily_bonus_amount_label has in
// daily_bonus_popup, so one name cannot be formed from the other by adding a prefix.
constexpr const char* missed_daily_bonus_amount = "missed_daily_bonus_amount";
constexpr const char* missed_daily_bonus_message = "missed_daily_bonus_message";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* missed_daily_bonus_popup_collect_label = "missed_daily_bonus_popup_collect_label";
}  // namespace missed_daily_bonus_popup

namespace android_permissions_rationale_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* permissions_rationale_title = "permissions_rationale_title";
constexpr const char* rationale_next_message_label = "rationale_next_message_label";
constexpr const char* BTN_Blank = "BTN_Blank";
}  // namespace android_permissions_rationale_popup

namespace notification_explanation_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* notification_explanation_title_label = "notification_explanation_title_label";
constexpr const char* notification_explanation_message_label = "notification_explanation_message_label";
constexpr const char* BTN_Blank = "BTN_Blank";
}  // namespace notification_explanation_popup

namespace ratings_prompt_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_TextBox = "PANEL_TextBox";
constexpr const char* ratings_prompt_message = "ratings_prompt_message";
constexpr const char* BTN_Blank = "BTN_Blank";
// The skip button does not carry the BTN_ prefix, so a search by that prefix finds BTN_Blank alone
// in this entry.
constexpr const char* skip_button = "skip_button";
}  // namespace ratings_prompt_popup

namespace partnership_unlocked_splash {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_Partnership_Unlocked = "PANEL_Partnership_Unlocked";
constexpr const char* partnership_unlocked_message = "partnership_unlocked_message";
// Two buttons with different names: code that handles BTN_Blank in other popups finds neither of
// them here.
constexpr const char* BTN_Play = "BTN_Play";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
}  // namespace partnership_unlocked_splash

}  // namespace LayoutElements
