# The shared widgets: the currency display (Classes/Screens/Widgets/).
from layout_dsl import S, button, family, label, sprite
from layout_sizes import SHELL

family("Classes/Screens/Widgets")

S("currency_hud_view", SHELL + "CommonAssets",
  sprite("HUD_cash_panel", 0.76, 0.965, size=(420, 110), land=(0.85, 0.95), tran=True),
  label("currency_amount", 0.6, 0.5, parent="HUD_cash_panel", text="0", font="size_title3"),
  button("currency_hud_cash_sp", 0.08, 0.5, parent="HUD_cash_panel", image="HUD_cash", size=(100, 100),
         target="dollar_purchase_screen"),
  button("reward_video", 0.45, 0.965, image="BTN_Reward_Video", size=(150, 110), land=(0.6, 0.95),
         target="reward_confirmation_popup", tran=True))
