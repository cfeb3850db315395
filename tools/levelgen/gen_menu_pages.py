#!/usr/bin/env python3
"""Writes the main menu's skin page and options panel as templates (assets/templates/
SkinStage.json, SkinPage.json, OptionsPanel.json) and the small scene that tries them
on their own (assets/scenes/OptionsAndSkins.scene.json).

The pages call their own components (SkinSelection, GameOptionManager) inside the
template; what they call outside it (open, close, start the hub) and what they reach
outside it (the stage's spot, Save, AdsManager) the scene sets through overrides, so
the menu scene can hold the same templates with its own MainMenuController."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, rect, ui, vec  # noqa: E402
from uilook import (BLUE, BORDER, CORAL, DARK, NIGHT, PANEL, SLATE, TEAL, button_image, button_states,  # noqa: E402
                    centred_icon, icon, label, label_rect_beside_icon, outlined_text, panel_image, title_text)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def write(path, obj):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def centred(pos, size, pivot=(0.5, 0.5)):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size, pivot)


def call(target, component, operation, argument=None):
    entry = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        entry["argument"] = argument
    return entry


def button(name, key, r, on_click=(), color=BLUE, id=None, size=42, active=True, children=(), glyph=None):
    label_rect = label_rect_beside_icon() if glyph else rect((0, 0), (1, 1), (0, 0), (-30, -10))
    kids = ([icon(glyph)] if glyph else []) + [label("Label", key, label_rect, size=size, bold=True, fit=24, wrap=False)]
    kids += list(children)
    return ui(name, r, button_image(color), {"type": "Button", "onClick": list(on_click), **button_states()},
              children=kids, id=id, active=active)


def arrow_button(name, r, on_click, glyph, id):
    """A round button with an arrow icon, the same in every language."""
    return ui(name, r, {"type": "Image", "color": NIGHT + "D8", "sprite": "textures/ui/disc.png"},
              {"type": "Button", "onClick": on_click, **button_states()}, id=id, children=[centred_icon(glyph, 84)])


# --- Skin stage: where the previewed character stands ------------------------------------

STAGE_SPOT = (0, 0.4, 0)


def skin_stage():
    """A round podium under three lights; the preview stands on "Spot"."""
    return {
        "_": "The skin page's stage: a lit podium; SkinSelection puts the previewed skin on Spot, "
             "ProfileCapture its skins on Capture Spot.",
        "name": "Skin Stage",
        "children": [
            {"name": "Podium", "position": [0, 0.2, 0], "scale": [2.4, 0.2, 2.4],
             "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                            {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#F2E8CF"},
                            {"type": "BoxCollider", "size": [1, 2, 1]}]},
            {"name": "Podium Rim", "position": [0, 0.05, 0], "scale": [2.8, 0.05, 2.8],
             "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                            {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#E07A5F"}]},
            {"name": "Spot", "id": "spot", "position": vec(STAGE_SPOT), "rotation": [0, 180, 0]},
            {"name": "Capture Spot", "id": "capture", "position": vec(STAGE_SPOT), "rotation": [0, 180, 0]},
            # Scene files cannot pick a light's kind (its field "type" is the component's key),
            # so the stage is lit by the sun and two warm lamps that glow on their own.
            *[{"name": f"Lamp {side}", "position": [x, 0, 1.1], "children": stage_lamp()}
              for side, x in (("Left", -1.5), ("Right", 1.5))],
        ]}


def stage_lamp():
    """A lamp of the night levels' kind (gen_props.py's post and cap, a glowing bulb), without a light of its own."""
    return [
        {"name": "Post", "position": [0, 0.9, 0], "scale": [0.7, 1.8, 0.7],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropLampPost.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#293241", "detail": "Metal"}]},
        {"name": "Bulb", "position": [0, 1.97, 0], "scale": [0.3, 0.3, 0.3],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropBall.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": "#FFE8A0"}]},
        {"name": "Cap", "position": [0, 2.07, 0], "scale": [0.8, 0.8, 0.8],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropLampCap.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#293241", "detail": "Metal"}]},
    ]


# --- Skin page ---------------------------------------------------------------------------

def skin_page():
    """SkinSelection on the page's root; previous and next browse, the choose button starts
    the game (the scene names who), the unlock button offers the rewarded video."""
    page = "#page"
    info = ui("Info", rect((0, 0.5), (0, 0.5), (80, 0), (700, 860), pivot=(0, 0.5)),
              panel_image(NIGHT + "E8"), children=[
        label("Title", "ui_choose_character", rect((0, 1), (1, 1), (0, -20), (-40, 90), pivot=(0.5, 1)), size=52,
              bold=True, fit=30, wrap=False),
        # A round frame: the portraits are round badges (tools/gen-portraits).
        ui("Portrait Frame", rect((0, 1), (0, 1), (30, -130), (200, 200), pivot=(0, 1)),
           {"type": "Image", "color": "#FFD23F", "sprite": "textures/ui/disc.png"}, children=[
            ui("Portrait", rect((0, 0), (1, 1), (0, 0), (-12, -12)), {"type": "Image", "color": "#FFFFFF",
                                                                     "raycastTarget": False}, id="portrait"),
            ui("Lock", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (200, 200)), {"type": "Image", "color": "#000000A0",
                                                                         "sprite": "textures/ui/disc.png",
                                                                         "raycastTarget": False},
               id="lock", children=[centred_icon("lock", 120)]),
        ]),
        label("Name", None, rect((0, 1), (1, 1), (130, -160), (-300, 110), pivot=(0.5, 1)), size=64, bold=True,
              color="#FFD23F", id="name", fit=36, wrap=False),
        ui("Story", rect((0, 0), (1, 1), (0, -130), (-60, -420)),
           {"type": "Image", "color": "#FFFFFF10"}, {"type": "RectMask"},
           {"type": "ScrollView", "content": "#storytext", "scrollSensitivity": 60}, id="scroll", children=[
            ui("Content", rect((0, 1), (1, 1), (0, 0), (0, 700), pivot=(0.5, 1)), id="storytext", children=[
                label("Text", None, rect((0, 0), (1, 1), (0, 0), (-30, -20)), size=38, align="UpperLeft", id="story"),
            ]),
        ]),
    ])
    arrows = [
        arrow_button("Previous", centred((60, -40), (140, 140)), [call(page, "SkinSelection", "ChangeSkin", 0)],
                     "left", "left"),
        arrow_button("Next", centred((640, -40), (140, 140)), [call(page, "SkinSelection", "ChangeSkin", 1)],
                     "right", "right"),
    ]
    actions = ui("Actions", rect((0.5, 0), (0.5, 0), (350, 40), (900, 260), pivot=(0.5, 0)), children=[
        button("Choose", "ui_select", centred((0, 40), (460, 110)), color=TEAL, id="choose", glyph="play"),
        button("Unlock", "ui_unlock", centred((0, 40), (460, 110)),
               [call(page, "SkinSelection", "UnlockSkin")], color=CORAL, id="unlock", glyph="video"),
        # Under the buttons, over the stage's cream podium: on a dark plate of its own.
        ui("Ad Hint", centred((0, -60), (900, 70)), panel_image(NIGHT + "E0", shadow=False), id="adhint", children=[
            label("Text", "ui_ads_unlock_hint", rect((0, 0), (1, 1), (0, 0), (-40, -8)), size=36, color="#FFE8C0",
                  fit=24, wrap=False)]),
    ])
    back = button("Back", "ui_back", rect((1, 1), (1, 1), (-40, -40), (300, 100), pivot=(1, 1)), color=NIGHT + "D8",
                  id="back", glyph="back")
    return {
        "_": "The skin page of the main menu. The scene sets SkinSelection's playerSelectorPosition (the stage's "
             "Spot), Save and AdsManager, and the Choose and Back buttons' onClick.",
        "name": "Panel Skin", "id": "page", "active": False,
        # Up and Down run from the top of the screen to its foot; Left and Right cross.
        "components": [rect((0, 0), (1, 1)), {"type": "PanelFocus", "firstSelected": "#choose",
                                              "order": ["#back", "#scroll", "#left", "#right", "#choose", "#unlock"]},
                       {"type": "SkinSelection", "skinsCollecion": "data/Skins.json", "buttonSelected": "#choose",
                        "buttonUnlock": "#unlock", "buttonSkinLeft": "#left", "ButtonSkinRight": "#right",
                        "txtAds": "#adhint", "characterName": "#name", "CharacterDescription": "#story",
                        "scrollRect": "#scroll", "portrait": "#portrait", "lockIcon": "#lock",
                        "sparkUnlock": "UnlockSpark"}],
        "children": [info, *arrows, actions, back]}


def unlock_spark():
    return {"_": "The sparkle of an unlock: a burst of small bright balls around the character, gone after a second.",
            "name": "Unlock Spark", "children": [
                {"name": f"Spark {i}", "position": vec(p), "scale": [0.12, 0.12, 0.12],
                 "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                                {"type": "MeshRenderer", "material": "builtin/Unlit", "color": c}]}
                for i, (p, c) in enumerate([((-0.6, 1.4, 0), "#FFD23F"), ((0.6, 1.2, 0), "#FFFFFF"),
                                            ((-0.3, 1.9, 0.2), "#FFE8C0"), ((0.4, 1.8, -0.2), "#FFD23F"),
                                            ((0, 0.8, -0.5), "#FFFFFF"), ((-0.7, 0.7, 0.2), "#FFE8C0")])]
            + [unlock_burst()]}


def unlock_burst():
    """Sparks bursting out around the character when its skin unlocks (the spark object is
    made at the unlock and gone a second later)."""
    return {"name": "Burst", "position": [0, 1.2, 0], "components": [{
        "type": "ParticleEmitter", "capacity": 40, "rate": 0, "burst": 36, "looping": False, "duration": 0.1,
        "life": 0.8, "lifeRandom": 0.25, "speed": 2.6, "speedRandom": 0.4, "spread": 180, "shape": "Sphere",
        "radius": 0.3, "radial": 1, "gravity": 1.5, "drag": 2, "sizeStart": 0.3, "sizeEnd": 0.05, "spin": 240,
        "colorStart": "#FFE680", "colorEnd": [1, 0.6, 0.25, 0], "palette": ["#FFFFFF", "#FFD23F", "#FFE8C0"],
        "blend": "Additive", "texture": "textures/particles/spark.png"}]}


# --- Options panel -----------------------------------------------------------------------

def dropdown(name, id, r, value=None, on_change=()):
    d = {"type": "Dropdown", "fontSize": 36, "boxColor": DARK, "sprite": PANEL, "border": BORDER[0]}
    if value is not None:
        d["options"] = ["0", "1", "2", "3"]
        d["value"] = value
    if on_change:
        d["onValueChanged"] = list(on_change)
    return ui(name, r, button_image(DARK), d, id=id)


def slider(name, id, r):
    return ui(name, r, {"type": "Slider", "minValue": -40, "maxValue": 0, "trackColor": "#44546A",
                        "fillColor": "#2A9D8F", "handleColor": "#FFFFFF", "trackHeight": 0.4, "sprite": PANEL,
                        "border": BORDER[0], "handleSprite": "textures/ui/disc.png"}, id=id)


def row(key, y, control):
    return [label(key + " Label", key, centred((-300, y), (480, 90)), size=40, align="MiddleLeft", fit=26, wrap=False),
            control]


def ghost_switch(r):
    """Shows or hides the best run's ghost in the levels (GhostToggle writes its label)."""
    return ui("Ghosts", r, button_image(DARK),
              {"type": "Button", "onClick": [call("#ghosttoggle", "GhostToggle", "Toggle")], **button_states()},
              {"type": "GhostToggle", "label": "#ghostlabel", "onKey": "ui_ghost_shown", "offKey": "ui_ghost_hidden"},
              id="ghosttoggle", children=[icon("ghost", size=56, x=16),
                                          label("Label", None, label_rect_beside_icon(size=56, x=16, right=7), size=36,
                                                align="MiddleLeft", fit=24, wrap=False, id="ghostlabel")])


