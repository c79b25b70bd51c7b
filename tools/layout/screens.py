# The screens of the packaged layout document, written compactly. The
# generator (tools/gen-layout) expands every entry into the document's element
# format, adds the copy texts of the labels and writes a placeholder picture
# for every picture named here.
#
# Element helpers take the element name, its position as fractions (of the
# safe-area layer for top-level elements, of the parent's size otherwise) and:
#   size=(w, h)   the picture's size in pixels (one size per picture name)
#   parent=...    another element of the same entry
#   image=...     "asset_image" when the picture is not named after the element
#   target=...    "button_response_screen"
#   text=...      the copy text of a label (defaults to the name in words)
#   land=(x, y)   landscape position when it differs
#   anchor=(x, y) anchor point, (0.5, 0.5) by default
#   extra=[...]   further pictures the screen's code switches to
import json
import os

from layout_dsl import (S, banner, button, copy_text, currency_hud, data_pictures, dim, label, no_offset, pageindex,
                        pictures,
                        placeholder, popup, sprite, sprite_button, toggle)

SHELL = "ShellResources/iPhonehd/"
ENGINE = "EngineResources/iPhonehd/"

# Picture sizes shared by many screens.
FULL = (1536, 2048)
BACK = (140, 140)
CLOSE = (120, 120)
SMALL_BTN = (360, 140)
BLANK_BTN = (480, 160)
POPUP = (1000, 1200)
POPUP_LARGE = (1100, 1600)
PANEL_PAUSE = (1000, 1100)
TEXTBOX = (1000, 420)

# ---- In-match overlays ----
S("preGame_splash_screen", ENGINE + "Loader",
  no_offset(),
  sprite("BG_Splash", 0.5, 0.5, size=FULL))

