#!/usr/bin/env python3
"""Writes the hub (assets/scenes/Hub.scene.json) and the number label its portals put on
their signs (assets/templates/LevelNumber.json).

The hub is an island that reads as the game's map: a path winds over it in four rows,
and the 22 portals stand along it in level order (child i of LevelSelector is level
i + 1), each on a stone pad that shows even while its portal is closed. The first-run
intro starts beside portal 1: the character walks towards the viewer while the intro
camera glides in from a view over the whole island."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from hubparts import HUB, game_complete_reward, hub_canvas, intro_ui, number_label, portal, reward_animator, reward_star_mesh  # noqa: E402
from levelkit import Scene, block, group, instance, sky, vec  # noqa: E402
from ladderparts import tree as ladder_tree  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
GRASS, MEADOW, PATH, STONE, SEA, HEDGE = "#7BA05B", "#93B86B", "#D9C48F", "#9AA3AD", "#3F88C5", "#4F7A3A"
LINTELS = ["#E63946", "#F4A261", "#2A9D8F", "#457B9D", "#9B5DE5", "#F15BB5"]

# The path: rows along x at these z values, walked alternately east and west; the
# portals stand on the north side of their row, their openings facing the path.
ROWS = [(0.0, 6), (16.0, 6), (32.0, 5), (48.0, 5)]
ROW_END = 30.0
SPACING = 9.0
PORTAL_SET_BACK = 4.5
PATH_WIDTH = 4.0
FEET = 0.05


def portal_spots():
    """(x, z) of every portal in level order, and the yaw its opening faces (the path
    lies south of it, so every opening looks towards -z)."""
    spots = []
    for r, (z, count) in enumerate(ROWS):
        xs = [(i - (count - 1) / 2) * SPACING for i in range(count)]
        if r % 2:
            xs.reverse()
        spots += [(x, z + PORTAL_SET_BACK) for x in xs]
    assert len(spots) == 22
    return spots


def rotate_yaw(local, yaw):
    a = math.radians(yaw)
    x, y, z = local
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def world(spot, local, yaw=180):
    d = rotate_yaw(local, yaw)
    return (spot[0] + d[0], d[1], spot[1] + d[2])


def tree(name, at, size=1.0):
    """The island's trees (ladderparts.tree), their trunks solid: the way round them stays."""
    x, z = at
    return ladder_tree(name, (x, 0, z), size, collider=True)


def island():
    path = []
    for r, (z, _) in enumerate(ROWS):
        path.append(block(f"Path Row {r + 1}", (0, 0.01, z), (2 * ROW_END + PATH_WIDTH, 0.02, PATH_WIDTH), PATH,
                          collider=False))
    for r in range(len(ROWS) - 1):
        x = ROW_END if r % 2 == 0 else -ROW_END
        z0, z1 = ROWS[r][0], ROWS[r + 1][0]
        path.append(block(f"Path Turn {r + 1}", (x, 0.012, (z0 + z1) / 2), (PATH_WIDTH, 0.02, z1 - z0), PATH,
                          collider=False))
    pads = [block(f"Pad {i + 1:02d}", (x, 0.03, z), (3.6, 0.06, 2.2), STONE, collider=False)
            for i, (x, z) in enumerate(portal_spots())]
    for pad in pads:  # drawn with round corners and a bevel (tools/levelgen/gen_props.py)
        pad["components"][0]["mesh"] = "meshes/PropPortalBase.mesh.json"
    # A hedge all round keeps the character on the island.
    hedges = [block("Hedge South", (0, 0.6, -15), (86, 1.2, 1), HEDGE), block("Hedge North", (0, 0.6, 63), (86, 1.2, 1), HEDGE),
              block("Hedge West", (-43, 0.6, 24), (1, 1.2, 78), HEDGE), block("Hedge East", (43, 0.6, 24), (1, 1.2, 78), HEDGE)]
    trees = [tree(f"Tree {i + 1}", at, size) for i, (at, size) in enumerate([
        ((-38, -10), 1.2), ((-34, 8), 1.0), ((38, -8), 1.1), ((36, 24), 1.3), ((-38, 30), 1.0), ((38, 56), 1.2),
        ((-12, 9), 0.8), ((14, 25), 0.9), ((-5, 41), 0.85), ((20, 58), 1.1), ((-25, 58), 1.0), ((5, -10), 1.0)])]
    return [
        block("Sea", (0, -1.6, 24), (400, 1, 400), SEA, collider=False),
        group("Island", [block("Ground", (0, -0.5, 24), (88, 1, 80), GRASS),
                         block("Meadow", (0, 0.005, 24), (80, 0.01, 72), MEADOW, collider=False)]),
        group("Path", path), group("Portal Pads", pads), group("Hedges", hedges), group("Trees", trees),
    ]


