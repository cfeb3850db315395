#!/usr/bin/env python3
"""Writes Level22 (assets/scenes/Level22.scene.json, its routes and par): the finale.

A volcano at dusk, climbed from a shore to its summit with everything of the ladder on
the way, each where failing is plain to see:

- the guards' pit: stepping stones 3.5 m over a pit where two guards patrol (they kill
  within 2 m: out of their reach on the stones, not if you fall);
- the gate's drawbridge over the first lava (or its side pad's throw, the quicker way);
- the wanderers and the ram on the walled plaza;
- the gauntlet: a piston and a spike trap in one lane (or the high stones beside it);
- a jump pad up to the tower, spinning discs over the lava (or the side stone);
- a trampoline up to the crest, whose button opens the court's door; a hunter waits in
  the court; a pad lifts onto the battlement, and the ridge's quick spikes lead up to
  the summit.

When the last button is pressed the level-end camera shows the whole volcano from high
over the summit: the way climbed, spread out below in the dusk."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance  # noqa: E402
from leveldesc import (Bounce, Enemy, Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor,  # noqa: E402
                       WaitOpen, Wanderer, write_level_with_end_view)
from ladderparts import (STONE, jump_pad, lava_pool, piston, post, spikes, spinner, trampoline,  # noqa: E402
                         trampoline_pit, wall_with_door, watcher)

# The volcano's colours at dusk: dark basalt and ash for the rock, warm ochre and
# moss for the ways, pale sand on the shore, gold where the summit is.
BASALT, ASH, OCHRE, MOSS, SHORE, GOLD = "#5B5560", "#8E8794", "#D39A4E", "#8DA25E", "#E4D3A6", "#E9B949"
RIM, WALL = "#B58A5A", "#6E6470"


def rock(name, x, top, z, width, color):
    """A floor of the volcano: its block reaches down into the lava or the sea."""
    return Floor(name, x=x, top=top, z=z, width=width, color=color, depth=top + 6)


def torch(name, x, y, z):
    """A brazier on a post: a glow that reads in the dusk (seen, not stood on)."""
    return group(name, [
        block("Post", (0, 0.8, 0), (0.25, 1.6, 0.25), "#3E3A40", collider=False),
        {"name": "Flame", "position": [0, 1.85, 0], "scale": [0.5, 0.6, 0.5],
         "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": "#FFB23F"}]},
    ], (x, y, z))


def volcano_walls():
    """The crater's slopes round the level, stepped and dark (low on the east), and the sea at the shore."""
    parts = []
    for i, z in enumerate(range(-60, 91, 15)):
        for side in (-1, 1):
            # Low on the east, where the end view looks over the crater's rim.
            h = 10 + (i % 4) * 3 + max(0, z) / 8 if side < 0 else 3 + (i % 3) * 1.5
            parts.append(block(f"Slope {'L' if side < 0 else 'R'}{i}", (side * (24 + (i % 3) * 2), h / 2 - 2, z),
                               (10, h, 15.5), BASALT if (i + (side > 0)) % 2 else WALL, collider=False))
    parts.append(block("Cone", (0, 9, 96), (44, 22, 14), BASALT, collider=False))
    sea = [instance("WaterSurface", name=f"Sea {i + 1}-{j + 1}", position=(x, -5.0, z))
           for i, z in enumerate((-110, -90)) for j, x in enumerate((-20, 0, 20))]
    return parts + sea


def torches():
    spots = [(-4.5, 0, -105), (4.5, 0, -105), (-5.5, 1.0, -73), (5.5, 1.0, -60), (-6.5, 1.0, -23), (4.5, 3.5, -13),
             (-4.5, 4.0, 9), (4.5, 6.5, 21), (-3.5, 8.0, 43), (-5.5, 9.0, 59.5), (5.5, 9.0, 59.5)]
    return [torch(f"Torch {i + 1}", x, y, z) for i, (x, y, z) in enumerate(spots)]


