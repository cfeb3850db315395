#!/usr/bin/env python3
"""Writes Level17 into assets/scenes: LevelN.scene.json, its routes and its par time.

Level 17, noon: the old fort. Doors, spike traps and a drawbridge one after another, each
button opening the way to the next: the terrace's button opens the gate in the outer
wall; behind it the spike walk (two traps in turn) leads to the plaza, whose button
lowers the drawbridge over the moat; over the island and up onto the keep, whose button
opens the inner gate below; behind it the quicker spike ridge (two traps every 2 s) and
a leap into the walled goal. The faster, riskier way leaps along two high stones beside
the spike walk instead of waiting for its traps, and hops the moat over a narrow pillar
instead of waiting for the bridge.
Numbers from docs/level-design.md: jumps of 1.49 m up and 5.75 m long at full speed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance  # noqa: E402
from leveldesc import Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor, WaitOpen, write_level  # noqa: E402
from ladderparts import spikes, tree, wall_with_door  # noqa: E402

# The fort's own colours: pale limestone and sand under the noon sun, walls of a warmer
# stone, red and blue banners; grass outside the walls.
GRASS, LIMESTONE, FLAGSTONE, SAND = "#7FAA55", "#B3A07C", "#A8937A", "#B8915C"
FORT_STONE, DARK_STONE, RED, BLUE = "#B09A7C", "#8A7A66", "#C8402F", "#2F6AA8"

DOOR_1_X, DOOR_2_X = -3.0, -2.5


def tower(name, x, z, top, height=5.0, size=2.4, banner=RED):
    """A round-topped corner tower of the fort with a banner: scenery, stood on by no one."""
    return group(name, [
        block("Body", (0, height / 2, 0), (size, height, size), FORT_STONE),
        block("Battlement", (0, height + 0.25, 0), (size + 0.4, 0.5, size + 0.4), DARK_STONE),
        block("Pole", (0, height + 1.3, 0), (0.1, 1.6, 0.1), DARK_STONE, collider=False),
        block("Banner", (0.45, height + 1.6, 0), (0.8, 0.6, 0.05), banner, collider=False),
    ], (x, top, z))


def battlements(name, top, x_range, z, color=DARK_STONE):
    """Merlons along the top of a wall, every 1.2 m."""
    parts = []
    x = x_range[0] + 0.4
    i = 0
    while x < x_range[1] - 0.3:
        i += 1
        parts.append(block(f"{name} Merlon {i}", (x, top + 0.25, z), (0.6, 0.5, 0.9), color, collider=False))
        x += 1.2
    return parts


def route(over_the_walk, over_the_moat):
    return [
        Land(1),
        Leap(-0.5, 3, -0.5, 11, "Terrace"),
        Land(2),
        Run(DOOR_1_X, 20.5),
        WaitOpen("Gate"),
        Run(DOOR_1_X, 24.5),
        *over_the_walk,
        Land(3),
        *over_the_moat,
        Leap(1, 59.5, 1.5, 68, "Keep"),
        Land(4),
        Run(DOOR_2_X, 77.5),
        WaitOpen("Inner Gate"),
        Run(DOOR_2_X, 81.5),
        WaitFor(DOOR_2_X, 87.0, "Spikes C"),
        WaitFor(DOOR_2_X, 91.5, "Spikes D"),
        Leap(DOOR_2_X, 91.5, -2.5, 100.5, "Goal"),
        Land(5),
    ]


ALONG_THE_SPIKE_WALK = [
    WaitFor(DOOR_1_X, 30.0, "Spikes A"),
    WaitFor(DOOR_1_X, 35.0, "Spikes B"),
    Leap(DOOR_1_X, 35.0, -3, 45, "Plaza"),
]
ALONG_THE_HIGH_STONES = [
    Leap(0, 26, 1.5, 32, "Stone 1"),
    Leap(1.5, 32, 1.5, 37.5, "Stone 2"),
    Leap(1.5, 37.5, 1.5, 44.0, "Plaza"),
]
OVER_THE_BRIDGE = [Run(-3, 51.5), WaitOpen("Drawbridge"), Run(-3, 59.5), Run(1, 59.5)]
OVER_THE_PILLAR = [Leap(3, 48.5, 3, 55.2, "Pillar"), Leap(3, 55.2, 2, 59.5, "Island", run_up=1.0)]


def level17():
    return Level(
        17, hour=12, par=48, hint="ui_hint_level_17",
        comment="Level 17: the old fort. Doors, spike traps and a drawbridge in sequence, each button opening the "
                "way on. Written by tools/levelgen/gen_level17.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Terrace", x=0, top=1.0, z=(8.5, 17), width=12, color=LIMESTONE),
            Floor("Yard", x=0, top=0, z=(17, 29), width=12, color=SAND),
            Floor("Spike Walk", x=DOOR_1_X, top=0, z=(29, 41), width=2.4, color=FLAGSTONE),
            Floor("Stone 1", x=1.5, top=1.0, z=(31, 34), width=2.5, color=FORT_STONE),
            Floor("Stone 2", x=1.5, top=1.0, z=(36, 40), width=2.5, color=FORT_STONE),
            Floor("Plaza", x=0, top=0.5, z=(43, 52), width=12, color=LIMESTONE),
            Floor("Pillar", x=3, top=0.5, z=(54.5, 56.0), width=2.2, color=FORT_STONE, depth=12),
            Floor("Island", x=0, top=0.5, z=(58, 64), width=12, color=GRASS),
            Floor("Keep", x=0, top=1.5, z=(66.5, 74), width=10, color=FLAGSTONE),
            Floor("Passage", x=0, top=0.5, z=(74, 86), width=12, color=SAND),
            Floor("Spike Ridge", x=DOOR_2_X, top=0.5, z=(86, 97), width=2.4, color=FLAGSTONE),
            Floor("Goal", x=0, top=0, z=(99, 110), width=10, color=GRASS, rim=True, rim_color=FORT_STONE),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Terrace", x=2.5, z=14, opens="Gate"),
            Press("Plaza", x=3, z=48.5, opens="Drawbridge"),
            Press("Keep", x=1.5, z=72.5, opens="Inner Gate"),
            Press("Goal", x=-1.5, z=105),
        ],
        mechanisms=[
            Mechanism("Door", "Yard", DOOR_1_X, 22, "Gate"),
            spikes("Spikes A", "Spike Walk", DOOR_1_X, 32.5, raised_first=False),
            spikes("Spikes B", "Spike Walk", DOOR_1_X, 37.5, raised_first=True),
            Mechanism("Bridge", "Plaza", -3, 52, "Drawbridge"),
            Mechanism("Door", "Passage", DOOR_2_X, 79, "Inner Gate"),
            spikes("Spikes C", "Spike Ridge", DOOR_2_X, 89.5, raised_first=False, timer=2),
            spikes("Spikes D", "Spike Ridge", DOOR_2_X, 93.5, raised_first=True, timer=2),
        ],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 2.5, 107),
        scenery=[
            Scenery(wall_with_door("Outer Wall", 0, (-6, 6), 22, DOOR_1_X, color=FORT_STONE)
                    + battlements("Outer Wall", 2.6, (-6, 6), 22)
                    + wall_with_door("Inner Wall", 0.5, (-6, 6), 79, DOOR_2_X, color=FORT_STONE)
                    + battlements("Inner Wall", 3.1, (-6, 6), 79)),
            Scenery([tower("Tower A", -6.6, 22, 0), tower("Tower B", 6.6, 22, 0, banner=BLUE),
                     tower("Tower C", -6.6, 79, 0.5, banner=BLUE), tower("Tower D", 6.6, 79, 0.5),
                     tower("Keep Tower", 4.2, 67.8, 1.5, height=3.5, size=1.6, banner=BLUE)]),
            Scenery([instance("WaterSurface", name="Moat", position=(0, -0.9, 55))]),
            Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (-4.5, 0.5, 62), 0.9),
                     tree("Tree D", (4, 0, 108.5), 1.1), tree("Tree E", (-4, 0, 102))]),
        ],
        route=route(ALONG_THE_SPIKE_WALK, OVER_THE_BRIDGE),
        fast_route=route(ALONG_THE_HIGH_STONES, OVER_THE_PILLAR),
    )


if __name__ == "__main__":
    write_level(level17())
    print("wrote Level17")
