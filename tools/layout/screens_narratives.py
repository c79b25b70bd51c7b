# The narrative cards (Classes/Screens/Narratives/).
from layout_dsl import S, button, dim, family, sprite
from layout_sizes import BLANK_BTN, SHELL, TEXTBOX

family("Classes/Screens/Narratives")

S("level_narrative", SHELL + "LevelObjectiveNarrative",
  dim(),
  sprite("AVATAR_M_Narrative", 0.25, 0.55, size=(500, 700), tran=True, extra=["AVATAR_F_Narrative"]),
  sprite("PANEL_TextBox", 0.5, 0.3, size=TEXTBOX, tran=True),
  sprite("ICON_Narrative_tutorial", 0.12, 0.8, parent="PANEL_TextBox", size=(150, 150)),
  button("BTN_Blank", 0.75, 0.12, size=BLANK_BTN, tran=True))
