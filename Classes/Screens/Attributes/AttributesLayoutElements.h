/*
 * Names the elements of the attribute layouts as constants, so that a misspelt name in screen code
 * stops the build instead of failing a lookup at run time. Each layout has a namespace of its own
 * because names such as dim_layer, BTN_Back and PANEL_PopUp recur and would otherwise collide. The
 * constants are constexpr at namespace scope and so have internal linkage, which lets several
 * source files include the header without duplicate definitions.
 */
#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Attributes/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace attributes_screen {
constexpr const char* attributes_page_dots = "attributes_page_dots";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* BTN_Next = "BTN_Next";
}  // namespace attributes_screen

namespace attributes_page_layer {
constexpr const char* PANEL_Attributes = "PANEL_Attributes";
constexpr const char* player_name = "player_name";
constexpr const char* player_skill_value = "player_skill_value";
// Timing, Speed, Power and Style each have four names: icon, label, purchase button and the value
// on that button. The icon spells the attribute with a capital and the others in lower case, as in
// Timing_Skill_Icon and player_timing_label, so one spelling cannot build all four.
constexpr const char* Timing_Skill_Icon = "Timing_Skill_Icon";
constexpr const char* player_timing_label = "player_timing_label";
constexpr const char* player_timing_purchase_button = "player_timing_purchase_button";
constexpr const char* player_timing_purchase_button_label_value = "player_timing_purchase_button_label_value";
constexpr const char* Speed_Skill_Icon = "Speed_Skill_Icon";
constexpr const char* player_speed_label = "player_speed_label";
constexpr const char* player_speed_purchase_button = "player_speed_purchase_button";
constexpr const char* player_speed_purchase_button_label_value = "player_speed_purchase_button_label_value";
constexpr const char* Power_Skill_Icon = "Power_Skill_Icon";
constexpr const char* player_power_label = "player_power_label";
constexpr const char* player_power_purchase_button = "player_power_purchase_button";
constexpr const char* player_power_purchase_button_label_value = "player_power_purchase_button_label_value";
constexpr const char* Style_Skill_Icon = "Style_Skill_Icon";
constexpr const char* player_style_label = "player_style_label";
constexpr const char* player_style_purchase_button = "player_style_purchase_button";
constexpr const char* player_style_purchase_button_label_value = "player_style_purchase_button_label_value";
// The four levels repeat one pattern of five names. The level number ends the name, as in
// skill_fill_bar_block3, except in the required count, where it stands in the middle:
// skill_level_3_required_count.
constexpr const char* skill_level_1 = "skill_level_1";
constexpr const char* skill_level_block1 = "skill_level_block1";
constexpr const char* skill_empty_bar_block1 = "skill_empty_bar_block1";
constexpr const char* skill_fill_bar_block1 = "skill_fill_bar_block1";
constexpr const char* skill_level_1_required_count = "skill_level_1_required_count";
constexpr const char* skill_level_2 = "skill_level_2";
constexpr const char* skill_level_block2 = "skill_level_block2";
constexpr const char* skill_empty_bar_block2 = "skill_empty_bar_block2";
constexpr const char* skill_fill_bar_block2 = "skill_fill_bar_block2";
constexpr const char* skill_level_2_required_count = "skill_level_2_required_count";
constexpr const char* skill_level_3 = "skill_level_3";
constexpr const char* skill_level_block3 = "skill_level_block3";
constexpr const char* skill_empty_bar_block3 = "skill_empty_bar_block3";
constexpr const char* skill_fill_bar_block3 = "skill_fill_bar_block3";
constexpr const char* skill_level_3_required_count = "skill_level_3_required_count";
constexpr const char* skill_level_4 = "skill_level_4";
constexpr const char* skill_level_block4 = "skill_level_block4";
constexpr const char* skill_empty_bar_block4 = "skill_empty_bar_block4";
constexpr const char* skill_fill_bar_block4 = "skill_fill_bar_block4";
constexpr const char* skill_level_4_required_count = "skill_level_4_required_count";
constexpr const char* player_runs_value_label = "player_runs_value_label";
constexpr const char* player_sixes_value_label = "player_sixes_value_label";
constexpr const char* player_fours_value_label = "player_fours_value_label";
constexpr const char* player_strike_rate_value_label = "player_strike_rate_value_label";
}  // namespace attributes_page_layer

namespace attributes_locked_shot_popup {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* BTN_Close = "BTN_Close";
constexpr const char* locked_shot_name_value = "locked_shot_name_value";
// Must be a sprite: the popup gives it the shot's picture, turns it by -35 degrees and scales it
// to 1.5.
constexpr const char* icon_shot = "icon_shot";
// Parent of the clipped fill that the popup adds. Its content width sets how far the fill's
// stencil is shifted, so resizing it changes the bar to match.
constexpr const char* KxVR_Attributes_ProgBar_Empty = "KxVR_Attributes_ProgBar_Empty";
constexpr const char* unlocked_shot_points_value = "unlocked_shot_points_value";
}  // namespace attributes_locked_shot_popup

namespace attributes_achievement_screen {
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
constexpr const char* attributes_achievement_title_label = "attributes_achievement_title_label";
constexpr const char* attributes_achievement_message = "attributes_achievement_message";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace attributes_achievement_screen

namespace achievement_unlocked_overlay {
constexpr const char* dim_layer = "dim_layer";
// Lifted to the highest possible local z order when the overlay loads, which keeps it above its
// siblings.
constexpr const char* PANEL_Header_Leaderboard = "PANEL_Header_Leaderboard";
constexpr const char* unlocked_shot_name = "unlocked_shot_name";
constexpr const char* BTN_Social_Facebook = "BTN_Social_Facebook";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace achievement_unlocked_overlay

namespace attribute_upsell_layer {
constexpr const char* dim_layer = "dim_layer";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
// Holds the badge of whichever attribute is on offer, not just Power: for Speed the upsell layer
// swaps its texture to BADGE_Speed.png.
constexpr const char* BADGE_Power = "BADGE_Power";
// Also shared by all four attributes. Its picture follows the skill points, and it is hidden while
// there are none.
constexpr const char* ICON_Power_level = "ICON_Power_level";
// Easily confused with skill_level_label below: this one shows the points of the single attribute
// on offer, while that one shows overall points against the points required, such as 47/60.
constexpr const char* label_skill_level = "label_skill_level";
constexpr const char* upgrade_message = "upgrade_message";
constexpr const char* unlock_shot_panel = "unlock_shot_panel";
constexpr const char* unlock_shot_message = "unlock_shot_message";
constexpr const char* KxVR_Attributes_ProgBar_Empty = "KxVR_Attributes_ProgBar_Empty";
constexpr const char* skill_level_label = "skill_level_label";
constexpr const char* BTN_Buy_Upsell = "BTN_Buy_Upsell";
// Shows the price as a plain number, or FREE when the cost is zero.
constexpr const char* upgrade_cost_label = "upgrade_cost_label";
constexpr const char* BTN_Skip_Upgrade = "BTN_Skip_Upgrade";
constexpr const char* skip_label = "skip_label";
constexpr const char* PANEL_IAP_Help_Discount = "PANEL_IAP_Help_Discount";
constexpr const char* IAP_value_label = "IAP_value_label";
constexpr const char* IAP_Btn = "IAP_Btn";
constexpr const char* BTN_Skip_IAP = "BTN_Skip_IAP";
// Filled with the same SKIP text as skip_label, since the upgrade view and the bundle view each
// have their own skip button.
constexpr const char* skip_label_iap = "skip_label_iap";
}  // namespace attribute_upsell_layer

}  // namespace LayoutElements
