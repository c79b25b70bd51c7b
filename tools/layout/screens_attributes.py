# The attributes, their pages, upgrades and achievements (Classes/Screens/Attributes/).
import json
import os

from layout_dsl import (S, button, currency_hud, dim, family, label, no_offset, pageindex, pictures, placeholder,
                        sprite, sprite_button)
from layout_sizes import BACK, BLANK_BTN, CLOSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN

family("Classes/Screens/Attributes")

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

S("achievement_unlocked_overlay", SHELL + "PostGameScreen",
  dim(),
  sprite("PANEL_Header_Leaderboard", 0.5, 0.9, size=(900, 220), tran=True),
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
  label("upgrade_message", 0.5, 0.7, parent="PANEL_PopUp", width=0.85, text="UPGRADE"),
  placeholder("unlock_shot_panel", 0.5, 0.5, parent="PANEL_PopUp"),
  # The panel is an empty node: the width is in points, 0.85 of the popup's.
  label("unlock_shot_message", 0.0, 0.05, parent="unlock_shot_panel", width=765,
        text="UNLOCK %s WITH %u MORE POINTS FOR %s"),
  sprite("KxVR_Attributes_ProgBar_Empty", 0.0, -0.05, parent="unlock_shot_panel", size=(220, 30)),
  label("skill_level_label", 0.0, -0.1, parent="unlock_shot_panel", text="0/0"),
  button("BTN_Buy_Upsell", 0.5, 0.3, parent="PANEL_PopUp", size=BLANK_BTN, target="level_preGame"),
  label("upgrade_cost_label", 0.6, 0.5, parent="BTN_Buy_Upsell", text="0", font="size_title2"),
  button("BTN_Skip_Upgrade", 0.5, 0.15, parent="PANEL_PopUp", size=SMALL_BTN, target="level_preGame"),
  label("skip_label", 0.5, 0.5, parent="BTN_Skip_Upgrade", text="SKIP", font="size_title3"),
  sprite("PANEL_IAP_Help_Discount", 0.5, 0.4, parent="PANEL_PopUp", size=(800, 400), extra=["PANEL_IAP_Help"]),
  label("IAP_value_label", 0.5, 0.6, parent="PANEL_IAP_Help_Discount", text="0", font="size_title1"),
  button("IAP_Btn", 0.5, 0.2, parent="PANEL_IAP_Help_Discount", size=SMALL_BTN),
  button("BTN_Skip_IAP", 0.5, 0.08, parent="PANEL_PopUp", size=SMALL_BTN, target="level_preGame"),
  label("skip_label_iap", 0.5, 0.5, parent="BTN_Skip_IAP", text="SKIP", font="size_title3"),
  extra=["KxVR_Attributes_ProgBar_Fill"])
