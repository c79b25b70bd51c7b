# The alerts, popups and prompts of the shell (Classes/Screens/Prompts/).
from layout_dsl import S, button, dim, family, label, popup, sprite
from layout_sizes import BLANK_BTN, CLOSE, POPUP, SHELL, SMALL_BTN, TEXTBOX

family("Classes/Screens/Prompts")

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
