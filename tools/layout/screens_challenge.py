# The challenge selection and the pre-game screens (Classes/Screens/Challenge/).
from layout_dsl import S, button, currency_hud, dim, family, label, pictures, sprite
from layout_sizes import BACK, BLANK_BTN, POPUP, SHELL

family("Classes/Screens/Challenge")

S("challenge_select", SHELL + "LevelSelectionScreen",
  currency_hud(),
  sprite("LOGO_large", 0.5, 0.88, size=(800, 300), tran=True),
  label("total_stars_earned_label", 0.85, 0.8, text="0", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True),
  extra=["TILE_Level_Chase", "TILE_Level_Tutorial", "TILE_Level_Slog", "TILE_Level_Survive",
         "TILE_Level_Boundaries", "TILE_Level_Sixes", "TILE_Level_Consecutive_Boundaries",
         "TILE_Level_Consecutive_Sixes", "TILE_Level_No_Dots", "TILE_Level_Six_Derby", "TILE_Level_Time_Attack",
         "TILE_Level_Individual_Slog", "TILE_Level_WorldDom_Locked", "TILE_Level_Generic", "ICON_Stump_Small-1",
         "ICON_Stump_Small-2", "ICON_Stump_Small-3"])

# Every tile has one height, twice the row's: 13 rows fit the list's view, so
# the top rows (the last 12 levels) are all in it when the list opens there.
# "TILE_Level_Generic" is the tile of the level types without a picture of
# their own (last man standing, world domination): their rows stay playable.
pictures(SHELL + "LevelSelectionScreen",
         ["TILE_Level_" + t for t in ("Chase", "Tutorial", "Slog", "Survive", "Boundaries", "Sixes",
                                      "Consecutive_Boundaries", "Consecutive_Sixes", "No_Dots", "Six_Derby",
                                      "Time_Attack", "Individual_Slog", "WorldDom_Locked", "Generic")], (232, 232))

HEADERS = ["PANEL_PreGame_Header_" + t for t in (
    "Tutorial", "Slog", "Survive", "Chase", "Sixes", "Consecutive_Boundaries", "Consecutive_Sixes", "No_Dots",
    "Six_Derby", "Time_Attack", "Individual_Slog")]

S("level_preGame", SHELL + "PreGameScreen",
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  sprite("PANEL_PreGame_Header_Boundaries", 0.5, 0.92, parent="PANEL_PopUp", size=(880, 200), extra=HEADERS),
  label("level_number_label", 0.12, 0.92, parent="PANEL_PopUp", text="1", font="size_title1"),
  label("level_name_label", 0.5, 0.8, parent="PANEL_PopUp", text="LEVEL", font="size_title2"),
  label("level_description_label", 0.5, 0.55, parent="PANEL_PopUp", text="DESCRIPTION"),
  sprite("AVATAR_Orsel_Narrative", 0.2, 0.35, parent="PANEL_PopUp", size=(500, 700),
         extra=["AVATAR_Tavin_Narrative", "ICON_Stump_Large-1", "ICON_Stump_Large-2", "ICON_Stump_Large-3"]),
  button("BTN_Play", 0.6, 0.1, parent="PANEL_PopUp", size=BLANK_BTN),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("infinite_pre_game_screen", SHELL + "PreGameScreen",
  currency_hud(),
  sprite("PANEL_Partnership_Pregame", 0.5, 0.62, size=(880, 900), tran=True),
  label("endless_pregame_description", 0.5, 0.75, parent="PANEL_Partnership_Pregame", width=0.85,
        text="BAT AS LONG AS YOU CAN WITH BOTH BATSMEN."),
  label("label_highscore_value", 0.5, 0.45, parent="PANEL_Partnership_Pregame", text="0 RUNS", font="size_title2"),
  label("label_longest_run_value", 0.5, 0.3, parent="PANEL_Partnership_Pregame", text="0.0 OVERS",
        font="size_title3"),
  button("BTN_Play", 0.5, 0.22, size=BLANK_BTN, tran=True),
  button("BTN_Leaderboards", 0.85, 0.22, size=BACK, target="leaderboard_screen", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="main_menu_screen", sound="button_close", tran=True))
