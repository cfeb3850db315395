#!/usr/bin/env python3
"""Writes the front end's scenes into assets/scenes/: "Boot" (the maker's logo, then the
background load of "Menu" behind the loading panel) and "Menu" (title screen, main
panel, credits, and the skin page and options panel of tools/levelgen/gen_menu_pages.py), and
the credits' template and names into assets/text/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Scene, block, instance, rect, sky, ui  # noqa: E402
from uilook import (BLUE, ORANGE, PANEL, BORDER, button_image, button_states, icon,  # noqa: E402
                    label_rect_beside_icon, outlined_text, title_text)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MENU = "#menu"


def text(name, key, r, size=48, color="#FFFFFF", align="MiddleCenter", id=None, bold=False, value="", look=None):
    comps = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold,
              "raycastTarget": False, **(look or {})}]
    if key:
        comps.append({"type": "TextoUI", "key": key, "textMeshes": "BasicText"})
    return ui(name, r, *comps, id=id)


def prompt(o, keyboard, pad, touch):
    """The label names the device the player used last (DevicePrompt)."""
    o["components"].append({"type": "DevicePrompt", "keyboardKey": keyboard, "padKey": pad, "touchKey": touch})
    return o


def call(operation, target=MENU, component="MainMenuController", argument=None):
    entry = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        entry["argument"] = argument
    return entry


def button(name, key, r, on_click, color=BLUE, id=None, glyph=None):
    comps = [button_image(color), {"type": "Button", "onClick": on_click, **button_states()}]
    caption = text("Label", key, label_rect_beside_icon() if glyph else rect((0, 0), (1, 1)), size=44, bold=True,
                   look={"bestFit": True, "minFontSize": 26, "wrap": False})
    return ui(name, r, *comps, id=id, children=([icon(glyph)] if glyph else []) + [caption])


def canvas(children):
    return ui("Canvas", {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}, id="canvas",
              children=children)


def camera(position, rotation, far, color="#F4EFE6", clear="SolidColor", id=None, extra=None):
    o = {"name": "Main Camera", "tag": "MainCamera", "position": list(position), "rotation": list(rotation),
         "components": [{"type": "Camera", "fieldOfView": 40, "farClipPlane": far, "clearFlags": clear,
                         "backgroundColor": color}, {"type": "AudioListener"}] + (extra or [])}
    if id:
        o["id"] = id
    return o


def games_service():
    # Lives for the whole run from the first scene that has it; a second one goes.
    return {"name": "PlayGamesManager", "components": [{"type": "PlayGamesManager"}]}


def logo_look():
    """The game's name as the logo: bold slanted yellow lettering, a thick dark outline and a shade."""
    return {"italic": True, **title_text(outline=8)}


# --- Boot -----------------------------------------------------------------------------

LOGO_SECONDS = 1.6


def boot():
    s = Scene("The boot scene: the maker's logo for %.1f s, then the menu loads in the background behind the "
              "loading panel, whose bar follows the load and which fades to black as the menu switches in. "
              "Written by tools/levelgen/gen_frontend.py." % LOGO_SECONDS)
    s.add(camera((0, 0, -10), (0, 0, 0), 20))
    icon = ui("Panel Icon", rect((0, 0), (1, 1)), {"type": "Image", "color": "#F4EFE6"}, id="icon", children=[
        ui("Logo", rect((0.5, 0.5), (0.5, 0.5), (0, 70), (460, 460)),
           {"type": "Image", "sprite": "textures/logo/brambel.png", "raycastTarget": False},
           {"type": "AnimationAppear", "animationType": "Scale", "easeType": "easeOutBack", "timeAnimation": 0.6,
            "ignoreTimeScale": True}),
        # The maker's name is the word mark of the logo, the same in every language.
        text("Maker", None, rect((0.5, 0.5), (0.5, 0.5), (0, -230), (900, 130)), size=110, color="#4A175C", bold=True,
             value="Brambel"),
    ])
    # The logo's lettering above a real bar: a rounded track, the filling bar and how far
    # the load has come (the bar's maximum is the 0.9 a load reaches before it switches in).
    load = ui("Panel Load", rect((0, 0), (1, 1)), {"type": "Image", "color": "#1B2B3A"}, id="load", active=False,
              children=[
                  text("Title", None, rect((0.5, 0.5), (0.5, 0.5), (0, 200), (1500, 220)), size=150, bold=True,
                       value="Button Rush", look=logo_look()),
                  text("Loading", "ui_loading", rect((0.5, 0.5), (0.5, 0.5), (0, -10), (900, 80)), size=52),
                  ui("Progress", rect((0.5, 0.5), (0.5, 0.5), (0, -120), (1000, 64)),
                     {"type": "Slider", "interactable": False, "maxValue": 0.9, "trackColor": "#0E1621",
                      "fillColor": "#FFD23F", "handleColor": [1, 1, 1, 0], "trackHeight": 1, "sprite": PANEL,
                      "border": BORDER[0], "percentLabel": "#percent"}, id="slider"),
                  text("Percent", None, rect((0.5, 0.5), (0.5, 0.5), (0, -210), (400, 70)), size=44, bold=True,
                       id="percent", value="0 %"),
              ])
    s.add(canvas([icon, load]))
    s.add({"name": "LogoManager", "id": "logo", "components": [
        {"type": "LogoManager", "mode": "Asyn", "Nivel": ["Menu"], "Slider": "#slider", "panelIcon": "#icon",
         "panelLoad": "#load"},
        {"type": "TimedEvent", "seconds": LOGO_SECONDS, "realTime": True,
         "onElapsed": [{"target": "#logo", "component": "LogoManager", "operation": "LoadLevel"}]}]})
    s.add(games_service())
    return s