def choice(name, id, r, key, values, text_keys):
    """A button that steps a preference through its choices (PreferenceChoice writes its label)."""
    return ui(name, r, button_image(DARK),
              {"type": "Button", "onClick": [call("#" + id, "PreferenceChoice", "Next")], **button_states()},
              {"type": "PreferenceChoice", "key": key, "values": values, "textKeys": text_keys,
               "label": "#" + id + "label"},
              id=id, children=[label("Label", None, rect((0, 0), (1, 1), (0, 0), (-30, -4)), size=32,
                                     fit=22, wrap=False, id=id + "label")])


# The accessibility tab's rows: (label key, control id, the control). Every choice is a
# preference (prefs.json), read where it acts, so it holds from the next frame on and at
# every start; settings.dat stays as it is.
ON_OFF = ["ui_option_off", "ui_option_on"]
# Rows 62 apart and 60 high: nine fit above Close, and a label at 150 % text (51 units,
# 60 with its line height) keeps its size.
ACCESS_TOP, ACCESS_STEP, ACCESS_HEIGHT = 250, 62, 60
TEXT_SIZES = [100, 125, 150]


def access_rows():
    rows = [
        ("ui_camera_sensitivity", "sensitivity",
         lambda r: ui("Sensitivity", r, {"type": "Slider", "minValue": 0.2, "maxValue": 3, "value": 1,
                                         "trackColor": "#44546A", "fillColor": "#2A9D8F", "handleColor": "#FFFFFF",
                                         "trackHeight": 0.4, "sprite": PANEL, "border": BORDER[0],
                                         "handleSprite": "textures/ui/disc.png"},
                      {"type": "PreferenceSlider", "key": "CameraSensitivity", "fallback": 1}, id="sensitivity")),
        ("ui_camera_invert_x", "invertx",
         lambda r: choice("Invert Horizontal", "invertx", r, "CameraInvertX", [0, 1], ON_OFF)),
        ("ui_camera_invert_y", "inverty",
         lambda r: choice("Invert Vertical", "inverty", r, "CameraInvertY", [0, 1], ON_OFF)),
        ("ui_camera_auto_turn", "autoturn",
         lambda r: choice("Auto Turn", "autoturn", r, "CameraAutoTurn", [0, 1], ON_OFF)),
        ("ui_reduced_motion", "reducedmotion",
         lambda r: choice("Reduced Motion", "reducedmotion", r, "ReducedMotion", [0, 1], ON_OFF)),
        ("ui_assist_speed", "assistspeed",
         lambda r: choice("Game Speed", "assistspeed", r, "AssistSpeed", [100, 90, 80, 70],
                          ["ui_speed_100", "ui_speed_90", "ui_speed_80", "ui_speed_70"])),
        ("ui_assist_air_jump", "airjump",
         lambda r: choice("Air Jump", "airjump", r, "AssistAirJump", [0, 1], ON_OFF)),
        ("ui_walk_mode", "walkmode",
         lambda r: choice("Walk Mode", "walkmode", r, "WalkToggle", [0, 1], ["ui_walk_hold", "ui_walk_toggle"])),
        # Every text of every panel at 100, 125 or 150 %, from the next frame on.
        ("ui_text_size", "textsize",
         lambda r: choice("Text Size", "textsize", r, "TextSize", TEXT_SIZES, [f"ui_text_{v}" for v in TEXT_SIZES])),
    ]
    kids, ids = [], []
    for i, (key, id, make) in enumerate(rows):
        y = ACCESS_TOP - i * ACCESS_STEP
        kids.append(label(key + " Label", key, centred((-300, y), (480, ACCESS_STEP)), size=34, align="MiddleLeft",
                          fit=22, wrap=False))
        kids.append(make(centred((260, y), (520, ACCESS_HEIGHT - 8 if id == "sensitivity" else ACCESS_HEIGHT))))
        ids.append("#" + id)
    return kids, ids


