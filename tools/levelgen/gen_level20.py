#!/usr/bin/env python3
"""Writes Level20 into assets/scenes (scene, route, fast route, par): the dawn tower.

Level 20, dawn: a stepped tower climbed stage by stage, 18.5 m from its foot to its spire.
Jump pads lift 2.5 m, trampolines 5 m; each stage stands on the one below and is
narrower than it, so a slip off a stage's side lands on the band of the stage under it
and costs that stage, not the level. On the catwalk two pistons shove whoever stands in
front of them off onto the stage below: the safe way waits for each head to draw in,
the faster, riskier way runs the narrow beam behind their housings.
Numbers from docs/level-design.md."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group  # noqa: E402
from leveldesc import Bounce, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, WaitFor, write_level  # noqa: E402
from ladderparts import ice_crystals, jump_pad, piston, trampoline, trampoline_pit, tree  # noqa: E402

# Dawn light is pink and low: warm pale stone per stage, a cool beam and catwalk.
FOOT, ROSE, SAND, HONEY, PALE, SKY_BLUE = "#B5DB7E", "#F7C9B4", "#FBE7C2", "#FFD98F", "#EEF2F6", "#9CCBF0"
CLOUD = "#FBE3D6"
MEADOW, RIVER = "#A8D27A", "#7CC3EA"
END = 88  # every stage runs back to here: each one stands on the stage below


def stage(name, top, below, z0, width, color, x=0):
    """A stage of the tower: its top at `top`, standing on the stage whose top is `below`."""
    return Floor(name, x=x, top=top, z=(z0, END), width=width, color=color, depth=top - below if below is not None else 4.0)


def column(name, x, z, y0, y1, color=PALE):
    """A slim corner column of a stage (looked at, not stood on)."""
    return block(name, (x, (y0 + y1) / 2, z), (0.5, y1 - y0 + 0.6, 0.5), color, collider=False)


def flag(name, at, color="#D94F4F"):
    x, y, z = at
    return group(name, [
        block("Pole", (0, 1.8, 0), (0.12, 3.6, 0.12), "#7A5230", collider=False),
        block("Cloth", (0.5, 3.0, 0), (0.9, 0.6, 0.05), color, collider=False),
    ], (x, y, z))


def cloud(name, at, size=1.0):
    """A puff of cloud drifting beside the tower (looked at): it says how high the stages are."""
    x, y, z = at
    puffs = [((0, 0, 0), 2.4), ((1.6, -0.3, 0.4), 1.8), ((-1.5, -0.4, -0.2), 1.6), ((0.5, 0.6, -0.5), 1.5)]
    return group(name, [{"name": f"Puff {i + 1}", "position": [dx * size, dy * size, dz * size], "scale": [r * size] * 3,
                         "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": CLOUD}]}
                        for i, ((dx, dy, dz), r) in enumerate(puffs)], (x, y, z))


VALLEY = -6.0  # the valley floor round the tower's hill, looked down on from the stages


def valley():
    """The valley far below the tower (looked at, never stood on: it lies beyond where a
    fall from the tower comes down), with trees and a river, so the climb shows its height."""
    y = VALLEY - 0.25
    parts = [block("Valley Back", (0, y, 125), (300, 0.5, 50), MEADOW, collider=False),
             block("Valley Left", (-89, y, 30), (122, 0.5, 140), MEADOW, collider=False),
             block("Valley Right", (89, y, 30), (122, 0.5, 140), MEADOW, collider=False),
             block("River", (0, VALLEY + 0.02, 118), (300, 0.05, 7), RIVER, collider=False)]
    spots = [(-34, 8), (-40, 30), (-31, 52), (-45, 75), (36, 12), (42, 36), (33, 60), (47, 84), (-20, 106), (-52, 108),
             (15, 108), (48, 106), (-8, 132), (26, 136), (-38, 140), (60, 130)]
    trees = [tree(f"Valley Tree {i + 1}", (x, VALLEY, z), 1.6 + (i % 3) * 0.3) for i, (x, z) in enumerate(spots)]
    return parts + trees


def route(along_the_catwalk):
    return [
        Land(1),
        Bounce(2, 5, 2, 10.5, "First Stage"),
        Land(2),
        Bounce(1, 17, 1, 22.5, "Second Stage"),
        Land(3),
        Bounce(-1, 28, -1, 36, "Third Stage"),
        Land(4),
        Bounce(0, 41, 1.2, 46.3, "Catwalk"),
        *along_the_catwalk,
        Land(5),
        Run(2.5, 57.5),
        Bounce(2.5, 60, 1.5, 67.5, "Crown"),
        Land(6),
        Bounce(0, 75, 0, 80.5, "Spire"),
        Land(7),
    ]


PAST_THE_PISTONS = [WaitFor(1.8, 46.5, "Piston A"), WaitFor(1.8, 51.9, "Piston B"), Run(1.8, 57)]
ALONG_THE_BEAM = [Leap(1.2, 46.3, -2.6, 47.5, "Beam", run_up=1.0), Run(-2.6, 53.2)]


def level20():
    return Level(
        20, hour=7, par=42, hint="ui_hint_level_20",
        comment="Level 20: a vertical climb up a stepped tower with jump pads, trampolines and pistons. "
                "Written by tools/levelgen/gen_level20.py.",
        floors=[
            Floor("Foot", x=0, top=0, z=(-6, END), width=46, color=FOOT),
            stage("First Stage", 2.5, 0, 8, 40, SAND),
            stage("Second Stage", 5.0, 2.5, 20, 34, ROSE),
            trampoline_pit("Second Pit", -1, 28, 5.0),
            stage("Third Stage", 10.0, 5.0, 32, 24, HONEY, x=2),
            Floor("Catwalk", x=0.9, top=12.5, z=(44, 56), width=4.2, color=PALE, depth=2.5),
            Floor("Beam", x=-2.6, top=12.5, z=(46.5, 56), width=1.2, color=SKY_BLUE, depth=2.5),
            Floor("Landing", x=0, top=12.5, z=(56, 63), width=8, color=PALE, depth=2.5),
            Floor("Dais", x=-2.5, top=13.0, z=(57, 60), width=3, color=HONEY, depth=0.5),
            trampoline_pit("Landing Pit", 2.5, 60, 12.5),
            Floor("Crown", x=0, top=16.0, z=(63, END), width=12, color=ROSE, depth=6.0),
            Floor("Spire", x=0, top=18.5, z=(78, END), width=6, color=HONEY, depth=2.5),
        ],
        buttons=[
            Press("Foot", x=-3, z=3),
            Press("First Stage", x=-3, z=13),
            Press("Second Stage", x=3.5, z=25),
            Press("Third Stage", x=-3, z=33.4),
            Press("Dais", x=-2.5, z=58.5),
            Press("Crown", x=-2.5, z=64.8),
            Press("Spire", x=1, z=85),
        ],
        mechanisms=[jump_pad("Pad A", "Foot", 2, 5), jump_pad("Pad B", "First Stage", 1, 17),
                    trampoline("Trampoline A", "Second Pit", -1, 28), jump_pad("Pad C", "Third Stage", 0, 41),
                    piston("Piston A", "Catwalk", 0.6, 49, out_first=False, timer=4),
                    piston("Piston B", "Catwalk", 0.6, 54.5, out_first=True, timer=4),
                    trampoline("Trampoline B", "Landing Pit", 2.5, 60), jump_pad("Pad D", "Crown", 0, 75)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Spire", -1.5, 86),
        scenery=[Scenery([
            tree("Tree A", (-5, 0, -5)), tree("Tree B", (5, 0, -4.5), 1.2), tree("Tree C", (-13, 0, 4), 1.3),
            tree("Tree D", (13, 0, 2), 1.1), tree("Tree E", (-18.5, 2.5, 30), 1.4), tree("Tree F", (18.5, 2.5, 45), 1.2),
            column("Column A", -19.75, 8.25, 2.5, 2.5), column("Column B", 19.75, 8.25, 2.5, 2.5),
            column("Column C", -16.75, 20.25, 5, 5), column("Column D", 16.75, 20.25, 5, 5),
            column("Column E", -9.75, 32.25, 10, 10), column("Column F", 13.75, 32.25, 10, 10),
            *valley(),
            cloud("Cloud A", (-22, 9, 40)), cloud("Cloud B", (24, 13, 58), 1.3), cloud("Cloud C", (-20, 17, 75), 1.2),
            cloud("Cloud D", (26, 7, 22)), cloud("Cloud E", (-6, 24, 100), 1.6), cloud("Cloud F", (12, 21, 96), 1.4),
            flag("Flag A", (-2.5, 18.5, 87.5)), flag("Flag B", (2.5, 18.5, 87.5), "#3E7CB1"),
            column("Column G", -5.75, 63.25, 16, 16), column("Column H", 5.75, 63.25, 16, 16),
            # Frost left by the night on the tower's shaded foot, melting in the dawn.
            *[ice_crystals(f"Frost {i + 1}", (x, 0, z), size) for i, (x, z, size) in enumerate(
                [(-21.5, 26, 1.2), (21.6, 38, 1.0), (-21.4, 58, 1.1), (21.5, 70, 1.3)])],
        ])],
        route=route(PAST_THE_PISTONS),
        fast_route=route(ALONG_THE_BEAM),
    )


if __name__ == "__main__":
    write_level(level20())
    print("wrote Level20")
