# The challenge, mode, attribute and leaderboard screens.
import json
import os

from layout_dsl import (S, banner, button, copy_text, currency_hud, data_pictures, dim, label, no_offset, pageindex,
                        pictures, placeholder, popup, sprite, sprite_button, toggle)
from layout_sizes import BACK, BLANK_BTN, CLOSE, ENGINE, FULL, PANEL_PAUSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN, TEXTBOX

# ---- Challenge, mode, attribute and leaderboard screens ----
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

# Back closes the screen: the player returns to the screen that opened it
# (the home screen, the challenge selection or the endless pre-game screen).
S("attributes_screen", SHELL + "LockerRoom",
  currency_hud(),
  pageindex("attributes_page_dots", 0.5, 0.05),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True),
  button("BTN_Next", 0.9, 0.95, size=BACK, target="attributes_achievement_screen", tran=True),
  extra=["PageDot_Selected", "PageDot_Unselected"])

SKILL = ("timing", "speed", "power", "style")
page = [
    sprite("PANEL_Attributes", 0.5, 0.5, size=(900, 1700)),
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
# The page and the locked-shot popup show "ICON_Shot_<id>" of the packaged
# stylish-shot ids too, whatever they are named.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "json",
                       "stylishShots.json")) as _shots:
    PACKAGED_SHOTS = sorted({shot for shots in json.load(_shots).values() for shot in shots})
# A page sits in the attributes screen's pager, inside that screen's safe-area
# layer: its own starts at the page's origin.
S("attributes_page_layer", SHELL + "LockerRoom", no_offset(), *page,
  extra=["ICON_Shot_" + s for s in SHOTS] + ["ICON_Shot_" + s for s in PACKAGED_SHOTS])
pictures(SHELL + "LockerRoom", ["ICON_Shot_" + s for s in PACKAGED_SHOTS], (120, 120))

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
  label("attributes_achievement_message", 0.5, 0.6, parent="PANEL_PopUp_Large", width=0.85,
        text="REACH 20, 40, 60 AND 80 ATTRIBUTE POINTS TO UNLOCK STYLISH SHOTS."),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))

S("prize_screen", SHELL + "LeaderboardScreen",
  currency_hud(),
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  label("prize_title_label", 0.5, 0.93, parent="PANEL_PopUp_Large", text="PRIZES", font="size_title1"),
  label("prize_message", 0.5, 0.6, parent="PANEL_PopUp_Large", width=0.85,
        text="TOP THE LEADERBOARDS TO WIN PRIZES."),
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
  sprite("PANEL_Leaderboard_Cell", 0.5, 0.5, size=(880, 120)),
  label("player_rank_label", 0.1, 0.5, parent="PANEL_Leaderboard_Cell", text="0", font="size_title3"),
  label("player_name_label", 0.45, 0.5, parent="PANEL_Leaderboard_Cell", text="PLAYER", font="size_title3"),
  label("player_runs_scored_label", 0.88, 0.5, parent="PANEL_Leaderboard_Cell", text="0", font="size_title3"))

S("highest_score_screen", SHELL + "LeaderboardScreen",
  dim(),
  label("high_score_label", 0.5, 0.6, text="0  NOT OUT!", font="size_title1", tran=True),
  button("BTN_Continue", 0.5, 0.25, size=BLANK_BTN, tran=True),
  button("BTN_Social_Facebook", 0.5, 0.12, size=(700, 160), tran=True))
