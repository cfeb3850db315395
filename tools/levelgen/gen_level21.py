#!/usr/bin/env python3
"""Writes Level21 (assets/scenes/Level21.scene.json, its routes and par): the race.

A long flowing course through a red-rock canyon on an afternoon, over a river: twelve
buttons and everything the ladder has taught so far, one after the other, each with a
safe way and a quicker one for a player who knows the course:

- the drawbridge (wait for it to lower, or the 4.6 m leap onto the meadow's spur);
- the spike lane (wait at each trap, or the high stones on its left);
- the jump pad up to the tower, then the spinning discs over the river (or the long
  leaps over the side stone);
- the piston lane (wait for each head, or the high stones on its right);
- the door (opened from the court: a quick runner is there after it has opened);
- the trampoline up to the high deck, the quick spikes of the ridge, and the finish
  straight with its last three buttons, where a hunter comes at the player;
- watchers along the way and two wanderers in the walled plaza.

Numbers from docs/level-design.md: jumps of 1.49 m up and 5.75 m long at full speed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance, palette_kinds  # noqa: E402
from leveldesc import (Bounce, Enemy, Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor,  # noqa: E402
                       WaitOpen, Wanderer, write_level)
from ladderparts import STONE, jump_pad, piston, post, spikes, spinner, trampoline, trampoline_pit, wall_with_door, watcher  # noqa: E402

# The canyon's colours: mesa tops of warm sand and terracotta, sage meadows, the
# river, the canyon walls in two reds, and bright race flags.
SANDSTONE, TERRACOTTA, OCHRE, SAGE, PALE_ROCK = "#E6C58E", "#D27D56", "#DDA45E", "#A9BF7A", "#C9A27C"
CANYON, CANYON_DARK, CHECK_DARK, CHECK_LIGHT = "#C4683F", "#A9553A", "#2B2B33", "#F4F1E8"
# Mesa tops are sand, the terracotta pillars and the canyon walls layered stone; the
# finish arch's checks are cloth.
palette_kinds({TERRACOTTA: "Stone", PALE_ROCK: "Stone", CANYON: "Stone", CANYON_DARK: "Stone",
               CHECK_DARK: "None", CHECK_LIGHT: "None"})
FLAGS = ["#E63946", "#FFB703", "#2A9D8F", "#3A86FF", "#F15BB5"]


def mesa(name, x, top, z, width, color):
    """A floor that rises from the river: its block reaches down below the water."""
    return Floor(name, x=x, top=top, z=z, width=width, color=color, depth=top + 4)


def flag(name, x, y, z, color, side=1):
    """A race flag on a thin pole (seen, not stood on)."""
    return group(name, [
        block("Pole", (0, 1.6, 0), (0.12, 3.2, 0.12), "#EDE6D6", collider=False),
        block("Cloth", (0.45 * side, 2.75, 0), (0.9, 0.6, 0.05), color, collider=False),
    ], (x, y, z))


def checkered_arch(name, x, y, z, width=8.0):
    """The start and finish gate: two posts and a chequered banner over the path."""
    parts = [block("Post Left", (-width / 2, 2.1, 0), (0.35, 4.2, 0.35), CHECK_LIGHT, collider=False),
             block("Post Right", (width / 2, 2.1, 0), (0.35, 4.2, 0.35), CHECK_LIGHT, collider=False)]
    n = 12
    for i in range(n):
        for row in range(2):
            color = CHECK_DARK if (i + row) % 2 else CHECK_LIGHT
            parts.append(block(f"Check {row}-{i}", (-width / 2 + (i + 0.5) * width / n, 3.75 + row * 0.4, 0),
                               (width / n, 0.4, 0.1), color, collider=False))
    return group(name, parts, (x, y, z))


def canyon():
    """The canyon's walls far on both sides, stepped like eroded rock, and the river."""
    walls = []
    for i, z in enumerate(range(-110, 111, 20)):
        for side in (-1, 1):
            h = 13 + (i * 7 % 5) * 1.5
            walls.append(block(f"Wall {'L' if side < 0 else 'R'}{i}", (side * (21 + (i % 3)), h / 2 - 2, z),
                               (8, h, 20.5), CANYON if (i + (side > 0)) % 2 else CANYON_DARK, collider=False))
            walls.append(block(f"Ledge {'L' if side < 0 else 'R'}{i}", (side * (17 + (i % 2)), 1.5 + (i % 4), z + 3),
                               (4, 3 + 2 * (i % 4), 9), PALE_ROCK, collider=False))
    water = [instance("WaterSurface", name=f"River {i + 1}-{j + 1}", position=(x, -0.8, z))
             for i, z in enumerate(range(-100, 101, 20)) for j, x in enumerate((-20, 0, 20))]
    return walls + water


