#!/usr/bin/env python3
"""Writes the templates every level shares into assets/templates/: the level controller
object, the level's interface, a button (with its animator and cap material), the fall
volume, a founder, the sound helper, the music and the touch controls."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from enemymeshes import MeshBuilder, ring  # noqa: E402
from levelkit import rect, touch_controls, ui, vec  # noqa: E402
from uilook import (BLUE, BUBBLE, CREAM, NIGHT, ORANGE, SLATE, button_image, button_states, centred_icon, icon,  # noqa: E402
                    label, label_rect_beside_icon, panel_image, title_text)

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates")


def write(name, obj):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mesh(name, shape, color, position=(0, 0, 0), scale=(1, 1, 1), material="builtin/Lit", collider=False, **extra):
    comps = [{"type": "MeshFilter", "mesh": "builtin/" + shape}, {"type": "MeshRenderer", "material": material, "color": color}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": vec(position), "scale": vec(scale), "components": comps}
    o.update(extra)
    return o


# --- Interface ------------------------------------------------------------------------

# Wide enough for the longest label of the six languages at full size in most cases;
# a longer one shrinks to fit on one line.
BUTTON_SIZE = (460, 110)
BUTTON_GAP = 40


# The icon each panel button carries, left of its label.
BUTTON_ICONS = {"Resume": "resume", "Restart": "restart", "Hub": "map", "Next": "next"}


def button(name, key, r, operation, color=BLUE):
    glyph = BUTTON_ICONS.get(name)
    label_rect = label_rect_beside_icon() if glyph else rect((0, 0), (1, 1), (0, 0), (-30, -10))
    kids = ([icon(glyph)] if glyph else []) + [label("Label", key, label_rect, size=44, bold=True, fit=26, wrap=False)]
    return ui(name, r, button_image(color),
              {"type": "Button", "onClick": [{"target": "#canvas", "component": "MenuGameManager", "operation": operation}],
               **button_states()},
              children=kids)


def appear_scale(seconds, delay=0, ease="easeOutBack"):
    return {"type": "AnimationAppear", "animationType": "Scale", "easeType": ease, "timeAnimation": seconds, "delay": delay}


def appear_slide(start, end, seconds, delay=0, ease="easeOutCubic"):
    return {"type": "AnimationAppear", "animationType": "MoveTo", "ComponentType": "UI", "easeType": ease,
            "timeAnimation": seconds, "delay": delay, "MoveFrom": [start[0], start[1], 0], "MoveTo": [end[0], end[1], 0]}


# The completion panel's entrance: the title, then the result, then the buttons rising
# into place; the interstitial waits until it has played (LevelController's delay).
COMPLETE_TITLE = appear_scale(0.5)
COMPLETE_RESULT = appear_scale(0.5, delay=0.35)
COMPLETE_BUTTONS_DELAY, COMPLETE_BUTTONS_SECONDS = 0.7, 0.6


def panel(name, title_key, buttons, id, extra=None, color="#101820A0", title_y=220, buttons_y=-200, entrance=False,
          after=None, card=None):
    """A menu panel: its first button takes the keyboard and gamepad selection when it opens.
    With `entrance` its title grows in and its buttons rise into place. `after` holds controls
    that follow the row of buttons (below it), so the first button still takes the selection.
    `card` (width, height, y) puts a rounded dark card behind the title and the buttons."""
    kids = [label("Title", title_key, rect((0.5, 0.5), (0.5, 0.5), (0, title_y), (1400, 120)), size=84, bold=True, fit=48,
                  wrap=False, look=title_text())]
    if entrance:
        kids[0]["components"].append(COMPLETE_TITLE)
    if card:
        kids.insert(0, ui("Card", rect((0.5, 0.5), (0.5, 0.5), (0, card[2]), card[:2]), panel_image(NIGHT + "EE")))
    kids += extra or []
    for i, (bname, key, op) in enumerate(buttons):
        x = (i - (len(buttons) - 1) / 2) * (BUTTON_SIZE[0] + BUTTON_GAP)
        b = button(bname, key, rect((0.5, 0.5), (0.5, 0.5), (x, buttons_y), BUTTON_SIZE), op,
                   color=ORANGE if i == 0 else BLUE)
        if entrance:
            b["components"].append(appear_slide((x, buttons_y - 400), (x, buttons_y), COMPLETE_BUTTONS_SECONDS,
                                                delay=COMPLETE_BUTTONS_DELAY + 0.1 * i))
        kids.append(b)
    kids += after or []
    return ui(name, rect((0, 0), (1, 1)), {"type": "Image", "color": color}, {"type": "PanelFocus"}, children=kids, id=id,
              active=False)


def ghost_toggle(y):
    """The pause panel's ghost switch, below the row of buttons: its label says whether the
    best run's ghost shows, and a click flips it (GhostToggle writes the text)."""
    return ui("Ghosts", rect((0.5, 0.5), (0.5, 0.5), (0, y), BUTTON_SIZE), button_image(SLATE),
              {"type": "Button", "onClick": [{"target": "#ghosttoggle", "component": "GhostToggle", "operation": "Toggle"}],
               **button_states()},
              {"type": "GhostToggle", "label": "#ghostlabel"}, id="ghosttoggle",
              children=[icon("ghost"), label("Label", None, label_rect_beside_icon(), size=40, bold=True, fit=24,
                                             wrap=False, id="ghostlabel")])


