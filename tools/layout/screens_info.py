# The rating and help layers (Classes/Screens/Info/).
from layout_dsl import S, banner, button, family, label, sprite
from layout_sizes import BACK, BLANK_BTN, SHELL

family("Classes/Screens/Info")

S("RatingLayer", SHELL + "CorporateScreen",
  banner(),
  # The layer builds sprites and its two buttons only.
  sprite("PANEL_Rating", 0.5, 0.6, size=(880, 500), tran=True),
  button("BTN_Rate_Now", 0.5, 0.4, size=BLANK_BTN, tran=True),
  button("BTN_Cancel_IAP", 0.5, 0.25, size=BLANK_BTN, tran=True))

S("HelpScreen", SHELL + "CorporateScreen",
  label("help_title_label", 0.5, 0.93, text="HELP", font="size_title1", tran=True),
  button("BTN_Back", 0.08, 0.95, size=BACK, sound="button_close", tran=True))
