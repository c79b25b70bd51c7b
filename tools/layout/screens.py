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
#   width=w       a label wraps inside that fraction of its parent's width
#                 (the visible width for a top-level label), its lines centred
#   extra=[...]   further pictures the screen's code switches to
import json
import os

from layout_dsl import copy_text, data_pictures, pictures
from layout_sizes import BACK, BLANK_BTN, CLOSE, ENGINE, FULL, POPUP_LARGE, SHELL, SMALL_BTN

# Each family of screens lives in a module named after its C++ folder
# (screens_post_game.py for Classes/Screens/PostGame/, screens_in_game_elements.py
# for the match's KX-Engine/Classes/KX-Engine/InGameElements/), which opens
# with family() naming that folder: the generator writes the folder's header of
# element names (PostGame/PostGameLayoutElements.h) from the module's entries.
import layout_dsl  # noqa: E402
import screens_in_game_elements  # noqa: E402,F401
import screens_prompts  # noqa: E402,F401
import screens_widgets  # noqa: E402,F401
import screens_home  # noqa: E402,F401
import screens_info  # noqa: E402,F401
import screens_narratives  # noqa: E402,F401
import screens_older_scenes  # noqa: E402,F401
import screens_account  # noqa: E402,F401
from screens_challenge import HEADERS  # noqa: E402
from screens_attributes import SHOTS  # noqa: E402
import screens_leaderboard  # noqa: E402,F401
import screens_post_game  # noqa: E402,F401
import screens_store  # noqa: E402,F401
import screens_ads  # noqa: E402,F401

# The document keeps the order its entries have always had. A picture that
# several entries name is written to the folder of the first of them, and the
# layout manager builds the last entry for a name it does not hold, so a move
# of an entry between modules changes neither. A new entry needs no place
# here: it follows these.
layout_dsl.keep_order([
    "preGame_splash_screen", "pause_menu", "quit_menu", "pagination_menu", "partnership_batting_scorecard",
    "batting_scorecard", "bowling_scorecard", "bowler_intro", "regain_wicket_popup", "custom_alertview",
    "notification_popup", "currency_hud_view", "main_menu_screen", "settings", "credits", "disclaimer",
    "RatingLayer", "level_narrative", "HelpScreen", "main_menu", "CorporateScreen", "ShowMoreGamesScreen",
    "quit_game", "main_login", "glent_login", "create_account", "forgot_password", "glent_logout", "glent_friends",
    "glent_search", "facebook_test_screen", "challenge_select", "level_preGame", "infinite_pre_game_screen",
    "attributes_screen", "attributes_page_layer", "attributes_locked_shot_popup", "attributes_achievement_screen",
    "prize_screen", "leaderboard_screen", "leaderboard_page_screen", "leaderboard_cell_screen",
    "highest_score_screen", "challenge_mode_post_game_screen", "infinite_mode_post_game_screen",
    "dollar_purchase_screen", "dollar_purchase_cell_view", "not_enough_currency_screen",
    "reward_confirmation_popup", "achievement_unlocked_overlay", "attribute_upsell_layer", "daily_bonus_popup",
    "missed_daily_bonus_popup", "android_permissions_rationale_popup", "notification_explanation_popup",
    "ratings_prompt_popup", "partnership_unlocked_splash", "ads_screen", "engine_ad_screen",
    "batsman_spine_unit_test",
])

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
pictures(SHELL + "CommonAssets", ["PANEL_Help"], (880, 300))
pictures(SHELL + "CommonAssets", ["TILE_Tier01"], (880, 420))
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
pictures(SHELL + "MoreGames", ["PANEL_MoreGames"], (880, 300))
pictures(SHELL + "MoreGames", ["BTN_Screenshots", "BTN_Trailer"], SMALL_BTN)
pictures(SHELL + "MoreGames", ["BADGE_Free", "Google_Badge"], (200, 80))
pictures(SHELL + "LevelSelectionScreen", ["ICON_Stump_Small-%d" % n for n in (1, 2, 3)], (60, 80))
pictures(SHELL + "PreGameScreen", ["ICON_Stump_Large-%d" % n for n in (1, 2, 3)], (120, 160))
pictures(SHELL + "PreGameScreen", HEADERS, (880, 200))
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
# The store's bundle pictures.
data_pictures("", "CurrencyData.json", ["asset"], (100, 100), SHELL + "DollarPurchaseScreen")

# The bowler card's pictures: "BowlerIntro/" and a stem of "bowlcodes.json";
# the hold stem names its skin, ball (white or red) and render layers.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "json",
                       "bowlcodes.json")) as _bowl_codes:
    for _entry in json.load(_bowl_codes):
        _hold = "BowlerIntro/" + _entry["hold_asset"]
        pictures(ENGINE, [_hold + layer for layer in ("_skin", "_ball_white", "_ball_red", "_render")], (260, 360))
        pictures(ENGINE, ["BowlerIntro/" + _entry[key]
                          for key in ("movement_asset_left", "movement_asset_right", "pace_asset")], (220, 220))

