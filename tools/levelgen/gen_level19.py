#!/usr/bin/env python3
"""Writes Level19 into assets/scenes (scene, route, fast route, par): the sentry isles.

Level 19, dusk: guards keep the buttons of a ruined fort whose isles are joined by
spinning discs. Each guard walks a round past its button and sees 4 m: the player waits
on a disc, out of its sight, until the round takes the guard away, then lands. A ram on
the high ledge knocks a player who lingers by its button back into the gap.
Numbers from docs/level-design.md and docs/enemies.md."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, palette_kinds  # noqa: E402
from leveldesc import Enemy, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, WaitAway, write_level  # noqa: E402
from ladderparts import WOOD, post, spinner, tree  # noqa: E402

# Dusk washes colours out to brown: pale stone and warm roofs read in it.
FLAGSTONE, SANDSTONE, PALE_SLATE, MOSS, ROOF, BANNER = "#F2E4CA", "#F7DDAF", "#D5DEE8", "#BEDC8C", "#D8643F", "#4A8FD0"
RIM_WOOD, ISLE, PAD = "#C99A62", "#E6ECF2", "#E9B571"
# Flagstones and sandstone courts are stone; the rims are wooden.
palette_kinds({FLAGSTONE: "Stone", SANDSTONE: "Stone", RIM_WOOD: "Wood", PAD: "Stone"})
SENTRY_SIGHT = 4.0  # the guards keep to their rounds: they see 4 m, not the template's 8 m


def guard(name, on, x, z, round_points):
    return Enemy("EnemyGuard", on, x, z, name, patrol=[(on, px, pz) for px, pz in round_points],
                 fields={"detectionRange": SENTRY_SIGHT})


def brazier(name, at):
    """A stone bowl with a glowing coal on a short post: the fort's lights at dusk."""
    x, y, z = at
    return group(name, [
        block("Post", (0, 0.45, 0), (0.35, 0.9, 0.35), PALE_SLATE, collider=False),
        block("Bowl", (0, 1.0, 0), (0.8, 0.25, 0.8), "#6B5B4B", collider=False),
        block("Coal", (0, 1.2, 0), (0.5, 0.25, 0.5), "#FF9A2E", collider=False, material="builtin/Unlit"),
    ], (x, y, z))


def banner(name, at, color=BANNER):
    x, y, z = at
    return group(name, [
        block("Pole", (0, 1.6, 0), (0.12, 3.2, 0.12), WOOD, collider=False),
        block("Cloth", (0.45, 2.5, 0), (0.8, 1.2, 0.05), color, collider=False),
    ], (x, y, z))


def battlement(name, x_range, z, top, color=PALE_SLATE):
    """A low crenellated wall along x at z (merlons only, looked at, not stood on)."""
    a, b = x_range
    n = int((b - a) / 1.2)
    return group(name, [block(f"Merlon {i + 1}", (a + 0.6 + i * 1.2, top + 0.35, z), (0.6, 0.7, 0.5), color, collider=False)
                        for i in range(n)])


def tower(name, at, height, color=PALE_SLATE):
    """A ruined round-ish tower seen beyond the isles: a block with a red roof."""
    x, y, z = at
    return group(name, [
        block("Body", (0, height / 2, 0), (2.6, height, 2.6), color, collider=False),
        block("Roof", (0, height + 0.6, 0), (3.2, 1.2, 3.2), ROOF, collider=False, rotation=(0, 45, 0)),
    ], (x, y, z))


def route(to_the_watch_isle):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Causeway"),
        Land(2),
        *to_the_watch_isle,
        Land(3),
        Leap(2.8, 26.4, 8.5, 28, "Post B"),
        Land(4),
        Leap(9, 34.6, 3.5, 35.5, "Post C"),
        WaitAway(3.5, 35.5, "Guard B", below=0.5),
        Land(5),
        Run(3, 44.5),
        Leap(3, 45, 3, 51, "Post D"),
        WaitAway(3, 51, "Guard C", below=0.5),
        Land(6),
        Leap(3.3, 57.2, 9.5, 58.5, "Post E"),
        Leap(9.5, 58.5, 9, 64, "Goal", run_up=1.2),
        Land(7),
    ]


