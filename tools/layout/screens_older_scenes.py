# The older whole-scene screens (Classes/Screens/OlderScenes/).
from layout_dsl import S, banner, button, family, label, sprite
from layout_sizes import BACK, BLANK_BTN, SHELL, SMALL_BTN

family("Classes/Screens/OlderScenes")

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
