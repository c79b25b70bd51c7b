# The post-game screens (Classes/Screens/PostGame/).
from layout_dsl import S, button, currency_hud, family, label, placeholder, sprite
from layout_sizes import BACK, SHELL, SMALL_BTN

family("Classes/Screens/PostGame")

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

S("batsman_spine_unit_test", SHELL + "CommonAssets",
  label("LBL_ShotAnimation", 0.5, 0.9, text="awkward_hook", font="size_title2", tran=True),
  button("BTN_PlayAnimation", 0.25, 0.1, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_NextAnimation", 0.75, 0.1, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_SwicthSkin", 0.5, 0.2, image="BTN_Blank_Small", size=SMALL_BTN, tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))