# The controls page: every action of play in two columns, each row its name, its key
# and its pad button (BindingButton: a click waits for the next key or button; the
# moving and turning rows show the sticks, which are not remapped). The last cell is
# Defaults; the message line under the rows says what to press, or which action holds
# a refused key. The names of the actions are those of keybindings (ui_key_*).
CONTROLS_COLUMNS = [
    ["Forward", "Back", "Left", "Right", "Walk", "Jump", "Pause"],
    ["TurnLeft", "TurnRight", "TiltUp", "TiltDown", "MouseLook", "Restart", None],
]
PAD_BUTTONS = {"Walk", "Jump", "Pause", "Restart"}  # the rest are the sticks, or nothing
CONTROLS_TOP, CONTROLS_STEP, CONTROLS_HEIGHT = 210, 66, 58
CONTROLS_X = (-380, 380)


def text_key(action):
    """"TurnLeft" -> "ui_key_turn_left" (the name keybindings gives the action)."""
    return "ui_key_" + "".join("_" + c.lower() if c.isupper() else c for c in action).lstrip("_")


def binding(action, pad, r):
    id = "bind" + action.lower() + ("pad" if pad else "key")
    return ui(action + (" Pad" if pad else " Key"), r, button_image(DARK),
              {"type": "Button", "onClick": [call("#" + id, "BindingButton", "Choose")],
               "interactable": not pad or action in PAD_BUTTONS, **button_states()},
              {"type": "BindingButton", "action": action, "pad": pad, "label": "#" + id + "label", "page": "#controls"},
              id=id, children=[label("Label", None, rect((0, 0), (1, 1), (0, 0), (-20, -8)), size=30, fit=18,
                                     wrap=False, id=id + "label")])


