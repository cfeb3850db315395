#!/usr/bin/env python3
"""Writes the levels of the ladder that are described in leveldesc's terms (Level3,
Level4, Level5, Level6, Level7, Level8, Level9, Level10, Level11, Level12) into assets/scenes: LevelN.scene.json, LevelN.route.json,
LevelN.par.json.
Numbers from docs/level-design.md: jumps of 1.49 m up and 5.75 m long at full speed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance, palette_kinds  # noqa: E402
from leveldesc import (Bounce, BounceOnto, Floor, Land, Leap, Level, Mechanism, Press, Run, Scenery, Sign, WaitFor,  # noqa: E402
                       WaitOpen, Wanderer, write_level)
from ladderparts import (GRASS, MEADOW, NOON_GRASS, NOON_MEADOW, NOON_SAND, SAND, STONE, WALL_HEIGHT, WARM_STONE, WOOD,  # noqa: E402
                         YARD, jump_pad, lava_pool, piston, post, spikes, spinner, trampoline, trampoline_pit, tree, wall_with_door, watcher, water)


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
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=NOON_GRASS),
            Floor("Ledge", x=0, top=0.5, z=(9, 18), width=12, color=NOON_SAND),
            Floor("Spur", x=3.5, top=0.5, z=(22.6, 24.5), width=4, color=WARM_STONE),
            Floor("Island", x=0, top=0.5, z=(24, 40), width=12, color=NOON_MEADOW),
            Floor("Step", x=0, top=1.5, z=(42.5, 51), width=10, color=WARM_STONE),
            Floor("Orchard", x=0, top=1.5, z=(57, 73), width=18, color=NOON_MEADOW),
            Floor("Goal", x=0, top=1.5, z=(79, 90), width=16, color=NOON_GRASS),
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
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=NOON_GRASS),
            Floor("Terrace", x=0, top=1.0, z=(9, 18), width=14, color=NOON_MEADOW),
            Floor("Yard", x=0, top=0, z=(18, 30), width=14, color=YARD),
            Floor("Stone", x=-4.5, top=0.5, z=(30.8, 33.5), width=3, color=WARM_STONE),
            Floor("Court", x=0, top=1.0, z=(33.5, 40), width=12, color=NOON_SAND),
            Floor("Passage", x=0, top=0, z=(40, 51.5), width=12, color=YARD),
            Floor("Garden", x=0, top=1.0, z=(54, 66), width=20, color=NOON_MEADOW),
            Floor("Lane", x=0, top=0, z=(66, 80), width=20, color=YARD),
            Floor("Parapet", x=-11.2, top=1.0, z=(57, 71), width=2.4, color=WARM_STONE),
            Floor("Parapet Far", x=-11.2, top=2.0, z=(74.5, 92), width=2.4, color=WOOD),
            Floor("Steps", x=0, top=1.0, z=(82.5, 88), width=18, color=NOON_SAND),
            Floor("Goal", x=-1.75, top=2.0, z=(90.5, 100), width=17.5, color=NOON_GRASS),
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
                    plank("Plank", "Plank Post", px, pz, speed=10, yaw=97),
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


# Level 8: the works at dusk, where pistons push. Over the yard's edge a chasm no jump
# crosses: the ram behind the runway pushes along the way, and a player standing in
# front of it as it comes out rides the push and jumps with it, twice as far ("ride the
# push"). Then the gallery: a narrow lane between pistons on both sides that shove
# whoever stands in front of them off it; the safe way waits at each for its head to
# draw back in, the faster, riskier way rides the first one's push sideways down onto
# the coal wharf below and runs round the other two. From the foundry two spinning
# discs (level 7) turn up to the walled goal.
# Light enough to read under the dusk sky's red light.
L8_IRON, L8_COPPER, L8_SLATE, L8_MOSS, L8_BRICK, L8_SAND = "#C4CCD8", "#E8A868", "#B6C2D4", "#A4D070", "#D0745C", "#EACB94"


def turned(mechanism, yaw):
    """The mechanism turned about its vertical (a piston pushes along its own +X)."""
    mechanism.yaw = yaw
    return mechanism


def level8_route(gallery):
    from leveldesc import WaitPush
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Yard"),
        Land(2),
        WaitFor(0.3, 15.4, "Ram"),  # beside the ram's push until its head draws in,
        WaitPush(2.5, 15.4, "Ram"),  # then in front of it until it comes out: the push carries the player on
        Leap(2.5, 15.4, 2.5, 31, "Deck", run_up=3.1),
        Land(3),
        *gallery,
        Land(4),
        Leap(0, 67, 0, 72.5, "Post A"),
        Leap(0, 72.5, 0, 77.5, "Post B", run_up=1.2),
        Leap(0, 77.5, 0, 83, "Goal", run_up=1.2),
        Land(5),
    ]


def level8():
    from ladderparts import lamp
    from leveldesc import WaitPush
    dodge = [
        Run(0, 40.5),
        WaitFor(0, 41.5, "Piston A"),
        WaitFor(0, 46.5, "Piston B"),
        WaitFor(0, 51.5, "Piston C"),
        Leap(0, 55.6, 0, 61.5, "Foundry"),
    ]
    ride_sideways = [
        Run(0, 40.5),
        WaitFor(0, 41.5, "Piston A"),  # its head in, so the push does not meet the player on the way
        WaitPush(0, 44, "Piston A"),
        Run(5.5, 47.5),
        Leap(5.5, 50, 3.5, 61.5, "Foundry"),
    ]
    return Level(
        8, hour=19, par=48, hint="ui_hint_level_8",
        comment="Level 8: pistons and their push zones (ride the push over a chasm, dodge it in the gallery), "
                "with spinning platforms. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Start", x=0, top=0, z=(-6, 6), width=10, color=L8_SAND),
            Floor("Yard", x=0, top=0.5, z=(8.5, 19), width=10, color=L8_COPPER),
            Floor("Deck", x=0, top=0, z=(25.5, 40), width=10, color=L8_SLATE),
            Floor("Gallery", x=0, top=0, z=(40, 57.5), width=2.4, color=L8_IRON),
            Floor("Plinth A", x=-2.1, top=0, z=(43, 45), width=1.8, color=L8_BRICK),
            Floor("Plinth B", x=2.1, top=0, z=(48, 50), width=1.8, color=L8_BRICK),
            Floor("Plinth C", x=-2.1, top=0, z=(53, 55), width=1.8, color=L8_BRICK),
            Floor("Wharf", x=6, top=-0.5, z=(43, 57.5), width=4, color=L8_SLATE),
            Floor("Foundry", x=0, top=0.5, z=(59.5, 69), width=12, color=L8_COPPER),
            post("Post A", 0, 72.5, 1.0),
            post("Post B", 0, 77.5, 1.5),
            Floor("Goal", x=0, top=2.0, z=(81, 92), width=10, color=L8_MOSS, rim=True, rim_color=L8_BRICK),
        ],
        buttons=[
            Press("Start", x=-2.5, z=3),
            Press("Yard", x=-2.5, z=12.5),
            Press("Deck", x=-1.5, z=35.5),
            Press("Foundry", x=3, z=64.5),
            Press("Goal", x=1.5, z=87.5),
        ],
        mechanisms=[turned(piston("Ram", "Yard", 2.5, 12.5, out_first=True), -90),  # pushes along the way (+Z)
                    piston("Piston A", "Plinth A", -1.2, 44, out_first=False),
                    turned(piston("Piston B", "Plinth B", 1.2, 49, out_first=False), 180),  # pushes to the left
                    piston("Piston C", "Plinth C", -1.2, 54, out_first=True),
                    spinner("Disc A", "Post A", 0, 72.5, speed=35), spinner("Disc B", "Post B", 0, 77.5, speed=-45)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2.5, 89),
        scenery=[Scenery([  # the ram's push lane, painted from its face to the yard's edge, and its landing
                     block(f"Push Stripe {side}", (2.5 + 0.8 * k, 0.51, 16.85), (0.25, 0.02, 4.1), "#F2C230", collider=False)
                     for k, side in ((-1, "Left"), (1, "Right"))] + [
                     block(f"Landing Stripe {side}", (2.5 + 0.8 * k, 0.01, 28.5), (0.25, 0.02, 2.6), "#F2C230", collider=False)
                     for k, side in ((-1, "Left"), (1, "Right"))]),
                 Scenery([lamp(n, at) for n, at in (  # the works' lamps, lit at dusk
                     ("Lamp Start", (4.2, 0, 1)), ("Lamp Yard", (-4.2, 0.5, 17)), ("Lamp Deck", (4.2, 0, 37)),
                     ("Lamp Foundry", (-5.2, 0.5, 61)))]),
                 Scenery([tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (4.5, 0.5, 67), 0.9),
                          tree("Tree D", (-4, 2.0, 90.5), 1.1)])],
        route=level8_route(dodge),
        fast_route=level8_route(ride_sideways),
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


# Level 10: the caldera at night. Islands of pale ash in a lava lake, lit by lamps and
# the lava's glow. From the cinder isle a spike causeway crosses to the ash plaza (the
# safe way waits at each trap); the faster, riskier way leaps right onto a stepping rock
# whose jump pad throws the player over the lava to the plaza. A pad lifts onto the
# basalt tower, the ember ridge bends round a knuckle with a quicker trap on each arm,
# and a last pad lifts into the walled crater goal.
L10_ASH, L10_PUMICE, L10_BASALT, L10_CAUSEWAY, L10_MOSS = "#D6CFC2", "#E4D6B8", "#B7B0A6", "#E8E2D6", "#9FCB78"
# The caldera's islands are lava rock; the causeway's paving stays stone.
palette_kinds({L10_ASH: "LavaRock", L10_PUMICE: "LavaRock", L10_BASALT: "LavaRock"})


def boulder(rock):
    """A rock block drawn as gen_props.py's faceted boulder; its box collider stays."""
    rock["components"][0]["mesh"] = "meshes/PropRock.mesh.json"
    return rock


