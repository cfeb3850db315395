#!/usr/bin/env python3
"""Writes Level1 and Level2 (assets/scenes/LevelN.scene.json) and their routes
(LevelN.route.json), from the numbers of docs/level-design.md: jump height 1.49 m,
jump length 5.75 m at full speed, slopes of 20 degrees or less."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from leveldesc import write_par  # noqa: E402
from levelkit import block, group, ramp, vec  # noqa: E402
from ladderparts import tree as ladder_tree  # noqa: E402
from levelparts import (celebration, fall_volume, founder, jump_to, level_scene, pads_and_buttons,  # noqa: E402
                        start_and_finish, write_route, wp)

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")
GRASS, MEADOW, PATH, STONE, WOOD, SAND = "#7BA05B", "#93B86B", "#D9C48F", "#9AA3AD", "#B07A4B", "#E8D9A8"
PAD = "#F4F1E8"


def tree(name, at, size=1.0):
    """The meadow's trees (ladderparts.tree), their trunks solid: the way round them stays."""
    return ladder_tree(name, at, size, collider=True)


def rule_picture():
    """Painted on the rule sign's board (its face at z = -0.05): a dotted jump landing on
    a red button."""
    def paint(name, mesh, at, size, color):
        return {"name": name, "position": vec((at[0], at[1], -0.06)), "scale": vec((size[0], size[1], 0.02)),
                "components": [{"type": "MeshFilter", "mesh": "builtin/" + mesh},
                               {"type": "MeshRenderer", "material": "builtin/Unlit", "color": color, "castShadows": False}]}
    parts = [paint("Picture Base", "Cube", (0.24, 1.25), (0.52, 0.07), "#6B5B4B"),
             paint("Picture Cap", "Cube", (0.24, 1.315), (0.34, 0.07), "#E63946")]
    for i in range(6):
        t = i / 5
        x, y = -0.45 + 0.69 * t, 1.30 + 1.82 * t - 1.72 * t * t
        parts.append(paint(f"Picture Jump {i + 1}", "Sphere", (x, y + 0.04 * t), (0.09, 0.09), "#2E86DE"))
    return parts


def level1():
    s = level_scene(1, 8, "Level 1: landing on buttons and the counter. Four buttons on low pads along a "
                          "meadow path. Written by tools/levelgen/gen_levels.py.")
    s.add(group("Ground", [
        block("Meadow", (0, -0.5, 15), (20, 1, 46), GRASS),
        block("Path", (0, 0.01, 15), (3, 0.02, 40), PATH, collider=False),
        tree("Tree A", (-7, 0, 4)), tree("Tree B", (7, 0, 9), 1.2), tree("Tree C", (-6.5, 0, 26), 0.9),
        tree("Tree D", (7.5, 0, 30)), tree("Tree E", (-7.5, 0, 35), 1.1),
    ]))
    pads = [(0, 0, 6), (4, 0, 13), (-4, 0, 20), (0, 0, 28)]
    s.add(pads_and_buttons(pads, 0.4, PAD))
    # The rule sign stands beside the path before the first button, its face turned to the
    # player coming from the start; its volume reaches over the path, so the hint opens as
    # the player runs past and closes before the first landing.
    s.add(founder((-2.7, 0, 1.5), "ui_hint_level_1", yaw=-35, reach=4.2, overrides={
        "Mark": {"active": False}, "": {"children": rule_picture()}}))
    s.add(start_and_finish((0, 0.05, -3), (0, 0, 34)))
    s.add(celebration((0, 0, 34)))
    s.add(fall_volume(-12))
    s.write(os.path.join(SCENES, "Level1.scene.json"))

    route, here = [], (0, 0, -3)
    for at in pads:
        top = (at[0], 0.77, at[2])
        route += [wp(jump_to(here, top), jump=True, tolerance=0.3), wp(top, settle=True, tolerance=0.6)]
        here = top
    write_route(os.path.join(SCENES, "Level1.route.json"), route)
    write_par(1, 12)


def level2():
    s = level_scene(2, 9, "Level 2: gaps and heights over the fall volume. Platforms 2.5 to 3.5 m apart, "
                          "up to 1 m higher than the last. Written by tools/levelgen/gen_levels.py.")
    # (centre x, top y, start z, end z, width)
    platforms = [(0, 0.0, -6, 6, 10), (0, 0.5, 8.5, 17.5, 6), (3, 1.0, 20.5, 29.5, 6), (3, 2.0, 32, 41, 6),
                 (-1, 1.0, 44.5, 53.5, 7), (-1, 0.5, 56.5, 66, 10)]
    colors = [GRASS, MEADOW, SAND, STONE, MEADOW, GRASS]
    ground = [block(f"Platform {i + 1}", (x, top - 2, (z0 + z1) / 2), (w, 4, z1 - z0), colors[i])
              for i, (x, top, z0, z1, w) in enumerate(platforms)]
    s.add(group("Ground", ground))
    # Pads beside the line the route crosses the gaps on, so every run-up is clear.
    pads = [(-1.8, 0.5, 15), (1.2, 1.0, 27), (4.6, 2.0, 38.5), (-2.8, 1.0, 51), (-2.8, 0.5, 63)]
    s.add(pads_and_buttons(pads, 0.4, PAD))
    s.add(founder((-3, 0, -1), "ui_hint_level_2", yaw=-56, reach=4.0))
    s.add(start_and_finish((0, 0.05, -3), (-1, 0.5, 65)))
    s.add(celebration((-1, 0.5, 65)))
    s.add(fall_volume(-10))
    s.write(os.path.join(SCENES, "Level2.scene.json"))

    # Across each gap from 0.6 m before its edge, settle, then jump onto the pad.
    route = []
    for i, pad in enumerate(pads):
        prev, here = platforms[i], platforms[i + 1]
        line_from, line_to = prev[0], here[0]
        take_off = ((line_from + line_to) / 2, prev[1], prev[3] - 0.6)
        landing = (line_to, here[1], here[2] + 2.0)
        top = (pad[0], pad[1] + 0.77, pad[2])
        route += [wp((take_off[0], take_off[1], take_off[2] - 2.5)), wp(take_off, jump=True, tolerance=0.3),
                  wp(landing, settle=True, tolerance=0.8),
                  wp(jump_to(landing, top), jump=True, tolerance=0.3), wp(top, settle=True, tolerance=0.6)]
    write_route(os.path.join(SCENES, "Level2.route.json"), route)
    write_par(2, 24)


level1()
level2()
print("wrote Level1 and Level2")