def controls_page():
    kids, ids = [], []
    for x in CONTROLS_X:
        for head, key, dx in (("Keyboard", "ui_controls_keyboard", 45), ("Pad", "ui_controls_pad", 265)):
            kids.append(label(head + " Heading %d" % x, key, centred((x + dx, CONTROLS_TOP + 52), (210, 40)), size=28,
                              color="#C9D6E8", fit=18, wrap=False))
    for column, x in zip(CONTROLS_COLUMNS, CONTROLS_X):
        for i, action in enumerate(column):
            y = CONTROLS_TOP - i * CONTROLS_STEP
            if action is None:
                kids.append(button("Defaults", "ui_controls_defaults", centred((x + 45, y), (500, CONTROLS_HEIGHT)),
                                   [call("#controls", "ControlsPage", "Defaults")], color=SLATE, size=32,
                                   glyph="restart", id="controlsdefaults"))
                ids.append("#controlsdefaults")
                continue
            kids.append(label(action + " Label", text_key(action), centred((x - 220, y), (300, CONTROLS_HEIGHT)),
                              size=30, align="MiddleLeft", fit=18, wrap=False))
            kids.append(binding(action, False, centred((x + 45, y), (210, CONTROLS_HEIGHT))))
            kids.append(binding(action, True, centred((x + 265, y), (210, CONTROLS_HEIGHT))))
            ids.append("#bind" + action.lower() + "key")
            if action in PAD_BUTTONS:
                ids.append("#bind" + action.lower() + "pad")
    kids.append(label("Message", None, centred((0, -250), (1400, 46)), size=30, color="#FFD166", fit=20, wrap=False,
                      id="controlsmessage"))
    page = ui("Controls", rect((0, 0), (1, 1), (0, -60), (0, -120)), {"type": "ControlsPage", "message": "#controlsmessage"},
              id="controls", active=False, children=kids)
    return page, ids