def brighter(lava):
    """The lava's light, which follows the player, warmer and wider: the floors read by it."""
    lava["overrides"]["Lava Light"] = {"Light": {"intensity": 2.6, "range": 13}}
    return lava


def level10_route(cross):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Cinder Isle"),
        Land(2),
        *cross,
        Land(3),
        Bounce(2, 38, 2, 43, "Tower"),
        Land(4),
        Leap(0, 47.5, 0, 52.5, "Ridge"),
        WaitFor(0, 52.5, "Spikes C"),
        Run(0, 60.5),
        WaitFor(3, 61.5, "Spikes D"),
        Run(3, 69.8),
        Bounce(3, 69.8, 3, 75.5, "Goal"),
        Land(5),
    ]


def level10():
    from ladderparts import lamp
    causeway = [
        Run(-2.5, 16.8),
        WaitFor(-2.5, 17.5, "Spikes A"),
        WaitFor(-2.5, 22.5, "Spikes B"),
        Leap(-2.5, 26.5, -2, 32, "Plaza"),
    ]
    stepping_rock = [
        Leap(3.5, 14, 3.5, 21, "Stepping Rock"),
        Bounce(3.5, 23.5, 3, 31.5, "Plaza"),
    ]
    def glowing_edges(floors):  # the lava's light on the floors' side edges: the way reads at night
        return [block(f"{f.name} Glow {side}", (f.x + k * (f.width / 2 - 0.06), f.top + 0.01, (f.z[0] + f.z[1]) / 2),
                      (0.12, 0.02, f.z[1] - f.z[0]), "#FF9A3C", collider=False, material="builtin/Unlit")
                for f in floors if not f.rim for k, side in ((-1, "Left"), (1, "Right"))]
    lamps = [lamp(n, at, intensity=0.8, reach=9, **kw) for n, at, kw in (
        ("Lamp Start", (4, 0.5, 2), {}), ("Lamp Start Back", (-4.3, 0.5, -4.5), {}), ("Lamp Cinder", (-4, 1.0, 14), {}),
        ("Lamp Causeway", (-1.2, 1.0, 22.5), {"height": 1.6}), ("Lamp Rock", (4.8, 1.0, 20), {}),
        ("Lamp Plaza", (-4.3, 1.5, 39), {}), ("Lamp Tower", (-1.6, 4.0, 43), {}),
        ("Lamp Knuckle", (-0.8, 3.0, 62.5), {"height": 1.8}), ("Lamp Goal", (-3.5, 5.0, 81), {}))]
    level = Level(
        10, hour=22, par=45, hint="ui_hint_level_10",
        comment="Level 10: lava under every gap at night, with spike traps and jump pads. Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Shelf", x=0, top=0.5, z=(-6, 6), width=10, color=L10_ASH),
            Floor("Cinder Isle", x=0, top=1.0, z=(8.5, 16), width=10, color=L10_PUMICE),
            Floor("Causeway", x=-2.5, top=1.0, z=(16, 28.5), width=2.4, color=L10_CAUSEWAY),
            Floor("Stepping Rock", x=3.5, top=1.0, z=(19.5, 25.5), width=3, color=L10_BASALT),
            Floor("Plaza", x=0, top=1.5, z=(30, 40.5), width=10, color=L10_ASH),
            Floor("Tower", x=1, top=4.0, z=(40.5, 49.5), width=6, color=L10_BASALT),
            Floor("Ridge", x=0, top=3.0, z=(51.5, 59), width=2.4, color=L10_CAUSEWAY),
            Floor("Knuckle", x=1.5, top=3.0, z=(59, 63), width=5.4, color=L10_PUMICE),
            Floor("Ridge 2", x=3, top=3.0, z=(63, 71), width=2.4, color=L10_CAUSEWAY),
            Floor("Goal", x=1, top=5.0, z=(72.5, 83), width=10, color=L10_MOSS, rim=True, rim_color=L10_BASALT),
        ],
        buttons=[
            Press("Shelf", x=-2.5, z=3),
            Press("Cinder Isle", x=2.5, z=12),
            Press("Plaza", x=-2, z=35.5),
            Press("Tower", x=1.5, z=47.5),
            Press("Goal", x=1, z=80),
        ],
        mechanisms=[spikes("Spikes A", "Causeway", -2.5, 20, raised_first=False, timer=3),
                    spikes("Spikes B", "Causeway", -2.5, 25, raised_first=True, timer=3),
                    jump_pad("Pad A", "Stepping Rock", 3.5, 23.5),
                    jump_pad("Pad B", "Plaza", 2, 38),
                    spikes("Spikes C", "Ridge", 0, 55, raised_first=False, timer=2),
                    spikes("Spikes D", "Ridge 2", 3, 66.5, raised_first=True, timer=2.5),
                    jump_pad("Pad C", "Ridge 2", 3, 69.8)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", -2, 80),
        scenery=[Scenery([brighter(lava_pool((0, -1.5, 36), (40, 110)))]), Scenery(lamps),
                 Scenery([boulder(block("Rock A", (-9, -0.5, 30), (3, 4, 4), "#5A524C")),
                          boulder(block("Rock B", (9, 0, 50), (4, 5, 3), "#5A524C")),
                          boulder(block("Rock C", (-8, 0.5, 68), (3, 6, 3), "#5A524C"))])],
        route=level10_route(causeway),
        fast_route=level10_route(stepping_rock),
    )
    level.scenery.append(Scenery(glowing_edges(level.floors)))
    return level


