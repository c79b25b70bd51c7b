# The leaderboards, the prizes and the high score (Classes/Screens/Leaderboard/).
from layout_dsl import S, button, currency_hud, dim, family, label, no_offset, pageindex, sprite
from layout_sizes import BACK, BLANK_BTN, POPUP_LARGE, SHELL

family("Classes/Screens/Leaderboard")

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
