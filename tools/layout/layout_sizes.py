# Picture folders and sizes shared by the screens of every family.

SHELL = "ShellResources/iPhonehd/"
ENGINE = "EngineResources/iPhonehd/"

# Picture sizes shared by many screens.
FULL = (1536, 2048)
BACK = (140, 140)
CLOSE = (120, 120)
SMALL_BTN = (360, 140)
BLANK_BTN = (480, 160)
POPUP = (1000, 1200)
POPUP_LARGE = (1100, 1600)
PANEL_PAUSE = (1000, 1100)
TEXTBOX = (1000, 420)
