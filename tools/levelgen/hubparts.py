"""The pieces of the hub scene: its interface (in-play panel, level-information panel,
pause panel, dialog, the intro's skip control), a level portal with its sign, spots and
trigger volume, and the number label the portals put on their signs."""
import math

from levelkit import block, group, rect, ui, vec
from uilook import (BLUE, BUBBLE, CREAM, NIGHT, ORANGE, button_image, button_states, centred_icon, icon,
                    label, label_rect_beside_icon, outlined_text, panel_image, title_text)

HUB = "#hub"


# --- Interface ------------------------------------------------------------------------

def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def button(name, key, r, target, component, operation, color=BLUE, id=None, select=False, glyph=None):
    comps = [button_image(color),
             {"type": "Button", "onClick": [{"target": target, "component": component, "operation": operation}],
              **button_states()}]
    if select:
        comps.append({"type": "SelectOnEnable"})
    if not key:
        # An icon alone (the pause button).
        return ui(name, r, *comps, id=id, children=[centred_icon(glyph, 80)])
    caption = label("Label", key, label_rect_beside_icon() if glyph else rect((0, 0), (1, 1)), size=44, bold=True)
    caption["components"][1].update({"bestFit": True, "minFontSize": 26, "wrap": False})
    return ui(name, r, *comps, id=id, children=([icon(glyph)] if glyph else []) + [caption])


def level_info_panel():
    """CanvasControl: the level's title, best time and date, the note for a level that is
    not there yet, and the play and close buttons; at the right the level's best medal and
    its table of the five best runs (RecordsBoard)."""
    box = ui("Box", centred((0, 0), (1600, 720)), panel_image(NIGHT + "F0"), children=[
        label("Level Title", None, centred((0, 260), (1400, 120)), size=88, bold=True, kind="Text", id="leveltitle",
              look=title_text()),
        label("Best Time", None, centred((-180, 110), (400, 80)), size=60, bold=True, align="MiddleLeft", id="besttime",
              children=[label("Caption", "ui_best_time", rect((0, 0), (0, 1), (-20, 0), (390, 0), pivot=(1, 0.5)),
                              size=44, align="MiddleRight", color="#C8D2DC", fit=28, wrap=False)]),
        label("Date Best Time", None, centred((-180, 20), (400, 70)), size=48, align="MiddleLeft", id="bestdate",
              children=[label("Caption", "ui_best_date", rect((0, 0), (0, 1), (-20, 0), (390, 0), pivot=(1, 0.5)),
                              size=44, align="MiddleRight", color="#C8D2DC", fit=28, wrap=False)]),
        label("Not There Yet", "ui_level_not_built", centred((-330, -80), (760, 120)), size=44, color="#FF9F6B",
              id="missing", active=False),
        records_board(),
        button("Play", "ui_play", centred((-540, -250), (380, 110)), HUB, "HubController", "StarLevel", color=ORANGE,
               id="play", select=True, glyph="play"),
        button("Close", "ui_close", centred((-120, -250), (380, 110)), HUB, "HubController", "CloseLevelInfo",
               id="infoclose", glyph="close"),
    ])
    # Escape and B close it as Close does.
    return ui("Level Info", rect((0, 0), (1, 1)), {"type": "Image", "color": "#00000060"},
              {"type": "PanelFocus", "firstSelected": "#play", "order": ["#play", "#infoclose"],
               "onCancel": [call("CloseLevelInfo")]}, id="levelinfo",
              active=False, children=[box])


def medal_disc(name, size, glyph, id=None, active=True):
    """A medal: a disc in the medal's colour (set by the game) with a dark trophy on it."""
    trophy = centred_icon("trophy", glyph)
    trophy["components"][1]["color"] = "#2E2340"
    return ui(name, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (size, size)),
              {"type": "Image", "color": "#FFD23F", "sprite": "textures/ui/disc.png", "raycastTarget": False},
              id=id, active=active, children=[trophy])


def records_board():
    """The level's best medal and its five best runs with their dates, right of the best time."""
    disc = medal_disc("Medal Disc", 90, 60, id="infomedal")
    disc["components"][0] = centred((190, 115), (90, 90))
    return ui("Records", centred((0, 0), (1600, 720)), {"type": "RecordsBoard", "medalDisc": "#infomedal",
                                                        "medalName": "#infomedalname", "table": "#infotable",
                                                        "emptyNote": "#infonoruns"}, children=[
        ui("Records Card", centred((440, -55), (680, 480)), panel_image("#1D2A3A", shadow=False)),
        disc,
        label("Medal Name", None, centred((500, 115), (500, 70)), size=44, bold=True, align="MiddleLeft",
              id="infomedalname", look={"bestFit": True, "minFontSize": 28, "wrap": False}),
        label("Best Runs", "ui_best_runs", centred((440, 40), (620, 60)), size=40, color="#FFD23F", bold=True),
        label("Table", None, centred((440, -135), (620, 250)), size=38, align="UpperCenter", id="infotable"),
        label("No Runs", "ui_no_runs", centred((440, -70), (620, 60)), size=38, color="#C8D2DC", id="infonoruns"),
    ])


