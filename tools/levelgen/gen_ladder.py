#!/usr/bin/env python3
"""Writes the levels of the ladder that are described in leveldesc's terms (Level3,
Level4, Level5, Level6, Level7, Level8, Level9, Level10, Level11, Level12) into assets/scenes: LevelN.scene.json, LevelN.route.json,
LevelN.par.json.
Numbers from docs/level-design.md: jumps of 1.49 m up and 5.75 m long at full speed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance  # noqa: E402
from leveldesc import (Bounce, BounceOnto, Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor,  # noqa: E402
                       WaitOpen, Wanderer, write_level)
from ladderparts import (GRASS, MEADOW, SAND, STONE, WALL_HEIGHT, WARM_STONE, WOOD, YARD, jump_pad, lava_pool, piston, post,  # noqa: E402
                         spikes, spinner, trampoline, trampoline_pit, tree, wall_with_door, watcher, water)


def level3():
    """Level 3: buttons lower drawbridges over chasms too wide to jump. The start's gap
    is the cheap first fall; on the ledge the bridge button stands on the right, the
    bridge on the left (safe: run over, wait for the deck if it is still coming down);
    straight ahead of the button a spur of the island makes the chasm 4.6 m, a long leap
    for the faster, riskier way. Up a step to the far bridge's button, which the route
    always waits for; in the orchard beyond, a last button across the orchard lowers the
    last bridge on its far side, into the goal (safe). From that last button a spur of the
    goal reaches out to the orchard's corner, 4.6 m over the chasm: the fast way leaps
    over the corner and leaves the bridge up."""
    def route(cross_chasm, cross_last_chasm):
        return [
            Land(1),
            Leap(-0.5, 3, -0.5, 11, "Ledge"),
            Land(2),
            *cross_chasm,
            Land(3), Land(4),
            Leap(-1.5, 37, -1.5, 44, "Step"),
            Land(5),
            Run(-3, 50.3),
            WaitOpen("Far Bridge"),
            Run(-3, 58.5),
            Land(6), Land(7),
            *cross_last_chasm,
            Land(8),
        ]
    safe = [Run(-3.5, 16.8), WaitOpen("Bridge"), Run(-3.5, 25.5)]
    fast = [Leap(3.5, 13.6, 3.5, 25.5, "Island")]
    safe_last = [Run(6.5, 72.3), WaitOpen("Last Bridge"), Run(6.5, 81)]
    fast_last = [Leap(-7, 68.5, -6.5, 79.5, "Goal")]
    return Level(
        3, hour=12, par=42, hint="ui_hint_level_3",
        comment="Level 3: buttons that lower drawbridges (a button's listener list calls the bridge's DoAction), "
                "over the gaps and heights of level 2. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Ledge", x=0, top=0.5, z=(9, 18), width=12, color=SAND),
            Floor("Spur", x=3.5, top=0.5, z=(22.6, 24.5), width=4, color=WARM_STONE),
            Floor("Island", x=0, top=0.5, z=(24, 40), width=12, color=MEADOW),
            Floor("Step", x=0, top=1.5, z=(42.5, 51), width=10, color=WARM_STONE),
            Floor("Orchard", x=0, top=1.5, z=(57, 73), width=18, color=MEADOW),
            Floor("Goal", x=0, top=1.5, z=(79, 90), width=16, color=GRASS),
            Floor("Goal Spur", x=-6.25, top=1.5, z=(77.6, 79), width=3.5, color=WARM_STONE),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Ledge", x=3.5, z=12, opens="Bridge"),
            Press("Island", x=4, z=30),
            Press("Island", x=-3, z=34.5),
            Press("Step", x=-1, z=47.5, opens="Far Bridge"),
            Press("Orchard", x=3.5, z=61.5),
            Press("Orchard", x=-7, z=68.5, opens="Last Bridge"),
            Press("Goal", x=-5, z=86),
        ],
        mechanisms=[Mechanism("Bridge", "Ledge", -3.5, 18, "Bridge"),
                    Mechanism("Bridge", "Step", -3, 51, "Far Bridge"),
                    Mechanism("Bridge", "Orchard", 6.5, 73, "Last Bridge")],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 2, 87),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (-5, 0.5, 32), 0.9),
                          tree("Tree D", (4.5, 1.5, 88.5), 1.1), tree("Tree E", (6, 1.5, 58.5), 0.9), tree("Tree F", (-6, 1.5, 58), 1.0),
                          tree("Tree G", (-2, 1.5, 80.8), 0.8)])],
        route=route(safe, safe_last),
        fast_route=route(fast, fast_last),
    )


def level4():
    """Level 4: doors in walls too high to jump, each opened by the button before it, so
    the buttons go in one order; each button stands on a floor a metre up, looking over
    its wall to the next one. The start's gap is the cheap first fall. The terrace's
    button opens the first door; behind it a 3.5 m leap up onto the court
    is the faster, riskier way, two hops over a side stone the safe one. The court's
    button opens the second door in the passage below; beyond it the garden's button,
    across the garden, opens the third door in the lane, and two jumps up beyond it lead
    into the goal (safe). A parapet runs on from the garden's left outside the lane, past
    the third wall's end: the fast way leaps its 3.5 m gap beside the wall's end, up 1 m
    onto the far parapet (a leap taken early falls out of the level), and runs along it
    into the goal, the door left shut."""
    def route(onto_court, past_wall_3):
        return [
            Land(1),
            Leap(-0.5, 3, -0.5, 11, "Terrace"),
            Land(2),
            Run(3, 21.5),
            WaitOpen("Door 1"),
            Run(3, 25.5),
            *onto_court,
            Land(3),
            Run(-3, 43.5),
            WaitOpen("Door 2"),
            Run(-3, 46.5),
            Leap(-3, 46.5, -3, 55.5, "Garden"),
            Land(4),
            *past_wall_3,
            Land(5),
        ]
    safe = [Run(-4.5, 27), Leap(-4.5, 27, -4.5, 32, "Stone"), Leap(-4.5, 31.5, -4.5, 36, "Court", run_up=1.0)]
    fast = [Leap(3, 25.5, 3, 35.5, "Court")]
    through_door_3 = [Run(8, 71), WaitOpen("Door 3"), Run(8, 75), Leap(8, 75, 6.5, 84.5, "Steps"), Leap(6.5, 84.5, 4.5, 93, "Goal")]
    round_wall_3 = [Run(-11.2, 64), Leap(-11.2, 64, -11.2, 76, "Parapet Far"), Run(-11.2, 89)]
    return Level(
        4, hour=12, par=44, hint="ui_hint_level_4",
        comment="Level 4: doors opened by buttons (a button's listener list calls the door's DoAction), so the "
                "buttons go in order, over the gaps and heights of levels 2 and 3. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Terrace", x=0, top=1.0, z=(9, 18), width=14, color=MEADOW),
            Floor("Yard", x=0, top=0, z=(18, 30), width=14, color=YARD),
            Floor("Stone", x=-4.5, top=0.5, z=(30.8, 33.5), width=3, color=WARM_STONE),
            Floor("Court", x=0, top=1.0, z=(33.5, 40), width=12, color=SAND),
            Floor("Passage", x=0, top=0, z=(40, 51.5), width=12, color=YARD),
            Floor("Garden", x=0, top=1.0, z=(54, 66), width=20, color=MEADOW),
            Floor("Lane", x=0, top=0, z=(66, 80), width=20, color=YARD),
            Floor("Parapet", x=-11.2, top=1.0, z=(57, 71), width=2.4, color=WARM_STONE),
            Floor("Parapet Far", x=-11.2, top=2.0, z=(74.5, 92), width=2.4, color=WOOD),
            Floor("Steps", x=0, top=1.0, z=(82.5, 88), width=18, color=SAND),
            Floor("Goal", x=-1.75, top=2.0, z=(90.5, 100), width=17.5, color=GRASS),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Terrace", x=-2.5, z=15, opens="Door 1"),
            Press("Court", x=3.5, z=38.3, opens="Door 2"),
            Press("Garden", x=-8, z=61, opens="Door 3"),
            Press("Goal", x=-8.5, z=95.5),
        ],
        mechanisms=[Mechanism("Door", "Yard", 3, 23, "Door 1"),
                    Mechanism("Door", "Passage", -3, 45, "Door 2"),
                    Mechanism("Door", "Lane", 8, 72.5, "Door 3")],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 2.5, 98),
        scenery=[Scenery(wall_with_door("Wall 1", 0, (-7, 7), 23, 3) + wall_with_door("Wall 2", 0, (-6, 6), 45, -3)
                         + wall_with_door("Wall 3", 0, (-10, 10), 72.5, 8)),
                 Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (5.5, 1.0, 12), 0.9),
                          tree("Tree D", (4, 2.0, 99), 1.1), tree("Tree E", (5.5, 1.0, 56), 0.9),
                          tree("Tree F", (-5, 1.0, 86), 0.8)])],
        route=route(safe, through_door_3),
        fast_route=route(fast, round_wall_3),
    )


# Level 5: spike traps on a beat. A narrow lane with two traps that rise in turn leads
# from the steps to the plaza: the safe way waits at each trap for its spikes to sink
# and runs across; the faster, riskier way leaves the lane and jumps along two high
# stones beside it (a fall costs the level's first seconds only). Then up to the tower,
# along the high ridge with two quicker traps and down into the goal.
def level5_route(cross):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Steps"),
        Land(2),
        *cross,
        Land(3),
        Leap(-1, 37, 0, 44.5, "Tower"),
        Land(4),
        Leap(0, 46, 0, 51.5, "Ridge"),
        WaitFor(0, 52, "Spikes C"),
        WaitFor(0, 56, "Spikes D"),
        Leap(0, 56, 0, 64, "Goal"),
        Land(5),
    ]


CROSS_THE_LANE = [
    WaitFor(0, 16.5, "Spikes A"),
    WaitFor(0, 21.9, "Spikes B"),
    Leap(0, 21.9, 0, 31.5, "Plaza"),
]
CROSS_THE_STONES = [
    Leap(2, 12, 4.5, 18, "Stone 1"),
    Leap(4.5, 18, 4.5, 24, "Stone 2"),
    Leap(4.5, 24, 3.5, 30.5, "Plaza"),
]


def level5():
    return Level(
        5, hour=16, par=40, hint="ui_hint_level_5",
        comment="Level 5: spike traps on a timer over gaps and heights. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Steps", x=0, top=0.5, z=(8.5, 15), width=8, color=SAND),
            Floor("Spike Lane", x=0, top=0.5, z=(15, 28), width=2.4, color=STONE),
            Floor("Stone 1", x=4.5, top=1.0, z=(17, 20.5), width=2.5, color=WARM_STONE),
            Floor("Stone 2", x=4.5, top=1.0, z=(23, 26.5), width=2.5, color=WARM_STONE),
            Floor("Plaza", x=0, top=1.0, z=(29.5, 40), width=10, color=MEADOW),
            Floor("Tower", x=0, top=2.0, z=(42.5, 48), width=6, color=SAND),
            Floor("Ridge", x=0, top=1.5, z=(50.5, 61), width=2.4, color=STONE),
            Floor("Goal", x=0, top=1.0, z=(62.5, 74), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Steps", x=2, z=12),
            Press("Plaza", x=-2, z=35),
            Press("Tower", x=1, z=46),
            Press("Goal", x=0, z=69),
        ],
        mechanisms=[spikes("Spikes A", "Spike Lane", 0, 19, raised_first=False),
                    spikes("Spikes B", "Spike Lane", 0, 24, raised_first=True),
                    spikes("Spikes C", "Ridge", 0, 54, raised_first=False, timer=2),
                    spikes("Spikes D", "Ridge", 0, 58, raised_first=True, timer=2)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2, 71.5),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4, 1.0, 38), 0.9),
                          tree("Tree D", (-4, 1.0, 72), 1.1)])],
        route=level5_route(CROSS_THE_LANE),
        fast_route=level5_route(CROSS_THE_STONES),
    )


# Level 6: jump pads throw the player up walls no jump climbs. A pad in the yard lifts
# onto the terrace; from there the safe way drops onto a walk with a spike trap (wait
# for it) and leaps onto the island; the faster, riskier way leaps onto a side stone
# whose pad throws the player far over the gap to the island. A last pad lifts onto the
# upper deck, and a high spike bridge with two quicker traps leads down to the goal.
def level6_route(cross):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Yard"),
        Land(2),
        Bounce(0, 15.5, 0, 20.5, "Terrace"),
        Land(3),
        *cross,
        Land(4),
        Bounce(1.5, 48.5, 1.5, 54, "Upper Deck"),
        Land(5),
        Leap(0, 57, 0, 64, "Spike Bridge"),
        WaitFor(0, 64, "Spikes B"),
        WaitFor(0, 68, "Spikes C"),
        Leap(0, 68, 0, 76.5, "Goal"),
        Land(6),
    ]


DOWN_THE_SPIKE_WALK = [
    Leap(0, 25, 0, 32, "Spike Walk"),
    WaitFor(0, 32.5, "Spikes A"),
    Leap(0, 32.5, 0, 41.5, "Island"),
]
OVER_THE_SIDE_PAD = [
    Leap(3, 25, 4.5, 31.5, "Side Stone"),
    Bounce(4.5, 34, 4, 42.5, "Island"),
]


def level6():
    return Level(
        6, hour=15, par=40, hint="ui_hint_level_6",
        comment="Level 6: jump pads, with gaps and a spike trap. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Yard", x=0, top=0, z=(8.5, 18), width=10, color=YARD),
            Floor("Terrace", x=0, top=2.5, z=(18.5, 28), width=8, color=SAND),
            Floor("Spike Walk", x=0, top=1.0, z=(31, 38), width=2.4, color=STONE),
            Floor("Side Stone", x=4.5, top=1.0, z=(30.5, 36), width=3, color=WARM_STONE),
            Floor("Island", x=0, top=1.0, z=(40, 51), width=10, color=MEADOW),
            Floor("Upper Deck", x=0, top=3.5, z=(52, 60), width=10, color=SAND),
            Floor("Spike Bridge", x=0, top=3.0, z=(62.5, 73), width=2.4, color=STONE),
            Floor("Goal", x=0, top=2.5, z=(75.5, 86), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Yard", x=-2.5, z=12),
            Press("Terrace", x=2, z=24),
            Press("Island", x=-2, z=46),
            Press("Upper Deck", x=0, z=56),
            Press("Goal", x=0, z=81),
        ],
        mechanisms=[jump_pad("Pad A", "Yard", 0, 15.5), jump_pad("Pad B", "Side Stone", 4.5, 34),
                    jump_pad("Pad C", "Island", 1.5, 48.5),
                    spikes("Spikes A", "Spike Walk", 0, 35, raised_first=True),
                    spikes("Spikes B", "Spike Bridge", 0, 66, raised_first=True, timer=2),
                    spikes("Spikes C", "Spike Bridge", 0, 70, raised_first=False, timer=2)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2, 83.5),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (-4, 1.0, 49.5), 0.9),
                          tree("Tree D", (4, 3.5, 59), 1.1), tree("Tree E", (-4, 2.5, 84.5))])],
        route=level6_route(DOWN_THE_SPIKE_WALK),
        fast_route=level6_route(OVER_THE_SIDE_PAD),
    )


# Level 7: spinning platforms carry the player over the gaps. After the start's cheap
# first gap, the safe way from the ledge hops over two discs to the island; the faster,
# riskier way runs to the ledge's right and takes two long leaps over a side stone. From
# the island a higher disc turns up to the terrace. There a long plank turns over a gap
# it is just too short for: it bridges the gap only while it lies along it, twice a
# turn, and the safe way waits at its head for that moment and runs across; the faster,
# riskier way does not wait but leaps twice over a small stone far right of the plank's
# sweep. Two discs climbing from the lookout lead into the walled goal.
from ladderparts import plank  # noqa: E402
from leveldesc import WaitTurn  # noqa: E402

LEVEL7_PLANK = (0, 56.7)  # the pivot, 4.7 m from the terrace and from the lookout


def level7_route(cross, over_the_plank_gap):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Ledge"),
        Land(2),
        *cross,
        Land(3),
        Leap(0, 34, 0, 41, "Post C"),
        Leap(0, 41, 0, 46.5, "Terrace", run_up=1.2),
        Land(4),
        *over_the_plank_gap,
        Land(5),
        Leap(0, 66.5, 0, 72.5, "Post D"),
        Leap(0, 72.5, 0, 77.5, "Post E", run_up=1.2),
        Leap(0, 77.5, 0, 84, "Goal", run_up=1.2),
        Land(6),
    ]


OVER_THE_DISCS = [
    Leap(0, 12, 0, 19.5, "Post A"),
    Leap(0, 19.5, 0, 24, "Post B", run_up=1.2),
    Leap(0, 24.5, 0, 30, "Island", run_up=1.2),
]
OVER_THE_SIDE_STONE = [
    Run(4, 11),
    Leap(4, 11, 4, 21, "Side Stone"),
    Leap(4, 21, 3, 30, "Island"),
]
ACROSS_THE_PLANK = [WaitTurn(0, 51, "Plank"), Run(0, 63)]
OVER_THE_FAR_STONE = [Leap(4.5, 49, 6.5, 56, "Far Stone"), Leap(6.5, 56, 5, 64, "Lookout", run_up=1.0)]


def level7():
    px, pz = LEVEL7_PLANK
    return Level(
        7, hour=19, par=42, hint="ui_hint_level_7",
        comment="Level 7: spinning platforms that carry the player, a turning plank that bridges a gap only at its "
                "moment, over the gaps and heights of level 2. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Ledge", x=0, top=0.5, z=(8.5, 16), width=10, color=SAND),
            post("Post A", 0, 19.5, 0.5),
            post("Post B", 0, 24.5, 0.5),
            Floor("Side Stone", x=4, top=0.5, z=(20, 24.5), width=2.5, color=WARM_STONE),
            Floor("Island", x=0, top=1.0, z=(28, 37.5), width=10, color=MEADOW),
            post("Post C", 0, 41, 1.5),
            Floor("Terrace", x=0, top=2.0, z=(44.5, pz - 4.7), width=16, color=SAND),
            post("Plank Post", px, pz, 1.5),
            Floor("Far Stone", x=6.5, top=2.0, z=(pz - 1.2, pz + 1.2), width=2, color=WARM_STONE),
            Floor("Lookout", x=0, top=2.0, z=(pz + 4.7, 70), width=16, color=MEADOW),
            post("Post D", 0, 72.5, 2.0),
            post("Post E", 0, 77.5, 2.5),
            Floor("Goal", x=0, top=3.0, z=(81, 91), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Ledge", x=2, z=12),
            Press("Island", x=-2, z=33.5),
            Press("Terrace", x=2.5, z=50.5),
            Press("Lookout", x=-3, z=66.5),
            Press("Goal", x=1.5, z=87),
        ],
        mechanisms=[spinner("Disc A", "Post A", 0, 19.5), spinner("Disc B", "Post B", 0, 24.5, speed=-40),
                    spinner("Disc C", "Post C", 0, 41, speed=45),
                    plank("Plank", "Plank Post", px, pz, speed=15, yaw=150),
                    spinner("Disc D", "Post D", 0, 72.5, speed=-35), spinner("Disc E", "Post E", 0, 77.5, speed=50)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2.5, 88.5),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4, 1.0, 36), 0.9),
                          tree("Tree D", (-4, 3.0, 89.5), 1.1), tree("Tree E", (-6.5, 2.0, 46), 0.9),
                          tree("Tree F", (6.5, 2.0, 68.5), 1.0)])],
        route=level7_route(OVER_THE_DISCS, ACROSS_THE_PLANK),
        fast_route=level7_route(OVER_THE_SIDE_STONE, OVER_THE_FAR_STONE),
    )


# Level 8: pistons beside a narrow lane push whoever stands in front of them off its
# right edge. The safe way waits at each piston for its head to draw back in and runs
# past; the faster, riskier way leaves the lane for two high stones beside it. Over the
# plaza a spinning disc (level 7) turns between it and the goal.
def level8_route(cross):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Steps"),
        Land(2),
        *cross,
        Land(3),
        Leap(0, 36, 0, 43.5, "Post"),
        Leap(0, 43.5, 0, 49, "Goal", run_up=1.2),
        Land(4),
    ]


PAST_THE_PISTONS = [
    WaitFor(0, 16.5, "Piston A"),
    WaitFor(0, 21.9, "Piston B"),
    Leap(0, 21.9, 0, 31.5, "Plaza"),
]


def level8():
    return Level(
        8, hour=19, par=30, hint="ui_hint_level_8",
        comment="Level 8: pistons and their push zones, with a spinning platform, over gaps and heights. "
                "Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Steps", x=0, top=0.5, z=(8.5, 15), width=8, color=SAND),
            Floor("Piston Lane", x=-0.9, top=0.5, z=(15, 28), width=4.2, color=STONE),  # the housings cover its left side
            Floor("Stone 1", x=4.5, top=1.0, z=(17, 20.5), width=2.5, color=WARM_STONE),
            Floor("Stone 2", x=4.5, top=1.0, z=(23, 26.5), width=2.5, color=WARM_STONE),
            Floor("Plaza", x=0, top=1.0, z=(29.5, 40), width=10, color=MEADOW),
            post("Post", 0, 43.5, 1.5),
            Floor("Goal", x=0, top=2.0, z=(47, 57), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Steps", x=2, z=12),
            Press("Plaza", x=-2, z=35),
            Press("Goal", x=1.5, z=53),
        ],
        mechanisms=[piston("Piston A", "Piston Lane", -1.2, 19, out_first=False),
                    piston("Piston B", "Piston Lane", -1.2, 24.5, out_first=True),
                    spinner("Disc", "Post", 0, 43.5, speed=40)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2.5, 54.5),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4, 1.0, 38.5), 0.9),
                          tree("Tree D", (-4, 2.0, 55.5), 1.1)])],
        route=level8_route(PAST_THE_PISTONS),
        fast_route=level8_route(CROSS_THE_STONES),
    )


# Level 9: trampolines throw the player 6 m up, over walls no jump pad climbs. A
# trampoline in the yard lifts onto the terrace, 3.5 m up. From the terrace a chasm too
# wide to jump: the safe way hops over a side stone and jumps onto the island's button,
# then a jump pad lifts onto the tower, where the next button waits. The faster, riskier
# way lands on the buttons straight from the throws: the yard's trampoline onto the
# terrace's button, the one at the terrace's edge over the chasm onto the island's
# button (a throw steered short falls), and the one beside the pad up onto the tower's
# button (steered long, it falls behind the tower). A leap down lands in the dell, where
# the trampoline's throw has to be steered sideways onto the crag beside it (unsteered it
# comes down in the dell again); the fast way steers it onto the crag's button. At the
# crag's end a trampoline throws onto the button on top of a spire no jump climbs, and a
# leap down off the spire lands in the goal.
def level9_route(up_the_terrace, cross, up_the_tower, onto_the_crag):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Yard"),
        Land(2),
        *up_the_terrace,
        *cross,
        *up_the_tower,
        Leap(0, 57, 0, 65.5, "Dell"),
        Land(6),
        *onto_the_crag,
        Run(-7.5, 84),
        BounceOnto(-7.5, 87.5, 8),
        Leap(-7.5, 91, -6.5, 99.5, "Goal", run_up=0.7),
        Land(9),
    ]


UP_THE_TERRACE = [Bounce(0, 17, 0, 27, "Terrace"), Land(3)]
ONTO_THE_TERRACES_BUTTON = [Bounce(0, 17, 2, 22.5, "Terrace")]
OVER_THE_CHASM_BY_THE_STONE = [
    Run(-4, 29),
    Leap(-4, 29, -4, 35, "Stone"),
    Leap(-4, 35, -4, 41, "Island", run_up=1.0),
    Land(4),
]
ONTO_THE_ISLANDS_BUTTON = [
    Bounce(2.5, 30.2, 2.5, 39.8, "Island"),
]
UP_THE_PAD = [Bounce(2, 49.5, 3, 54.5, "Tower"), Land(5)]
ONTO_THE_TOWERS_BUTTON = [Bounce(-2.5, 47, -2.5, 55, "Tower")]
ONTO_THE_CRAG = [Bounce(-2, 76, -7, 76, "Crag"), Land(7)]
ONTO_THE_CRAGS_BUTTON = [Bounce(-2, 76, -7.5, 81.5, "Crag")]


CRAG = "#A7896B"  # the Dell's rock, warmer than the morning haze
SPIRE = "#D9BC8E"  # the pillar on the crag, a shade lighter, so it stands out from it


def level9():
    return Level(
        9, hour=9, par=45, hint="ui_hint_level_9",
        comment="Level 9: trampolines, with a jump pad and gaps. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Yard", x=0, top=0, z=(8.5, 20), width=10, color=YARD),
            trampoline_pit("Yard Pit", 0, 17, 0),
            Floor("Terrace", x=0, top=3.5, z=(20, 32), width=10, color=SAND),
            trampoline_pit("Terrace Pit", 2.5, 30.2, 3.5),
            trampoline_pit("Island Pit", -2.5, 47, 3.5),
            Floor("Stone", x=-4, top=3.0, z=(34.2, 35.8), width=3, color=WARM_STONE),
            Floor("Island", x=0, top=3.5, z=(38, 52), width=10, color=MEADOW),
            Floor("Tower", x=0, top=6.0, z=(52, 60), width=8, color=SAND),
            Floor("Dell", x=0, top=4.0, z=(62.5, 86), width=14, color=GRASS),
            trampoline_pit("Dell Pit", -2, 76, 4.0),
            Floor("Crag", x=-7.5, top=7.5, z=(72, 97), width=5, color=CRAG, depth=8),
            trampoline_pit("Crag Pit", -7.5, 87.5, 7.5),
            Floor("Spire", x=-7.5, top=11.5, z=(89.7, 92.3), width=2.6, color=SPIRE, depth=12),
            Floor("Goal", x=-5, top=7.0, z=(97, 106), width=10, color=MEADOW, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Yard", x=-2.5, z=10.5),
            Press("Terrace", x=2, z=22.5),
            Press("Island", x=2.5, z=39.8),
            Press("Tower", x=-2.5, z=55),
            Press("Dell", x=3, z=69.5),
            Press("Crag", x=-7.5, z=81.5),
            Press("Spire", x=-7.5, z=91),
            Press("Goal", x=-4, z=102.5),
        ],
        mechanisms=[trampoline("Trampoline A", "Yard Pit", 0, 17), trampoline("Trampoline B", "Terrace Pit", 2.5, 30.2),
                    jump_pad("Pad A", "Island", 2, 49.5), trampoline("Trampoline C", "Island Pit", -2.5, 47),
                    trampoline("Trampoline D", "Dell Pit", -2, 76), trampoline("Trampoline E", "Crag Pit", -7.5, 87.5)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -7, 103.5),
        scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (-4.5, 3.5, 51.2), 0.9),
                          tree("Tree D", (5, 4.0, 82), 1.1), tree("Tree E", (5.5, 4.0, 64.5), 0.8),
                          tree("Tree F", (-1, 7.0, 104.5), 1.0)])],
        route=level9_route(UP_THE_TERRACE, OVER_THE_CHASM_BY_THE_STONE, UP_THE_PAD, ONTO_THE_CRAG),
        fast_route=level9_route(ONTO_THE_TERRACES_BUTTON, ONTO_THE_ISLANDS_BUTTON, ONTO_THE_TOWERS_BUTTON, ONTO_THE_CRAGS_BUTTON),
    )


# Level 10: lava. Islands over a lava lake at night; a fall ends in the lava, 2 m under
# the lowest floor. The spike lane of level 5 crosses the lake (safe: wait for each trap;
# faster and riskier: two high stones beside it), a jump pad lifts onto the tower, and a
# high spike ridge with two quicker traps leads down to the walled goal.
def level10_route(cross):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Steps"),
        Land(2),
        *cross,
        Land(3),
        Bounce(0.5, 37.5, 0.5, 42.5, "Tower"),
        Land(4),
        Leap(0, 46.5, 0, 51.5, "Ridge"),
        WaitFor(0, 52, "Spikes C"),
        WaitFor(0, 56, "Spikes D"),
        Leap(0, 56, 0, 64, "Goal"),
        Land(5),
    ]


def level10():
    return Level(
        10, hour=22, par=40, hint="ui_hint_level_10",
        comment="Level 10: lava under every gap, with spike traps and a jump pad. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0.5, z=(-6, 6), width=10, color=STONE),
            Floor("Steps", x=0, top=1.0, z=(8.5, 15), width=8, color=SAND),
            Floor("Spike Lane", x=0, top=1.0, z=(15, 28), width=2.4, color=STONE),
            Floor("Stone 1", x=4.5, top=1.5, z=(17, 20.5), width=2.5, color=WARM_STONE),
            Floor("Stone 2", x=4.5, top=1.5, z=(23, 26.5), width=2.5, color=WARM_STONE),
            Floor("Plaza", x=0, top=1.5, z=(29.5, 40), width=10, color=YARD),
            Floor("Tower", x=0, top=3.8, z=(40, 48.5), width=6, color=SAND),
            Floor("Ridge", x=0, top=3.0, z=(50.5, 61), width=2.4, color=STONE),
            Floor("Goal", x=0, top=2.5, z=(62.5, 74), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Steps", x=2, z=12),
            Press("Plaza", x=-2, z=35),
            Press("Tower", x=-1, z=46.5),
            Press("Goal", x=0, z=69),
        ],
        mechanisms=[spikes("Spikes A", "Spike Lane", 0, 19, raised_first=False),
                    spikes("Spikes B", "Spike Lane", 0, 24, raised_first=True),
                    jump_pad("Pad A", "Plaza", 0.5, 37.5),
                    spikes("Spikes C", "Ridge", 0, 54, raised_first=False, timer=2),
                    spikes("Spikes D", "Ridge", 0, 58, raised_first=True, timer=2)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2, 71.5),
        scenery=[Scenery([lava_pool((0, -1.5, 34), (24, 90))]),
                 Scenery([tree("Tree A", (-4, 0.5, -5)), tree("Tree B", (4, 0.5, -4.5), 1.2), tree("Tree D", (-4, 2.5, 72), 1.1)])],
        route=level10_route([WaitFor(0, 16.5, "Spikes A"), WaitFor(0, 21.9, "Spikes B"), Leap(0, 21.9, 0, 31.5, "Plaza")]),
        fast_route=level10_route(CROSS_THE_STONES),
    )


# Level 11: water under the gaps at noon, watchers on the left of the way turning their
# heads after the player, and level 7's spinning discs. The safe way hops over two discs
# to the island; the faster, riskier way runs right and takes two long leaps over a side
# stone. From the island a quicker high disc turns up to the pier, and two more discs
# (the second turning fastest) carry on over the water to the jetty, again beside a side
# stone for the faster way; a last high disc turns between the jetty and the walled goal.
def level11_route(cross, cross_again):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Ledge"),
        Land(2),
        *cross,
        Land(3),
        Leap(0, 34, 0, 41, "Post C"),
        Leap(0, 41, 0, 46.5, "Pier", run_up=1.2),
        Land(4),
        *cross_again,
        Land(5),
        Leap(0, 73, 0, 80, "Post F"),
        Leap(0, 80, 0, 85.5, "Goal", run_up=1.2),
        Land(6),
    ]


def level11():
    return Level(
        11, hour=12, par=38, hint="ui_hint_level_11",
        comment="Level 11: water and watchers that turn to the player, with spinning platforms. "
                "Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
            Floor("Ledge", x=0, top=0.5, z=(8.5, 16), width=10, color=SAND),
            post("Post A", 0, 19.5, 0.5),
            post("Post B", 0, 24.5, 0.5),
            Floor("Side Stone", x=4, top=0.5, z=(20, 24.5), width=2.5, color=WARM_STONE),
            Floor("Island", x=0, top=1.0, z=(28, 37.5), width=10, color=MEADOW),
            post("Post C", 0, 41, 1.5),
            Floor("Pier", x=0, top=2.0, z=(44.5, 55), width=10, color=SAND),
            post("Post D", 0, 58.5, 2.0),
            post("Post E", 0, 63.5, 2.0),
            Floor("Side Stone 2", x=4, top=2.0, z=(59, 63.5), width=2.5, color=WARM_STONE),
            Floor("Jetty", x=0, top=2.5, z=(67, 76.5), width=10, color=MEADOW),
            post("Post F", 0, 80, 3.0),
            Floor("Goal", x=0, top=3.5, z=(83.5, 94), width=10, color=GRASS, rim=True, rim_color=WOOD),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Ledge", x=2, z=12),
            Press("Island", x=-1.5, z=34),
            Press("Pier", x=2, z=51),
            Press("Jetty", x=-1.5, z=73),
            Press("Goal", x=1.5, z=90),
        ],
        mechanisms=[watcher("Watcher A", "Ledge", -4, 14), spinner("Disc A", "Post A", 0, 19.5),
                    spinner("Disc B", "Post B", 0, 24.5, speed=-40), watcher("Watcher B", "Island", -4, 30.5),
                    spinner("Disc C", "Post C", 0, 41, speed=50), watcher("Watcher C", "Pier", -4, 49),
                    spinner("Disc D", "Post D", 0, 58.5, speed=-35), spinner("Disc E", "Post E", 0, 63.5, speed=55),
                    watcher("Watcher D", "Jetty", -4, 70), spinner("Disc F", "Post F", 0, 80, speed=45),
                    watcher("Watcher E", "Goal", -4, 87)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2.5, 91.5),
        scenery=[Scenery(water(-10, 110)),
                 Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4, 1.0, 36), 0.9),
                          tree("Tree D", (4, 2.0, 53.5), 1.1), tree("Tree E", (4, 2.5, 75.5), 0.9), tree("Tree F", (-4, 3.5, 92.5))])],
        route=level11_route(OVER_THE_DISCS, [Leap(0, 51, 0, 58.5, "Post D"), Leap(0, 58.5, 0, 63, "Post E", run_up=1.2),
                                             Leap(0, 63.5, 0, 69, "Jetty", run_up=1.2)]),
        fast_route=level11_route(OVER_THE_SIDE_STONE, [Run(4, 50), Leap(4, 50, 4, 60, "Side Stone 2"),
                                                       Leap(4, 60, 3, 69, "Jetty")]),
    )


# Level 12: wandering critters in walled pens get in the way of the buttons; they never
# hurt. The first gap comes right after the start (a fall there costs seconds); from the
# lookout two ways lead down into the yard: two short jumps over a side stone (safe), or
# one long leap straight off the lookout's edge (faster). Then up the stair to the high
# stone and down into the walled goal.
ENTER_YARD_SAFELY = [
    Leap(1.0, 32, 8.5, 32, "Side Stone"),
    Leap(8.5, 31, 8.5, 41, "Yard"),
]
ENTER_YARD_FAST = [
    Run(-1.5, 29),
    Leap(-1.5, 29, -1.5, 39, "Yard"),
]


def level12_route(enter_yard):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Pen"),
        Land(2), Land(3),
        Leap(0, 18.5, 0, 26.5, "Lookout"),
        Land(4),
        *enter_yard,
        Land(5), Land(6),
        Leap(0, 51.5, 0, 60, "Stair"),
        Land(7),
        Leap(1.5, 62, 1.5, 70, "High Stone"),
        Land(8),
        Leap(1.5, 71.5, 1.0, 81, "Goal"),
        Land(9),
    ]


LEVEL12 = Level(
    12, hour=15, par=36, hint="ui_hint_level_12",
    comment="Level 12: wandering enemies in the way (no damage) over the gaps and heights of level 2. "
            "Written by tools/levelgen/gen_ladder.py.",
    floors=[
        Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=GRASS),
        Floor("Pen", x=0, top=0.5, z=(8.5, 22.5), width=12, color=MEADOW, rim=True, rim_color=WOOD),
        Floor("Lookout", x=0, top=1.0, z=(25, 33), width=8, color=SAND),
        Floor("Side Stone", x=8.5, top=0.5, z=(30, 34.5), width=5, color=WARM_STONE),
        Floor("Yard", x=2, top=0, z=(37.5, 56), width=18, color=YARD, rim=True, rim_color=STONE),
        Floor("Stair", x=0, top=0.5, z=(58.5, 66), width=6, color=SAND),
        Floor("High Stone", x=0.5, top=1.5, z=(68.5, 75), width=6, color=WARM_STONE),
        Floor("Goal", x=0, top=0.5, z=(78, 89), width=10, color=GRASS, rim=True, rim_color=WOOD),
    ],
    buttons=[
        Press("Start", x=-2.5, z=3),
        Press("Pen", x=-3.5, z=14), Press("Pen", x=3.5, z=19),
        Press("Lookout", x=1.8, z=30.5),
        Press("Yard", x=-2, z=45), Press("Yard", x=4.5, z=50.5),
        Press("Stair", x=-1.5, z=63.5),
        Press("High Stone", x=-1, z=73.5),
        Press("Goal", x=1, z=85.5),
    ],
    founder=Sign(at=(-3.5, -1), reach=4.0),
    start=(0, -3),
    finish=("Goal", -2, 87),
    enemies=[
        Wanderer("Pen", 2, 12, "Pen Wanderer A"), Wanderer("Pen", -2, 19, "Pen Wanderer B"),
        Wanderer("Yard", 2, 42, "Yard Wanderer A"), Wanderer("Yard", -2, 47, "Yard Wanderer B"),
        Wanderer("Yard", -4, 52, "Yard Wanderer C"),
    ],
    scenery=[Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4, 0.5, 87.5), 0.9),
                      tree("Tree D", (-4, 0.5, 79.5), 1.1)])],
    route=level12_route(ENTER_YARD_SAFELY),
    fast_route=level12_route(ENTER_YARD_FAST),
)

if __name__ == "__main__":
    for level in (level3(), level4(), level5(), level6(), level7(), level8(), level9(), level10(), level11(), LEVEL12):
        write_level(level)
        print(f"wrote Level{level.number}")