# Level 11: the lake at noon, watched. From the beach and the boathouse the safe way
# turns east over two spinning discs to the lighthouse isle, and north over a third up
# to the pier head; the faster, riskier way leaps straight across the open water over
# two narrow lily stones. Two buttons on the pier head, then two discs up to the walled
# fort. Watchers on the left of the way turn their heads after the player all along.
# Colours deep enough to keep their colour under the noon sky (the paler grass and sand
# of the other noon levels wash out to near white).
L11_SAND, L11_GRASS, L11_PLANK, L11_CLAY, L11_SLATE, L11_LILY = "#D09A52", "#4E9A34", "#A8683A", "#C4613E", "#7E8E9E", "#3F8F5A"


def level11_route(to_the_pier):
    return [
        Land(1),
        Leap(0, 3, 0, 10.5, "Boathouse"),
        Land(2),
        *to_the_pier,
        Land(3), Land(4),
        Leap(10, 40.5, 10, 46.5, "Post D"),
        Leap(10, 46.5, 10, 51.5, "Post E", run_up=1.2),
        Leap(10, 51.5, 10, 56.5, "Watch Isle", run_up=1.2),
        Land(5),
        Leap(10, 62, 10, 68, "Post F"),
        Leap(10, 68, 10, 73, "Post G", run_up=1.2),
        Leap(10, 73, 10, 78, "Post H", run_up=1.2),
        Leap(10, 78, 10, 83, "Goal", run_up=1.2),
        Land(6),
    ]