def sign_badge():
    """The sign's mark: its blue disc with the signpost icon, at the bubble's left."""
    return ui("Sign Icon", rect((0, 0.5), (0, 0.5), (30, 15), (120, 120), pivot=(0, 0.5)),
              {"type": "Image", "color": "#2E86DE", "sprite": "textures/ui/disc.png", "raycastTarget": False},
              children=[centred_icon("sign", 80)])


def medal_glyph(size):
    """The trophy on a medal's disc, dark on the medal's colour."""
    glyph = centred_icon("trophy", size)
    glyph["components"][1]["color"] = "#2E2340"
    return glyph


def complete_panel(extra):
    p = panel("Panel Complete", "ui_complete", [("Next", "ui_next_level", "NextLevel"), ("Hub", "ui_hub", "BackHUB")],
              "complete", extra, color="#10182030", title_y=410, buttons_y=-420, entrance=True,
              after=[confetti()])
    p["components"].append({"type": "LevelRecordLines", "bestTime": "#recordbest", "newRecord": "#newrecord",
                            "medalDisc": "#medaldisc", "medalLine": "#medalline", "nextMedal": "#nextmedal",
                            "tablePlace": "#tableplace"})
    return p


# Confetti over the finish: paper squares falling before the camera for the first seconds
# of the completion panel (the emitter follows the camera; the panel's opening plays it).
CONFETTI_COLORS = ["#FF5A5F", "#FFD23F", "#3BCEAC", "#4FA3E0", "#B388EB", "#FF9F1C"]


def confetti():
    return {"name": "Confetti", "position": [0, 2.4, 4.5], "components": [{
        "type": "ParticleEmitter", "followCamera": True, "capacity": 160, "rate": 55, "burst": 30,
        "looping": False, "duration": 2.2, "playOnStart": True, "life": 3.0, "lifeRandom": 0.2,
        "speed": 0.6, "speedRandom": 0.5, "direction": [0, -1, 0], "spread": 40, "shape": "Box",
        "boxSize": [7, 0.2, 1.5], "gravity": 1.6, "drag": 0.8, "sizeStart": 0.16, "sizeEnd": 0.13,
        "sizeRandom": 0.25, "spin": 300, "colorStart": [1, 1, 1, 1], "colorEnd": [1, 1, 1, 0.85],
        "palette": CONFETTI_COLORS, "texture": "textures/particles/confetti.png"}]}


