# The advertisement screens (Classes/Screens/Ads/).
from layout_dsl import S, button, family, label, sprite
from layout_sizes import CLOSE, FULL, SHELL

family("Classes/Screens/Ads")

for name in ("ads_screen", "engine_ad_screen"):
    S(name, SHELL + "CommonAssets",
      sprite("BG_Ads", 0.5, 0.5, size=FULL),
      label("eas_screen_label", 0.5, 0.5, text="AD", font="size_title1"),
      button("BTN_Play_small", 0.9, 0.95, size=CLOSE, tran=True))