def call(operation):
    return {"target": HUB, "component": "HubController", "operation": operation}


def pause_panel():
    # Escape and B resume, as Resume does.
    return ui("Panel Pause", rect((0, 0), (1, 1)), {"type": "Image", "color": "#101820A0"},
              {"type": "PanelFocus", "order": ["#resume", "#tomenu"], "onCancel": [call("Pause")]}, id="pause",
              active=False, children=[
                  ui("Card", centred((0, 0), (1000, 600)), panel_image(NIGHT + "EE")),
                  label("Title", "ui_pause", centred((0, 150), (900, 120)), size=84, bold=True, look=title_text()),
                  button("Resume", "ui_resume", centred((-210, -120), (380, 110)), HUB, "HubController", "Pause",
                         select=True, color=ORANGE, glyph="resume", id="resume"),
                  button("Menu", "ui_main_menu", centred((210, -120), (380, 110)), HUB, "HubController", "BackToMenu",
                         glyph="back", id="tomenu"),
              ])


def medal_count():
    """How many levels hold each medal, at the top left: a disc per medal and its count
    (MedalCount writes the numbers)."""
    kids = []
    for i, (name, colour) in enumerate((("Gold", "#FFD23F"), ("Silver", "#D1DBE6"), ("Bronze", "#D98C4D"))):
        disc = medal_disc(f"{name} Medal", 64, 42)
        disc["components"][0] = rect((0, 0.5), (0, 0.5), (20 + 150 * i, 0), (64, 64), pivot=(0, 0.5))
        disc["components"][1]["color"] = colour
        kids += [disc, label(f"{name} Count", None, rect((0, 0.5), (0, 0.5), (92 + 150 * i, 0), (70, 70), pivot=(0, 0.5)),
                             size=44, bold=True, align="MiddleLeft", id=f"count{name.lower()}")]
    return ui("Medal Count", rect((0, 1), (0, 1), (40, -40), (470, 100), pivot=(0, 1)), panel_image(NIGHT + "C8"),
              {"type": "MedalCount", "gold": "#countgold", "silver": "#countsilver", "bronze": "#countbronze"},
              children=kids)


def game_panel():
    """PanelGame: the hub's in-play interface, a pause button and the medals won."""
    pause = button("Pause Button", None, rect((1, 1), (1, 1), (-40, -40), (130, 130), pivot=(1, 1)), HUB,
                   "HubController", "Pause", color=NIGHT + "C8", glyph="pause")
    return ui("Panel Game", rect((0, 0), (1, 1)), id="panelgame", children=[pause, medal_count()])


def sign_badge():
    return ui("Sign Icon", rect((0, 0.5), (0, 0.5), (30, 15), (120, 120), pivot=(0, 0.5)),
              {"type": "Image", "color": "#2E86DE", "sprite": "textures/ui/disc.png", "raycastTarget": False},
              children=[centred_icon("sign", 80)])


