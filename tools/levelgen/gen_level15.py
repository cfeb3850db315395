#!/usr/bin/env python3
"""Writes Level15, the ocean level, into assets/scenes: islands in an open sea at
morning, long throws between them (jump pads, trampolines) and long leaps.

The `Ocean` template's OceanController switches the sky's post-processing off on the
main camera as the level wakes; the level-end camera hangs where the controller looks
for it (Game/Player Assets/Complete/Places/Camera, under the completion scenery) and
the level's completion (LevelController.onComplete) calls CameraCompleteDisableSky, so
the sea reads the same in the end picture."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance  # noqa: E402
from leveldesc import Bounce, Floor, Land, Leap, Level, Press, Run, Scenery, Sign, write_level  # noqa: E402
from ladderparts import jump_pad, trampoline, trampoline_pit  # noqa: E402

SEA = -1.0  # the sea's surface: every island rises out of it
BEACH, DUNE, TURF, ROCK, CLIFF, PALE = "#EBD9A4", "#D9C48A", "#8DBF5E", "#A39B91", "#B5A08A", "#F2EEE4"


def island(name, x, top, z, width, color=BEACH):
    """An island rising out of the sea: its block reaches 3 m under the surface."""
    return Floor(name, x=x, top=top, z=z, width=width, color=color, depth=top - SEA + 3)


def palm(name, at, size=1.0, lean=8):
    """A palm: a leaning trunk and a crown of four fronds."""
    s = size
    fronds = [block(f"Frond {i + 1}", (0.9 * s * dx, 3.35 * s, 0.9 * s * dz), (1.9 * s if dx else 0.5 * s, 0.12 * s, 0.5 * s if dx else 1.9 * s),
                    "#3E8E3A", rotation=(10 * dz, 0, -10 * dx), collider=False)
              for i, (dx, dz) in enumerate(((1, 0), (-1, 0), (0, 1), (0, -1)))]
    return group(name, [
        dict(block("Trunk", (0, 1.7 * s, 0), (0.42 * s, 3.4 * s, 0.42 * s), "#8A6642", rotation=(0, 0, lean), collider=False,
                   kind="Bark"), components=[{"type": "MeshFilter", "mesh": "meshes/PropTrunk.mesh.json"},
                                             {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#8A6642",
                                              "detail": "Bark"}]),
        *fronds,
        {"name": "Coconuts", "position": [0, 3.2 * s, 0], "scale": [0.45 * s] * 3,
         "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#6B4A2B"}]},
    ], at)


def rock(name, at, size, color=ROCK):
    """A boulder (gen_props.py's faceted rock) in the box it stood in as a block."""
    r = block(name, at, size, color, rotation=(0, 25, 0), collider=False, kind="Stone")
    r["components"][0]["mesh"] = "meshes/PropRock.mesh.json"
    return r


def lighthouse(at):
    """A white tower with red bands and a lamp room, on the stack: the level's landmark."""
    parts = []
    for i in range(4):
        parts.append({"name": f"Band {i + 1}", "position": [0, 1 + 2 * i, 0], "scale": [2.2 - 0.15 * i, 1, 2.2 - 0.15 * i],
                      "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                                     {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#D8403A" if i % 2 else PALE}]})
    parts += [
        {"name": "Lamp Room", "position": [0, 8.6, 0], "scale": [1.3, 0.6, 1.3],
         "components": [{"type": "MeshFilter", "mesh": "builtin/Cylinder"},
                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": "#FFE38A"}]},
        {"name": "Roof", "position": [0, 9.6, 0], "scale": [1.6, 0.8, 1.6],
         "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#D8403A"}]},
    ]
    return group("Lighthouse", parts, at)


