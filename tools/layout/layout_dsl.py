# Building blocks of tools/layout/screens.py: each helper returns a small
# description that tools/gen-layout expands into a layout element.

SCREENS = []        # (layout name, picture folder, [element], [extra picture], C++ folder)
PICTURES = []       # (folder, picture name, (w, h)) named by code rather than by elements
COPY_TEXTS = []     # (id, text) named by code rather than by label elements
DATA_PICTURES = []  # (name prefix, data document, [key], (w, h), folder): pictures the packaged data names


_family = [None]


def family(folder):
    """Names the C++ folder of the screens that the S() calls after it lay
    out: each family module opens with it, and the generator writes that
    folder's header of element names."""
    _family[0] = folder


def S(name, folder, *elements, extra=()):
    SCREENS.append((name, folder, list(elements), list(extra), _family[0]))


def keep_order(names):
    """Puts the entries named in that order first in the document; the others
    follow in the order they were declared. A name that no entry has is
    refused, so the list cannot go stale."""
    declared = {entry[0] for entry in SCREENS}
    for name in names:
        if name not in declared:
            raise SystemExit("the document's order names %s, which no module lays out" % name)
    place = {name: index for index, name in enumerate(names)}
    SCREENS.sort(key=lambda entry: place.get(entry[0], len(place)))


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
