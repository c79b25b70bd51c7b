# Building blocks of tools/layout/screens.py: each helper returns a small
# description that tools/gen-layout expands into a layout element.

SCREENS = []        # (layout name, picture folder, [element], [extra picture])
PICTURES = []       # (folder, picture name, (w, h)) named by code rather than by elements
COPY_TEXTS = []     # (id, text) named by code rather than by label elements
DATA_PICTURES = []  # (name prefix, data document, [key], (w, h), folder): pictures the packaged data names


def S(name, folder, *elements, extra=()):
    SCREENS.append((name, folder, list(elements), list(extra)))


def pictures(folder, names, size):
    for name in names:
        PICTURES.append((folder, name, size))


def data_pictures(prefix, document, keys, size, folder="ShellResources/iPhonehd"):
    DATA_PICTURES.append((prefix, document, list(keys), size, folder))


def copy_text(ident, text):
    COPY_TEXTS.append((ident, text))


def _element(kind, name, x=None, y=None, **keys):
    element = {"type": kind, "name": name, "x": x, "y": y}
    element.update(keys)
    return element


def sprite(name, x, y, **keys):
    return _element("sprite", name, x, y, **keys)


def button(name, x, y, **keys):
    return _element("button", name, x, y, **keys)


def toggle(name, x, y, **keys):
    # A two-state button whose pictures are the name with "0" and "1" added.
    return _element("button", name, x, y, toggle=True, **keys)


def sprite_button(name, x, y, **keys):
    return _element("sprite_button", name, x, y, **keys)


def label(name, x, y, **keys):
    return _element("label", name, x, y, **keys)


def placeholder(name, x, y, **keys):
    return _element("placeholder_node", name, x, y, **keys)


def pageindex(name, x, y, **keys):
    return _element("pageindex", name, x, y, tran=True, **keys)


def layer(name, color, width=None, height=None, **keys):
    return _element("layer_color", name, 0.0, 0.0, anchor=(0.0, 0.0), color=color, width=width, height=height, **keys)


def dim():
    return layer("dim_layer", "000000")


# Screen flags: elements that build nothing.
def banner():
    return {"type": "banner", "name": "banner"}


def no_offset():
    return {"type": "disable_layer_offset", "name": "disable_layer_offset"}


def popup():
    return {"type": "is_pop_up", "name": "is_pop_up"}


def currency_hud(reward="visible", store="enabled"):
    flag = {"type": "is_currency_hud_needed", "name": "is_currency_hud_needed"}
    if reward != "visible":
        flag["reward_btn_visibility"] = reward
    if store != "enabled":
        flag["store_btn_state"] = store
    return flag