def level_ui():
    principal = ui("Panel Principal", rect((0, 0), (1, 1)), id="principal", children=[
        ui("Counter Box", rect((0, 1), (0, 1), (40, -40), (520, 150), pivot=(0, 1)), panel_image(NIGHT + "C8"),
           children=[
               ui("Portrait", rect((0, 0.5), (0, 0.5), (20, 0), (120, 120), pivot=(0, 0.5)),
                  {"type": "Image", "color": "#FFFFFF", "raycastTarget": False}, id="portrait"),
               # Grows about its middle when a button counts; it lays out before its scale, so
               # the number never wraps while it grows.
               label("Count", None, rect((0, 0.5), (0, 0.5), (250, 0), (160, 110)), size=88, id="count", bold=True,
                     color="#FFD23F", fit=56, wrap=False),
               label("Total", None, rect((0, 0.5), (0, 0.5), (320, 0), (180, 110), pivot=(0, 0.5)), size=64, id="total",
                     fit=40, wrap=False),
           ]),
        # The best time on a box of its own, beside a clock face; the level shows the box
        # (the menu's timerIcon) only when there is a best time.
        ui("Best Time", rect((0, 1), (0, 1), (40, -206), (290, 80), pivot=(0, 1)), panel_image(NIGHT + "C8"),
           id="timer", children=[
            ui("Timer Icon", rect((0, 0.5), (0, 0.5), (14, 0), (56, 56), pivot=(0, 0.5)),
               {"type": "Image", "color": "#FFD23F", "sprite": "textures/ui/ring.png", "raycastTarget": False},
               children=[
                   ui("Hour Hand", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (6, 20), pivot=(0.5, 0)),
                      {"type": "Image", "color": "#FFD23F", "raycastTarget": False}),
                   ui("Minute Hand", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (16, 6), pivot=(0, 0.5)),
                      {"type": "Image", "color": "#FFD23F", "raycastTarget": False}),
               ]),
            label("Best", None, rect((0, 0.5), (0, 0.5), (86, 0), (190, 70), pivot=(0, 0.5)), size=48, align="MiddleLeft",
                  id="best", fit=30, wrap=False),
        ]),
        ui("Pause Button", rect((1, 1), (1, 1), (-40, -40), (130, 130), pivot=(1, 1)), button_image(NIGHT + "C8"),
           {"type": "Button", "onClick": [{"target": "#canvas", "component": "MenuGameManager", "operation": "MenuPause"}],
            **button_states()},
           children=[centred_icon("pause", 80)]),
        # The level's clock, hidden: its text becomes the completion panel's result.
        ui("Clock", rect((0.5, 1), (0.5, 1), (0, -60), (300, 80)),
           {"type": "RichTextLabel", "fontSize": 56, "enabled": False}, {"type": "LevelClockLabel"}, id="clock"),
        # The running clock beside the counter: minutes, seconds and hundredths.
        ui("Running Clock Box", rect((0, 1), (0, 1), (580, -40), (340, 150), pivot=(0, 1)),
           panel_image(NIGHT + "C8"), children=[
               ui("Running Clock", rect((0, 0), (1, 1), (0, 0), (-30, -20)),
                  {"type": "RichTextLabel", "fontSize": 68, "color": "#FFFFFF", "alignment": "MiddleCenter", "bold": True,
                   "raycastTarget": False, "bestFit": True, "minFontSize": 40, "wrap": False},
                  {"type": "LevelClockLabel", "hundredths": True}, id="runningclock"),
           ]),
        # The split: at each button, the difference to the best run's time there, for a
        # few seconds (SplitLabel shows the box and colours the text).
        ui("Split", rect((0, 1), (0, 1), (580, -206), (340, 80), pivot=(0, 1)),
           {"type": "SplitLabel", "box": "#splitbox", "label": "#splittext"}, children=[
               ui("Split Box", rect((0, 0), (1, 1)), panel_image(NIGHT + "C8"), id="splitbox", children=[
                   label("Split Time", None, rect((0, 0), (1, 1), (0, 0), (-30, -10)), size=52, bold=True, fit=32,
                         wrap=False, id="splittext")])]),
        # A shared ghost's time while it races (RaceTimeLabel), under the best time.
        ui("Race", rect((0, 1), (0, 1), (40, -302), (400, 80), pivot=(0, 1)),
           {"type": "RaceTimeLabel", "box": "#racebox", "label": "#racetext"}, children=[
               ui("Race Box", rect((0, 0), (1, 1)), panel_image(NIGHT + "C8"), id="racebox", children=[
                   ui("Race Icon", rect((0, 0.5), (0, 0.5), (14, 0), (56, 56), pivot=(0, 0.5)),
                      {"type": "Image", "color": "#FF9F1C", "sprite": "textures/ui/icons/ghost.png",
                       "raycastTarget": False}),
                   label("Race Time", None, rect((0, 0.5), (0, 0.5), (80, 0), (305, 70), pivot=(0, 0.5)), size=40,
                         align="MiddleLeft", color="#FFB347", fit=24, wrap=False, id="racetext")])]),
    ])
    # The result on a box of its own: the celebration's balloons fly behind it, never
    # through the digits.
    complete_extra = [
        ui("Result Box", rect((0.5, 0.5), (0.5, 0.5), (0, 255), (560, 210)), panel_image("#151D27"),
           COMPLETE_RESULT),
        label("Your Time", "ui_your_time", rect((0.5, 0.5), (0.5, 0.5), (0, 310), (520, 80)), size=52, fit=32, wrap=False),
        label("Final Score", None, rect((0.5, 0.5), (0.5, 0.5), (0, 212), (520, 124)), size=96, id="final", bold=True,
              color="#FFD23F", fit=56, wrap=False),
    ]
    # The result's texts grow with their box.
    for text in complete_extra[1:]:
        text["components"].append(COMPLETE_RESULT)
    # Below the result, on a box of its own: the best time after this run, and "New
    # record" when it beat the stored one (LevelRecordLines fills both).
    complete_extra.append(
        ui("Record Box", rect((0.5, 0.5), (0.5, 0.5), (0, 55), (700, 140)), panel_image("#151D27"),
           COMPLETE_RESULT, children=[
               label("Best Time Result", None, rect((0.5, 1), (0.5, 1), (0, -38), (660, 64)), size=44, fit=28, wrap=False,
                     id="recordbest"),
               label("New Record", "ui_new_record", rect((0.5, 0), (0.5, 0), (0, 38), (660, 64)), size=48, bold=True,
                     color="#FFD23F", fit=28, wrap=False, id="newrecord"),
           ]))
    # Below the record lines: the medal this run won (its disc in the medal's colour and
    # its name, so the colour is not all that says it), the next medal's time, and the
    # run's place in the level's table of five.
    complete_extra.append(
        ui("Medal Box", rect((0.5, 0.5), (0.5, 0.5), (0, -135), (820, 200)), panel_image("#151D27"),
           COMPLETE_RESULT, children=[
               ui("Medal Disc", rect((0, 0.5), (0, 0.5), (30, 0), (130, 130), pivot=(0, 0.5)),
                  {"type": "Image", "color": "#FFD23F", "sprite": "textures/ui/disc.png", "raycastTarget": False},
                  id="medaldisc", children=[medal_glyph(84)]),
               label("Medal Line", None, rect((0, 1), (0, 1), (185, -18), (610, 64), pivot=(0, 1)), size=46, bold=True,
                     align="MiddleLeft", fit=28, wrap=False, id="medalline"),
               label("Next Medal", None, rect((0, 1), (0, 1), (185, -82), (610, 50), pivot=(0, 1)), size=36,
                     align="MiddleLeft", color="#C8D2DC", fit=24, wrap=False, id="nextmedal"),
               label("Table Place", None, rect((0, 1), (0, 1), (185, -134), (610, 50), pivot=(0, 1)), size=36,
                     align="MiddleLeft", color="#FFD23F", fit=24, wrap=False, id="tableplace"),
           ]))
    gameover_extra = [label("Hint", "ui_gameover_hint", rect((0.5, 0.5), (0.5, 0.5), (0, 60), (1100, 140)), size=48,
                            fit=30)]
    canvas = ui("Canvas", {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0},
                {"type": "MenuGameManager", "PanelGameOver": "#gameover", "PanelPrincipal": "#principal",
                 "PanelComplete": "#complete", "PanelPause": "#pause", "timerIcon": "#timer", "textMesh": "#count",
                 "textTotal": "#total", "finalScore": "#final", "bestTime": "#best", "imagePortraid": "#portrait"},
                id="canvas", children=[
                    principal,
                    panel("Panel Pause", "ui_pause", [("Resume", "ui_resume", "MenuPause"), ("Restart", "ui_restart", "RestartLevel"),
                                                      ("Hub", "ui_hub", "BackHUB")], "pause",
                          after=[ghost_toggle(-350)], title_y=130, card=(1560, 700, -90)),
                    panel("Panel GameOver", "ui_gameover", [("Restart", "ui_restart", "RestartLevel"), ("Hub", "ui_hub", "BackHUB")],
                          "gameover", gameover_extra, card=(1200, 660, 10)),
                    complete_panel(complete_extra),
                    # 1500 x 260: room for a founder's hint at the largest text size too.
                    ui("Dialog", rect((0.5, 0), (0.5, 0), (0, 50), (1500, 260), pivot=(0.5, 0)),
                       {"type": "DialogManager", "Text": "#dialogtext", "PanelDialog": "#dialogpanel"}, id="dialog", children=[
                           # The sign's hint as a speech bubble (its tail hangs 30 units below the
                           # body, towards the sign), the sign's icon at its left.
                           ui("Panel Dialog", rect((0, 0), (1, 1)), panel_image(CREAM, sprite=BUBBLE),
                              {"type": "PanelFocus"}, id="dialogpanel", active=False, children=[
                                  sign_badge(),
                                  label("Text", None, rect((0, 0), (1, 1), (80, 15), (-220, -70)), size=46, color="#2B2118",
                                        id="dialogtext", fit=30)]),
                       ]),
                ])
    return {"_comment": "The interface of a level: counter and portrait, best time, pause button; pause, game-over, "
                        "completion and dialog panels. The scene sets the canvas' levelController and AdsManager.",
            "name": "Game UI", "children": [canvas]}


