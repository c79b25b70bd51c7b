# The account scenes (Classes/Screens/Account/).
from layout_dsl import S, banner, button, family, label, sprite
from layout_sizes import BACK, BLANK_BTN, PANEL_PAUSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN

family("Classes/Screens/Account")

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
  label("glent_login_title_label", 0.5, 0.9, text="SIGN IN WITH YOUR ACCOUNT", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
  button("BTN_Blank", 0.5, 0.3, size=BLANK_BTN, tran=True),
  button("BTN_Blank2", 0.3, 0.15, image="BTN_Blank", size=BLANK_BTN, tran=True),
  button("BTN_Blank3", 0.7, 0.15, image="BTN_Blank", size=BLANK_BTN, tran=True),
  extra=["PANEL_Login_Pill"])

for name, title in (("create_account", "CREATE YOUR ACCOUNT"), ("forgot_password", "RESET YOUR PASSWORD")):
    S(name, SHELL + "Social",
      banner(),
      label(name + "_title_label", 0.5, 0.9, text=title, font="size_title2", tran=True),
      button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
      sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
      button("BTN_Blank_Small", 0.5, 0.25, size=SMALL_BTN, tran=True))

S("glent_logout", SHELL + "Social",
  label("glent_logout_title_label", 0.5, 0.9, text="YOUR ACCOUNT", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_Pause", 0.5, 0.6, size=PANEL_PAUSE, tran=True),
  # The page finds the name label by its node name, which is its text.
  label("USERNAME", 0.5, 0.6, parent="PANEL_Pause", text="USERNAME", font="size_title2"),
  button("BTN_Blank", 0.5, 0.3, size=BLANK_BTN, tran=True),
  button("BTN_Blank2", 0.5, 0.18, image="BTN_Blank", size=BLANK_BTN, tran=True))

S("glent_friends", SHELL + "Social",
  label("glent_friends_title_label", 0.5, 0.9, text="FRIENDS", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_PopUp", 0.5, 0.55, size=POPUP, tran=True),
  # One above the other: side by side they are wider than a 20:9 phone.
  button("BTN_Blank", 0.5, 0.2, size=BLANK_BTN, tran=True),
  button("BTN_Social_Facebook", 0.5, 0.09, size=(700, 160), tran=True))

S("glent_search", SHELL + "Social",
  label("glent_search_title_label", 0.5, 0.9, text="FIND FRIENDS", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True),
  sprite("PANEL_PopUp_Large", 0.5, 0.5, size=POPUP_LARGE, tran=True),
  extra=["PANEL_Login_Pill", "BTN_Add"])

S("facebook_test_screen", SHELL + "Social",
  label("fts_screen_label", 0.5, 0.85, text="FACEBOOK TEST SCREEN", font="size_title2", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, target="close_screen", sound="button_close", tran=True))
