"""The interface skin the scene generators share (docs/art-direction.md, docs/interface.md):
nine-sliced panels and buttons with rounded corners, an outline and a soft shadow
(tools/gen-ui-textures), the icons of tools/gen-icons, the button states, and the
palette whose every text meets its contrast (tests/play/InterfaceContrastTest.cpp)."""
from levelkit import rect, ui

PANEL = "textures/ui/panel.png"
BUTTON = "textures/ui/button.png"
BUBBLE = "textures/ui/bubble.png"
BORDER = [24, 24, 24, 24]
BUBBLE_BORDER = [48, 48, 48, 48]
SHADOW = "#00000066"

# Buttons: white bold labels on these read at 4.5 : 1 or better.
BLUE = "#2566C0"
ORANGE = "#C8431E"
TEAL = "#1F7A6F"
CORAL = "#C24E2F"
SLATE = "#3D5A80"
DARK = "#26324A"
# Panels: dark ones carry white text, cream ones plum text.
NIGHT = "#101820"
CREAM = "#FFF4DC"
PLUM = "#2E2340"
YELLOW = "#FFD23F"
OUTLINE = "#1E162C"


def panel_image(color, shadow=True, sprite=PANEL):
    """A rounded, outlined panel; `color` tints it (alpha included)."""
    img = {"type": "Image", "color": color, "sprite": sprite, "border": BUBBLE_BORDER if sprite == BUBBLE else BORDER}
    if shadow:
        img["shadowColor"] = SHADOW
    return img


def button_image(color):
    return {"type": "Image", "color": color, "sprite": BUTTON, "border": BORDER, "shadowColor": SHADOW}


def button_states():
    """The Button fields of the four states: normal as drawn; selected lighter (with the
    selection frame and a larger scale); pressed darker and smaller, its shadow gone;
    disabled greyed and faded, its label and icon too."""
    return {"normalColor": [0.92, 0.92, 0.92, 1], "highlightedColor": [0.97, 0.97, 0.97, 1],
            "selectedColor": [1, 1, 1, 1], "pressedColor": [0.66, 0.66, 0.66, 1],
            "disabledColor": [0.55, 0.55, 0.55, 0.6]}


def icon(name, size=64, x=24, color="#FFFFFF"):
    """An icon at the left of a button, upright in its middle."""
    return ui("Icon", rect((0, 0.5), (0, 0.5), (x, 0), (size, size), pivot=(0, 0.5)),
              {"type": "Image", "color": color, "sprite": "textures/ui/icons/%s.png" % name, "raycastTarget": False})


def centred_icon(name, size):
    return ui("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (size, size)),
              {"type": "Image", "color": "#FFFFFF", "sprite": "textures/ui/icons/%s.png" % name, "raycastTarget": False})


def label_rect_beside_icon(size=64, x=24, right=15, height=-10):
    """The label's rectangle on a button with an icon: the part right of the icon."""
    left = x + size + 4
    return rect((0, 0), (1, 1), ((left - right) / 2, 0), (-(left + right), height))


def title_text(color=YELLOW, outline=6):
    """The look of a title: yellow lettering with a dark outline and a shade below."""
    return {"color": color, "outlineColor": OUTLINE, "outlineWidth": outline, "shadowColor": "#1E162CB0",
            "shadowOffset": [0, 8]}


def outlined_text(width=3):
    """A text over the world: a dark outline keeps it legible on sky and grass alike."""
    return {"outlineColor": OUTLINE, "outlineWidth": width}


def label(name, key, r, size=48, color="#FFFFFF", align="MiddleCenter", id=None, bold=False, fit=None, wrap=True,
          look=None, kind="RichTextLabel", children=None, active=True):
    """A text label (a RichTextLabel, or `kind`), translated by `key` when it has one;
    `fit` is the smallest size it may shrink to when its text is too big for its box
    (none: it never shrinks); `look` adds outline and shade fields."""
    text = {"type": kind, "fontSize": size, "color": color, "alignment": align, "bold": bold, "raycastTarget": False,
            **(look or {})}
    if fit:
        text.update({"bestFit": True, "minFontSize": fit})
    if not wrap:
        text["wrap"] = False
    comps = [text]
    if key:
        comps.append({"type": "TextoUI", "key": key, "textMeshes": "RichText" if kind == "RichTextLabel" else "BasicText"})
    return ui(name, r, *comps, id=id, children=children, active=active)
