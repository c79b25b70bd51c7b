# The home screen, the settings and what they open (Classes/Screens/Home/).
from layout_dsl import S, banner, button, currency_hud, dim, family, label, sprite, toggle
from layout_sizes import BACK, BLANK_BTN, CLOSE, POPUP_LARGE, SHELL, SMALL_BTN

family("Classes/Screens/Home")

S("main_menu_screen", SHELL + "MainMenu",
  banner(),
  currency_hud(),
  button("TILE_Tier01", 0.5, 0.66, size=(880, 420), target="challenge_select", tran=True),
  label("total_stars_earned_label", 0.85, 0.2, parent="TILE_Tier01", text="0", font="size_title2"),
  button("TILE_Tier02", 0.5, 0.43, size=(880, 420), target="infinite_pre_game_screen", tran=True),
  label("Label_Highest_Partnership_title", 0.5, 0.2, parent="TILE_Tier02", text="0 RUNS", font="size_title3"),
  button("TILE_Tier02_locked", 0.5, 0.43, size=(880, 420), tran=True),
  label("Label_Partnership_locked_message", 0.5, 0.25, parent="TILE_Tier02_locked", width=0.85,
        text="REACH CHALLENGE %d TO UNLOCK THE PARTNERSHIP MODE.", font="size_title3"),
  button("BTN_Settings", 0.12, 0.93, size=BACK, target="settings", tran=True),
  button("BTN_Leaderboard", 0.3, 0.93, size=BACK, target="leaderboard_screen", tran=True),
  button("BTN_Attributes", 0.5, 0.2, size=BLANK_BTN, target="attributes_screen", tran=True),
  label("attributes_button_label", 0.5, 0.5, parent="BTN_Attributes", text="ATTRIBUTES", font="size_title3"),
  button("BTN_Blank_Small", 0.5, 0.08, size=SMALL_BTN, target="batsman_spine_unit_test"))

S("settings", SHELL + "SettingsScreen",
  dim(),
  sprite("PANEL_Settings", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  label("settings_title_label", 0.5, 0.94, parent="PANEL_Settings", text="SETTINGS", font="size_title1"),
  button("BTN_Close", 0.93, 0.96, parent="PANEL_Settings", size=CLOSE, target="close_screen", sound="button_close"),
  label("music_label", 0.25, 0.82, parent="PANEL_Settings", text="MUSIC", font="size_title3"),
  toggle("BTN_Music_State", 0.25, 0.74, parent="PANEL_Settings", size=(200, 120), sound="button_toggle"),
  label("sound_label", 0.5, 0.82, parent="PANEL_Settings", text="SOUND", font="size_title3"),
  toggle("BTN_Sound_State", 0.5, 0.74, parent="PANEL_Settings", size=(200, 120), sound="button_toggle"),
  label("controls_label", 0.75, 0.82, parent="PANEL_Settings", text="CONTROLS", font="size_title3"),
  button("BTN_Ctrl_Classic", 0.75, 0.74, parent="PANEL_Settings", size=(200, 200),
         extra=["BTN_Ctrl_Left", "BTN_Ctrl_Right"], sound="button_toggle"),
  button("BTN_Credits", 0.3, 0.55, parent="PANEL_Settings", size=SMALL_BTN, target="credits"),
  label("credits_button_label", 0.5, 0.5, parent="BTN_Credits", text="CREDITS", font="size_title3"),
  button("BTN_Disclaimer", 0.7, 0.55, parent="PANEL_Settings", size=SMALL_BTN, target="disclaimer"),
  label("disclaimer_button_label", 0.5, 0.5, parent="BTN_Disclaimer", text="DISCLAIMER", font="size_title3"),
  button("BTN_Facebook", 0.35, 0.4, parent="PANEL_Settings", size=BACK),
  button("BTN_Twitter", 0.65, 0.4, parent="PANEL_Settings", size=BACK),
  sprite("game_center_logo", 0.2, 0.22, parent="PANEL_Settings", size=(120, 120)),
  sprite("game_center_display_name", 0.5, 0.22, parent="PANEL_Settings", size=(420, 90)),
  sprite("icon_game_center_sign_in", 0.8, 0.22, parent="PANEL_Settings", size=(90, 90)),
  button("BTN_Sign_In", 0.5, 0.1, parent="PANEL_Settings", size=BLANK_BTN),
  label("sign_in_label", 0.5, 0.5, parent="BTN_Sign_In", text="SIGN IN", font="size_title3"),
  button("BTN_Sign_Out", 0.5, 0.1, parent="PANEL_Settings", size=BLANK_BTN),
  label("sign_out_label", 0.5, 0.5, parent="BTN_Sign_Out", text="SIGN OUT", font="size_title3"))

# The screens write their own title and scrolling text over the panel.
for name in ("credits", "disclaimer"):
    S(name, SHELL + "SettingsScreen",
      dim(),
      sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
      button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("quit_game", SHELL + "MainMenu",
  dim(),
  sprite("PANEL_Quit", 0.5, 0.5, size=(880, 700), tran=True),
  label("quit_game_label", 0.5, 0.62, parent="PANEL_Quit", width=0.85, text="ARE YOU SURE YOU WANT TO QUIT THE GAME?",
        font="size_title3"),
  button("BTN_Yes", 0.28, 0.2, parent="PANEL_Quit", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.2, parent="PANEL_Quit", size=SMALL_BTN))