def options_panel():
    box = "#box"
    access_kids, access_ids = access_rows()
    controls, controls_ids = controls_page()
    access = ui("Accessibility", rect((0, 0), (1, 1), (0, -60), (0, -120)), id="access", active=False,
                children=access_kids)
    graphics = ui("Graphics", rect((0, 0), (1, 1), (0, -60), (0, -120)), id="graphics", children=[
        *row("ui_quality", 160, dropdown("Quality", "quality", centred((260, 160), (520, 90)))),
        *row("ui_shadows", 60, dropdown("Shadows", "shadows", centred((260, 60), (520, 90)))),
        # Shadow detail: wired here, not kept in settings.dat; its entries come from the
        # language (the options manager fills an empty list) and it starts at "High".
        *row("ui_shadow_resolution", -40, ui("Shadow Detail", centred((260, -40), (520, 90)),
                                             button_image(DARK),
                                             {"type": "Dropdown", "fontSize": 36, "boxColor": DARK, "sprite": PANEL,
                                              "border": BORDER[0],
                                              "onValueChanged": [call(box, "GameOptionManager",
                                                                      "OnShadowResChange")]},
                                             id="shadowres")),
        # The best run's ghost in the levels: a preference, not part of settings.dat.
        *row("ui_ghost_row", -140, ghost_switch(centred((260, -140), (520, 90)))),
    ])
    audio = ui("Audio", rect((0, 0), (1, 1), (0, -60), (0, -120)), id="audio", active=False, children=[
        *row("ui_volume_master", 130, slider("Master", "master", centred((260, 130), (520, 60)))),
        *row("ui_volume_music", 10, slider("Music", "music", centred((260, 10), (520, 60)))),
        *row("ui_volume_effects", -110, slider("Effects", "effects", centred((260, -110), (520, 60)))),
    ])
    tabs = [button("Graphics Tab", "ui_graphics", centred((-555, 290), (360, 90)), color=SLATE, size=38,
                   glyph="settings", id="graphicstab"),
            button("Audio Tab", "ui_audio", centred((-185, 290), (360, 90)), color=SLATE, size=38, glyph="sound",
                   id="audiotab"),
            # Their own pages, switched inside the panel; the other two tabs put them away.
            button("Accessibility Tab", "ui_accessibility", centred((185, 290), (360, 90)),
                   [call(box, "AccessibilityTab", "Show")], color=SLATE, size=38, glyph="jump", id="accesstab"),
            button("Controls Tab", "ui_controls", centred((555, 290), (360, 90)),
                   [call(box, "AccessibilityTab", "ShowControls")], color=SLATE, size=38, glyph="pad",
                   id="controlstab")]
    return {
        "_": "The options panel: graphics, audio, accessibility and controls tabs, the quality, shadow and shadow-detail "
             "lists, the ghost switch, three decibel sliders (-40 to 0 dB), the camera, assist and walking preferences, "
             "every action's key and pad button. "
             "GameOptionManager is on its box and runs each time the panel opens. The scene sets the graphics and "
             "audio tabs' and the close button's onClick (showMenuPanel 0 and 1 with AccessibilityTab.Hide, closing).",
        "name": "Panel Option", "id": "panel", "active": False,
        # Up and Down run down the panel: the tabs, the shown tab's rows, Close.
        "components": [rect((0, 0), (1, 1)), {"type": "Image", "color": "#00000070"},
                       {"type": "PanelFocus", "order": ["#graphicstab", "#audiotab", "#accesstab", "#controlstab", "#quality",
                                                        "#shadows", "#shadowres", "#ghosttoggle", "#master", "#music",
                                                        "#effects", *access_ids, *controls_ids, "#close"]}],
        # 1540 wide for four tabs of 360 and the controls page's two columns.
        "children": [ui("Box", centred((0, 0), (1540, 900)), panel_image(NIGHT + "F0"),
                        {"type": "GameOptionManager", "GraphicsDropDown": "#quality", "ShadowTypeDropDown": "#shadows",
                         "ShadowResDropDown": "#shadowres", "audioMixer": "mixers/GameMixer.json",
                         "mainVolumen": "#master", "musicVolumen": "#music", "effectVolumen": "#effects"},
                        {"type": "AccessibilityTab", "graphics": "#graphics", "audio": "#audio", "page": "#access",
                         "controls": "#controls"},
                        id="box", children=[
                            label("Title", "ui_options", rect((0, 1), (1, 1), (0, -20), (-40, 90), pivot=(0.5, 1)),
                                  size=56, bold=True, fit=32, wrap=False),
                            *tabs, graphics, audio, access, controls,
                            button("Close", "ui_close", centred((0, -385), (360, 90)), color=CORAL, size=38,
                                   glyph="close", id="close"),
                        ])]}