def rocks():
    """Pillars of rock standing out of the river beside the course."""
    spots = [(-9, -80, 6), (10, -62, 8), (-10, -40, 9), (9, -18, 11), (-9, 6, 7), (10, 22, 12), (-10, 44, 10), (9, 66, 13)]
    return [block(f"Pillar {i + 1}", (x, h / 2 - 1, z), (2.5 + i % 2, h, 2.5 + (i + 1) % 2), PALE_ROCK if i % 2 else TERRACOTTA,
                  collider=False) for i, (x, z, h) in enumerate(spots)]


def flags():
    spots = [(-4.6, 0, -90), (4.6, 0, -90), (5.5, 0.5, -77), (-6.5, 0.5, -60), (6.5, 0.5, -54), (-4.5, 1.0, -28),
             (4.5, 3.5, -18), (-4.5, 4.0, 3.5), (5.5, 4.5, 28.5), (-6.5, 3.5, 42.5), (4.5, 7.0, 55), (-5.5, 6.0, 80)]
    return [flag(f"Flag {i + 1}", x, y, z, FLAGS[i % len(FLAGS)], side=1 if x < 0 else -1) for i, (x, y, z) in enumerate(spots)]


def route(bridge, lane, discs, pistons, door):
    return [
        Land(1),
        Leap(-0.5, -92, -0.5, -84, "Terrace"),
        Land(2),
        *bridge,
        Land(3), Land(4),
        *lane,
        Land(5),
        Bounce(-1, -30, -1, -24.5, "Tower"),
        Land(6),
        *discs,
        Land(7),
        *pistons,
        Land(8),
        *door,
        Bounce(3, 41, 3, 51, "High Deck"),
        Land(9),
        Leap(0, 54, 0, 59.5, "Ridge"),
        WaitFor(0, 60, "Spikes C"),
        WaitFor(0, 64, "Spikes D"),
        Leap(0, 64, 0, 72.5, "Straight"),
        Land(10), Land(11), Land(12),
    ]


OVER_THE_BRIDGE = [Run(-3.5, -76.2), WaitOpen("Bridge"), Run(-3.5, -67)]
OVER_THE_SPUR = [Leap(3.5, -79.4, 3.5, -67.5, "Meadow")]
DOWN_THE_SPIKE_LANE = [WaitFor(0, -50.5, "Spikes A"), WaitFor(0, -45.1, "Spikes B"), Leap(0, -45.1, 0, -35.5, "Plaza")]
ALONG_THE_LEFT_STONES = [Leap(-3.5, -56, -4.5, -49, "Stone 1"), Leap(-4.5, -49, -4.5, -43, "Stone 2"),
                         Leap(-4.5, -43, -3.5, -36.5, "Plaza")]
OVER_THE_DISCS = [Leap(0, -21, 0, -13.5, "Post A"), Leap(0, -13.5, 0, -9, "Post B", run_up=1.2),
                  Leap(0, -8.5, 0, -3, "Island", run_up=1.2)]
OVER_THE_SIDE_STONE = [Run(4, -22), Leap(4, -22, 4, -12, "Side Stone"), Leap(4, -12, 3, -3, "Island")]
PAST_THE_PISTONS = [WaitFor(0, 6, "Piston A"), WaitFor(0, 11.4, "Piston B"), Leap(0, 11.4, 0, 21, "Court")]
ALONG_THE_RIGHT_STONES = [Leap(2, 1.5, 4.5, 7.5, "Stone 3"), Leap(4.5, 7.5, 4.5, 13.5, "Stone 4"),
                          Leap(4.5, 13.5, 3.5, 20, "Court")]
THROUGH_THE_DOOR = [Run(3, 33), WaitOpen("Door"), Run(3, 36.5)]
RUN_THROUGH_THE_DOOR = [Run(3, 36.5)]  # opened from the court: a quick runner finds it open