def intro(first):
    """The intro group near portal 1: where the character starts (portal 1's finish spot,
    where a new game puts it), where it walks to, and the intro camera's path."""
    start = world(first, (2.7, FEET, 2.2))
    yaw = 215  # walking towards the viewer, portal 1 over its shoulder
    front = (start[0] + 4 * math.sin(math.radians(yaw)), FEET, start[2] + 4 * math.cos(math.radians(yaw)))
    pitch, view_yaw = 18, 35
    forward = (math.sin(math.radians(view_yaw)) * math.cos(math.radians(pitch)), -math.sin(math.radians(pitch)),
               math.cos(math.radians(view_yaw)) * math.cos(math.radians(pitch)))
    # The view centres on a point short of the character, so it stands above the
    # narration panel with portal 1 behind it.
    look = (front[0] - forward[0] * 2.5, 0.3, front[2] - forward[2] * 2.5)
    end = tuple(look[i] - forward[i] * 8 for i in range(3))
    begin = tuple(look[i] - forward[i] * 46 for i in range(3))
    return start, yaw, group("Intro", [
        {"name": "Intro Camera", "tag": "MainCamera", "position": vec(begin), "rotation": [pitch, view_yaw, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.2, "farClipPlane": 500,
                         "clearFlags": "Skybox"}, {"type": "AudioListener"}], "id": "introcam"},
        {"name": "Start", "id": "posinit", "position": vec(start)},
        {"name": "Front", "id": "posfront", "position": vec(front)},
        {"name": "Camera Point", "id": "poscamera", "position": vec(end)},
        intro_ui(),
    ], id="intro", active=False, components=[
        {"type": "IntroGameManager", "Hub": HUB, "DialogManager": "#dialog", "pos_init": "#posinit",
         "pos_front": "#posfront", "pos_camera": "#poscamera", "Camera": "#introcam", "current_dialog": 0,
         "max_dialog": 4, "skipLabel": "#skiphint"}])


def hub():
    s = Scene("The hub: an island map with the 22 level portals along a winding path, the level-information "
              "and pause panels, the first-run intro and the reward for finishing every level. "
              "Written by tools/levelgen/gen_hub.py.")
    s.add(sky(9, backdrop="sea", backdrop_y=-1.4))  # under the island's own sea
    s.add(island())
    spots = portal_spots()
    portals = [portal(i + 1, (x, 0, z), 180, LINTELS[i % len(LINTELS)]) for i, (x, z) in enumerate(spots)]
    s.add(group("LevelSelector", portals, id="selector"))
    s.add({"name": "World Labels", "id": "worldlabels"})
    start, yaw, intro_group = intro(spots[0])
    s.add({"name": "Initial Position", "id": "initial", "position": vec(start), "rotation": [0, yaw, 0]})
    s.add({"name": "HubController", "id": "hub", "components": [
        {"type": "Save"},
        {"type": "HubController", "Save": HUB, "skinsCollecion": "data/Skins.json", "initialPosition": "#initial",
         "LevelSelector": "#selector", "PanelGame": "#panelgame", "PanelPausa": "#pause", "levelText": "#leveltitle",
         "CanvasControl": "#levelinfo", "txtBestTime": "#besttime", "txtDateBestTime": "#bestdate",
         "Camera": "#rig", "Intro": "#intro", "GameComplete": "#complete", "levelMissing": "#missing",
         "playButton": "#play"}]})
    s.add(intro_group)
    s.add(game_complete_reward((-13.5, 0, 59.5)))  # behind the last portal, beside it
    s.add(hub_canvas())
    s.add(instance("FreeLookCameraRig", id="rig", position=start))
    s.add(instance("GameHelpers", overrides={"": {"GameHelpers": {"MainCamera": "#rig", "MobilInput": "#touch"}}}))
    s.add(instance("MainTheme"))
    s.add(instance("TouchControls", id="touch"))
    s.write(os.path.join(ROOT, "scenes", "Hub.scene.json"))

    with open(os.path.join(ROOT, "templates", "LevelNumber.json"), "w") as f:
        json.dump(number_label(), f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "meshes", "RewardStar.mesh.json"), "w") as f:
        json.dump(reward_star_mesh(), f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "animators", "GameComplete.json"), "w") as f:
        json.dump(reward_animator(), f, indent=1)
        f.write("\n")


hub()
print("wrote Hub, the LevelNumber template and the reward's star and animation")