# --- Menu -----------------------------------------------------------------------------

MAIN_BUTTONS = [
    ("Start", "ui_play", "StarGame", None),
    ("Options", "ui_options", "OpenOptions", None),
    ("Credits", "ui_menu_credits", "OpenCredits", None),
    ("Achievements", "ui_achievements", "ShowAchievements", "achievements"),
    ("Privacy", "ui_privacy", "OpenPrivacyPolice", None),
    ("Quit", "ui_quit", "QuitAplication", None),
]
MAIN_ICONS = {"Start": "play", "Options": "settings", "Credits": "trophy", "Achievements": "achievement",
              "Privacy": "lock", "Quit": "close"}


def title_panel():
    return ui("Title Panel", rect((0, 0), (1, 1)), id="title", children=[
        text("Game Title", None, rect((0.5, 1), (0.5, 1), (0, -200), (1600, 240)), size=170, bold=True,
             value="Button Rush", look=logo_look()),
        prompt(text("Touch Text", None, rect((0.5, 0), (0.5, 0), (0, 170), (1200, 100)), size=64, bold=True,
                    id="touch", look=outlined_text(4)), "ui_press_any_key", "ui_press_pad", "ui_press_start"),
        text("Version", None, rect((0, 0), (0, 0), (40, 30), (600, 60), pivot=(0, 0)), size=36, align="MiddleLeft",
             id="version", look=outlined_text()),
    ])


def main_panel():
    kids = [text("Game Title", None, rect((0, 1), (0, 1), (110, -60), (1000, 170), pivot=(0, 1)), size=120, bold=True,
                 align="MiddleLeft", value="Button Rush", look=logo_look())]
    for i, (name, key, op, bid) in enumerate(MAIN_BUTTONS):
        kids.append(button(name, key, rect((0, 1), (0, 1), (110, -270 - i * 130), (560, 110), pivot=(0, 1)),
                           [call(op)], id=bid or "main" + name.lower(), glyph=MAIN_ICONS[name],
                           color=ORANGE if name == "Start" else BLUE))
    # The panel gives the keyboard and gamepad its first button on the step it opens (a
    # delayed selector dropped the presses made before it ran), and takes the selection
    # back from the pages and overlays above it.
    order = ["#" + (bid or "main" + name.lower()) for name, _, _, bid in MAIN_BUTTONS]
    return ui("Main Panel", rect((0, 0), (1, 1)), {"type": "PanelFocus", "order": order},
              {"type": "AnimationAppear", "animationType": "MoveTo", "ComponentType": "UI", "easeType": "easeOutCubic",
               "timeAnimation": 0.35, "MoveFrom": [-800, 0, 0], "MoveTo": [0, 0, 0], "ignoreTimeScale": True},
              id="main", active=False, children=kids)


def options_panel():
    # The options screen (template OptionsPanel, tools/levelgen/gen_menu_pages.py): its
    # tabs switch through the menu; Close closes it and brings the main panel back.
    return instance("OptionsPanel", id="options", overrides={
        "Box/Graphics Tab": {"Button": {"onClick": [call("showMenuPanel", argument=0), hide_access_tab()]}},
        "Box/Audio Tab": {"Button": {"onClick": [call("showMenuPanel", argument=1), hide_access_tab()]}},
        "Box/Close": {"Button": {"onClick": close_options()}},
        "": {"PanelFocus": {"onCancel": close_options()}}})