# --- Scene pieces ---------------------------------------------------------------------

write("LevelUI", level_ui())

write("LevelController", {
    "_comment": "Game/LevelController: the level's controller with its advertising and save components. "
                "The scene sets the number, panels, buttons and positions through overrides.",
    "name": "Game", "children": [
        {"name": "LevelController", "id": "lc", "components": [
            {"type": "LevelController", "Save": "#lc", "AdsManager": "#lc", "skinsCollecion": "data/Skins.json"},
            {"type": "AdsManager"}, {"type": "Save"}]}]})

# A level button: base, cap and spark. The cap's red lives in its own material, so the
# grey a press sets on "_Color" is the grey drawn (the renderer's colour stays white).
CAP_RED = [0.902, 0.224, 0.275, 1]
CAP_REST, CAP_DOWN = 0.33, 0.27
SPARK_REST = 0.9
# Pressed and unpressed differ by shape as well as colour: an unpressed cap carries a
# round knob (red, a dome over the cap), a pressed one is flat with a white ring on it.
CAP_TOP = CAP_REST + 0.04
KNOB_SCALE = (0.66, 0.2, 0.66)
RING_RADII = (0.34, 0.48)


def button_ring_mesh():
    """A flat ring of 20 faceted segments, 1 cm thick, lying on y = 0."""
    b = MeshBuilder()
    n, (r0, r1) = 20, RING_RADII
    inner, outer = ring(n, r0, 0.0), ring(n, r1, 0.0)
    for i in range(n):
        k = (i + 1) % n
        quad = [inner[i], outer[i], outer[k], inner[k]]
        pts = quad + [(x, 0.012, z) for x, _, z in quad]
        b.part(pts, [[0, 1, 2, 3], [4, 5, 6, 7], [0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7]])
    return b.write("ButtonRing", source="tools/levelgen/gen_templates.py")