def level11():
    round_the_lighthouse = [
        Run(3, 13),
        Leap(3, 13, 8, 13, "Post A"),
        Leap(8, 13, 13, 13, "Post B", run_up=1.2),
        Leap(13, 13, 18, 13, "Post B2", run_up=1.2),
        Leap(18, 13, 23, 13, "Lighthouse Isle", run_up=1.2),
        Run(25, 19),
        Leap(25, 19, 25, 27.5, "Post C"),
        Leap(25, 27.5, 23, 33, "Pier Head", run_up=1.2),
    ]
    over_the_lilies = [
        Run(3.5, 14),
        Leap(3.5, 14, 5.5, 21.5, "Lily 1"),
        Leap(5.5, 21.5, 6.5, 26.5, "Lily 2", run_up=0.6),
        Leap(6.5, 26.5, 9, 33, "Pier Head", run_up=0.6),
    ]
    # Three tiles stretched to 50 x 50 m (scale 5: the template is 20 m at scale 2) cover the
    # lake (x -15 to 35, z -13 to 137): each
    # tile seen costs its grid's update, a dozen 20 m ones doubled the frame.
    water = [instance("WaterSurface", name=f"Water {i + 1}", position=(10, -0.8, z), scale=(5, 1, 5))
             for i, z in enumerate((12, 62, 112))]
    return Level(
        11, hour=12, par=42, hint="ui_hint_level_11",
        comment="Level 11: water and watchers that turn to the player, with spinning platforms. "
                "Written by tools/levelgen/gen_ladder.py.",
        floors=[
            Floor("Beach", x=0, top=0, z=(-6, 6), width=10, color=L11_SAND),
            Floor("Boathouse", x=0, top=0.5, z=(8.5, 17), width=10, color=L11_PLANK),
            post("Post A", 8, 13, 0.5),
            post("Post B", 13, 13, 1.0),
            post("Post B2", 18, 13, 1.0),
            Floor("Lighthouse Isle", x=25, top=1.5, z=(8, 24), width=8, color=L11_GRASS),
            post("Post C", 25, 27.5, 2.0),
            Floor("Lily 1", x=5.5, top=1.0, z=(20.5, 22.5), width=2.5, color=L11_LILY),
            Floor("Lily 2", x=6.5, top=1.8, z=(25.5, 27.5), width=2.5, color=L11_LILY),
            Floor("Pier Head", x=16, top=2.5, z=(31, 43), width=18, color=L11_CLAY),
            post("Post D", 10, 46.5, 3.0),
            post("Post E", 10, 51.5, 3.5),
            Floor("Watch Isle", x=10, top=4.0, z=(55, 64), width=9, color=L11_SAND),
            post("Post F", 10, 68, 4.5),
            post("Post G", 10, 73, 5.0),
            post("Post H", 10, 78, 5.0),
            Floor("Goal", x=10, top=5.5, z=(81.5, 92), width=10, color=L11_GRASS, rim=True, rim_color=L11_SLATE),
        ],
        buttons=[
            Press("Beach", x=-2.5, z=3),
            Press("Boathouse", x=2, z=12.5),
            Press("Pier Head", x=15.5, z=36),
            Press("Pier Head", x=10, z=39.5),
            Press("Watch Isle", x=12, z=61),
            Press("Goal", x=11.5, z=87.5),
        ],
        mechanisms=[watcher("Watcher A", "Boathouse", -4, 15), spinner("Disc A", "Post A", 8, 13, speed=35),
                    spinner("Disc B", "Post B", 13, 13, speed=-45), spinner("Disc B2", "Post B2", 18, 13, speed=40),
                    watcher("Watcher B", "Lighthouse Isle", 21.8, 21), spinner("Disc C", "Post C", 25, 27.5, speed=50), watcher("Watcher C", "Pier Head", 8.2, 33),
                    spinner("Disc D", "Post D", 10, 46.5, speed=-40), spinner("Disc E", "Post E", 10, 51.5, speed=55),
                    watcher("Watcher D", "Watch Isle", 6.2, 58), spinner("Disc F", "Post F", 10, 68, speed=45),
                    spinner("Disc G", "Post G", 10, 73, speed=-50), spinner("Disc H", "Post H", 10, 78, speed=35),
                    watcher("Watcher E", "Goal", 6, 84.5)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Goal", 7.5, 89),
        scenery=[Scenery(water),
                 Scenery([block("Lighthouse", (27.3, 1.5 + 3.5, 11), (2.4, 7, 2.4), "#F2F2F2"),
                          block("Lighthouse Band", (27.3, 1.5 + 4.5, 11), (2.5, 1, 2.5), "#D23A2E"),
                          block("Lighthouse Lamp", (27.3, 1.5 + 7.4, 11), (1.6, 0.8, 1.6), "#FFD34A", material="builtin/Unlit"),
                          tree("Tree A", (-4, 0, -5)), tree("Tree B", (4, 0, -4.5), 1.2), tree("Tree C", (28, 1.5, 21), 0.9),
                          tree("Tree D", (23.5, 2.5, 41.5), 1.1), tree("Tree E", (14, 4.0, 56.5), 0.9),
                          tree("Tree F", (14, 5.5, 90.5), 1.1)])],
        route=level11_route(round_the_lighthouse),
        fast_route=level11_route(over_the_lilies),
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
