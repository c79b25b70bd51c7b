# The post-game, reward, store and prompt screens.
from layout_dsl import (S, banner, button, copy_text, currency_hud, data_pictures, dim, label, no_offset, pageindex,
                        pictures, placeholder, popup, sprite, sprite_button, toggle)
from layout_sizes import BACK, BLANK_BTN, CLOSE, ENGINE, FULL, PANEL_PAUSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN, TEXTBOX

# ---- Post-game, reward, store and prompt screens ----
post = [
    currency_hud(),
    sprite("Panel_Gameover", 0.5, 0.75, size=(900, 700), tran=True),
    label("calculating_results_label", 0.5, 0.45, text="CALCULATING RESULTS...", font="size_title3", tran=True),
]
titles = ("one", "two", "three", "four", "five")
for i in range(1, 6):
    y = 0.46 - 0.09 * ((i - 1) % 3 if i <= 3 else i - 4)
    post += [
        sprite("Panel_Reward_%d" % i, 0.5, y, image="Panel_Reward", size=(880, 160), tran=True),
        label("panel_%s_title_label" % titles[i - 1], 0.3, 0.5, parent="Panel_Reward_%d" % i, text="REWARD",
              font="size_title3", style="style_3"),
        label("panel_%d_value_label" % i, 0.8, 0.5, parent="Panel_Reward_%d" % i, text="0", font="size_bodyxl"),
        sprite("panel%d_cash_sp" % i, 0.65, 0.5, parent="Panel_Reward_%d" % i, image="ICON_Dollar",
               size=(90, 90)),
    ]
post += [
    sprite("double_reward_panel", 0.5, 0.2, size=(880, 260), tran=True),
    button("BTN_Double_Reward", 0.3, 0.4, parent="double_reward_panel", size=SMALL_BTN),
    button("BTN_Skip", 0.75, 0.4, parent="double_reward_panel", size=SMALL_BTN),
    button("BTN_NextScreen", 0.75, 0.07, size=SMALL_BTN, tran=True),
    button("BTN_Game_Replay", 0.25, 0.07, size=SMALL_BTN, tran=True),
]
S("challenge_mode_post_game_screen", SHELL + "PostGameScreen", *post, extra=["Dollar"])

S("infinite_mode_post_game_screen", SHELL + "PostGameScreen",
  currency_hud(),
  sprite("PANEL_Partnership_White", 0.5, 0.55, size=(900, 1200), tran=True),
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
  sprite("PANEL_Store_Cell", 0.5, 0.5, size=(880, 220)),
  sprite("HUD_cash", 0.12, 0.5, parent="PANEL_Store_Cell", size=(100, 100)),
  label("bundle_value_label", 0.4, 0.5, parent="PANEL_Store_Cell", text="0", font="size_title2"),
  button("BTN_Blank_Small", 0.8, 0.5, parent="PANEL_Store_Cell", size=SMALL_BTN),
  label("bundle_cost_label", 0.5, 0.5, parent="BTN_Blank_Small", text="$0.99", font="size_title3"),
  extra=["BTN_Free"])

S("not_enough_currency_screen", SHELL + "DollarPurchaseScreen",
  popup(),
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("not_enough_currency_message", 0.5, 0.65, parent="PANEL_PopUp", width=0.85,
        text="YOU DON'T HAVE ENOUGH DOLLARS. GET MORE?", font="size_title3"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, target="close_screen", sound="button_close"),
  button("BTN_Blank_Small", 0.5, 0.2, parent="PANEL_PopUp", size=SMALL_BTN, target="dollar_purchase_screen"),
  label("not_enough_currency_btn_text", 0.5, 0.5, parent="BTN_Blank_Small", text="GET MORE", font="size_title3"))

S("reward_confirmation_popup", SHELL + "DollarPurchaseScreen",
  popup(),
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("reward_confirmation_popup_message", 0.5, 0.72, parent="PANEL_PopUp", width=0.85,
        text="WATCH A VIDEO TO EARN FREE DOLLARS!", font="size_title3"),
  sprite("HUD_cash", 0.35, 0.45, parent="PANEL_PopUp", size=(100, 100)),
  label("reward_confirmation_popup_amount", 0.6, 0.45, parent="PANEL_PopUp", text="0", font="size_title1"),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, target="close_screen", sound="button_close"),
  button("BTN_Blank_Small", 0.5, 0.18, parent="PANEL_PopUp", size=SMALL_BTN),
  label("reward_confirmation_btn_text", 0.5, 0.5, parent="BTN_Blank_Small", text="WATCH", font="size_title3"))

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
      label(message, 0.5, 0.4, parent="PANEL_Challenge_Postgame", width=0.85,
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
      label(message, 0.5, 0.55, parent="PANEL_PopUp", width=0.85,
            text="THE GAME NEEDS YOUR PERMISSION TO SAVE YOUR PROGRESS." if "permissions" in name
            else "TURN ON NOTIFICATIONS TO HEAR ABOUT YOUR DAILY BONUS."),
      # One button: the request is made whatever the player answers.
      button("BTN_Blank", 0.5, 0.15, parent="PANEL_PopUp", size=BLANK_BTN))

S("ratings_prompt_popup", SHELL + "CommonAssets",
  popup(),
  dim(),
  button("PANEL_TextBox", 0.5, 0.5, size=TEXTBOX, tran=True),
  label("ratings_prompt_message", 0.5, 0.6, parent="PANEL_TextBox", width=0.85, text="ENJOYING THE GAME? RATE IT!",
        font="size_title3"),
  button("BTN_Blank", 0.5, 0.32, size=BLANK_BTN, tran=True),
  button("skip_button", 0.5, 0.2, image="BTN_Blank_Small", size=SMALL_BTN, target="close_screen", tran=True))

S("partnership_unlocked_splash", SHELL + "MainMenu",
  popup(),
  dim(),
  sprite("PANEL_Partnership_Unlocked", 0.5, 0.55, size=POPUP, tran=True),
  label("partnership_unlocked_message", 0.5, 0.6, parent="PANEL_Partnership_Unlocked", width=0.85,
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