def hide_access_tab():
    # The options' accessibility page switches inside the panel; the other tabs put it away.
    return {"target": "#options/Box", "component": "AccessibilityTab", "operation": "Hide"}


def close_options():
    # Close, Escape and B: the options close and the main panel comes back.
    return [call("OpenOptions"), {"target": "#main", "component": "GameObject", "operation": "SetActive",
                                  "argument": True}]


# The skin page's stage stands away from the island, straight ahead of the menu
# camera's spot for it (the camera only moves there, it keeps its turn).
SKIN_STAGE = (30, 0, 0)
SKIN_CAMERA = (28.9, 1.75, -4.4)


def skin_panel():
    # The skin page (template SkinPage): preview on the stage, browse, unlock, choose.
    return instance("SkinPage", id="skin", overrides={
        "Actions/Choose": {"Button": {"onClick": [call("SelectedAndStartGame")]}},
        "Back": {"Button": {"onClick": [call("Backbutton")]}},
        "": {"SkinSelection": {"playerSelectorPosition": "#skinstage/Spot", "Save": MENU, "AdsManager": MENU},
             "PanelFocus": {"onCancel": [call("Backbutton")]}}})


def skin_stage():
    return [block("Skin Floor", (SKIN_STAGE[0], -0.5, SKIN_STAGE[2] + 3), (16, 1, 16), "#3D5A80"),
            block("Skin Wall", (SKIN_STAGE[0], 3, SKIN_STAGE[2] + 7), (16, 8, 1), "#293241"),
            instance("SkinStage", id="skinstage", position=SKIN_STAGE),
            {"name": "Skin Camera Position", "id": "skincam", "position": list(SKIN_CAMERA)}]


def credits_panel():
    content = ui("Content", rect((0, 0), (1, 0), (0, 0), (0, 0), pivot=(0.5, 1)),
                 {"type": "RichTextLabel", "fontSize": 40, "alignment": "UpperCenter", "color": "#FFFFFF",
                  "raycastTarget": False}, id="creditsContent")
    # PanelFocus: Close is selected while they show and the main panel's Credits again
    # when they close (Escape and B are the credits' own).
    return ui("Panel Credits", rect((0, 0), (1, 1)), {"type": "Image", "color": "#0E1621F2"}, {"type": "PanelFocus"},
              {"type": "CreditsControllers", "AssetCredits": "text/credits.txt", "AssetName": "text/credits_names.txt",
               "CreditsLabel": "#creditsContent", "TextRect": "#creditsContent", "mainRech": "#creditsContent",
               "initposition": 0, "speed": 2, "keyTitles": "ui_credits", "mainMenuController": MENU},
              id="credits", active=False, children=[
                  content,
                  button("Close", "ui_close", rect((1, 1), (1, 1), (-40, -40), (300, 100), pivot=(1, 1)),
                         [call("CancelCredits", target="#credits", component="CreditsControllers")], glyph="close"),
              ])


def menu():
    s = Scene("The main menu: the title screen waits for any key, touch or the first action; the main panel "
              "starts the game, opens the options, the credits, the achievements and the privacy page, or quits. "
              "Start opens the skin page on its stage; Options the options panel. Written by "
              "tools/levelgen/gen_frontend.py.")
    s.add(camera(TITLE_VIEW[0], TITLE_VIEW[1], 34.02, color="#7EC8F2", clear="Skybox", id="maincam",
                 extra=[{"type": "Animator", "controller": "animators/MenuCamera.json"}]))
    s.add(sky(9, backdrop="sea", backdrop_y=-1.3))  # morning; the island stands in the sea
    s.add(block("Island", (0, -0.5, 0), (16, 1, 12), "#7BA05B"))
    s.add(block("Path", (-1.5, 0.01, -1), (1.6, 0.02, 8), "#E8D9A8", collider=False))
    for i, (x, z, h, color) in enumerate([(-4.5, 3, 1.2, "#E4572E"), (4.8, 2.5, 0.8, "#2E86DE"),
                                          (-6, 0, 0.6, "#FFD23F"), (6.2, -0.5, 1.5, "#76B041")]):
        # Painted toy blocks: wood under the paint, so their edges and grain read.
        s.add(block("Pillar %d" % (i + 1), (x, h / 2, z), (1, h, 1), color, kind="Wood"))
    # A big button floats over the island, bobbing.
    s.add({"name": "Floating Button", "position": [-2.6, 2.0, 2.5], "rotation": [-20, 0, 0],
           "components": [{"type": "AnimationManager"}], "children": [
               {"name": "Base", "scale": [1.1, 0.12, 1.1],
                "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                               {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#E8E4D8"}]},
               {"name": "Cap", "position": [0, 0.16, 0], "scale": [0.8, 0.08, 0.8],
                "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                               {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#E63946"}]}]})
    s.add(instance("Character0", name="Menu Character", id="hero", position=(1.6, 0, 0), rotation=(0, 200, 0),
                   overrides={"": {"SimpleCharacterControl": {"enabled": False}}}))
    s.add({"name": "Menu", "id": "menu", "components": [
        {"type": "MainMenuController", "VersionTxt": "#version", "TouchText": "#touch", "TitlePanel": "#title",
         "MainPanel": "#main", "PanelOption": "#options", "PanelSkin": "#skin", "MainCamera": "#maincam",
         "PanelCredits": "#credits", "Save": "#menu", "AdsManager": "#menu", "MenuCharacterAnimation": "#hero",
         "grapichsPanel": "#options/Box/Graphics", "audioPanel": "#options/Box/Audio",
         "skinsCollecion": "data/Skins.json", "CurrentCamera": "#maincam", "SkinCameraPosition": "#skincam",
         "skinPage": "#skin"},
        {"type": "Save"}, {"type": "AdsManager"},
        # The achievements belong to the Google Play games platform.
        {"type": "PlataformManager", "disableObjects": ["#achievements"]}]})
    for o in skin_stage():
        s.add(o)
    s.add(canvas([title_panel(), main_panel(), options_panel(), skin_panel(), credits_panel()]))
    s.add(games_service())
    return s


