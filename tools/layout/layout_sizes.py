# Picture folders and sizes shared by the screens of every family.

SHELL = "ShellResources/iPhonehd/"
ENGINE = "EngineResources/iPhonehd/"

# Picture sizes shared by many screens. A panel is at most 900 points wide:
# a 20:9 phone shows 921.6 of the design's 1536 points across (1440 x 3200
# at 1536 x 2048 with no border), and every button and label on a panel has
# to lie inside what the phone shows.
FULL = (1536, 2048)
BACK = (140, 140)
CLOSE = (120, 120)
SMALL_BTN = (360, 140)
# A blank button fits beside the edge where a Part puts one: the Facebook
# test screen's at 0.2 of the visible width.
BLANK_BTN = (360, 160)
POPUP = (880, 1200)
POPUP_LARGE = (900, 1600)
PANEL_PAUSE = (880, 1100)
TEXTBOX = (880, 420)
