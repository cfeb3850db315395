#!/usr/bin/env python3
"""Writes Level16 into assets/scenes: hunters at night. Walled yards of an old keep
under the moon, each with an `EnemyHunter` walking its round between two posts; it
chases a player it sees (16 m, 4 m/s against the player's 5), searches where it lost
them for 5 s and goes back to its round. Walls and pillars block its sight; the yards'
rims keep it in, and the terraces between the yards stand higher than it can step, so a
player up there is out of its reach and, from the yard below, out of its sight.

Lamps on posts and a light over every button light the way; the moon hangs over the
far end."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group  # noqa: E402
from ladderparts import ice_crystals  # noqa: E402
from leveldesc import Enemy, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, write_level  # noqa: E402

PAVING, FLAG, TERRACE, WALL, RIM = "#D2CCBC", "#C4BEAE", "#E0D3AE", "#A9A5B8", "#A89A84"
LAMP_LIGHT = [1.0, 0.78, 0.45, 1]
COVER_HEIGHT = 2.6


def wall(name, x, top, z, size):
    """Cover: a block standing on a floor at `top`, `size` (x, z) across, 2.6 m high."""
    return block(name, (x, top + COVER_HEIGHT / 2, z), (size[0], COVER_HEIGHT, size[1]), WALL)


def pillar(name, x, top, z):
    return block(name, (x, top + 1.6, z), (1.3, 3.2, 1.3), WALL)


def point_light(name, at, color=LAMP_LIGHT, intensity=2.2, reach=12):
    return {"name": name, "position": [float(v) for v in at],
            "components": [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": reach}]}


def lamp(name, x, top, z):
    """A lamp on a post (ladderparts.lamp): a dark post, a glowing head and its warm light."""
    from ladderparts import lamp as lamp_post
    return lamp_post(name, (x, top, z), height=2.6, color="#FFE2A0", light=tuple(LAMP_LIGHT[:3]), intensity=0.85, reach=9)


def button_lights(level):
    """A cool light over every button, so the next one shows in the dark."""
    out = []
    for i, b in enumerate(level.buttons):
        out.append(point_light(f"Button Light {i + 1}", (b.x, level.floor(b.on).top + 2.2, b.z), color=[0.7, 0.85, 1.0, 1],
                               intensity=1.0, reach=6))
    return out


def moon():
    return group("Moon", [
        {"name": "Disc", "scale": [14, 14, 14], "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                                                              {"type": "MeshRenderer", "material": "builtin/Unlit", "color": "#F4F0DA"}]},
    ], (-40, 38, 200))


def low_wall(name, x, top, z, size, height=1.1):
    """Cover a player jumps over (a hunter steps up 0.3 m and stays behind it)."""
    return block(name, (x, top + height / 2, z), (size[0], height, size[1]), TERRACE)


# The first yard: its button behind the long wall, then out through the gap on the
# right, where Hunter A sees the player and comes; the button by the gap and a leap up
# onto the terrace, where it loses them. In the second yard the button behind the wall,
# then round by the gap on the left (safe) or over the low wall (faster, a jump over
# 1.1 m) to the button in the open, where Hunter B sees the player and comes; a leap up
# onto the keep, out of its reach.
def tower(name, x, top, z, height=8.0):
    """A round tower of the keep's outer wall, with a lit window and battlements."""
    parts = [{"name": "Body", "position": [0, height / 2, 0], "scale": [3.2, height / 2, 3.2],
              "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                             {"type": "MeshRenderer", "material": "builtin/Lit", "color": WALL}]},
             block("Window", (0, height * 0.7, -1.58), (0.6, 0.9, 0.1), "#FFD27A", collider=False, material="builtin/Unlit")]
    for i in range(6):
        a = i / 6 * 2 * math.pi
        parts.append(block(f"Merlon {i + 1}", (1.35 * math.sin(a), height + 0.35, 1.35 * math.cos(a)), (0.7, 0.7, 0.5), WALL,
                           rotation=(0, math.degrees(a), 0), collider=False))
    return group(name, parts, (x, top, z))


def cypress(name, x, top, z, size=1.0):
    """A dark cypress: a flared bark trunk and a tall crown of leafy lumps (gen_props.py)."""
    return group(name, [
        {"name": "Trunk", "position": [0, 0.5 * size, 0], "scale": [0.5 * size, 1.0 * size, 0.5 * size],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropTrunk.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#6A5038", "detail": "Bark"}]},
        {"name": "Crown", "position": [0, 2.4 * size, 0], "scale": [1.5 * size, 3.2 * size, 1.5 * size],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropCrownTall.mesh.json"},
                        {"type": "MeshRenderer", "material": "materials/Foliage.json", "color": "#5F9A66"}]},
    ], (x, top, z))


def level16_route(through_the_first_yard, through_the_second_yard):
    return [
        Land(1),
        Leap(2, 3, 3, 12, "Yard"),
        Land(2),
        *through_the_first_yard,
        Land(3),
        Leap(5.5, 34, 5.5, 45, "Terrace"),
        Land(4),
        Leap(0, 50, 1, 60, "Court"),
        Land(5),
        *through_the_second_yard,
        Land(6),
        Leap(-3, 77, -3, 89, "Keep"),
        Land(7),
    ]


THROUGH_THE_GAP = [Run(0, 19), Run(5.5, 22), Run(5.5, 26)]
STRAIGHT_THROUGH_THE_GAP = [Run(5.5, 22.5), Run(5.5, 26)]
ROUND_BY_THE_GAP = [Run(-7.5, 63), Run(-7.5, 68.5)]
OVER_THE_LOW_WALL = [Run(2, 62.5), Leap(2, 62.5, 1.5, 68.5, "Court", run_up=1.6)]


def level16():
    level = Level(
        16, hour=23, par=40, hint="ui_hint_level_16",
        comment="Level 16: hunters at night, who chase a player they see and search where they lost them, "
                "among walls and pillars that block their sight. Written by tools/levelgen/gen_level16.py.",
        floors=[
            Floor("Start", x=0, top=0.8, z=(-6, 6), width=10, color=TERRACE),
            Floor("Yard", x=0, top=0, z=(9, 42), width=18, color=PAVING, rim=True, rim_color=RIM),
            Floor("Terrace", x=0, top=1.2, z=(42, 54), width=12, color=TERRACE),
            Floor("Court", x=0, top=0, z=(56.5, 84), width=18, color=FLAG, rim=True, rim_color=RIM),
            Floor("Keep", x=2, top=1.2, z=(84, 98), width=12, color=TERRACE),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Yard", x=-4, z=17),
            Press("Yard", x=5.5, z=30.5),
            Press("Terrace", x=-1, z=47),
            Press("Court", x=5, z=61.5),
            Press("Court", x=1.5, z=73.5),
            Press("Keep", x=1, z=93),
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Keep", -1.5, 95.5),
        enemies=[Enemy("EnemyHunter", "Yard", -3, 32, "Hunter A", fields={"useWaypoints": True},
                       patrol=[("Yard", -6, 32), ("Yard", 0, 32)]),
                 Enemy("EnemyHunter", "Court", 5.5, 80, "Hunter B", fields={"useWaypoints": True},
                       patrol=[("Court", 3, 80), ("Court", 8, 80)])],
        route=level16_route(THROUGH_THE_GAP, ROUND_BY_THE_GAP),
        fast_route=level16_route(STRAIGHT_THROUGH_THE_GAP, OVER_THE_LOW_WALL),
    )
    level.scenery = [
        Scenery([wall("Wall A", -4.5, 0, 24, (9, 0.8)), pillar("Pillar A", -7, 0, 38), pillar("Pillar B", 7.8, 0, 37),
                 wall("Wall B", -3.5, 0, 66, (5, 0.8)), low_wall("Low Wall", 1.5, 0, 66, (5, 0.8)), wall("Wall C", 6.5, 0, 66, (5, 0.8)),
                 pillar("Pillar C", -6, 0, 76), pillar("Pillar D", 2.5, 0, 76.5)]),
        Scenery([lamp("Lamp A", 4.2, 0.8, 4.5), lamp("Lamp B", -7.5, 0, 12), lamp("Lamp C", 7.5, 0, 20), lamp("Lamp D", -7.5, 0, 30),
                 lamp("Lamp E", 5, 1.2, 44), lamp("Lamp F", -7.5, 0, 60), lamp("Lamp G", 7.5, 0, 76), lamp("Lamp H", -3.5, 1.2, 86),
                 lamp("Lamp I", 7, 1.2, 96), lamp("Lamp J", -3, 0, 35.5), lamp("Lamp K", -2, 0, 81.5), lamp("Lamp L", -1.3, 0, 64.9)]),
        # Frost at the feet of the yards' lamps on the cold night.
        Scenery([ice_crystals(f"Frost {n}", (x, top, z + 0.8), size) for n, x, top, z, size in (
            ("B", -7.5, 0, 12, 0.9), ("C", 7.5, 0, 20, 0.8), ("D", -7.5, 0, 30, 1.0), ("F", -7.5, 0, 60, 0.8),
            ("G", 7.5, 0, 76, 0.9))]),
        Scenery([tower("Tower A", -11.5, 0, 42), tower("Tower B", 11.5, 0, 42), tower("Tower C", -5.5, 1.2, 99.5, 10),
                 tower("Tower D", 9.5, 1.2, 99.5, 10), cypress("Cypress A", -4.2, 0.8, 5), cypress("Cypress B", 4.3, 0.8, 0.5, 1.2),
                 cypress("Cypress C", -4.5, 1.2, 52), cypress("Cypress D", 7, 1.2, 87, 0.9)]),
        Scenery(button_lights(level)),
        Scenery([moon()]),
    ]
    return level


if __name__ == "__main__":
    write_level(level16())
    print("wrote Level16")
