"""The pieces of the hub scene: its interface (in-play panel, level-information panel,
pause panel, dialog, the intro's skip control), a level portal with its sign, spots and
trigger volume, and the number label the portals put on their signs."""
import math

from levelkit import block, group, rect, ui, vec

HUB = "#hub"


# --- Interface ------------------------------------------------------------------------

def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def label(name, key, r, size=48, color="#FFFFFF", align="MiddleCenter", id=None, bold=False, kind="RichTextLabel",
          children=None, active=True):
    comps = [{"type": kind, "fontSize": size, "color": color, "alignment": align, "bold": bold, "raycastTarget": False}]
    if key:
        comps.append({"type": "TextoUI", "key": key, "textMeshes": "RichText" if kind == "RichTextLabel" else "BasicText"})
    return ui(name, r, *comps, id=id, children=children, active=active)


def button(name, key, r, target, component, operation, color="#2E86DE", id=None, select=False, text=None):
    comps = [{"type": "Image", "color": color},
             {"type": "Button", "onClick": [{"target": target, "component": component, "operation": operation}]}]
    if select:
        comps.append({"type": "SelectOnEnable"})
    caption = label("Label", key, rect((0, 0), (1, 1)), size=44, bold=True)
    if text:
        caption["components"][1]["text"] = text
    return ui(name, r, *comps, id=id, children=[caption])


def level_info_panel():
    """CanvasControl: the level's title, best time and date, the note for a level that is
    not there yet, and the play and close buttons."""
    box = ui("Box", centred((0, 0), (980, 680)), {"type": "Image", "color": "#101820E8"}, children=[
        label("Level Title", None, centred((0, 250), (900, 120)), size=88, bold=True, kind="Text", id="leveltitle",
              color="#FFD23F"),
        label("Best Time", None, centred((150, 110), (400, 80)), size=60, bold=True, align="MiddleLeft", id="besttime",
              children=[label("Caption", "ui_best_time", rect((0, 0), (0, 1), (-20, 0), (440, 0), pivot=(1, 0.5)),
                              size=44, align="MiddleRight", color="#C8D2DC")]),
        label("Date Best Time", None, centred((150, 20), (400, 70)), size=48, align="MiddleLeft", id="bestdate",
              children=[label("Caption", "ui_best_date", rect((0, 0), (0, 1), (-20, 0), (440, 0), pivot=(1, 0.5)),
                              size=44, align="MiddleRight", color="#C8D2DC")]),
        label("Not There Yet", "ui_level_not_built", centred((0, -80), (880, 120)), size=44, color="#FF9F6B",
              id="missing", active=False),
        button("Play", "ui_play", centred((-210, -235), (380, 110)), HUB, "HubController", "StarLevel", color="#2BB673",
               id="play", select=True),
        button("Close", "ui_close", centred((210, -235), (380, 110)), HUB, "HubController", "CloseLevelInfo"),
    ])
    return ui("Level Info", rect((0, 0), (1, 1)), {"type": "Image", "color": "#00000060"}, id="levelinfo",
              active=False, children=[box])


def pause_panel():
    return ui("Panel Pause", rect((0, 0), (1, 1)), {"type": "Image", "color": "#101820D8"}, id="pause", active=False,
              children=[
                  label("Title", "ui_pause", centred((0, 220), (1000, 120)), size=84, bold=True),
                  button("Resume", "ui_resume", centred((-210, -200), (380, 110)), HUB, "HubController", "Pause",
                         select=True),
                  button("Menu", "ui_main_menu", centred((210, -200), (380, 110)), HUB, "HubController", "BackToMenu"),
              ])


def game_panel():
    """PanelGame: the hub's in-play interface, a pause button and the map's title."""
    pause = button("Pause Button", None, rect((1, 1), (1, 1), (-40, -40), (130, 130), pivot=(1, 1)), HUB,
                   "HubController", "Pause", color="#101820B0", text="II")
    return ui("Panel Game", rect((0, 0), (1, 1)), id="panelgame", children=[pause])


def dialog():
    return ui("Dialog", rect((0.5, 0), (0.5, 0), (0, 60), (1300, 240), pivot=(0.5, 0)),
              {"type": "DialogManager", "Text": "#dialogtext", "PanelDialog": "#dialogpanel"}, id="dialog", children=[
                  ui("Panel Dialog", rect((0, 0), (1, 1)), {"type": "Image", "color": "#FFF6E0F0"}, id="dialogpanel",
                     active=False, children=[
                         label("Text", None, rect((0, 0), (1, 1), (0, 0), (-60, -40)), size=46, color="#2B2118",
                               id="dialogtext")]),
              ])