# The safe way stands on Disc A, 7.8 m from the round, until the guard has walked off
# past the middle of the isle. The faster, riskier way waits at the causeway's edge for
# the guard to turn away at the near end of its round, and goes over the disc without
# stopping: it lands on the button a round sooner, with the guard only a few metres off.
SAFE_TO_THE_WATCH_ISLE = [Leap(0, 12.5, 0, 19.5, "Post A"), WaitAway(0, 19.5, "Guard A", below=1.0)]
FAST_TO_THE_WATCH_ISLE = [Run(0, 13.5), WaitAway(0, 13.5, "Guard A", below=2.0), Leap(0, 13.5, 0, 19.5, "Post A")]


def level19():
    return Level(
        19, hour=18, par=42, hint="ui_hint_level_19",
        comment="Level 19: guards keeping the buttons of isles joined by spinning discs, and a ram that shoves. "
                "Written by tools/levelgen/gen_level19.py.",
        floors=[
            Floor("Gate Yard", x=0, top=0, z=(-6, 6), width=10, color=FLAGSTONE),
            Floor("Causeway", x=0, top=0.5, z=(8.5, 16), width=8, color=SANDSTONE),
            post("Post A", 0, 19.5, 0.5),
            Floor("Watch Isle", x=-1.5, top=1.0, z=(23, 30.5), width=13, color=ISLE),
            post("Post B", 8.5, 28, 1.5),
            Floor("Ram Ledge", x=9.5, top=2.5, z=(32, 38), width=5, color=SANDSTONE),
            post("Post C", 3.5, 35.5, 3.0),
            Floor("Keep", x=-2, top=4.0, z=(39, 47.5), width=14, color=FLAGSTONE),
            post("Post D", 3, 51, 4.0),
            Floor("Gate Isle", x=-1, top=5.0, z=(54.5, 61), width=14, color=ISLE),
            post("Post E", 9.5, 58.5, 5.5),
            Floor("Goal", x=6.5, top=6.5, z=(62, 72), width=10, color=MOSS, rim=True, rim_color=RIM_WOOD),
        ],
        buttons=[
            Press("Gate Yard", x=-2.5, z=3, color=PAD),
            Press("Causeway", x=2, z=12, color=PAD),
            Press("Watch Isle", x=2, z=24.4, color=PAD),
            Press("Ram Ledge", x=9, z=33.2, color=PAD),
            Press("Keep", x=2.5, z=40.3, color=PAD),
            Press("Gate Isle", x=2.5, z=55.8, color=PAD),
            Press("Goal", x=6.5, z=68, color=PAD),
        ],
        mechanisms=[spinner("Disc A", "Post A", 0, 19.5, speed=30), spinner("Disc B", "Post B", 8.5, 28, speed=-40),
                    spinner("Disc C", "Post C", 3.5, 35.5, speed=45), spinner("Disc D", "Post D", 3, 51, speed=-50),
                    spinner("Disc E", "Post E", 9.5, 58.5, speed=40)],
        enemies=[
            guard("Guard A", "Watch Isle", 3.5, 27.3, [(-6.5, 27.3), (3.5, 27.3)]),
            Enemy("EnemyShover", "Ram Ledge", 11.2, 36.8, "Ram", yaw=-150),
            guard("Guard B", "Keep", 4, 43.5, [(-7.5, 43.5), (4, 43.5)]),
            guard("Guard C", "Gate Isle", 4.5, 58.8, [(-6.5, 58.8), (4.5, 58.8)]),
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 3.5, 69.5),
        scenery=[Scenery([
            tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2),
            brazier("Brazier A", (-3.5, 0, 5)), brazier("Brazier B", (3.5, 0.5, 15)),
            banner("Banner A", (-7.4, 1.0, 29.6)), brazier("Brazier C", (-7.4, 1.0, 23.6)),
            brazier("Brazier D", (11.6, 2.5, 32.4)), banner("Banner B", (-8.5, 4.0, 46.8), ROOF),
            battlement("Keep Wall", (-9, -1), 47.2, 4.0), battlement("Isle Wall", (-8, -3), 30.2, 1.0),
            tower("Tower A", (-14, -2, 36), 9), tower("Tower B", (16, -2, 48), 11), tower("Tower C", (-11, -2, 62), 13),
            brazier("Brazier E", (2.2, 6.5, 71.2)), brazier("Brazier F", (10.8, 6.5, 71.2)),
            banner("Banner C", (-7.4, 5.0, 60.4)), battlement("Gate Wall", (-8, -1), 60.7, 5.0),
        ])],
        route=route(SAFE_TO_THE_WATCH_ISLE),
        fast_route=route(FAST_TO_THE_WATCH_ISLE),
    )


if __name__ == "__main__":
    write_level(level19())
    print("wrote Level19")