# --- The scene that tries both -----------------------------------------------------------

# The graphics and audio tabs put the accessibility page away beside their own switch.
ACCESS_TAB_HIDE = call("#options/Box", "AccessibilityTab", "Hide")

def trial_scene():
    menu = "#menu"
    main_panel = ui("Main Panel", rect((0, 0), (1, 1)), {"type": "PanelFocus", "order": ["#play", "#openoptions"]}, id="main",
                    children=[
        label("Title", "ui_choose_character", rect((0, 1), (1, 1), (0, -60), (0, 120), pivot=(0.5, 1)), size=72,
              bold=True, fit=40, wrap=False, look=title_text(color="#FFFFFF", outline=5)),
        button("Play", "ui_play", rect((1, 0.5), (1, 0.5), (-80, 80), (460, 110), pivot=(1, 0.5)),
               [call(menu, "OptionsAndSkinsTrial", "StarGame")], color=TEAL, glyph="play", id="play"),
        button("Options", "ui_options", rect((1, 0.5), (1, 0.5), (-80, -60), (460, 110), pivot=(1, 0.5)),
               [call(menu, "OptionsAndSkinsTrial", "OpenOptions")], glyph="settings", id="openoptions"),
    ])
    canvas = {"name": "Canvas", "id": "canvas",
              "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}],
              "children": [
                  main_panel,
                  {"template": "SkinPage", "id": "skinpage", "overrides": {
                      "": {"SkinSelection": {"playerSelectorPosition": "#stage/Spot", "Save": "#menu",
                                             "AdsManager": "#menu"},
                           "PanelFocus": {"onCancel": [call(menu, "OptionsAndSkinsTrial", "Backbutton")]}},
                      "Actions/Choose": {"Button": {"onClick": [call(menu, "OptionsAndSkinsTrial",
                                                                     "SelectedAndStartGame")]}},
                      "Back": {"Button": {"onClick": [call(menu, "OptionsAndSkinsTrial", "Backbutton")]}}}},
                  {"template": "OptionsPanel", "id": "options", "overrides": {
                      "Box/Graphics Tab": {"Button": {"onClick": [call(menu, "OptionsAndSkinsTrial",
                                                                       "showMenuPanel", 0), ACCESS_TAB_HIDE]}},
                      "Box/Audio Tab": {"Button": {"onClick": [call(menu, "OptionsAndSkinsTrial",
                                                                    "showMenuPanel", 1), ACCESS_TAB_HIDE]}},
                      "Box/Close": {"Button": {"onClick": [call(menu, "OptionsAndSkinsTrial", "CloseOptions")]}},
                      "": {"PanelFocus": {"onCancel": [call(menu, "OptionsAndSkinsTrial", "CloseOptions")]}}}},
              ]}
    return {
        "_": "Tries the skin page and the options panel without the main menu: Play opens the skin page, Options "
             "the options.",
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [-1.0, 1.5, -4.2], "rotation": [6, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 40, "farClipPlane": 80, "clearFlags": "Skybox"},
                            {"type": "AudioListener"}]},
            {"name": "Sky", "components": [{"type": "SkySystem", "hour": 17, "sunLight": "#sun"}],
             "children": [{"name": "Sun", "id": "sun", "components": [{"type": "Light", "shadows": "Soft"}]}]},
            {"name": "Render Settings", "components": [{"type": "RenderSettings", "sun": "#sun"}]},
            block("Floor", (0, -0.5, 0), (30, 1, 30), "#3D5A80"),
            block("Back Wall", (0, 3, 6), (30, 8, 1), "#293241"),
            {"template": "SkinStage", "id": "stage"},
            {"name": "Menu", "id": "menu", "components": [
                {"type": "OptionsAndSkinsTrial", "MainPanel": "#main", "PanelOption": "#options",
                 "PanelSkin": "#skinpage", "grapichsPanel": "#options/Box/Graphics",
                 "audioPanel": "#options/Box/Audio", "skinPage": "#skinpage", "Save": "#menu",
                 "AdsManager": "#menu"},
                {"type": "Save"}, {"type": "AdsManager"}]},
            {"template": "MainTheme"},
            canvas,
        ]}


