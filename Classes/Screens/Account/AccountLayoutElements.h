#pragma once
// Written by tools/gen-layout from tools/layout/: edit those and run it, never
// this file. One namespace per layout entry of the screens in Classes/Screens/Account/,
// holding the name of every element the entry builds, in the entry's order.
namespace LayoutElements {

namespace main_login {
constexpr const char* main_login_title_label = "main_login_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* BTN_Social_Glentworks = "BTN_Social_Glentworks";
constexpr const char* BTN_Social_Facebook = "BTN_Social_Facebook";
constexpr const char* BTN_Social_Google = "BTN_Social_Google";
constexpr const char* BTN_Social_Game_Center = "BTN_Social_Game_Center";
}  // namespace main_login

namespace glent_login {
constexpr const char* glent_login_title_label = "glent_login_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_Pause = "PANEL_Pause";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* BTN_Blank2 = "BTN_Blank2";
constexpr const char* BTN_Blank3 = "BTN_Blank3";
}  // namespace glent_login

namespace create_account {
constexpr const char* create_account_title_label = "create_account_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_Pause = "PANEL_Pause";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
}  // namespace create_account

namespace forgot_password {
constexpr const char* forgot_password_title_label = "forgot_password_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_Pause = "PANEL_Pause";
constexpr const char* BTN_Blank_Small = "BTN_Blank_Small";
}  // namespace forgot_password

namespace glent_logout {
constexpr const char* glent_logout_title_label = "glent_logout_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_Pause = "PANEL_Pause";
constexpr const char* USERNAME = "USERNAME";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* BTN_Blank2 = "BTN_Blank2";
}  // namespace glent_logout

namespace glent_friends {
constexpr const char* glent_friends_title_label = "glent_friends_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_PopUp = "PANEL_PopUp";
constexpr const char* BTN_Blank = "BTN_Blank";
constexpr const char* BTN_Social_Facebook = "BTN_Social_Facebook";
}  // namespace glent_friends

namespace glent_search {
constexpr const char* glent_search_title_label = "glent_search_title_label";
constexpr const char* BTN_Back = "BTN_Back";
constexpr const char* PANEL_PopUp_Large = "PANEL_PopUp_Large";
}  // namespace glent_search

namespace facebook_test_screen {
constexpr const char* fts_screen_label = "fts_screen_label";
constexpr const char* BTN_Back = "BTN_Back";
}  // namespace facebook_test_screen

}  // namespace LayoutElements