def level21():
    return Level(
        21, hour=16, par=74, hint="ui_hint_level_21",
        comment="Level 21: the race. A long canyon course with twelve buttons and everything so far (bridge, spikes, "
                "jump pad, spinning discs, pistons, door, trampoline, watchers, wanderers, a hunter, the river), each with a quicker way. "
                "Written by tools/levelgen/gen_level21.py.",
        floors=[
            mesa("Start", 0, 0, (-101, -89), 10, SANDSTONE),
            mesa("Terrace", 0, 0.5, (-86.5, -75), 12, TERRACOTTA),
            mesa("Spur", 3.5, 0.5, (-70.4, -68.5), 4, OCHRE),
            mesa("Meadow", 0, 0.5, (-69, -52), 14, SAGE),
            mesa("Spike Lane", 0, 0.5, (-52, -39), 2.4, STONE),
            mesa("Stone 1", -4.5, 1.0, (-50, -46.5), 2.5, OCHRE),
            mesa("Stone 2", -4.5, 1.0, (-44, -40.5), 2.5, OCHRE),
            Floor("Plaza", x=0, top=1.0, z=(-37.5, -27), width=10, color=SANDSTONE, rim=True, rim_color=TERRACOTTA, depth=5),
            mesa("Tower", 0, 3.5, (-27, -17), 10, TERRACOTTA),
            post("Post A", 0, -13.5, 3.5),
            post("Post B", 0, -8.5, 3.5),
            mesa("Side Stone", 4, 3.5, (-13, -8.5), 2.5, OCHRE),
            mesa("Island", 0, 4.0, (-5, 4.5), 10, SAGE),
            mesa("Piston Lane", -0.9, 4.0, (4.5, 17.5), 4.2, STONE),
            mesa("Stone 3", 4.5, 4.5, (6.5, 10), 2.5, OCHRE),
            mesa("Stone 4", 4.5, 4.5, (12.5, 16), 2.5, OCHRE),
            mesa("Court", 0, 4.5, (19, 29.5), 12, SANDSTONE),
            mesa("Yard", 0, 3.5, (29.5, 44), 14, OCHRE),
            trampoline_pit("Yard Pit", 3, 41, 3.5),
            mesa("High Deck", 0, 7.0, (44, 56), 10, TERRACOTTA),
            mesa("Ridge", 0, 6.5, (58.5, 69), 2.4, STONE),
            Floor("Straight", x=0, top=6.0, z=(70.5, 96), width=10, color=SANDSTONE, rim=True, rim_color=TERRACOTTA, depth=10),
        ],
        buttons=[
            Press("Start", x=-2.5, z=-92),
            Press("Terrace", x=3.5, z=-81, opens="Bridge"),
            Press("Meadow", x=4, z=-62.5),
            Press("Meadow", x=-3, z=-58),
            Press("Plaza", x=2.5, z=-31),
            Press("Tower", x=2.5, z=-20.5),
            Press("Island", x=2.5, z=0.5),
            Press("Court", x=2.5, z=25, opens="Door"),
            Press("High Deck", x=-2, z=53.5),
            Press("Straight", x=-2.5, z=77.5),
            Press("Straight", x=2.5, z=83),
            Press("Straight", x=-2, z=90),
        ],
        mechanisms=[
            Mechanism("Bridge", "Terrace", -3.5, -75, "Bridge"),
            watcher("Watcher A", "Meadow", -5.5, -66),
            spikes("Spikes A", "Spike Lane", 0, -48, raised_first=False),
            spikes("Spikes B", "Spike Lane", 0, -43, raised_first=True),
            jump_pad("Pad", "Plaza", -1, -30),
            spinner("Disc A", "Post A", 0, -13.5, speed=35),
            spinner("Disc B", "Post B", 0, -8.5, speed=-45),
            watcher("Watcher B", "Island", -4, -3),
            piston("Piston A", "Piston Lane", -1.2, 8.5, out_first=False),
            piston("Piston B", "Piston Lane", -1.2, 14, out_first=True),
            Mechanism("Door", "Yard", 3, 34.5, "Door"),
            trampoline("Trampoline", "Yard Pit", 3, 41),
            spikes("Spikes C", "Ridge", 0, 62, raised_first=False, timer=2),
            spikes("Spikes D", "Ridge", 0, 66, raised_first=True, timer=2),
            watcher("Watcher C", "Straight", -4, 86),
        ],
        enemies=[Wanderer("Plaza", -3, -33, "Plaza Wanderer A"), Wanderer("Plaza", 2.5, -28.5, "Plaza Wanderer B"),
                 Enemy("EnemyHunter", "Straight", 3, 93, "Hunter", yaw=180)],
        founder=Sign(at=(-3.5, -96), reach=4.0),
        start=(0, -98),
        finish=("Straight", 1.5, 93),
        scenery=[Scenery(wall_with_door("Wall", 3.5, (-7, 7), 34.5, 3, color=CANYON)),
                 Scenery(canyon()), Scenery(rocks()), Scenery(flags()),
                 Scenery([checkered_arch("Start Gate", 0, 0, -89.5), checkered_arch("Finish Gate", 0, 6.0, 91, width=9)])],
        route=route(OVER_THE_BRIDGE, DOWN_THE_SPIKE_LANE, OVER_THE_DISCS, PAST_THE_PISTONS, THROUGH_THE_DOOR),
        fast_route=route(OVER_THE_SPUR, ALONG_THE_LEFT_STONES, OVER_THE_SIDE_STONE, ALONG_THE_RIGHT_STONES,
                         RUN_THROUGH_THE_DOOR),
    )


if __name__ == "__main__":
    write_level(level21())
    print("wrote Level21")
