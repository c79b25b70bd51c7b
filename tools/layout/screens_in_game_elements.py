# The match scene's overlays (KX-Engine/Classes/KX-Engine/InGameElements/).
from layout_dsl import S, button, dim, family, label, sprite
from layout_sizes import BLANK_BTN, CLOSE, ENGINE, FULL, PANEL_PAUSE, POPUP, SMALL_BTN

family("KX-Engine/Classes/KX-Engine/InGameElements")

# Full-screen overlays of the match scene: their safe-area layer keeps the
# visible area's offset, so the backgrounds cover what the phone shows.
S("preGame_splash_screen", ENGINE + "Loader",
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
  sprite("PANEL_Quit", 0.5, 0.5, size=(880, 700), tran=True),
  label("PANEL_Quit_label", 0.5, 0.62, parent="PANEL_Quit", width=0.85, text="ARE YOU SURE YOU WANT TO QUIT THE MATCH?",
        font="size_title3"),
  button("BTN_Close", 0.93, 0.92, parent="PANEL_Quit", size=CLOSE, sound="button_close"),
  button("BTN_Yes", 0.28, 0.2, parent="PANEL_Quit", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.2, parent="PANEL_Quit", size=SMALL_BTN))

S("pagination_menu", ENGINE + "BowlerIntro",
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
  label("level_description_label", 0.5, 0.9, parent="PANEL_Bowler_Intro", width=0.8, text="LEVEL DESCRIPTION"),
  label("bowler_name_label", 0.5, 0.78, parent="PANEL_Bowler_Intro", text="BOWLER", font="size_title1"),
  label("bowler_style_label", 0.5, 0.7, parent="PANEL_Bowler_Intro", text="RIGHT ARM FAST", font="size_title3"),
  label("bowler_movement_label", 0.52, 0.3, parent="PANEL_Bowler_Intro", text="MOVEMENT"),
  label("bowler_pace_label", 0.85, 0.3, parent="PANEL_Bowler_Intro", text="PACE"),
  extra=["BowlerIntro/LOGO_Event_Six_Derby", "BowlerIntro/LOGO_Event_Time_Attack", "BowlerIntro/LOGO_Event_No_Dots",
         "BADGE_Bowler_Rating"])

S("regain_wicket_popup", ENGINE + "PauseMenu",
  dim(),
  sprite("PANEL_Regain_Wicket", 0.5, 0.5, size=POPUP, tran=True),
  label("regain_wicket_popup_message", 0.5, 0.78, parent="PANEL_Regain_Wicket", width=0.85,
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
