#!/usr/bin/env python3
"""Writes Level22 (assets/scenes/Level22.scene.json, its routes and par): the finale.

A volcano at dusk, climbed from a shore to its summit with everything of the ladder on
the way, each where failing is plain to see:

- the guards' pit: stepping stones 3.5 m over a pit where two guards patrol (they kill
  within 2 m: out of their reach on the stones, not if you fall);
- the gate's drawbridge over the first lava (or its side pad's throw, the quicker way),
  and a saucer patrolling the causeway beyond;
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
from levelkit import block, group, instance, palette_kinds  # noqa: E402
from leveldesc import (Bounce, Enemy, Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor,  # noqa: E402
                       WaitOpen, Wanderer, end_view, write_level)
from ladderparts import (STONE, jump_pad, lava_pool, piston, post, spikes, spinner, trampoline,  # noqa: E402
                         trampoline_pit, wall_with_door, watcher)

# The volcano's colours at dusk, pale enough to read in the red light: basalt and ash
# for the rock, warm ochre and moss for the ways, sand on the shore, gold where the
# summit is; the crater's slopes dark behind them.
BASALT, ASH, OCHRE, MOSS, SHORE, GOLD = "#9A90A4", "#C2B8C6", "#EBB25E", "#AFC774", "#F2E4BC", "#F6CF5C"
RIM, WALL, CRATER, CRATER_DARK = "#C99A62", "#7A6E80", "#5C5463", "#4A4350"
# The volcano is lava rock: basalt, ash, the walls and the crater; the rims are wooden.
palette_kinds({BASALT: "LavaRock", ASH: "LavaRock", WALL: "LavaRock", CRATER: "LavaRock", CRATER_DARK: "LavaRock",
               RIM: "Wood"})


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
        {"name": "Glow", "position": [0, 2.2, 0], "components": [
            {"type": "Light", "lightType": "Point", "color": [1, 0.72, 0.4, 1], "intensity": 1.3, "range": 8, "shadows": "None"}]},
    ], (x, y, z))


def volcano_walls():
    """The crater's eastern slopes, stepped and dark, its cone beyond the summit, and the sea at the shore."""
    parts = []
    # The crater is open to the west, a lake of lava the end view looks over; its
    # eastern slopes stand behind the climb.
    for i, z in enumerate(range(-60, 91, 15)):
        h = 10 + (i % 4) * 3 + max(0, z) / 8
        parts.append(block(f"Slope {i + 1}", (24 + (i % 3) * 2, h / 2 - 2, z), (10, h, 15.5), CRATER if i % 2 else CRATER_DARK,
                           collider=False))
    parts.append(block("Cone", (0, 9, 96), (44, 22, 14), CRATER, collider=False))
    # 50 m tiles (the 20 m surface scaled up) out to the horizon round the shore.
    sea = [instance("WaterSurface", name=f"Sea {i + 1}-{j + 1}", position=(x, -5.0, z), scale=(5, 1, 5))
           for i, z in enumerate((-132, -90)) for j, x in enumerate((-75, -25, 25, 75))]
    return parts + sea


def spires():
    """Basalt spires standing out of the lava lake west of the climb: the end view's
    foreground and a sense of depth."""
    spots = [(-30, -40, 6), (-38, 10, 9), (-30, 50, 7), (-58, -10, 11), (-56, 40, 8)]
    rocks = []
    for i, (x, z, h) in enumerate(spots):  # a broad foot and a narrower crag on it
        rocks.append(block(f"Spire {i + 1} Foot", (x, h / 4 - 2, z), (9 + i % 3 * 2, h / 2 + 2, 8 + (i + 1) % 3 * 2),
                           CRATER_DARK, collider=False))
        rocks.append(block(f"Spire {i + 1} Crag", (x + 0.8, h * 0.6 - 1, z - 0.6), (4 + i % 2, h * 1.2, 3.5 + (i + 1) % 2),
                           CRATER, collider=False))
    return rocks


def summit_banner(x, y, z):
    """The top of the game: a tall pole with a golden banner and a great brazier."""
    return group("Summit Banner", [
        block("Pole", (0, 3.5, 0), (0.3, 7, 0.3), "#3E3A40", collider=False),
        block("Banner", (-1.3, 5.9, 0), (2.4, 1.6, 0.08), GOLD, collider=False),
        block("Banner Trim", (-1.3, 5.0, 0), (2.4, 0.2, 0.1), "#C0392B", collider=False),
        {"name": "Flame", "position": [0, 7.4, 0], "scale": [0.9, 1.1, 0.9],
         "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": "#FFB23F"}]},
        {"name": "Glow", "position": [0, 7.4, 0], "components": [
            {"type": "Light", "lightType": "Point", "color": [1, 0.75, 0.4, 1], "intensity": 1.6, "range": 14, "shadows": "None"}]},
    ], (x, y, z))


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
        22, hour=19, par=75, hint="ui_hint_level_22",
        comment="Level 22: the finale. A volcano climbed at dusk with everything of the ladder (guards, a saucer, wanderers, "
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
            Floor("Court", x=0, top=5.5, z=(22, 34), width=10, color=OCHRE, rim=True, rim_color=RIM, depth=11.5),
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
            Enemy("EnemyHoverer", "Causeway", 4, -53, "Saucer", patrol=[("Causeway", 4, -53), ("Causeway", -4, -53)]),
            Enemy("EnemyShover", "Plaza", 4, -26, "Ram", yaw=-90),
            Enemy("EnemyHunter", "Court", 3, 32.5, "Hunter"),
        ],
        founder=Sign(at=(-3.5, -111), reach=4.0),
        start=(0, -113),
        finish=FINISH,
        scenery=[Scenery([lava_pool((-10, -1.0, 34), (240, 232))]), Scenery(volcano_walls()), Scenery(spires()), Scenery(torches() + [summit_banner(4.5, 9.0, 75)]),
                 Scenery(wall_with_door("Court Wall", 5.5, (-5, 5), 27, -3, color=WALL))],
        route=route(OVER_THE_BRIDGE, THROUGH_THE_GAUNTLET, OVER_THE_DISCS),
        fast_route=route(THROWN_BY_THE_SIDE_PAD, ALONG_THE_HIGH_STONES, OVER_THE_SIDE_STONE),
    )


if __name__ == "__main__":
    # The end view: high over the lava lake to the north-west of the summit, looking
    # back down the whole climb from the summit (near, right) to the shore (far, left).
    level = level22()
    write_level(level, end_view(level, eye=(-80, 55, 90), look_at=(0, 0, -20), fov=58))
    print("wrote Level22")
