# The currency store and its popups (Classes/Screens/Store/).
from layout_dsl import S, button, currency_hud, dim, family, label, no_offset, popup, sprite
from layout_sizes import BACK, CLOSE, POPUP, POPUP_LARGE, SHELL, SMALL_BTN

family("Classes/Screens/Store")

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
