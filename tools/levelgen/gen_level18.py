#!/usr/bin/env python3
"""Writes Level18 into assets/scenes: LevelN.scene.json, its routes and its par time.

Level 18, night: the forge over the lava. Moving platforms (a platform on the arm of a
turning root, going round a circle) ferry the player over lava too wide to jump; pistons
beside a walk shove whoever stands in front of them into the lava; two spinning discs
climb to the high ledge; a faster ferry carries the player round a corner to the goal.
The safe way waits at each dock for its platform and rides it all the way; the faster,
riskier way jumps off the first ferry half way onto a cinder rock, and skips the second
ferry by two leaps over an ember rock.
Numbers from docs/level-design.md: jumps of 1.49 m up and 5.75 m long at full speed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, palette_kinds  # noqa: E402
from leveldesc import Floor, Land, Leap, Level, Press, Ride, Scenery, Sign, WaitFor, moving_platform, write_level  # noqa: E402
from ladderparts import lava_pool, piston, post, spinner  # noqa: E402

# Warm, light stones the lava's glow lights up, so the way reads at night; basalt
# columns darker round it; lanterns (unlit) along the way.
ASH, OCHRE, PALE, SLATE = "#B8ADA2", "#D6B27A", "#CFC6BA", "#9D96A8"
BASALT, GLOW, LANTERN = "#5E5866", "#FF8A2A", "#FFE39A"
# The forge's rock is lava rock: the ash floors and the basalt columns.
palette_kinds({ASH: "LavaRock", PALE: "LavaRock", BASALT: "LavaRock", LANTERN: "None"})


def column(name, x, z, top, size=1.4):
    """A basalt column standing out of the lava, its top cracked and glowing."""
    height = top + 4
    return group(name, [
        block("Body", (0, height / 2, 0), (size, height, size), BASALT, collider=False),
        block("Glow", (0, height + 0.03, 0), (size * 0.5, 0.06, size * 0.5), GLOW, collider=False, material="builtin/Unlit"),
    ], (x, -4, z))


def lantern(name, x, z, top):
    """A low lamp by the way (ladderparts.lamp), its light kept soft on the floor below."""
    from ladderparts import lamp
    return lamp(name, (x, top, z), height=1.4, color=LANTERN, light=(1, 0.78, 0.5), intensity=0.7, reach=9)


# The first ferry turns on the post at (0, 23) between the landing (to z 16) and the
# quay (from z 30); heading 90 puts its platform at the landing's dock, 270 at the
# quay's, 180 beside the cinder rock.
FERRY_1 = moving_platform("Ferry 1", "Ferry 1 Post", 0, 23, heading=0, speed=25)
# The second, quicker one turns on the post at (0, 88.5): from the ledge's dock (90) a
# quarter turn to the goal's (180).
FERRY_2 = moving_platform("Ferry 2", "Ferry 2 Post", 0, 88.5, heading=300, speed=30)


def route(first_ferry, to_the_goal):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Landing"),
        Land(2),
        *first_ferry,
        Land(3),
        WaitFor(0, 39.5, "Piston A"),
        WaitFor(0, 45.0, "Piston B"),
        Leap(0, 45.0, 0, 54, "Forge"),
        Land(4),
        Leap(0, 58.5, 0.5, 65.5, "Disc A Post"),
        Leap(0.5, 65.5, -0.5, 70.5, "Disc B Post", run_up=1.2),
        Leap(-0.5, 70.5, 0, 75.5, "Ledge", run_up=1.2),
        Land(5),
        *to_the_goal,
        Land(6),
    ]


RIDE_THE_FIRST_FERRY = [Ride(0, 13, "Ferry 1", board=90, leave=270, to_x=0, to_z=31, onto="Quay", lead=1.5)]
OFF_AT_THE_CINDER_ROCK = [Ride(0, 13, "Ferry 1", board=90, leave=180, to_x=-8.2, to_z=23, onto="Cinder Rock"),
                          Leap(-8.2, 23, -7.5, 31.5, "Quay")]
RIDE_THE_SECOND_FERRY = [Ride(0, 78, "Ferry 2", board=90, leave=180, to_x=-8.5, to_z=88.5, onto="Goal", lead=1.85)]
OVER_THE_EMBER_ROCK = [Leap(-2, 77.5, -8.25, 77.5, "Ember Rock"), Leap(-8.25, 77.5, -8.5, 83.8, "Goal")]


def level18():
    return Level(
        18, hour=22, par=66, hint="ui_hint_level_18",
        comment="Level 18: the forge over the lava. Moving platforms, pistons and spinning discs over lava. "
                "Written by tools/levelgen/gen_level18.py.",
        floors=[
            Floor("Start", x=0, top=0.5, z=(-6, 6), width=10, color=PALE),
            Floor("Landing", x=0, top=1.0, z=(8.5, 16), width=10, color=OCHRE),
            post("Ferry 1 Post", 0, 23, 0.5),
            Floor("Cinder Rock", x=-8.2, top=1.0, z=(21, 27.5), width=2.4, color=SLATE, depth=8),
            Floor("Quay", x=-2.25, top=1.0, z=(30, 38), width=14.5, color=ASH),
            Floor("Piston Walk", x=-0.9, top=1.0, z=(38, 50), width=4.2, color=SLATE),
            Floor("Forge", x=0, top=1.0, z=(52, 62), width=10, color=OCHRE),
            post("Disc A Post", 0.5, 65.5, 1.0),
            post("Disc B Post", -0.5, 70.5, 1.5),
            Floor("Ledge", x=0, top=2.0, z=(74, 81.5), width=10, color=ASH),
            Floor("Ember Rock", x=-8.25, top=2.0, z=(76, 80.5), width=2.5, color=SLATE, depth=8),
            post("Ferry 2 Post", 0, 88.5, 1.5),
            Floor("Goal", x=-12, top=2.0, z=(82.5, 95), width=10, color=PALE),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Landing", x=-2.5, z=14.5),
            Press("Quay", x=1.5, z=35.5),
            Press("Forge", x=-2, z=58),
            Press("Ledge", x=2.5, z=79.5),
            Press("Goal", x=-13, z=90.5),
        ],
        mechanisms=[
            FERRY_1,
            piston("Piston A", "Piston Walk", -1.2, 42, out_first=False),
            piston("Piston B", "Piston Walk", -1.2, 47.5, out_first=True),
            spinner("Disc A", "Disc A Post", 0.5, 65.5, speed=35),
            spinner("Disc B", "Disc B Post", -0.5, 70.5, speed=-45),
            FERRY_2,
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -14, 93),
        scenery=[
            Scenery([lava_pool((-4, -1.5, 44), (40, 118))]),
            Scenery([column("Column A", -6.5, 9, 2.5), column("Column B", 6.5, 20, 3.5, 1.8), column("Column C", 7, 33, 2.0),
                     column("Column D", -6, 46, 3.0), column("Column E", 5.5, 66, 4.0, 1.8), column("Column F", -6, 62, 2.5),
                     column("Column G", 6.5, 86, 4.5), column("Column H", -18, 98, 3.0, 2.0)]),
            Scenery([lantern("Lantern", -4.3, -4.5, 0.5), lantern("Lantern A", 4.3, 3, 0.5), lantern("Lantern B", 4.3, 14, 1.0), lantern("Lantern C", -8.7, 36.5, 1.0),
                     lantern("Lantern D", 4.3, 36.5, 1.0), lantern("Lantern E", 4.3, 60.5, 1.0), lantern("Lantern F", -4.3, 54, 1.0),
                     lantern("Lantern G", -4.3, 80.8, 2.0), lantern("Lantern H", -16.3, 84, 2.0)]),
        ],
        route=route(RIDE_THE_FIRST_FERRY, RIDE_THE_SECOND_FERRY),
        fast_route=route(OFF_AT_THE_CINDER_ROCK, OVER_THE_EMBER_ROCK),
    )


if __name__ == "__main__":
    write_level(level18())
    print("wrote Level18")