def hub_canvas():
    return {"name": "Hub UI", "children": [
        ui("Canvas", {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}, id="canvas",
           children=[game_panel(), dialog(), level_info_panel(), pause_panel()])]}


def intro_ui():
    """The intro's own screen: the skip button (Enter, A or a tap) and its hint."""
    return ui("Intro UI", {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}, children=[
        button("Skip", "ui_skip", rect((1, 1), (1, 1), (-200, -40), (300, 110), pivot=(1, 1)), "#intro",
               "IntroGameManager", "SkipIntro", color="#101820B0", select=True),
        label("Skip Hint", None, rect((1, 1), (1, 1), (-200, -160), (800, 60), pivot=(1, 1)), size=36,
              align="MiddleRight", id="skiphint"),
    ])


# --- The number label on a portal's sign (LevelEnter.textoCanvas) -----------------------

def number_label():
    return {"_comment": "A portal's number, shown on its sign: a small world canvas of its own, placed by the portal "
                        "at its sign board. Written by tools/levelgen/gen_hub.py.",
            "name": "LevelText", "active": False, "scale": [0.01, 0.01, 0.01], "components": [
                {"type": "RectTransform", "sizeDelta": [110, 80]}, {"type": "Canvas", "renderMode": "WorldSpace"},
                {"type": "RichTextLabel", "fontSize": 64, "bold": True, "color": "#2B2118", "alignment": "MiddleCenter",
                 "raycastTarget": False}]}


# --- A portal -------------------------------------------------------------------------

RING = ["#FF595E", "#FFCA3A", "#8AC926", "#1982C4", "#6A4C93"]


def _mesh(name, shape, color, position, scale, rotation=(0, 0, 0), material="builtin/Lit", collider=False, **extra):
    comps = [{"type": "MeshFilter", "mesh": "builtin/" + shape}, {"type": "MeshRenderer", "material": material, "color": color}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": vec(position), "rotation": vec(rotation), "scale": vec(scale), "components": comps}
    o.update(extra)
    return o


def portal(number, at, yaw, color):
    """Level `number`'s portal at `at`, its opening facing yaw degrees (towards the path).
    Walking into the volume in front of the arch opens the level's panel. "Places" (in
    front, on the path) and the finish spot (beside it) lie outside that volume."""
    n = number
    dots = []
    for i in range(12):
        a = i / 12 * 2 * math.pi
        dots.append(_mesh(f"Light {i}", "Sphere", RING[i % len(RING)], (math.sin(a) * 1.25, math.cos(a) * 1.25, 0),
                          (0.24, 0.24, 0.24), material="builtin/Unlit"))
    ring = group("Ring", dots, (0, 1.7, 0))
    sign = group("Sign", [
        _mesh("Post", "Cylinder", "#8D6E4C", (0, 0.6, 0), (0.14, 0.6, 0.14)),
        _mesh("Board", "Cube", "#F2D7A0", (0, 1.45, 0), (1.0, 0.7, 0.1)),
        {"name": "Number Spot", "id": f"sign{n}", "position": [0, 1.45, 0.06], "rotation": [0, 180, 0]},
    ], (-2.6, 0, 0.6))
    return {
        "name": f"Portal {n:02d}", "id": f"portal{n}", "active": False, "position": vec(at), "rotation": [0, yaw, 0],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0.55], "size": [2.2, 2, 1.3]},
            {"type": "Animator", "controller": "animators/Portal.json"},
            {"type": "LevelEnter", "LevelNumber": n, "letrero": f"#sign{n}", "CanvasWorld": "#worldlabels",
             "textoCanvas": "LevelNumber", "placesFinish": f"#finish{n}", "Save": HUB},
        ],
        "children": [
            _mesh("Post Left", "Cube", "#E8E4D8", (-1.55, 1.5, 0), (0.35, 3.0, 0.35), collider=True),
            _mesh("Post Right", "Cube", "#E8E4D8", (1.55, 1.5, 0), (0.35, 3.0, 0.35), collider=True),
            _mesh("Lintel", "Cube", color, (0, 3.15, 0), (3.6, 0.4, 0.45), collider=True),
            _mesh("Step", "Cube", "#BFB8A8", (0, 0.06, 0.2), (3.0, 0.12, 1.6)),
            _mesh("Veil", "Cylinder", color, (0, 1.7, -0.05), (2.2, 0.02, 2.2), rotation=(90, 0, 0),
                  material="builtin/Additive"),
            ring,
            sign,
            {"name": "Places", "position": [0, 0.05, 3.4]},
            {"name": "Finish Spot", "id": f"finish{n}", "position": [2.7, 0.05, 2.2]},
        ]}
