#!/usr/bin/env python3
"""Writes Level14 into assets/scenes (LevelN.scene.json, .route.json, .fast.route.json,
.par.json): the ram ridge at dusk, where rams shove the player off the ledges.

A ram (EnemyShover) stands where it is until the player comes within 6 m, then walks at
them and, at contact range, shoves them along its facing about 9 m/s: off whatever ledge
is behind them. It never kills by itself; the fall does. The first ram stands on the
pasture right after the start (a shove there costs seconds only); the safe way keeps
more than 6 m from every ram. Then level 8's pistons beside a narrow lane (wait for each
head to draw in), level 13's guard on a rampart (wait until it has turned its back; the
faster, riskier way goes round the rampart's east end over two stones with no wait),
and the ram ridge: a narrow ledge along a terrace where two rams graze, far enough off
the ledge to leave a player on it alone, near enough to charge one who strays.
Numbers from docs/level-design.md, docs/mechanisms.md and docs/enemies.md."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block  # noqa: E402
from leveldesc import Enemy, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, WaitAway, WaitFor, write_level  # noqa: E402
from ladderparts import fence, piston, tree  # noqa: E402

# Dusk: light, cool ground so it reads under the low red light; the rams' pastures green.
START, PASTURE, LANE, LANDING = "#C4E28E", "#A6EFA8", "#C9CFD9", "#F0E2C4"
WALL, BEAT, STONE_STEP, LEDGE, TERRACE, GOAL = "#D3D9E4", "#C8412F", "#C9A27E", "#F2E2BC", "#A6EFA8", "#C4E28E"
LANTERN, FLOWER = "#FFD66B", "#FFF3B0"
RAM_RANGE = 6.0  # EnemyShover distancePlayer: nearer than this a ram walks at the player

RAMPART_TOP = 1.8  # 0.8 m over the landing: the guard's agent climbs 0.4 m and stays up
BEAT_Z = 56.5


def ram(name, on, x, z, facing):
    return Enemy("EnemyShover", on, x, z, name, yaw=facing)


def dressing():
    """The rampart's beat and lanterns, and a fence of posts along the ram terrace's
    side that reads as "their pasture" (no colliders: the rams are free to come)."""
    parts = [block("Rampart Beat", (-5, RAMPART_TOP + 0.01, BEAT_Z), (23, 0.02, 1.6), BEAT, collider=False),
             block("Rampart Tower", (-19.5, RAMPART_TOP + 1.5, BEAT_Z), (3, 7, 4), "#A3AAB8")]
    for k, lx in enumerate((-16.5, 6.5)):
        parts += [block(f"Lantern Post {k + 1}", (lx, RAMPART_TOP + 0.8, BEAT_Z + 1.3), (0.2, 1.6, 0.2), "#4A3A30", collider=False),
                  block(f"Lantern {k + 1}", (lx, RAMPART_TOP + 1.75, BEAT_Z + 1.3), (0.4, 0.4, 0.4), LANTERN, collider=False,
                        material="builtin/Unlit")]
    parts += fence("Pasture", 6.6, 0.5, [9.5, 13.5, 17.5, 21.5])  # along the pasture's right edge
    parts += fence("Ridge", 6.1, 1.5, list(range(70, 85, 3)))  # along the terrace's far side
    return parts


def ram_rings(level):
    """A ring of pale flowers round each ram at its range, where there is floor under
    them: inside the ring the ram comes for you."""
    parts = []
    for e in level.enemies:
        if e.template != "EnemyShover":
            continue
        top = level.floor(e.on).top
        for k in range(48):
            a = math.radians(k * 7.5)
            x, z = e.x + RAM_RANGE * math.cos(a), e.z + RAM_RANGE * math.sin(a)
            if any(f.top == top and f.contains(x, z, margin=0.2) for f in level.floors):
                parts.append(block(f"{e.name} Flower {k + 1}", (x, top + 0.06, z), (0.3, 0.12, 0.3), FLOWER, collider=False,
                                   rotation=(0, k * 7.5, 0), material="builtin/Unlit"))
    return parts


def route(pass_rampart):
    return [
        Land(1),
        Leap(0, 3, 0.5, 10, "Pasture"),
        Land(2),
        Run(-1.5, 19),
        Leap(-1, 20, -0.5, 29.5, "Piston Lane"),
        WaitFor(-0.3, 29.5, "Piston A"),
        WaitFor(-0.3, 35, "Piston B"),
        Leap(-0.3, 35, 1, 47.5, "Landing"),
        Land(3),
        *pass_rampart,
        Land(4),
        Leap(-2, 63.5, -4.5, 71, "Ridge Ledge"),
        Run(-4.5, 82),
        Leap(-4.5, 82, -3.5, 88.5, "Goal", run_up=1.0),
        Land(5),
    ]


OVER_THE_RAMPART = [
    WaitAway(0, 46.5, "Guard", below=-6),
    Leap(0, 48, 0, 56, "Rampart"),
    Leap(0, 56, 0, 61, "Upper Yard"),
]
# Round the rampart's east end over two stones, 4 m from the end of the guard's
# beat, with no wait; the leaps are 3 to 3.5 m long over the void.
ROUND_THE_RAMPART = [
    Leap(4, 48, 11.25, 54, "East Stone A"),
    Leap(11.25, 53.5, 11.25, 59.5, "East Stone B", run_up=1.0),
    Leap(11.5, 59.5, 4, 60, "Upper Yard", run_up=1.0),
]


def level14():
    return Level(
        14, hour=19, par=48, hint="ui_hint_level_14",
        comment="Level 14: rams that shove the player off ledges, with level 8's pistons and level 13's guard, "
                "at dusk. Written by tools/levelgen/gen_level14.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=START),
            Floor("Pasture", x=0, top=0.5, z=(8.5, 25), width=14, color=PASTURE),
            Floor("Piston Lane", x=-0.9, top=0.5, z=(27.5, 43), width=4.2, color=LANE),  # the housings cover its left side
            Floor("Landing", x=0, top=1.0, z=(45.5, 55), width=14, color=LANDING),
            Floor("Rampart", x=-5, top=RAMPART_TOP, z=(55, 58), width=26, color=WALL),
            Floor("East Stone A", x=11.25, top=1.3, z=(52.5, 55.5), width=2.5, color=STONE_STEP),
            Floor("East Stone B", x=11.25, top=1.3, z=(58, 61), width=2.5, color=STONE_STEP),
            Floor("Upper Yard", x=0, top=1.0, z=(58, 66), width=14, color=LANDING),
            Floor("Ridge Ledge", x=-4.5, top=1.5, z=(68.5, 84), width=2, color=LEDGE),
            Floor("Ram Terrace", x=1.75, top=1.5, z=(68.5, 84), width=10.5, color=TERRACE),
            Floor("Goal", x=0, top=1.0, z=(87, 97), width=10, color=GOAL),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Pasture", x=-4, z=13),
            Press("Landing", x=-4, z=47.2),
            Press("Upper Yard", x=3, z=64.5),
            Press("Goal", x=-1.5, z=93),
        ],
        mechanisms=[piston("Piston A", "Piston Lane", -1.2, 32, out_first=False),
                    piston("Piston B", "Piston Lane", -1.2, 37.5, out_first=True)],
        enemies=[
            ram("Ram A", "Pasture", 4.5, 16, facing=-90),
            Enemy("EnemyGuard", "Rampart", -14.5, BEAT_Z, "Guard", patrol=[("Rampart", -16.5, BEAT_Z), ("Rampart", 6.5, BEAT_Z)],
                  yaw=-90),
            ram("Ram B", "Ram Terrace", 2.2, 73, facing=-90),
            ram("Ram C", "Ram Terrace", 2.2, 80.5, facing=-90),
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 2.5, 95),
        scenery=[Scenery(dressing()),
                 Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (-5.5, 0.5, 23.5), 0.9),
                          tree("Tree D", (5.5, 1.0, 53.5), 0.8), tree("Tree E", (4.5, 1.0, 95.5), 1.1),
                          tree("Tree F", (5.5, 1.5, 83), 0.9)])],
        route=route(OVER_THE_RAMPART),
        fast_route=route(ROUND_THE_RAMPART),
    )


if __name__ == "__main__":
    level = level14()
    level.scenery.append(Scenery(ram_rings(level)))
    write_level(level)
    print("wrote Level14")