# The menu camera: the title's view, and on "Menu" a glide to the main panel's view,
# where the character stands beside the buttons.
TITLE_VIEW = ([0, 1.9, -7.5], [9, 0, 0])
MENU_VIEW = ([0.3, 1.75, -6.6], [9, 1, 0])


def camera_animator():
    (tp, tr), (mp, mr) = TITLE_VIEW, MENU_VIEW
    return {
        "parameters": [{"name": "Menu", "type": "trigger"}],
        "clips": {
            "Title": {"length": 1, "loop": True, "curves": [{"path": "", "property": "position", "keys": [[0, *tp]]},
                                                            {"path": "", "property": "rotation", "keys": [[0, *tr]]}]},
            "ToMenu": {"length": 0.9, "loop": False, "curves": [
                {"path": "", "property": "position", "keys": [[0, *tp], [0.45, *[(a + b) / 2 for a, b in zip(tp, mp)]],
                                                              [0.9, *mp]]},
                {"path": "", "property": "rotation", "keys": [[0, *tr], [0.9, *mr]]}]},
        },
        "states": [{"name": "Title", "clip": "Title"}, {"name": "Menu", "clip": "ToMenu"}],
        "defaultState": "Title",
        "transitions": [{"from": "Title", "to": "Menu", "conditions": [{"parameter": "Menu"}]}],
    }


# --- Credits texts --------------------------------------------------------------------

CREDITS_NAMES = [
    "Brambel",
    "The Button Rush team at Brambel",
    "Brambel engine crew",
    "Brambel art corner",
    "Brambel sound shed",
    "Every Brambel play tester",
    "Our families and friends",
]

CREDITS_TEMPLATE = """<size=96><b>Button Rush</b></size>
{{name_0}}



<color=#FFD23F><b>{{title_0}}</b></color>
{{name_1}}


<color=#FFD23F><b>{{title_1}}</b></color>
{{name_2}}
{{name_1}}


<color=#FFD23F><b>{{title_2}}</b></color>
{{name_3}}


<color=#FFD23F><b>{{title_3}}</b></color>
{{name_4}}


<color=#FFD23F><b>{{title_4}}</b></color>
{{name_5}}


<color=#FFD23F><b>{{title_5}}</b></color>
{{name_6}}
SDL, Bullet, Recast and Detour, OpenAL Soft, pugixml, stb, GLM, fmt, DejaVu fonts




<size=72><b>{{title_6}}</b></size>"""


def write_text(relative, content):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


with open(os.path.join(ROOT, "animators", "MenuCamera.json"), "w") as f:
    json.dump(camera_animator(), f, indent=1)
    f.write("\n")
boot().write(os.path.join(ROOT, "scenes", "Boot.scene.json"))
menu().write(os.path.join(ROOT, "scenes", "Menu.scene.json"))
write_text("text/credits.txt", CREDITS_TEMPLATE)
write_text("text/credits_names.txt", "\n".join(CREDITS_NAMES))
print("wrote Boot, Menu and the credits texts")