def route(gate, gauntlet, discs):
    return [
        Land(1),
        Leap(-0.5, -107, 0, -100, "Stone A"),
        Leap(0, -100, 0, -94, "Stone B"),
        Leap(0, -94, 0, -88, "Stone C"),
        Leap(0, -88, 0, -81.5, "Gate"),
        Land(2),
        *gate,
        Land(3),
        *gauntlet,
        Land(4), Land(5),
        Bounce(0, -25, 0, -19.5, "Tower"),
        Land(6),
        *discs,
        Land(7),
        Run(2, 3),
        Bounce(2, 7, 2, 17, "Crest"),
        Land(8),
        Run(-3, 24),
        Run(-3, 25.5),
        WaitOpen("Door"),
        Run(-3, 29),
        Bounce(-3, 31, -3, 37, "Battlement"),
        Land(9),
        Leap(0, 42, 0, 47.5, "Ridge"),
        WaitFor(0, 48, "Spikes C"),
        WaitFor(0, 52, "Spikes D"),
        Leap(0, 52, 0, 60.5, "Summit"),
        Land(10), Land(11),
    ]


OVER_THE_BRIDGE = [Run(-3.5, -72.7), WaitOpen("Bridge"), Run(-3.5, -63.5)]
THROWN_BY_THE_SIDE_PAD = [Bounce(3.5, -74.5, 3.5, -63.5, "Causeway")]
THROUGH_THE_GAUNTLET = [WaitFor(0, -47.5, "Piston"), WaitFor(0, -42.2, "Spikes A"), Leap(0, -42.2, 0, -32, "Plaza")]
ALONG_THE_HIGH_STONES = [Leap(2, -54, 4.5, -47, "Stone 1"), Leap(4.5, -47, 4.5, -41, "Stone 2"),
                         Leap(4.5, -41, 3.5, -32, "Plaza")]
OVER_THE_DISCS = [Leap(0, -16, 0, -8.5, "Post A"), Leap(0, -8.5, 0, -4, "Post B", run_up=1.2),
                  Leap(0, -3.5, 0, 2, "Island", run_up=1.2)]
OVER_THE_SIDE_STONE = [Run(-4, -17), Leap(-4, -17, -4, -7, "Side Stone"), Leap(-4, -7, -3, 2, "Island")]

FINISH = ("Summit", -1, 74)