def dialog():
    return ui("Dialog", rect((0.5, 0), (0.5, 0), (0, 60), (1300, 240), pivot=(0.5, 0)),
              {"type": "DialogManager", "Text": "#dialogtext", "PanelDialog": "#dialogpanel"}, id="dialog", children=[
                  # A speech bubble whose tail points down at the speaker, the sign's icon at its left.
                  ui("Panel Dialog", rect((0, 0), (1, 1)), panel_image(CREAM, sprite=BUBBLE), id="dialogpanel",
                     active=False, children=[
                         sign_badge(),
                         label("Text", None, rect((0, 0), (1, 1), (80, 15), (-220, -70)), size=46, color="#2B2118",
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
               "IntroGameManager", "SkipIntro", color=NIGHT + "D8", select=True, glyph="next"),
        skip_hint(),
    ])


def skip_hint():
    """Names the device in use: Enter at a desk, A on a pad, a tap on a touch screen."""
    hint = label("Skip Hint", None, rect((1, 1), (1, 1), (-200, -160), (800, 60), pivot=(1, 1)), size=36,
                 align="MiddleRight", id="skiphint", look=outlined_text())
    hint["components"].append({"type": "DevicePrompt", "keyboardKey": "ui_skip_cutscene_keyboard",
                               "padKey": "ui_skip_cutscene_pad", "touchKey": "ui_skip_cutscene_mobile"})
    return hint


# --- The number label on a portal's sign (LevelEnter.textoCanvas) -----------------------

def number_label():
    return {"_comment": "A portal's number, shown on its sign: a small world canvas of its own, placed by the portal "
                        "at its sign board. Written by tools/levelgen/gen_hub.py.",
            "name": "LevelText", "active": False, "scale": [0.01, 0.01, 0.01], "components": [
                {"type": "RectTransform", "sizeDelta": [110, 80]}, {"type": "Canvas", "renderMode": "WorldSpace"},
                {"type": "RichTextLabel", "fontSize": 64, "bold": True, "color": "#2B2118", "alignment": "MiddleCenter",
                 "raycastTarget": False}],
            # The level's best medal at the board's corner (LevelEnter shows and colours it).
            "children": [sign_medal()]}


def sign_medal():
    disc = medal_disc("Medal", 44, 30, active=False)
    disc["components"][0] = rect((1, 1), (1, 1), (6, 6), (44, 44), pivot=(1, 1))
    return disc


# --- A portal -------------------------------------------------------------------------

RING = ["#FF595E", "#FFCA3A", "#8AC926", "#1982C4", "#6A4C93"]


def _mesh(name, shape, color, position, scale, rotation=(0, 0, 0), material="builtin/Lit", collider=False, mesh=None,
          **extra):
    """A drawn part: a built-in shape, or `mesh` (tools/levelgen/gen_props.py's) in that shape's unit box."""
    comps = [{"type": "MeshFilter", "mesh": mesh or "builtin/" + shape}, {"type": "MeshRenderer", "material": material, "color": color}]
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
            _mesh("Step", "Cube", "#BFB8A8", (0, 0.06, 0.2), (3.0, 0.12, 1.6),
                  mesh="meshes/PropPortalPad.mesh.json"),
            _mesh("Veil", "Cylinder", color, (0, 1.7, -0.05), (2.2, 0.02, 2.2), rotation=(90, 0, 0),
                  material="builtin/Additive"),
            ring,
            sign,
            {"name": "Places", "position": [0, 0.05, 3.4]},
            {"name": "Finish Spot", "id": f"finish{n}", "position": [2.7, 0.05, 2.2]},
            portal_shimmer(color),
        ]}


def portal_shimmer(color):
    """Motes rising through an open portal's veil (a closed portal is switched off, and
    its shimmer with it), in the lintel's colour over white."""
    return {"name": "Shimmer", "position": [0, 1.7, 0.05], "rotation": [90, 0, 0], "components": [{
        "type": "ParticleEmitter", "capacity": 32, "rate": 10, "life": 1.8, "lifeRandom": 0.3, "speed": 0.35,
        "speedRandom": 0.5, "direction": [0, 0, -1], "spread": 25, "shape": "Sphere", "radius": 1.05, "gravity": -0.25,
        "drag": 0.5, "sizeStart": 0.12, "sizeEnd": 0.04, "sizeRandom": 0.3, "fadeIn": 0.3,
        "colorStart": "#FFFFFF80", "colorEnd": color + "00", "palette": ["#FFFFFF", color],
        "blend": "Additive", "texture": "textures/particles/dot.png"}]}


# --- The reward for finishing every level (GameComplete) ------------------------------

GOLD, GOLD_DEEP, MARBLE, MARBLE_SHADE = "#FFC93C", "#E09F1F", "#F3EFE4", "#D8D1C0"
LEVEL_LIGHTS = ["#E63946", "#F4A261", "#2A9D8F", "#457B9D", "#9B5DE5", "#F15BB5"]


def reward_star_mesh(points=5, outer=1.0, inner=0.42, depth=0.28):
    """A faceted star standing up (in the XY plane, facing ±Z): each arm a pyramid from
    the star's two centre points to its tip, so the faces catch the light one by one.
    Returns the mesh document (vertices, triangles)."""
    from enemymeshes import MeshBuilder  # the enemies' faceted builder: one corner set per face

    m = MeshBuilder()
    front, back = (0.0, 0.0, depth), (0.0, 0.0, -depth)
    for i in range(points):
        a = i * 2 * math.pi / points
        tip = (math.sin(a) * outer, math.cos(a) * outer, 0.0)
        left = (math.sin(a - math.pi / points) * inner, math.cos(a - math.pi / points) * inner, 0.0)
        right = (math.sin(a + math.pi / points) * inner, math.cos(a + math.pi / points) * inner, 0.0)
        centre = tuple((left[k] + right[k] + tip[k]) / 3 for k in range(3))
        m.part([front, left, tip, right, back], [[0, 1, 2], [0, 2, 3], [4, 2, 1], [4, 3, 2]], centre=centre)
    return {"_comment": "RewardStar: the hub's reward for finishing every level, generated by tools/levelgen/gen_hub.py; "
                        "faceted, normals from the faces.",
            "vertices": [[round(v, 4) + 0.0 for v in p] for p in m.vertices], "triangles": m.triangles}


