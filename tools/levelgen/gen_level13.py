#!/usr/bin/env python3
"""Writes Level13 into assets/scenes (LevelN.scene.json, .route.json, .fast.route.json,
.par.json): the dusk ramparts, where horned guards walk the walls the player must cross.

A guard (EnemyGuard) walks its beat along the top of a wall, chases a player inside 8 m
and kills inside 2 m; it cannot step down off its wall (0.8 m, its agent climbs 0.4 m).
Each wall's beat runs far out to the west over the void and ends a few metres east of
the crossing: the player waits in the court, out of the guard's sight, until it has
turned its back and walked off west, and crosses behind it. The second wall's button
stands at its foot, inside the guard's reach; the third wall has two guards that part in
the middle and come back together. The faster, riskier way goes round the east ends of
the walls over stepping stones, as soon as the guard has left that end.
Numbers from docs/level-design.md and docs/enemies.md."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group  # noqa: E402
from leveldesc import Enemy, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, WaitAway, write_level  # noqa: E402
from ladderparts import tree  # noqa: E402

# Dusk light is warm and low: the colours are lighter than noon's so they still read.
COURT, LAWN, FLAG = "#F2E6CC", "#B4D67E", "#EBDDB8"
WALL, BEAT = "#D3D9E4", "#C8412F"
STONE_STEP, TOWER, BANNER, LANTERN = "#C9A27E", "#A3AAB8", "#2F6DB5", "#FFD66B"

WALL_TOP_Y = 1.3  # 0.8 m over the courts: the guards' agents climb 0.4 m and stay up
BEAT_Z = {"Wall A": 26.0, "Wall B": 47.5, "Wall C": 68.5}


def wall(name, x, z, width):
    return Floor(name, x=x, top=WALL_TOP_Y, z=z, width=width, color=WALL)


def rampart_dressing(name, x0, x1, z_mid, depth, towers_at):
    """What makes a wall read as a rampart with a guard's beat: a worn path along its
    top (the beat), a tower with a banner at each end it names and lanterns where the
    beat turns."""
    top = WALL_TOP_Y
    parts = [block(f"{name} Beat", ((x0 + x1) / 2, top + 0.01, z_mid), (x1 - x0, 0.02, 1.6), BEAT, collider=False)]
    for k, tx in enumerate(towers_at):
        parts += [block(f"{name} Tower {k + 1}", (tx, top + 1.5, z_mid), (3, 7, depth + 1), TOWER),
                  block(f"{name} Banner {k + 1}", (tx, top + 3.2, z_mid - (depth + 1) / 2 - 0.03), (1.2, 2.2, 0.05), BANNER,
                        collider=False)]
    for k, lx in enumerate((x0, x1)):
        parts += [block(f"{name} Lantern Post {k + 1}", (lx, top + 0.8, z_mid + depth / 2 - 0.2), (0.2, 1.6, 0.2), "#4A3A30",
                        collider=False),
                  block(f"{name} Lantern {k + 1}", (lx, top + 1.75, z_mid + depth / 2 - 0.2), (0.4, 0.4, 0.4), LANTERN,
                        collider=False, material="builtin/Unlit")]
    return parts


def court_dressing():
    """Crates and barrels stacked against the courts' sides, a well in the keep yard:
    out of the way and the sight lines (no colliders)."""
    parts = []
    for k, (x, z, size) in enumerate([(-6, 10, 1.0), (-5.9, 11.2, 0.8), (-6, 31, 1.0), (-5, 30.8, 0.8), (6, 40, 1.0),
                                      (-6, 51, 0.9), (6, 53.5, 0.8)]):
        parts.append(block(f"Crate {k + 1}", (x, 0.5 + size / 2, z), (size, size, size), "#B07A45", collider=False,
                           rotation=(0, 12 * k, 0)))
    for k, (x, z) in enumerate([(-6.2, 32.5), (6.2, 41.5), (6.2, 38.8), (-6.2, 52.5)]):
        parts.append({"name": f"Barrel {k + 1}", "position": [x, 0.95, z], "scale": [0.7, 0.45, 0.7],
                      "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                                     {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#8A5A32"}]})
    parts += [{"name": "Well", "position": [5, 0.9, 62], "scale": [2.0, 0.4, 2.0],
               "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                              {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#B8BFCC"}]},
              {"name": "Well Water", "position": [5, 1.31, 62], "scale": [1.6, 0.02, 1.6],
               "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                              {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#3C7FC0"}]}]
    return parts


def guard(name, wall_name, start_x, posts):
    z = BEAT_Z[wall_name]
    return Enemy("EnemyGuard", wall_name, start_x, z, name, patrol=[(wall_name, px, z) for px in posts], yaw=-90)


def route(cross_a, cross_c):
    return [
        Land(1),
        Leap(0, 3, 0, 11, "Barbican"),
        Land(2),
        *cross_a,
        Land(3),
        WaitAway(0, 37, "Guard B", below=-6),
        Land(4),
        Leap(2, 44.8, 2, 47.3, "Wall B", run_up=0.6),
        Leap(2, 47.3, 2, 53, "Keep Yard"),
        Land(5),
        *cross_c,
        Leap(0, 68, 0, 74, "Goal"),
        Land(6),
    ]


# The safe way: wait in the barbican until the guard has walked well off west, hop onto
# the wall and down into the court.
OVER_WALL_A = [
    WaitAway(0, 16.5, "Guard A", below=-6),
    Leap(0, 18, 0, 25.6, "Wall A"),
    Leap(0, 25.6, 0, 31, "Court"),
]
OVER_WALL_C = [
    WaitAway(0, 59.5, "Guard C", below=-6),
    Leap(0, 60, 0, 68, "Wall C"),
]
# The faster way round the east end of wall A over two stepping stones, with no wait: the
# stones keep more than 3 m from the end of the guard's beat, out of its reach, but the
# leaps onto them and off them are 4 m long over the void.
ROUND_WALL_A = [
    Leap(5.5, 19.5, 12.25, 24, "East Stone A"),
    Leap(12.25, 23.5, 12.25, 29.5, "East Stone B", run_up=1.0),
    Leap(12.5, 29.5, 5, 30.5, "Court", run_up=1.0),
]


def level13():
    return Level(
        13, hour=19, par=52, hint="ui_hint_level_13",
        comment="Level 13: guards walking their beats on the ramparts at dusk kill a player they reach; "
                "the way crosses each wall behind a guard's back. Written by tools/levelgen/gen_level13.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=12, color=LAWN),
            Floor("Barbican", x=0, top=0.5, z=(8.5, 24.5), width=14, color=COURT),
            wall("Wall A", -5, (24.5, 27.5), 26),
            Floor("East Stone A", x=12.25, top=0.8, z=(22.5, 25.5), width=2.5, color=STONE_STEP),
            Floor("East Stone B", x=12.25, top=0.8, z=(28, 31), width=2.5, color=STONE_STEP),
            Floor("Court", x=0, top=0.5, z=(27.5, 46), width=14, color=FLAG),
            wall("Wall B", -5, (46, 49), 26),
            Floor("Keep Yard", x=0, top=0.5, z=(49, 67), width=14, color=COURT),
            wall("Wall C", 0, (67, 70), 36),
            Floor("Goal", x=0, top=0.5, z=(70, 82), width=12, color=LAWN),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Barbican", x=3, z=12.5),
            Press("Court", x=-3, z=35),
            Press("Court", x=2, z=44.8),  # at the foot of wall B: inside the guard's reach
            Press("Keep Yard", x=-2.5, z=58),
            Press("Goal", x=1.5, z=78.5),
        ],
        enemies=[
            guard("Guard A", "Wall A", -16, (6.5, -16.5)),
            guard("Guard B", "Wall B", -2.7, (-16.5, 6.5)),
            # The gate's two guards part in the middle and come back together.
            guard("Guard C", "Wall C", -1.5, (-16.5, -1.5)),
            guard("Guard D", "Wall C", 1.5, (16.5, 1.5)),
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2, 79.5),
        scenery=[Scenery(rampart_dressing("Wall A", -16.5, 6.5, 26, 3, [-19]) + rampart_dressing("Wall B", -16.5, 6.5, 47.5, 3, [-19])
                         + rampart_dressing("Wall C", -16.5, 16.5, 68.5, 3, [-19.5, 19.5])),
                 Scenery(court_dressing()),
                 Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4.5, 0, -4.5), 1.2), tree("Tree C", (4, 0.5, 80.5), 1.1),
                          tree("Tree D", (-4.5, 0.5, 72), 0.9), tree("Tree E", (5.5, 0.5, 62), 0.8)])],
        route=route(OVER_WALL_A, OVER_WALL_C),
        fast_route=route(ROUND_WALL_A, OVER_WALL_C),
    )


if __name__ == "__main__":
    write_level(level13())
    print("wrote Level13")