def button_template():
    return {
        "_comment": "A level button: land on it from the air. Child 1 (Cap) turns grey once pressed; \"Touch\" "
                    "presses the cap down and back, sinks its knob for good, shows the ring on the flat cap and lets "
                    "the spark rise and fade.",
        "name": "Button",
        "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.62, 0], "size": [1.2, 0.5, 1.2]},
                       {"type": "Animator", "controller": "animators/Button.json"},
                       {"type": "ButtonController", "audioClip": "audio/button_press.wav", "spark": "#spark",
                        "cameraKick": 0.04, "cameraKickSeconds": 0.1}],
        "children": [
            mesh("Base", "Cylinder", "#E8E4D8", (0, 0.15, 0), (1.5, 0.15, 1.5), collider=True),
            mesh("Cap", "Cylinder", "#FFFFFF", (0, CAP_REST, 0), (1.1, 0.04, 1.1), material="materials/ButtonCap.json"),
            mesh("Knob", "Sphere", "#FFFFFF", (0, CAP_TOP, 0), KNOB_SCALE, material="materials/ButtonCap.json"),
            {"name": "Ring", "position": [0, CAP_TOP, 0], "active": False, "components": [
                {"type": "MeshFilter", "mesh": RING_MESH},
                {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#FFF8E8"}]},
            mesh("Spark", "Sphere", "#FFE066", (0, SPARK_REST, 0), (0.5, 0.5, 0.5), material="builtin/Additive", id="spark",
                 active=False),
            press_burst(),
        ]}


def press_burst():
    """A ring of sparks thrown out from the cap's rim; the press switches it on (the
    animator), and switching on plays its one burst."""
    return {"name": "Burst", "position": [0, CAP_REST + 0.05, 0], "active": False, "components": [{
        "type": "ParticleEmitter", "capacity": 24, "rate": 0, "burst": 20, "looping": False, "duration": 0.1,
        "life": 0.55, "lifeRandom": 0.25, "speed": 3.4, "speedRandom": 0.3, "direction": [0, 1, 0], "spread": 12,
        "radial": 0.8, "shape": "Circle", "radius": 0.5, "gravity": 5, "drag": 2.5, "sizeStart": 0.42, "sizeEnd": 0.1,
        "spin": 180, "colorStart": "#FFD23F", "colorEnd": [1, 0.45, 0.1, 0], "blend": "Alpha",
        "texture": "textures/particles/spark.png"}]}


def button_animator():
    """Idle holds the cap up; "Touch" (once: the button counts once) plays the press and
    stays on its last pose: cap up again, spark gone."""
    up, down = [0, CAP_REST, 0], [0, CAP_DOWN, 0]
    top, low = [0, CAP_TOP, 0], [0, CAP_TOP - (CAP_REST - CAP_DOWN), 0]
    pressed = [
        {"path": "Cap", "property": "position", "keys": [[0, *up], [0.06, *down], [0.14, *down], [0.4, *up]]},
        # The knob goes down with the cap and stays sunk; the ring rises with the cap.
        {"path": "Knob", "property": "position", "keys": [[0, *top], [0.06, *low]]},
        {"path": "Knob", "property": "active", "keys": [[0, 1], [0.06, 0]]},
        {"path": "Ring", "property": "position", "keys": [[0, *low], [0.14, *low], [0.4, *top]]},
        {"path": "Ring", "property": "active", "keys": [[0, 0], [0.06, 1]]},
        {"path": "Spark", "property": "position", "keys": [[0, 0, SPARK_REST - 0.3, 0], [0.9, 0, SPARK_REST + 0.9, 0]]},
        {"path": "Spark", "property": "scale", "keys": [[0, 0.3, 0.3, 0.3], [0.15, 0.9, 0.9, 0.9], [0.9, 0.4, 0.4, 0.4]]},
        {"path": "Spark", "property": "alpha", "keys": [[0, 1], [0.25, 1], [0.9, 0]]},
        {"path": "Spark", "property": "active", "keys": [[0, 1], [0.9, 0]]},
        {"path": "Burst", "property": "active", "keys": [[0, 1], [0.9, 0]]},
    ]
    return {
        "parameters": [{"name": "Touch", "type": "trigger"}],
        "clips": {
            "Idle": {"length": 1, "curves": [{"path": "Cap", "property": "position", "keys": [[0, *up]]},
                                             {"path": "Knob", "property": "active", "keys": [[0, 1]]},
                                             {"path": "Ring", "property": "active", "keys": [[0, 0]]}]},
            "Pressed": {"length": 0.9, "curves": pressed},
        },
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Pressed", "clip": "Pressed"}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Pressed", "conditions": [{"parameter": "Touch"}]}],
    }