def pictures_scene():
    return {
        "_": "The skin picture tool (ProfileCapture) on the skin stage: 9 or keypad 2 shows the next skin, 8 or "
             "keypad 1 the previous one, a left click saves the screen into the pictures folder.",
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.25, -3.4], "rotation": [6, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 34, "farClipPlane": 80, "clearFlags": "Skybox"},
                            {"type": "AudioListener"}]},
            {"name": "Sky", "components": [{"type": "SkySystem", "hour": 11, "sunLight": "#sun"}],
             "children": [{"name": "Sun", "id": "sun", "components": [{"type": "Light", "shadows": "Soft"}]}]},
            {"name": "Render Settings", "components": [{"type": "RenderSettings", "sun": "#sun"}]},
            block("Floor", (0, -0.5, 0), (30, 1, 30), "#3D5A80"),
            block("Back Wall", (0, 3, 6), (30, 8, 1), "#293241"),
            {"template": "SkinStage", "id": "stage"},
            {"name": "ProfileCapture", "components": [
                {"type": "ProfileCapture", "skinsCollecion": "data/Skins.json",
                 "initialPosition": "#stage/Capture Spot"}]},
        ]}


write("templates/SkinStage.json", skin_stage())
write("templates/SkinPage.json", skin_page())
write("templates/UnlockSpark.json", unlock_spark())
write("templates/OptionsPanel.json", options_panel())
write("scenes/OptionsAndSkins.scene.json", trial_scene())
write("scenes/SkinPictures.scene.json", pictures_scene())