S("pause_menu", ENGINE + "PauseMenu",
  dim(),
  sprite("PANEL_Pause", 0.5, 0.5, size=PANEL_PAUSE, tran=True),
  label("pause_title_label", 0.5, 0.9, parent="PANEL_Pause", text="PAUSED", font="size_title1"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_Pause", size=CLOSE, sound="button_close"),
  button("BTN_Quit", 0.5, 0.68, parent="PANEL_Pause", size=BLANK_BTN),
  label("pause_quit_label", 0.5, 0.5, parent="BTN_Quit", text="QUIT", font="size_title2"),
  button("BTN_Replay", 0.5, 0.48, parent="PANEL_Pause", size=BLANK_BTN),
  label("pause_replay_label", 0.5, 0.5, parent="BTN_Replay", text="REPLAY", font="size_title2"),
  button("BTN_Sound_toggle", 0.3, 0.2, parent="PANEL_Pause", image="PauseMenu/BTN_Sound_ON", size=(200, 200),
         extra=["PauseMenu/BTN_Sound_OFF"], sound="button_toggle"),
  button("BTN_Ctrl_Classic", 0.7, 0.2, parent="PANEL_Pause", size=(200, 200),
         extra=["BTN_Ctrl_Left", "BTN_Ctrl_Right"], sound="button_toggle"))

S("quit_menu", ENGINE + "QuitMenu",
  dim(),
  sprite("PANEL_Quit", 0.5, 0.5, size=(1000, 700), tran=True),
  label("PANEL_Quit_label", 0.5, 0.62, parent="PANEL_Quit", text="ARE YOU SURE YOU WANT TO QUIT THE MATCH?",
        font="size_title3"),
  button("BTN_Close", 0.93, 0.92, parent="PANEL_Quit", size=CLOSE, sound="button_close"),
  button("BTN_Yes", 0.28, 0.2, parent="PANEL_Quit", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.2, parent="PANEL_Quit", size=SMALL_BTN))

S("pagination_menu", ENGINE + "BowlerIntro",
  no_offset(),
  sprite("BG_Pagination", 0.5, 0.5, size=FULL),
  button("BTN_Ready_Go", 0.5, 0.1, image="BowlerIntro/BTN_Ready_03", size=(420, 180), tran=True,
         extra=["BowlerIntro/BTN_Ready_02", "BowlerIntro/BTN_Ready_01", "BowlerIntro/BTN_Continue"]))

S("partnership_batting_scorecard", ENGINE + "Scorecard",
  sprite("SCORECARD_T1_partnership", 0.5, 0.55, size=(1100, 1300)),
  label("team_name_label", 0.5, 0.93, parent="SCORECARD_T1_partnership", text="TEAM", font="size_title2"),
  label("label_orsel_partnership_score", 0.28, 0.55, parent="SCORECARD_T1_partnership", text="0",
        font="size_titlexl"),
  label("label_orsel_partnership_balls", 0.28, 0.42, parent="SCORECARD_T1_partnership", text="0"),
  label("label_orsel_partnership_fours", 0.28, 0.34, parent="SCORECARD_T1_partnership", text="0"),
  label("label_orsel_partnership_sixes", 0.28, 0.26, parent="SCORECARD_T1_partnership", text="0"),
  label("label_tavin_partnership_score", 0.72, 0.55, parent="SCORECARD_T1_partnership", text="0",
        font="size_titlexl"),
  label("label_tavin_partnership_balls", 0.72, 0.42, parent="SCORECARD_T1_partnership", text="0"),
  label("label_tavin_partnership_fours", 0.72, 0.34, parent="SCORECARD_T1_partnership", text="0"),
  label("label_tavin_partnership_sixes", 0.72, 0.26, parent="SCORECARD_T1_partnership", text="0"),
  sprite("orsel_onStrike", 0.1, 0.55, parent="SCORECARD_T1_partnership", image="ICON_On_Strike", size=(80, 80)),
  sprite("tavin_onStrike", 0.9, 0.55, parent="SCORECARD_T1_partnership", image="ICON_On_Strike", size=(80, 80)),
  label("label_score_for_balls_partnership", 0.5, 0.12, parent="SCORECARD_T1_partnership", text="0/0",
        font="size_title1"),
  label("label_overs_partnership", 0.5, 0.05, parent="SCORECARD_T1_partnership", text="0.0 OVERS"),
  extra=["Scorecard/SCORECARD_T1_highlight_red", "Scorecard/SCORECARD_T2_highlight_red"])

S("batting_scorecard", ENGINE + "Scorecard",
  sprite("SCORECARD_T1_batting", 0.5, 0.55, size=(1100, 1300)),
  label("team_name_label", 0.5, 0.93, parent="SCORECARD_T1_batting", text="TEAM", font="size_title2"))

S("bowling_scorecard", ENGINE + "Scorecard",
  sprite("SCORECARD_T1_bowling", 0.5, 0.55, size=(1100, 1300)),
  label("team_name_label", 0.5, 0.93, parent="SCORECARD_T1_bowling", text="TEAM", font="size_title2"),
  label("bowling_heading_label", 0.5, 0.85, parent="SCORECARD_T1_bowling", text="BOWLING"))

S("bowler_intro", ENGINE + "BowlerIntro",
  sprite("PANEL_Bowler_Intro", 0.5, 0.55, size=(1100, 1300), tran=True),
  label("level_description_label", 0.5, 0.9, parent="PANEL_Bowler_Intro", text="LEVEL DESCRIPTION"),
  label("bowler_name_label", 0.5, 0.78, parent="PANEL_Bowler_Intro", text="BOWLER", font="size_title1"),
  label("bowler_style_label", 0.5, 0.7, parent="PANEL_Bowler_Intro", text="RIGHT ARM FAST", font="size_title3"),
  label("bowler_movement_label", 0.52, 0.3, parent="PANEL_Bowler_Intro", text="MOVEMENT"),
  label("bowler_pace_label", 0.85, 0.3, parent="PANEL_Bowler_Intro", text="PACE"),
  extra=["BowlerIntro/LOGO_Event_Six_Derby", "BowlerIntro/LOGO_Event_Time_Attack", "BowlerIntro/LOGO_Event_No_Dots",
         "BADGE_Bowler_Rating"])

S("regain_wicket_popup", ENGINE + "PauseMenu",
  dim(),
  sprite("PANEL_Regain_Wicket", 0.5, 0.5, size=POPUP, tran=True),
  label("regain_wicket_popup_message", 0.5, 0.78, parent="PANEL_Regain_Wicket",
        text="YOU ARE OUT! REGAIN YOUR WICKET AND BAT ON?", font="size_title3"),
  button("BTN_Regain_Wicket_Free", 0.5, 0.45, parent="PANEL_Regain_Wicket", size=BLANK_BTN),
  label("regain_free_label", 0.5, 0.5, parent="BTN_Regain_Wicket_Free", text="FREE", font="size_title2"),
  button("BTN_Regain_Wicket", 0.5, 0.45, parent="PANEL_Regain_Wicket", size=BLANK_BTN),
  label("regain_video_label", 0.5, 0.5, parent="BTN_Regain_Wicket", text="WATCH VIDEO", font="size_title3"),
  button("BTN_Regain_Wicket_Cash", 0.5, 0.45, parent="PANEL_Regain_Wicket", size=BLANK_BTN),
  label("cash_label", 0.6, 0.5, parent="BTN_Regain_Wicket_Cash", text="0", font="size_title2"),
  sprite("HUD_cash_panel", 0.5, 0.62, parent="PANEL_Regain_Wicket", size=(420, 110)),
  label("currency_amount", 0.6, 0.5, parent="HUD_cash_panel", text="0", font="size_title3"),
  button("BTN_Blank", 0.5, 0.2, parent="PANEL_Regain_Wicket", size=BLANK_BTN),
  label("regain_skip_label", 0.5, 0.5, parent="BTN_Blank", text="SKIP", font="size_title2"))

# ---- Framework popups ----
S("custom_alertview", SHELL + "CommonAssets",
  sprite("PANEL_Quit", 0.5, 0.5, size=(1000, 700), tran=True),
  label("alert_title", 0.5, 0.85, parent="PANEL_Quit", text="ALERT", font="size_title2"),
  label("alert_message", 0.5, 0.55, parent="PANEL_Quit", text="MESSAGE", font="size_body"),
  button("BTN_Blank_Small", 0.5, 0.17, parent="PANEL_Quit", size=SMALL_BTN))

S("notification_popup", SHELL + "CommonAssets",
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("notification_popup_label", 0.5, 0.65, parent="PANEL_PopUp", text="NOTIFICATION", font="size_title3"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, sound="button_close"),
  button("BTN_Yes", 0.28, 0.18, parent="PANEL_PopUp", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.18, parent="PANEL_PopUp", size=SMALL_BTN))

S("currency_hud_view", SHELL + "CommonAssets",
  sprite("HUD_cash_panel", 0.78, 0.965, size=(420, 110), land=(0.85, 0.95), tran=True),
  label("currency_amount", 0.6, 0.5, parent="HUD_cash_panel", text="0", font="size_title3"),
  button("currency_hud_cash_sp", 0.08, 0.5, parent="HUD_cash_panel", image="HUD_cash", size=(100, 100),
         target="dollar_purchase_screen"),
  button("reward_video", 0.45, 0.965, image="BTN_Reward_Video", size=(150, 110), land=(0.6, 0.95),
         target="reward_confirmation_popup", tran=True))

# ---- Home and information ----
S("main_menu_screen", SHELL + "MainMenu",
  banner(),
  currency_hud(),
  button("TILE_Tier01", 0.5, 0.66, size=(1000, 420), target="challenge_select", tran=True),
  label("total_stars_earned_label", 0.85, 0.2, parent="TILE_Tier01", text="0", font="size_title2"),
  button("TILE_Tier02", 0.5, 0.43, size=(1000, 420), target="infinite_pre_game_screen", tran=True),
  label("Label_Highest_Partnership_title", 0.5, 0.2, parent="TILE_Tier02", text="0 RUNS", font="size_title3"),
  button("TILE_Tier02_locked", 0.5, 0.43, size=(1000, 420), tran=True),
  label("Label_Partnership_locked_message", 0.5, 0.25, parent="TILE_Tier02_locked",
        text="COMPLETE CHALLENGE %d TO UNLOCK", font="size_title3"),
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

for name, title in (("credits", "CREDITS"), ("disclaimer", "DISCLAIMER")):
    S(name, SHELL + "SettingsScreen",
      dim(),
      sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
      label(name + "_title_label", 0.5, 0.94, parent="PANEL_PopUp_Large", text=title, font="size_title1"),
      button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("RatingLayer", SHELL + "CorporateScreen",
  banner(),
  # The layer builds sprites and its two buttons only.
  sprite("PANEL_Rating", 0.5, 0.6, size=(1000, 500), tran=True),
  button("BTN_Rate_Now", 0.5, 0.4, size=BLANK_BTN, tran=True),
  button("BTN_Cancel_IAP", 0.5, 0.25, size=BLANK_BTN, tran=True))

S("level_narrative", SHELL + "LevelObjectiveNarrative",
  dim(),
  sprite("AVATAR_M_Narrative", 0.25, 0.55, size=(500, 700), tran=True, extra=["AVATAR_F_Narrative"]),
  sprite("PANEL_TextBox", 0.5, 0.3, size=TEXTBOX, tran=True),
  sprite("ICON_Narrative_tutorial", 0.12, 0.8, parent="PANEL_TextBox", size=(150, 150)),
  button("BTN_Blank", 0.75, 0.12, size=BLANK_BTN, tran=True))

S("HelpScreen", SHELL + "CorporateScreen",
  label("help_title_label", 0.5, 0.93, text="HELP", font="size_title1", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True))

S("main_menu", SHELL + "MainMenu",
  banner(),
  sprite("LOGO_small", 0.5, 0.85, size=(700, 300), tran=True),
  button("BTN_Play", 0.5, 0.5, size=BLANK_BTN, tran=True),
  button("BTN_Settings", 0.12, 0.93, size=BACK, tran=True),
  button("BTN_Account", 0.88, 0.93, size=BACK, tran=True),
  button("BTN_Glentworks", 0.5, 0.15, size=(300, 150), tran=True))

S("CorporateScreen", SHELL + "CorporateScreen",
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  button("BTN_Credits", 0.5, 0.6, size=SMALL_BTN, tran=True),
  button("BTN_Disclaimer", 0.5, 0.48, size=SMALL_BTN, tran=True),
  button("BTN_Facebook", 0.35, 0.32, size=BACK, tran=True),
  button("BTN_Twitter", 0.65, 0.32, size=BACK, tran=True),
  button("BTN_More_Games", 0.5, 0.2, size=BLANK_BTN, tran=True),
  label("Version_Label", 0.5, 0.05, text="VERSION", font="size_title3", tran=True))

S("ShowMoreGamesScreen", SHELL + "MoreGames",
  label("more_games_title_label", 0.5, 0.93, text="MORE GAMES", font="size_title1", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True))

S("quit_game", SHELL + "MainMenu",
  dim(),
  sprite("PANEL_Quit", 0.5, 0.5, size=(1000, 700), tran=True),
  label("quit_game_label", 0.5, 0.62, parent="PANEL_Quit", text="ARE YOU SURE YOU WANT TO QUIT THE GAME?",
        font="size_title3"),
  button("BTN_Yes", 0.28, 0.2, parent="PANEL_Quit", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.2, parent="PANEL_Quit", size=SMALL_BTN))

# ---- Account scenes ----
S("main_login", SHELL + "Social",
  banner(),
  label("main_login_title_label", 0.5, 0.85, text="SIGN IN", font="size_title1", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  button("BTN_Social_Glentworks", 0.5, 0.65, size=(700, 160), tran=True),
  button("BTN_Social_Facebook", 0.5, 0.52, size=(700, 160), tran=True),
  button("BTN_Social_Google", 0.5, 0.39, size=(700, 160), tran=True),
  button("BTN_Social_Game_Center", 0.5, 0.26, size=(700, 160), tran=True))

S("glent_login", SHELL + "Social",
  banner(),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
  button("BTN_Blank", 0.5, 0.3, size=BLANK_BTN, tran=True),
  button("BTN_Blank2", 0.3, 0.15, image="BTN_Blank", size=BLANK_BTN, tran=True),
  button("BTN_Blank3", 0.7, 0.15, image="BTN_Blank", size=BLANK_BTN, tran=True),
  extra=["PANEL_Login_Pill"])

for name in ("create_account", "forgot_password"):
    S(name, SHELL + "Social",
      banner(),
      button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
      sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
      button("BTN_Blank_Small", 0.5, 0.25, size=SMALL_BTN, tran=True))

S("glent_logout", SHELL + "Social",
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
  # The page finds the name label by its node name, which is its text.
  label("USERNAME", 0.5, 0.6, parent="PANEL_Pause", text="USERNAME", font="size_title2"),
  button("BTN_Blank", 0.5, 0.3, size=BLANK_BTN, tran=True),
  button("BTN_Blank2", 0.5, 0.18, image="BTN_Blank", size=BLANK_BTN, tran=True))

S("glent_friends", SHELL + "Social",
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_PopUp", 0.5, 0.55, size=POPUP, tran=True),
  button("BTN_Blank", 0.3, 0.12, size=BLANK_BTN, tran=True),
  button("BTN_Social_Facebook", 0.7, 0.12, size=(700, 160), tran=True))

S("glent_search", SHELL + "Social",
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  extra=["PANEL_Login_Pill", "BTN_Add"])

S("facebook_test_screen", SHELL + "Social",
  label("fts_screen_label", 0.5, 0.85, text="FACEBOOK TEST SCREEN", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

# ---- Challenge, mode, attribute and leaderboard screens ----
S("challenge_select", SHELL + "LevelSelectionScreen",
  currency_hud(),
  sprite("LOGO_large", 0.5, 0.88, size=(800, 300), tran=True),
  label("total_stars_earned_label", 0.85, 0.8, text="0", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True),
  extra=["TILE_Level_Chase", "TILE_Level_Tutorial", "TILE_Level_Slog", "TILE_Level_Survive",
         "TILE_Level_Boundaries", "TILE_Level_Sixes", "TILE_Level_Consecutive_Boundaries",
         "TILE_Level_Consecutive_Sixes", "TILE_Level_No_Dots", "TILE_Level_Six_Derby", "TILE_Level_Time_Attack",
         "TILE_Level_Individual_Slog", "TILE_Level_WorldDom_Locked", "ICON_Stump_Small-1", "ICON_Stump_Small-2",
         "ICON_Stump_Small-3"])

HEADERS = ["PANEL_PreGame_Header_" + t for t in (
    "Tutorial", "Slog", "Survive", "Chase", "Sixes", "Consecutive_Boundaries", "Consecutive_Sixes", "No_Dots",
    "Six_Derby", "Time_Attack", "Individual_Slog")]
S("level_preGame", SHELL + "PreGameScreen",
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  sprite("PANEL_PreGame_Header_Boundaries", 0.5, 0.92, parent="PANEL_PopUp", size=(1000, 200), extra=HEADERS),
  label("level_number_label", 0.12, 0.92, parent="PANEL_PopUp", text="1", font="size_title1"),
  label("level_name_label", 0.5, 0.8, parent="PANEL_PopUp", text="LEVEL", font="size_title2"),
  label("level_description_label", 0.5, 0.55, parent="PANEL_PopUp", text="DESCRIPTION"),
  sprite("AVATAR_Orsel_Narrative", 0.2, 0.35, parent="PANEL_PopUp", size=(500, 700),
         extra=["AVATAR_Tavin_Narrative", "ICON_Stump_Large-1", "ICON_Stump_Large-2", "ICON_Stump_Large-3"]),
  button("BTN_Play", 0.6, 0.1, parent="PANEL_PopUp", size=BLANK_BTN),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("infinite_pre_game_screen", SHELL + "PreGameScreen",
  currency_hud(),
  sprite("PANEL_Partnership_Pregame", 0.5, 0.62, size=(1000, 900), tran=True),
  label("endless_pregame_description", 0.5, 0.75, parent="PANEL_Partnership_Pregame",
        text="BAT AS LONG AS YOU CAN WITH BOTH BATSMEN."),
  label("label_highscore_value", 0.5, 0.45, parent="PANEL_Partnership_Pregame", text="0 RUNS", font="size_title2"),
  label("label_longest_run_value", 0.5, 0.3, parent="PANEL_Partnership_Pregame", text="0.0 OVERS",
        font="size_title3"),
  button("BTN_Play", 0.5, 0.22, size=BLANK_BTN, tran=True),
  button("BTN_Leaderboards", 0.85, 0.22, size=BACK, target="leaderboard_screen", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True))

S("attributes_screen", SHELL + "LockerRoom",
  currency_hud(),
  pageindex("attributes_page_dots", 0.5, 0.05),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True),
  button("BTN_Next", 0.9, 0.95, size=BACK, target="attributes_achievement_screen", tran=True),
  extra=["PageDot_Selected", "PageDot_Unselected"])

SKILL = ("timing", "speed", "power", "style")
page = [
    sprite("PANEL_Attributes", 0.5, 0.5, size=(1100, 1700)),
    label("player_name", 0.5, 0.95, parent="PANEL_Attributes", text="PLAYER", font="size_title1"),
    label("player_skill_value", 0.85, 0.95, parent="PANEL_Attributes", text="0", font="size_title2"),
]
for i, (skill, icon) in enumerate(zip(SKILL, ("Timing", "Speed", "Power", "Style"))):
    y = 0.82 - 0.09 * i
    page += [
        sprite(icon + "_Skill_Icon", 0.12, y, parent="PANEL_Attributes", image="ICON_Skill_0", size=(110, 110),
               extra=["ICON_Skill_%d" % n for n in range(1, 6)]),
        label("player_%s_label" % skill, 0.35, y, parent="PANEL_Attributes", text="0", font="size_title3"),
        sprite_button("player_%s_purchase_button" % skill, 0.78, y, parent="PANEL_Attributes",
                      image="BTN_Purchase", size=(300, 110), disabled="BTN_Purchase_disabled"),
        label("player_%s_purchase_button_label_value" % skill, 0.6, 0.5,
              parent="player_%s_purchase_button" % skill, text="0", font="size_title3"),
    ]
for i in range(1, 5):
    x = 0.14 + 0.24 * (i - 1)
    page += [
        sprite_button("skill_level_%d" % i, x, 0.3, parent="PANEL_Attributes", image="BTN_Skill_Level",
                      size=(200, 200), extra=["BTN_Skill_Level_pressed"]),
        sprite("skill_level_block%d" % i, 0.5, 0.45, parent="skill_level_%d" % i, image="ICON_Skill_Lock",
               size=(120, 120)),
        sprite("skill_empty_bar_block%d" % i, x, 0.2, parent="PANEL_Attributes", image="KxVR_Attributes_ProgBar_Empty",
               size=(220, 30)),
        sprite("skill_fill_bar_block%d" % i, 0.0, 0.5, parent="skill_empty_bar_block%d" % i, anchor=(0, 0.5),
               image="KxVR_Attributes_ProgBar_Fill", size=(220, 30)),
        label("skill_level_%d_required_count" % i, x, 0.15, parent="PANEL_Attributes", text="0/0"),
    ]
for i, stat in enumerate(("runs", "sixes", "fours", "strike_rate")):
    page.append(label("player_%s_value_label" % stat, 0.2 + 0.2 * i, 0.06, parent="PANEL_Attributes", text="0",
                      font="size_title3"))
SHOTS = ("switch_hit", "straight_pull", "pirouette", "paddle_hook", "helicopter", "the_hitman", "bouncer_ramp", "scoop")
S("attributes_page_layer", SHELL + "LockerRoom", *page, extra=["ICON_Shot_" + s for s in SHOTS])

S("attributes_locked_shot_popup", SHELL + "LockerRoom",
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, target="close_screen", sound="button_close"),
  label("locked_shot_name_value", 0.5, 0.8, parent="PANEL_PopUp", text="SHOT", font="size_title2"),
  sprite("icon_shot", 0.5, 0.55, parent="PANEL_PopUp", image="ICON_Shot_switch_hit", size=(120, 120)),
  sprite("KxVR_Attributes_ProgBar_Empty", 0.5, 0.3, parent="PANEL_PopUp", size=(220, 30)),
  label("unlocked_shot_points_value", 0.5, 0.2, parent="PANEL_PopUp", text="0/0", font="size_title3"))

S("attributes_achievement_screen", SHELL + "LockerRoom",
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  label("attributes_achievement_title_label", 0.5, 0.93, parent="PANEL_PopUp_Large", text="ACHIEVEMENTS",
        font="size_title1"),
  label("attributes_achievement_message", 0.5, 0.6, parent="PANEL_PopUp_Large",
        text="REACH 20, 40, 60 AND 80 ATTRIBUTE POINTS TO UNLOCK STYLISH SHOTS."),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("prize_screen", SHELL + "LeaderboardScreen",
  currency_hud(),
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  label("prize_title_label", 0.5, 0.93, parent="PANEL_PopUp_Large", text="PRIZES", font="size_title1"),
  label("prize_message", 0.5, 0.6, parent="PANEL_PopUp_Large", text="TOP THE LEADERBOARDS TO WIN PRIZES."),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("leaderboard_screen", SHELL + "LeaderboardScreen",
  currency_hud(),
  pageindex("leaderboard_page_dots", 0.5, 0.1),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True),
  button("Prize_Button", 0.88, 0.95, size=BACK, target="prize_screen", tran=True),
  button("BTN_Sign_In", 0.3, 0.05, size=BLANK_BTN, tran=True),
  sprite("icon_game_center_sign_in", 0.12, 0.5, parent="BTN_Sign_In", size=(90, 90)),
  button("BTN_Show_Achievements", 0.7, 0.05, size=BLANK_BTN, tran=True),
  extra=["PageDot_Selected", "PageDot_Unselected"])

S("leaderboard_page_screen", SHELL + "LeaderboardScreen",
  no_offset(),
  sprite("PANEL_PopUp_Leaderboard", 0.5, 0.5, image="PANEL_PopUp_Large", size=POPUP_LARGE),
  label("page_title", 0.5, 0.94, parent="PANEL_PopUp_Leaderboard", text="LEADERBOARD", font="size_title2"),
  button("Facebook_Button", 0.5, 0.06, parent="PANEL_PopUp_Leaderboard", image="BTN_Social_Facebook",
         size=(700, 160)))

S("leaderboard_cell_screen", SHELL + "LeaderboardScreen",
  no_offset(),
  sprite("PANEL_Leaderboard_Cell", 0.5, 0.5, size=(1000, 120)),
  label("player_rank_label", 0.1, 0.5, parent="PANEL_Leaderboard_Cell", text="0", font="size_title3"),
  label("player_name_label", 0.45, 0.5, parent="PANEL_Leaderboard_Cell", text="PLAYER", font="size_title3"),
  label("player_runs_scored_label", 0.88, 0.5, parent="PANEL_Leaderboard_Cell", text="0", font="size_title3"))

S("highest_score_screen", SHELL + "LeaderboardScreen",
  dim(),
  label("high_score_label", 0.5, 0.6, text="0  NOT OUT!", font="size_titlexl", tran=True),
  button("BTN_Continue", 0.5, 0.25, size=BLANK_BTN, tran=True),
  button("BTN_Social_Facebook", 0.5, 0.12, size=(700, 160), tran=True))

# ---- Post-game, reward, store and prompt screens ----
post = [
    currency_hud(),
    sprite("Panel_Gameover", 0.5, 0.75, size=(1100, 700), tran=True),
    label("calculating_results_label", 0.5, 0.45, text="CALCULATING RESULTS...", font="size_title3", tran=True),
]
titles = ("one", "two", "three", "four", "five")
for i in range(1, 6):
    y = 0.46 - 0.09 * ((i - 1) % 3 if i <= 3 else i - 4)
    post += [
        sprite("Panel_Reward_%d" % i, 0.5, y, image="Panel_Reward", size=(1000, 160), tran=True),
        label("panel_%s_title_label" % titles[i - 1], 0.3, 0.5, parent="Panel_Reward_%d" % i, text="REWARD",
              font="size_title3", style="style_3"),
        label("panel_%d_value_label" % i, 0.8, 0.5, parent="Panel_Reward_%d" % i, text="0", font="size_bodyxl"),
        sprite("panel%d_cash_sp" % i, 0.65, 0.5, parent="Panel_Reward_%d" % i, image="ICON_Dollar",
               size=(90, 90)),
    ]
post += [
    sprite("double_reward_panel", 0.5, 0.2, size=(1000, 260), tran=True),
    button("BTN_Double_Reward", 0.3, 0.4, parent="double_reward_panel", size=SMALL_BTN),
    button("BTN_Skip", 0.75, 0.4, parent="double_reward_panel", size=SMALL_BTN),
    button("BTN_NextScreen", 0.75, 0.07, size=SMALL_BTN, tran=True),
    button("BTN_Game_Replay", 0.25, 0.07, size=SMALL_BTN, tran=True),
]
S("challenge_mode_post_game_screen", SHELL + "PostGameScreen", *post, extra=["Dollar"])

S("infinite_mode_post_game_screen", SHELL + "PostGameScreen",
  currency_hud(),
  sprite("PANEL_Partnership_White", 0.5, 0.55, size=(1100, 1200), tran=True),
  label("is_new_highscore_label", 0.5, 0.93, parent="PANEL_Partnership_White", text="NEW HIGH SCORE!",
        font="size_title2"),
  label("label_orsel_score", 0.28, 0.7, parent="PANEL_Partnership_White", text="0", font="size_titlexl"),
  label("label_tavin_score", 0.72, 0.7, parent="PANEL_Partnership_White", text="0", font="size_titlexl"),
  label("label_total_runs", 0.5, 0.45, parent="PANEL_Partnership_White", text="TOTAL RUNS: 0", font="size_title3"),
  label("label_overs", 0.5, 0.37, parent="PANEL_Partnership_White", text="OVERS: 0.0", font="size_title3"),
  placeholder("BANNER_Partnership_Red", 0.5, 0.15, parent="PANEL_Partnership_White"),
  sprite("ICON_Dollar", 0.0, 0.0, parent="BANNER_Partnership_Red", size=(90, 90)),
  label("label_dollars_earned_value", 0.2, 0.15, parent="PANEL_Partnership_White", text="0", font="size_title2"),
  button("BTN_Game_Replay", 0.25, 0.07, size=SMALL_BTN, tran=True),
  button("MainMenu", 0.75, 0.07, size=SMALL_BTN, tran=True),
  button("BTN_Leaderboards", 0.5, 0.07, size=BACK, tran=True),
  extra=["Dollar"])

S("dollar_purchase_screen", SHELL + "DollarPurchaseScreen",
  currency_hud(store="disabled"),
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  label("dollar_purchase_title_label", 0.5, 0.94, parent="PANEL_PopUp_Large", text="GET MORE DOLLARS",
        font="size_title1"),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True),
  extra=["PANEL_IAP_Help", "ICON_currency_cash_00", "HUD_cash"])

S("dollar_purchase_cell_view", SHELL + "DollarPurchaseScreen",
  no_offset(),
  sprite("PANEL_Store_Cell", 0.5, 0.5, size=(1000, 220)),
  sprite("HUD_cash", 0.12, 0.5, parent="PANEL_Store_Cell", size=(100, 100)),
  label("bundle_value_label", 0.4, 0.5, parent="PANEL_Store_Cell", text="0", font="size_title2"),
  button("BTN_Blank_Small", 0.8, 0.5, parent="PANEL_Store_Cell", size=SMALL_BTN),
  label("bundle_cost_label", 0.5, 0.5, parent="BTN_Blank_Small", text="$0.99", font="size_title3"),
  extra=["BTN_Free"])

S("not_enough_currency_screen", SHELL + "DollarPurchaseScreen",
  popup(),
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("not_enough_currency_message", 0.5, 0.65, parent="PANEL_PopUp",
        text="YOU DON'T HAVE ENOUGH DOLLARS. GET MORE?", font="size_title3"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, target="close_screen", sound="button_close"),
  button("BTN_Blank_Small", 0.5, 0.2, parent="PANEL_PopUp", size=SMALL_BTN, target="dollar_purchase_screen"),
  label("not_enough_currency_btn_text", 0.5, 0.5, parent="BTN_Blank_Small", text="GET MORE", font="size_title3"))

S("reward_confirmation_popup", SHELL + "DollarPurchaseScreen",
  popup(),
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("reward_confirmation_popup_message", 0.5, 0.72, parent="PANEL_PopUp",
        text="WATCH A VIDEO TO EARN FREE DOLLARS!", font="size_title3"),
  sprite("HUD_cash", 0.35, 0.45, parent="PANEL_PopUp", size=(100, 100)),
  label("reward_confirmation_popup_amount", 0.6, 0.45, parent="PANEL_PopUp", text="0", font="size_title1"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, target="close_screen", sound="button_close"),
  button("BTN_Blank_Small", 0.5, 0.18, parent="PANEL_PopUp", size=SMALL_BTN),
  label("reward_confirmation_btn_text", 0.5, 0.5, parent="BTN_Blank_Small", text="WATCH", font="size_title3"))

S("achievement_unlocked_overlay", SHELL + "PostGameScreen",
  dim(),
  sprite("PANEL_Header_Leaderboard", 0.5, 0.9, size=(1100, 220), tran=True),
  label("unlocked_shot_name", 0.5, 0.5, parent="PANEL_Header_Leaderboard", text="SHOT UNLOCKED",
        font="size_title1"),
  button("BTN_Social_Facebook", 0.5, 0.1, size=(700, 160), tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("attribute_upsell_layer", SHELL + "UpsellScreen",
  currency_hud(),
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP_LARGE, image="PANEL_PopUp_Large", tran=True),
  sprite("BADGE_Power", 0.2, 0.85, parent="PANEL_PopUp", size=(180, 180),
         extra=["BADGE_Timing", "BADGE_Speed", "BADGE_Style"]),
  sprite("ICON_Power_level", 0.45, 0.85, parent="PANEL_PopUp", image="ICON_Skill_0", size=(110, 110)),
  label("label_skill_level", 0.6, 0.85, parent="PANEL_PopUp", text="0", font="size_title2"),
  label("upgrade_message", 0.5, 0.7, parent="PANEL_PopUp", text="UPGRADE"),
  placeholder("unlock_shot_panel", 0.5, 0.5, parent="PANEL_PopUp"),
  label("unlock_shot_message", 0.0, 0.05, parent="unlock_shot_panel", text="UNLOCK %s WITH %u MORE POINTS FOR %s"),
  sprite("KxVR_Attributes_ProgBar_Empty", 0.0, -0.05, parent="unlock_shot_panel", size=(220, 30)),
  label("skill_level_label", 0.0, -0.1, parent="unlock_shot_panel", text="0/0"),
  button("BTN_Buy_Upsell", 0.5, 0.3, parent="PANEL_PopUp", size=BLANK_BTN, target="level_preGame"),
  label("upgrade_cost_label", 0.6, 0.5, parent="BTN_Buy_Upsell", text="0", font="size_title2"),
  button("BTN_Skip_Upgrade", 0.5, 0.15, parent="PANEL_PopUp", size=SMALL_BTN, target="level_preGame"),
  label("skip_label", 0.5, 0.5, parent="BTN_Skip_Upgrade", text="SKIP", font="size_title3"),
  sprite("PANEL_IAP_Help_Discount", 0.5, 0.4, parent="PANEL_PopUp", size=(800, 400), extra=["PANEL_IAP_Help"]),
  label("IAP_value_label", 0.5, 0.6, parent="PANEL_IAP_Help_Discount", text="0", font="size_title1"),
  button("IAP_Btn", 0.5, 0.2, parent="PANEL_IAP_Help_Discount", size=SMALL_BTN, target="dollar_purchase_screen"),
  button("BTN_Skip_IAP", 0.5, 0.08, parent="PANEL_PopUp", size=SMALL_BTN, target="level_preGame"),
  label("skip_label_iap", 0.5, 0.5, parent="BTN_Skip_IAP", text="SKIP", font="size_title3"),
  extra=["KxVR_Attributes_ProgBar_Fill"])

for name, amount, message, panel_text in (
        ("daily_bonus_popup", "daily_bonus_amount_label", "daily_bonus_message", "DAILY BONUS"),
        ("missed_daily_bonus_popup", "missed_daily_bonus_amount", "missed_daily_bonus_message", "MISSED BONUS")):
    S(name, SHELL + "PostGameScreen",
      popup(),
      dim(),
      sprite("PANEL_Challenge_Postgame", 0.5, 0.5, size=POPUP, tran=True),
      label(name + "_title_label", 0.5, 0.9, parent="PANEL_Challenge_Postgame", text=panel_text,
            font="size_title1"),
      sprite("ICON_Dollar", 0.3, 0.6, parent="PANEL_Challenge_Postgame", size=(90, 90)),
      label(amount, 0.6, 0.6, parent="PANEL_Challenge_Postgame", text="0", font="size_titlexl"),
      label(message, 0.5, 0.4, parent="PANEL_Challenge_Postgame",
            text="COME BACK TOMORROW FOR ANOTHER BONUS!" if name == "daily_bonus_popup"
            else "YOU MISSED A DAY! YOUR BONUS STARTS AGAIN."),
      button("BTN_Blank", 0.5, 0.15, parent="PANEL_Challenge_Postgame", size=BLANK_BTN),
      label(name + "_collect_label", 0.5, 0.5, parent="BTN_Blank", text="COLLECT", font="size_title2"))

for name, title, message in (
        ("android_permissions_rationale_popup", "permissions_rationale_title", "rationale_next_message_label"),
        ("notification_explanation_popup", "notification_explanation_title_label",
         "notification_explanation_message_label")):
    S(name, SHELL + "CommonAssets",
      popup(),
      dim(),
      sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
      label(title, 0.5, 0.85, parent="PANEL_PopUp",
            text="ALLOW PERMISSIONS" if "permissions" in name else "STAY IN THE GAME", font="size_title2"),
      label(message, 0.5, 0.55, parent="PANEL_PopUp",
            text="THE GAME NEEDS YOUR PERMISSION TO SAVE YOUR PROGRESS." if "permissions" in name
            else "TURN ON NOTIFICATIONS TO HEAR ABOUT YOUR DAILY BONUS."),
      button("BTN_Blank", 0.5, 0.15, parent="PANEL_PopUp", size=BLANK_BTN),
      button("BTN_Back", 0.92, 0.95, parent="PANEL_PopUp", image="BTN_Close", size=CLOSE, target="close_screen",
             sound="button_close"))

S("ratings_prompt_popup", SHELL + "CommonAssets",
  popup(),
  dim(),
  button("PANEL_TextBox", 0.5, 0.5, size=TEXTBOX, tran=True),
  label("ratings_prompt_message", 0.5, 0.6, parent="PANEL_TextBox", text="ENJOYING THE GAME? RATE IT!",
        font="size_title3"),
  button("BTN_Blank", 0.5, 0.32, size=BLANK_BTN, tran=True),
  button("skip_button", 0.5, 0.2, image="BTN_Blank_Small", size=SMALL_BTN, target="close_screen", tran=True))

S("partnership_unlocked_splash", SHELL + "MainMenu",
  popup(),
  dim(),
  sprite("PANEL_Partnership_Unlocked", 0.5, 0.55, size=POPUP, tran=True),
  label("partnership_unlocked_message", 0.5, 0.6, parent="PANEL_Partnership_Unlocked",
        text="PARTNERSHIP MODE UNLOCKED!", font="size_title1"),
  button("BTN_Play", 0.5, 0.25, size=BLANK_BTN, tran=True),
  button("BTN_Blank_Small", 0.5, 0.12, size=SMALL_BTN, target="close_screen", tran=True))

for name in ("ads_screen", "engine_ad_screen"):
    S(name, SHELL + "CommonAssets",
      sprite("BG_Ads", 0.5, 0.5, size=FULL),
      label("eas_screen_label", 0.5, 0.5, text="AD", font="size_title1"),
      button("BTN_Play_small", 0.9, 0.95, size=CLOSE, tran=True))

S("batsman_spine_unit_test", SHELL + "CommonAssets",
  label("LBL_ShotAnimation", 0.5, 0.9, text="awkward_hook", font="size_title2", tran=True),
  button("BTN_PlayAnimation", 0.25, 0.1, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_NextAnimation", 0.75, 0.1, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_SwicthSkin", 0.5, 0.2, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

# ---- Pictures that code names directly ----
pictures(SHELL + "CommonAssets", ["BG_Menu", "BG_Splash"], FULL)
pictures(SHELL + "CommonAssets", ["BG_Dorvex_Splash", "BG_Corporate"], FULL)
pictures(SHELL + "CommonAssets", ["Loading-logo"], (400, 400))
pictures(SHELL + "CommonAssets", ["Loading-bar"], (440, 440))
pictures(SHELL + "CommonAssets", ["PageDot_Selected", "PageDot_Unselected"], (30, 30))
pictures(ENGINE, ["Indicators/PageDot_Selected_Popup", "Indicators/PageDot_Unselected_Popup"], (30, 30))
pictures(SHELL + "CommonAssets", ["BTN_Back", "BTN_Add"], BACK)
pictures(SHELL + "CommonAssets", ["BTN_Blank"], BLANK_BTN)
pictures(SHELL + "CommonAssets", ["BTN_Blank_Small", "BTN_Free", "BTN_Spin_Again"], SMALL_BTN)
pictures(SHELL + "CommonAssets", ["PANEL_Help"], (1000, 300))
pictures(SHELL + "CommonAssets", ["TILE_Tier01"], (1000, 420))
pictures(SHELL + "CommonAssets", ["PANEL_Login_Pill"], (800, 140))
pictures(SHELL + "CommonAssets", ["PANEL_PopUp_Large"], POPUP_LARGE)
pictures(SHELL + "CommonAssets", ["Dollar", "ICON_Dollar"], (90, 90))
pictures(SHELL + "CommonAssets", ["HUD_cash_panel"], (420, 110))
pictures(SHELL + "CommonAssets", ["KxVR_Attributes_ProgBar_Fill"], (220, 30))
pictures(SHELL + "LevelObjectiveNarrative", ["AVATAR_M_Narrative", "AVATAR_F_Narrative", "AVATAR_Tavin_Narrative",
                                            "AVATAR_Orsel_Narrative"], (500, 700))
pictures(SHELL + "LevelObjectiveNarrative",
         ["ICON_Narrative_" + n for n in ("Bowler_Rating", "Flair", "Confidence", "slog", "survive", "chase",
                                          "boundaries", "sixes", "consecutive_boundaries", "consecutive_sixes",
                                          "no_dots", "six_derby", "time_attack", "last_man_standing")], (150, 150))
pictures(SHELL, ["GameIntro/PANEL_Tutorial_HitR", "GameIntro/PANEL_Tutorial_HitL"], (700, 500))
pictures(SHELL, ["GameIntro/Welcome_Doodle"], (600, 400))
pictures(SHELL + "MoreGames", ["PANEL_MoreGames"], (1000, 300))
pictures(SHELL + "MoreGames", ["BTN_Screenshots", "BTN_Trailer"], SMALL_BTN)
pictures(SHELL + "MoreGames", ["BADGE_Free", "Google_Badge"], (200, 80))
pictures(SHELL + "LevelSelectionScreen",
         ["TILE_Level_" + t for t in ("Chase", "Tutorial", "Slog", "Survive", "Boundaries", "Sixes",
                                      "Consecutive_Boundaries", "Consecutive_Sixes", "No_Dots", "Six_Derby",
                                      "Time_Attack", "Individual_Slog", "WorldDom_Locked")], (320, 320))
pictures(SHELL + "LevelSelectionScreen", ["ICON_Stump_Small-%d" % n for n in (1, 2, 3)], (60, 80))
pictures(SHELL + "PreGameScreen", ["ICON_Stump_Large-%d" % n for n in (1, 2, 3)], (120, 160))
pictures(SHELL + "PreGameScreen", HEADERS, (1000, 200))
pictures(SHELL + "LockerRoom", ["ICON_Skill_%d" % n for n in range(0, 6)], (110, 110))
pictures(SHELL + "LockerRoom", ["ICON_Shot_" + s for s in SHOTS], (120, 120))
pictures(SHELL + "UpsellScreen", ["BADGE_Timing", "BADGE_Power", "BADGE_Speed", "BADGE_Style"], (180, 180))
pictures(SHELL + "UpsellScreen", ["PANEL_IAP_Help"], (800, 400))
pictures(SHELL + "DollarPurchaseScreen", ["ICON_currency_cash_00"], (100, 100))
pictures(ENGINE + "BowlerIntro", ["BADGE_Bowler_Rating"], (160, 160))
pictures(ENGINE, ["BowlerIntro/BTN_Continue", "BowlerIntro/BTN_Ready_01", "BowlerIntro/BTN_Ready_02",
                  "BowlerIntro/BTN_Ready_03"], (420, 180))
pictures(ENGINE, ["BowlerIntro/LOGO_Event_" + e for e in ("Six_Derby", "Time_Attack", "No_Dots")], (600, 240))
pictures(ENGINE, ["PauseMenu/BTN_Sound_ON", "PauseMenu/BTN_Sound_OFF"], (200, 200))
pictures(ENGINE + "PauseMenu", ["BTN_Ctrl_Classic", "BTN_Ctrl_Left", "BTN_Ctrl_Right"], (200, 200))
pictures(ENGINE, ["Scorecard/SCORECARD_T1_highlight_red", "Scorecard/SCORECARD_T2_highlight_red"], (1000, 70))
pictures(ENGINE, ["Scorecard/SCORECARD_T1_last_man_standing", "Scorecard/SCORECARD_T2_last_man_standing"],
         (1100, 1300))
pictures(ENGINE + "Scorecard", ["SCORECARD_T%d_LMS-%s" % (t, c) for t in (1, 2) for c in ("white", "red", "black")],
         (1000, 90))
pictures(ENGINE + "Scorecard", ["EFFECT_burn"], (200, 120))
pictures(ENGINE + "WorldDom", ["spinwheel_base", "spinwheel_slices_base"], (1000, 1000))
pictures(ENGINE + "WorldDom", ["spinwheel_segment_pitch_01", "spinwheel_segment_grass-01",
                               "spinwheel_segment_pitch_02", "spinwheel_segment_grass-02"], (500, 500))
pictures(ENGINE + "WorldDom", ["spinwheel_pointer"], (120, 200))
pictures(ENGINE, ["Stadium/GRAPHIC_Footwork_Indicator"], (300, 120))
for hud in ("T1", "T2"):
    pictures(ENGINE, ["HUD/HUD_%s_%s" % (hud, p) for p in (
        "standard_batting", "standard_bowling", "counter", "score_plus_timer", "leaderboard",
        "standard_bowling_LMS", "counter_boundaries", "counter_sixes", "counter_consecutive_boundaries",
        "counter_consecutive_sixes")], (700, 260))
    pictures(ENGINE, ["HUD/HUD_%s_pause" % hud], (140, 140))
    pictures(ENGINE, ["HUD/HUD_%s_derby_lives_0%d" % (hud, n) for n in range(0, 6)], (240, 60))
pictures(ENGINE, ["HUD/HUD_T1_standard_batting_TIMING", "HUD/HUD_T2_counter_boundaries_TIMING_METER"], (700, 260))
pictures(ENGINE, ["HUD/Timing_Indicator"], (40, 80))
pictures(ENGINE, ["HUD/HUD_Bowler_Rating"] + ["HUD/HUD_Bowler_Rating_f0%d" % n for n in range(1, 7)], (160, 160))
pictures(ENGINE, ["HUD/HUD_confidence_0%d" % n for n in range(0, 10)] + ["HUD/HUD_confidence_10"], (240, 40))
for buttons in ("BTN_T1", "BTN_T2"):
    pictures(ENGINE, ["IngameTapButtons/%s_%s" % (buttons, p) for p in (
        "Classic_L", "Classic_L_Pressed", "Classic_R", "Classic_R_Pressed", "Thumb_R", "Thumb_R_Pressed",
        "Thumb_L", "Thumb_L_Pressed", "Defend", "Defend_Pressed")], (500, 400))

# ---- Copy texts that code names directly ----
copy_text("first_time_bonus_label", "FIRST TIME BONUS")
copy_text("perfect_bouns_label", "STAR BONUS")
copy_text("base_label", "MATCH FEE")
copy_text("leaderboard_sign_in_message", "SIGN IN TO GOOGLE PLAY GAMES TO SEE THE LEADERBOARDS?")
copy_text("leaderboard_no_data_message", "NO LEADERBOARD DATA IS AVAILABLE RIGHT NOW.")
copy_text("logout", "LOG OUT")
copy_text("friends", "FRIENDS")
copy_text("add_friends", "ADD FRIENDS")
copy_text("timing_upsell", "UPGRADE %s'S TIMING TO HIT THE BALL SWEETER!")
copy_text("power_upsell", "UPGRADE %s'S POWER TO HIT THE BALL FURTHER!")
copy_text("speed_upsell", "UPGRADE %s'S SPEED TO RUN BETWEEN THE WICKETS FASTER!")
copy_text("style_upsell", "UPGRADE %s'S STYLE TO UNLOCK STYLISH SHOTS!")
copy_text("choose_country_welcome", "WELCOME! PICK YOUR SIDE AND START YOUR CAREER.")
copy_text("choose_country_intro", "EVERY TIER BRINGS TOUGHER BOWLERS AND BIGGER REWARDS.")
copy_text("need_more_dollars", "%s NEEDS MORE DOLLARS FOR THE %s UPGRADE.")

# ---- Pictures that the packaged data names ----
# Stadium pictures are named "Stadium/" and the level's file.
for document in ("levelsData.json", "endlessRunnerLevelData.json", "tutorialLevelData.json"):
    data_pictures("Stadium/", document, ["sky", "stadium"], FULL)
pictures(ENGINE, ["Stadium/" + n for n in ("BG_Fence_first_class", "BG_Field_first_class_green",
                                           "BG_Pitch_first_class", "BG_SightScreen_white")], FULL)
pictures(ENGINE, ["Stadium/" + n for n in ("Batting_STUMPS_05", "Batting_Broken_STUMPS_05", "Bowling_STUMPS_05")],
         (160, 260))
data_pictures("", "helpData.json", ["icon"], (300, 300))
data_pictures("", "itemsData.json", ["asset_name"], (200, 200))

# The bowler card's pictures: "BowlerIntro/" and a stem of "bowlcodes.json";
# the hold stem names its skin, ball (white or red) and render layers.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "json",
                       "bowlcodes.json")) as _bowl_codes:
    for _entry in json.load(_bowl_codes):
        _hold = "BowlerIntro/" + _entry["hold_asset"]
        pictures(ENGINE, [_hold + layer for layer in ("_skin", "_ball_white", "_ball_red", "_render")], (260, 360))
        pictures(ENGINE, ["BowlerIntro/" + _entry[key]
                          for key in ("movement_asset_left", "movement_asset_right", "pace_asset")], (220, 220))