def write_asset(relative, obj):
    with open(os.path.join(OUT, "..", relative), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


RING_MESH = button_ring_mesh()
write("Button", button_template())
write_asset("animators/Button.json", button_animator())
os.makedirs(os.path.join(OUT, "..", "materials"), exist_ok=True)
write_asset("materials/ButtonCap.json", {"kind": "Lit", "_Color": CAP_RED})

write("FallVolume", {
    "_comment": "Whoever falls in here has fallen out of the level.",
    "name": "FallVolume", "components": [{"type": "BoxCollider", "isTrigger": True, "size": [300, 4, 300]},
                                          {"type": "FallDetecter"}]})

FOUNDER = ({
    "_comment": "A signpost with a hint: standing next to it opens the level's dialog. The scene sets keytext "
                "and DialogManager.",
    "name": "Founder",
    "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 2.2, "center": [0, 1, 0]},
                   {"type": "FounderInteraction"}],
    "children": [
        # The post stands behind the board, so nothing covers the board's face (-Z). Its
        # collider is the whole cylinder (2 units high), on up to the board's top: the
        # camera rig pulls in in front of the sign, not through its board.
        mesh("Post", "Cylinder", "#8D6E4C", (0, 0.8, 0.14), (0.18, 0.8, 0.18)),
        mesh("Board", "Cube", "#F2D7A0", (0, 1.55, 0), (1.3, 0.75, 0.1)),
        # A darker wooden frame behind the board, a little roof over it and a stone at
        # the post's foot: the sign reads as a sign from far off, not a card on a stick.
        mesh("Frame", "Cube", "#7A5636", (0, 1.55, 0.035), (1.44, 0.89, 0.08)),
        mesh("Roof", "Cube", "#6B4A2B", (0, 2.01, 0.03), (1.6, 0.08, 0.24)),
        mesh("Foot", "Cube", "#8E8A84", (0, 0.07, 0.14), (0.5, 0.2, 0.5)),
        mesh("Mark", "Sphere", "#2E86DE", (0, 1.58, -0.07), (0.28, 0.28, 0.05), material="builtin/Unlit"),
    ]})

for part, kind in (("Post", "Bark"), ("Frame", "Wood"), ("Roof", "Wood"), ("Foot", "Stone")):
    piece = next(c for c in FOUNDER["children"] if c["name"] == part)
    piece["components"][1]["detail"] = kind
next(c for c in FOUNDER["children"] if c["name"] == "Foot")["components"][0]["mesh"] = "meshes/PropRock.mesh.json"
POST = FOUNDER["children"][0]
POST["components"].append({"type": "BoxCollider", "size": [1, 2.4, 1], "center": [0, 0.2, 0]})
write("Founder", FOUNDER)

write("GameHelpers", {"name": "GameHelpers", "components": [{"type": "GameHelpers", "audioSource": "SoundObject"}]})

write("MainTheme", {
    "name": "MainTheme",
    "components": [{"type": "AudioSource", "clip": "audio/music_level.wav", "loop": True, "playOnAwake": True, "volume": 0.6,
                    "spatialBlend": 0, "mixer": "mixers/GameMixer.json", "outputGroup": "Music"}]})

write("TouchControls", touch_controls())
print("wrote the level templates")