def level22():
    return Level(
        22, hour=19, par=80, hint="ui_hint_level_22",
        comment="Level 22: the finale. A volcano climbed at dusk with everything of the ladder (guards, wanderers, "
                "a ram, a hunter, watchers; bridge, door, spikes, piston, pads, discs, trampoline, lava, water), "
                "and the whole level seen from over the summit at the end. Written by tools/levelgen/gen_level22.py.",
        floors=[
            rock("Start", 0, 0, (-116, -104), 10, SHORE),
            Floor("Pit", x=0, top=-3.5, z=(-104, -83.5), width=12, color=ASH),
            rock("Stone A", 0, 0.5, (-101.5, -98), 3.5, OCHRE),
            rock("Stone B", 0, 0.5, (-95.5, -92), 3.5, OCHRE),
            rock("Stone C", 0, 0.5, (-89.5, -86), 3.5, OCHRE),
            rock("Gate", 0, 1.0, (-83.5, -72), 12, MOSS),
            rock("Spur", 3.5, 1.0, (-68, -66), 4, OCHRE),
            rock("Causeway", 0, 1.0, (-66, -50), 12, SHORE),
            rock("Gauntlet", -0.9, 1.0, (-50, -37), 4.2, STONE),
            rock("Stone 1", 4.5, 1.5, (-48, -44.5), 2.5, OCHRE),
            rock("Stone 2", 4.5, 1.5, (-42, -38.5), 2.5, OCHRE),
            Floor("Plaza", x=0, top=1.0, z=(-35.5, -22), width=14, color=MOSS, rim=True, rim_color=RIM, depth=7),
            rock("Tower", 0, 3.5, (-22, -12), 10, BASALT),
            post("Post A", 0, -8.5, 3.5),
            post("Post B", 0, -3.5, 3.5),
            rock("Side Stone", -4, 3.5, (-8, -3.5), 2.5, OCHRE),
            rock("Island", 0, 4.0, (0, 10), 10, MOSS),
            trampoline_pit("Island Pit", 2, 7, 4.0),
            rock("Crest", 0, 6.5, (10, 22), 10, ASH),
            rock("Court", 0, 5.5, (22, 34), 10, OCHRE),
            rock("Battlement", 0, 8.0, (34, 44), 8, BASALT),
            rock("Ridge", 0, 8.0, (46.5, 57), 2.4, STONE),
            rock("Summit", 0, 9.0, (58.5, 76), 12, GOLD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=-107),
            Press("Gate", x=3.5, z=-78, opens="Bridge"),
            Press("Causeway", x=-3, z=-58),
            Press("Plaza", x=-4, z=-28),
            Press("Plaza", x=3.5, z=-32.5),
            Press("Tower", x=3, z=-15.5),
            Press("Island", x=-2.5, z=5.5),
            Press("Crest", x=-2.5, z=19.5, opens="Door"),
            Press("Battlement", x=2, z=40),
            Press("Summit", x=-3, z=64.5),
            Press("Summit", x=2, z=71.5),
        ],
        mechanisms=[
            Mechanism("Bridge", "Gate", -3.5, -72, "Bridge"),
            jump_pad("Side Pad", "Gate", 3.5, -74.5),
            piston("Piston", "Gauntlet", -1.2, -45.5, out_first=False),
            spikes("Spikes A", "Gauntlet", 0, -40, raised_first=True),
            jump_pad("Pad", "Plaza", 0, -25),
            spinner("Disc A", "Post A", 0, -8.5, speed=40),
            spinner("Disc B", "Post B", 0, -3.5, speed=-50),
            watcher("Watcher A", "Island", -4, 1.5),
            trampoline("Trampoline", "Island Pit", 2, 7),
            Mechanism("Door", "Court", -3, 27, "Door"),
            jump_pad("Court Pad", "Court", -3, 31),
            watcher("Watcher B", "Battlement", 3, 35.5),
            spikes("Spikes C", "Ridge", 0, 50, raised_first=False, timer=2),
            spikes("Spikes D", "Ridge", 0, 54, raised_first=True, timer=2),
        ],
        enemies=[
            Enemy("EnemyGuard", "Pit", -4, -96.5, "Guard A", patrol=[("Pit", -4, -96.5), ("Pit", 4, -96.5)]),
            Enemy("EnemyGuard", "Pit", 4, -90.5, "Guard B", patrol=[("Pit", 4, -90.5), ("Pit", -4, -90.5)]),
            Wanderer("Plaza", -3, -33, "Plaza Wanderer A"),
            Wanderer("Plaza", 2, -28, "Plaza Wanderer B"),
            Enemy("EnemyShover", "Plaza", 4, -26, "Ram", yaw=-90),
            Enemy("EnemyHunter", "Court", 3, 32.5, "Hunter"),
        ],
        founder=Sign(at=(-3.5, -111), reach=4.0),
        start=(0, -113),
        finish=FINISH,
        scenery=[Scenery([lava_pool((0, -1.0, 0), (40, 150))]), Scenery(volcano_walls()), Scenery(torches()),
                 Scenery(wall_with_door("Court Wall", 5.5, (-5, 5), 27, -3, color=WALL))],
        route=route(OVER_THE_BRIDGE, THROUGH_THE_GAUNTLET, OVER_THE_DISCS),
        fast_route=route(THROWN_BY_THE_SIDE_PAD, ALONG_THE_HIGH_STONES, OVER_THE_SIDE_STONE),
    )


if __name__ == "__main__":
    # The end view: high over the crater's low eastern rim, looking across the whole
    # climb from the shore (right) to the summit (left).
    write_level_with_end_view(level22(), eye=(105, 62, 20), look_at=(0, 0, -18), fov=58)
    print("wrote Level22")