def boat(at):
    """A small sailing boat at anchor beside the way."""
    return group("Boat", [
        block("Hull", (0, 0.2, 0), (1.6, 0.7, 4.2), "#C0562F", collider=False),
        block("Deck", (0, 0.56, 0), (1.3, 0.06, 3.8), "#D9B27C", collider=False),
        block("Mast", (0, 2.4, 0.2), (0.12, 3.8, 0.12), "#6B4A2B", collider=False),
        block("Sail", (0, 2.6, -0.7), (0.05, 3.0, 1.7), PALE, collider=False),
    ], at)


def buoy(name, at, color="#D8403A"):
    return {"name": name, "position": [float(v) for v in at], "scale": [0.7, 0.9, 0.7],
            "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                           {"type": "MeshRenderer", "material": "builtin/Lit", "color": color}]}


def jetty(at, length=6):
    """A wooden jetty out from the harbour into the sea, on posts."""
    parts = [block("Deck", (0, 0, length / 2), (1.6, 0.15, length), "#A8743F", collider=False)]
    for i in range(int(length // 2) + 1):
        for side in (-0.7, 0.7):
            parts.append(block(f"Post {i + 1}{'L' if side < 0 else 'R'}", (side, -1.8, i * 2), (0.18, 3.6, 0.18), "#6B4A2B", collider=False))
    return group("Jetty", parts, at, rotation=[0, 90, 0])


# The way: a 3 m gap from the beach to the reef (the cheap first fall); the reef's pad
# lifts over the sound onto the cove, 2 m up; from the cove the safe way hops over a
# skerry, the faster one rides the cove's trampoline over 6 m of sea to the bluff. The
# bluff's trampoline lifts onto the lighthouse stack (3.5 m up), a long leap down onto
# the shoal, and from the shoal the safe way hops onto the pier rock, whose pad throws
# over 4.5 m of sea to the harbour; the fast one leaps 5 m straight down to it.
def route(cross_the_sound, into_the_harbour):
    return [
        Land(1),
        Leap(0, 3, 0, 11, "Reef"),
        Land(2),
        Bounce(-1.5, 17, -1.5, 23.5, "Cove"),
        Land(3),
        *cross_the_sound,
        Land(4),
        Bounce(0, 48, -1, 54.5, "Stack"),
        Run(-1, 58),
        Land(5),
        Leap(0, 56, 0, 67, "Shoal"),
        Land(6),
        *into_the_harbour,
        Land(7),
    ]


BY_THE_SKERRY = [
    Run(-4, 30),
    Leap(-4, 30, -4, 36, "Skerry"),
    Leap(-4, 36, -3, 42, "Bluff", run_up=1.0),
]
OVER_THE_TRAMPOLINE = [
    Bounce(2.5, 31.2, 2.5, 42, "Bluff"),
]
BY_THE_PAD = [
    Leap(0, 70, 7.5, 70, "Pier Rock"),
    Bounce(7.5, 72.5, 4, 83, "Harbour"),
]
LEAP_INTO_THE_HARBOUR = [
    Run(-2, 70.5),
    Leap(-2, 70.5, -1.5, 82, "Harbour"),
]


def level15():
    return Level(
        15, hour=8, par=36, hint="ui_hint_level_15",
        comment="Level 15: the ocean level, islands in an open sea with long throws (jump pads, trampolines) and "
                "long leaps between them; the sky's post-processing is off on both cameras. "
                "Written by tools/levelgen/gen_level15.py.",
        floors=[
            island("Beach", x=0, top=0, z=(-6, 6), width=10),
            island("Reef", x=0, top=0.5, z=(9, 19), width=9, color=TURF),
            island("Cove", x=0, top=2.5, z=(20.5, 33), width=10, color=DUNE),
            trampoline_pit("Cove Pit", 2.5, 31.2, 2.5),
            island("Skerry", x=-4, top=2.0, z=(35.2, 36.8), width=3, color=ROCK),
            island("Bluff", x=0, top=2.0, z=(39, 51), width=10, color=TURF),
            trampoline_pit("Bluff Pit", 0, 48, 2.0),
            island("Stack", x=0, top=5.5, z=(51, 60), width=8, color=CLIFF),
            island("Shoal", x=0, top=3.0, z=(65, 74.5), width=8, color=DUNE),
            island("Pier Rock", x=7.5, top=3.0, z=(68, 75), width=3, color=ROCK),
            island("Harbour", x=0, top=2.0, z=(79.5, 92), width=11, color=BEACH),
        ],
        buttons=[
            Press("Beach", x=-2.5, z=3),
            Press("Reef", x=2.5, z=13.5),
            Press("Cove", x=-1.5, z=28),
            Press("Bluff", x=-2, z=43),
            Press("Stack", x=2.5, z=53),
            Press("Shoal", x=-2, z=70),
            Press("Harbour", x=0, z=86),
        ],
        mechanisms=[jump_pad("Pad A", "Reef", -1.5, 17), trampoline("Trampoline A", "Cove Pit", 2.5, 31.2),
                    trampoline("Trampoline B", "Bluff Pit", 0, 48), jump_pad("Pad B", "Pier Rock", 7.5, 72.5)],
        founder=Sign(at=(-3.5, -1), reach=4.0),
        start=(0, -3),
        finish=("Harbour", -2, 89),
        scenery=[Scenery([instance("Ocean", name="Ocean", id="ocean", position=(0, SEA, 45))]),
                 Scenery([palm("Palm A", (-4.3, 0, 5.3)), palm("Palm B", (4.2, 0, 0.5), 1.2, lean=-10), palm("Palm C", (3.5, 0.5, 10)),
                          palm("Palm D", (4.2, 2.5, 22.5), 1.1, lean=-6), palm("Palm E", (4, 2.0, 41), 0.9),
                          palm("Palm F", (-4.5, 2.0, 91), 1.2), palm("Palm G", (4.5, 2.0, 90.5), 1.0, lean=-8),
                          lighthouse((-3, 5.5, 52.4)),
                          rock("Rock A", (-3.2, 0.8, 16.5), (1.2, 0.8, 1.0)), rock("Rock B", (-8, SEA + 0.3, 30), (2.2, 1.6, 1.8)),
                          rock("Rock C", (8, SEA + 0.4, 56), (2.6, 2.2, 2.0)), rock("Rock D", (-7.5, SEA + 0.2, 76), (1.8, 1.2, 1.6)),
                          boat((13, SEA, 86)), jetty((5.5, 1.9, 86), 7),
                          buoy("Buoy A", (-6.5, SEA, 21.5)), buoy("Buoy B", (7, SEA, 38), "#F2EEE4"),
                          buoy("Buoy C", (-6, SEA, 64)), buoy("Buoy D", (5.5, SEA, 77.5), "#F2EEE4")])],
        route=route(BY_THE_SKERRY, BY_THE_PAD),
        fast_route=route(OVER_THE_TRAMPOLINE, LEAP_INTO_THE_HARBOUR),
    )


def hang_the_end_camera(scene):
    """Moves the completion scenery under the level controller as Player Assets/Complete,
    its end camera as Places/Camera with the sky effect the ocean switches off, and wires
    the level's completion to OceanController.CameraCompleteDisableSky."""
    complete = next(o for o in scene.objects if o.get("id") == "complete")
    scene.objects.remove(complete)
    camera = next(c for c in complete["children"] if c["name"] == "End Camera")
    complete["children"].remove(camera)
    camera["name"] = "Camera"
    camera["components"].append({"type": "SkyPostEffect"})
    complete["name"] = "Complete"
    complete["children"].append({"name": "Places", "children": [camera]})
    game = next(o for o in scene.objects if o.get("id") == "game")
    game["overrides"][""] = {"children": [{"name": "Player Assets", "children": [complete]}]}
    game["overrides"]["LevelController"]["LevelController"]["onComplete"] = [
        {"target": "#ocean", "component": "OceanController", "operation": "CameraCompleteDisableSky"}]


if __name__ == "__main__":
    write_level(level15(), hang_the_end_camera)
    print("wrote Level15")