def reward_animator():
    """The reward's state machine: the star turns and bobs, the confetti ring circles."""
    return {"parameters": [], "clips": {"Celebrate": {"length": 8, "loop": True, "curves": [
        {"path": "Star", "property": "rotation", "keys": [[0, 0, 0, 0], [4, 0, 180, 0], [8, 0, 359.9, 0]]},
        {"path": "Star", "property": "position", "keys": [[0, 0, 5.4, 0], [2, 0, 5.7, 0], [4, 0, 5.4, 0], [6, 0, 5.7, 0],
                                                           [8, 0, 5.4, 0]]},
        {"path": "Confetti", "property": "rotation", "keys": [[0, 0, 0, 0], [4, 0, -180, 0], [8, 0, -359.9, 0]]}]}},
        "states": [{"name": "Celebrate", "clip": "Celebrate"}], "defaultState": "Celebrate", "transitions": []}


def _lit(name, mesh, color, position, scale, material="builtin/Lit", rotation=(0, 0, 0)):
    return {"name": name, "position": vec(position), "rotation": vec(rotation), "scale": vec(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "material": material, "color": color}]}


def game_complete_reward(at, star_mesh="meshes/RewardStar.mesh.json"):
    """Shown once all 22 levels are finished: a marble monument behind the last portal with
    a turning golden star over it, a light for every level round its foot, a beam of
    light up from the star that shows over the portals from anywhere on the island, and
    confetti circling it."""
    tiers = [block("Tier 1", (0, 0.2, 0), (5.0, 0.4, 5.0), MARBLE_SHADE), block("Tier 2", (0, 0.6, 0), (4.0, 0.4, 4.0), MARBLE),
             block("Column", (0, 2.0, 0), (2.2, 2.4, 2.2), MARBLE), block("Band", (0, 2.9, 0), (2.4, 0.25, 2.4), GOLD_DEEP),
             block("Capital", (0, 3.35, 0), (3.0, 0.5, 3.0), MARBLE), block("Crown", (0, 3.7, 0), (2.0, 0.2, 2.0), GOLD_DEEP)]
    # One light for each of the 22 levels round the monument's foot, in the portals' colours.
    lights = []
    for i in range(22):
        a = i / 22 * 2 * math.pi
        x, z = math.sin(a) * 2.25, math.cos(a) * 2.25
        lights.append(_lit(f"Level Light {i + 1:02d}", "builtin/Sphere", LEVEL_LIGHTS[i % len(LEVEL_LIGHTS)], (x, 0.58, z),
                           (0.32, 0.32, 0.32), material="builtin/Unlit"))
    star = group("Star", [
        _lit("Star Face", star_mesh, GOLD, (0, 0, 0), (1.9, 1.9, 1.9)),
        _lit("Halo", "builtin/Sphere", "#FFD86E30", (0, 0, 0), (3.4, 3.4, 3.4), material="builtin/Additive"),
    ], (0, 5.4, 0))
    beam = _lit("Beam", "builtin/Cylinder", "#FFE9A040", (0, 19.5, 0), (1.0, 13, 1.0), material="builtin/Additive")
    colors = ["#FF595E", "#FFCA3A", "#8AC926", "#1982C4", "#6A4C93", "#F15BB5"]
    confetti = group("Confetti", [
        _lit(f"Piece {i + 1}", "builtin/Cube", colors[i % len(colors)],
             (math.sin(i * 0.9) * (3.2 + 0.4 * (i % 3)), 4.4 + (i % 5) * 0.7, math.cos(i * 0.9) * (3.2 + 0.4 * (i % 3))),
             (0.28, 0.06, 0.18), material="builtin/Unlit", rotation=(i * 37 % 90, i * 53 % 360, i * 29 % 90)) for i in range(18)])
    # At four fifths, so the player in front of the last portal sees the star whole.
    return group("Game Complete", tiers + lights + [star, beam, confetti], at, id="complete", active=False, scale=[0.8, 0.8, 0.8],
                 components=[{"type": "Animator", "controller": "animators/GameComplete.json"}])
