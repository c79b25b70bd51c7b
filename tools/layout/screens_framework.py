# The framework's popups and the currency display.
from layout_dsl import (S, banner, button, copy_text, currency_hud, data_pictures, dim, label, no_offset, pageindex,
                        pictures, placeholder, popup, sprite, sprite_button, toggle)
from layout_sizes import BACK, BLANK_BTN, CLOSE, ENGINE, FULL, PANEL_PAUSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN, TEXTBOX

# ---- Framework popups ----
S("custom_alertview", SHELL + "CommonAssets",
  sprite("PANEL_Quit", 0.5, 0.5, size=(880, 700), tran=True),
  label("alert_title", 0.5, 0.85, parent="PANEL_Quit", text="ALERT", font="size_title2"),
  label("alert_message", 0.5, 0.55, parent="PANEL_Quit", text="MESSAGE", font="size_body"),
  button("BTN_Blank_Small", 0.5, 0.17, parent="PANEL_Quit", size=SMALL_BTN))

S("notification_popup", SHELL + "CommonAssets",
  dim(),
  sprite("PANEL_PopUp", 0.5, 0.5, size=POPUP, tran=True),
  label("notification_popup_label", 0.5, 0.65, parent="PANEL_PopUp", text="NOTIFICATION", font="size_title3",
        width=0.85),
  button("BTN_Close", 0.92, 0.95, parent="PANEL_PopUp", size=CLOSE, sound="button_close"),
  button("BTN_Yes", 0.28, 0.18, parent="PANEL_PopUp", size=SMALL_BTN),
  button("BTN_No", 0.72, 0.18, parent="PANEL_PopUp", size=SMALL_BTN))

S("currency_hud_view", SHELL + "CommonAssets",
  sprite("HUD_cash_panel", 0.76, 0.965, size=(420, 110), land=(0.85, 0.95), tran=True),
  label("currency_amount", 0.6, 0.5, parent="HUD_cash_panel", text="0", font="size_title3"),
  button("currency_hud_cash_sp", 0.08, 0.5, parent="HUD_cash_panel", image="HUD_cash", size=(100, 100),
         target="dollar_purchase_screen"),
  button("reward_video", 0.45, 0.965, image="BTN_Reward_Video", size=(150, 110), land=(0.6, 0.95),
         target="reward_confirmation_popup", tran=True))
