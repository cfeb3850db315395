#!/usr/bin/env python3
"""Writes assets/scenes/Mechanisms.scene.json: a walk-through of every mechanism template,
to try each one (`make play ARGS="--scene Mechanisms"`). A button lowers the drawbridge
over the gap, a second one opens the door in the wall beyond; spike traps, a jump pad, a
piston, a spinning platform, a moving platform, a trampoline under a lookout, a tracker, a water basin and a
lava pit, over the ocean."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import block, group, instance  # noqa: E402
from levelparts import fall_volume, level_scene, start_and_finish  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Mechanisms.scene.json")
GRASS, MEADOW, STONE, SAND, PAD = "#7BA05B", "#93B86B", "#9AA3AD", "#D9C48F", "#F4F1E8"

# Where things stand (x, y, z); the start faces +Z.
START = (0, 0.05, -7)
BRIDGE = (-8, 0, 10)        # its deck spans the gap from z 10 to 16
BRIDGE_BUTTON = (-8, 0, 3)
DOOR = (0, 0, 26)           # in the wall across the far ground
DOOR_BUTTON = (8, 0, 20)
SPIKES = [(6, 0, -6, 0), (6, 0, -3, 1), (6, 0, 0, 0)]   # x, y, z, first phase
JUMP_PAD = (-6, 0, -5)
PISTON = (-18, 0, -4)
SPINNER = (-16, 0, 21)
MOVER = (14, 0, 2)          # its platform goes round 4.5 m from here
TRAMPOLINE = (0, 0, 36)
TRACKER = (-6, 0, 40)
WATER = (20, -0.35, 40)
LAVA = (-20, -0.6, 40)
OCEAN = (0, -8, 20)


def button(name, at, target, id):
    """A level button on a 0.4 m pad whose press calls DoAction(0) on `target`."""
    x, y, z = at
    return [block(name + " Pad", (x, y + 0.2, z), (2.2, 0.4, 2.2), PAD),
            instance("Button", name=name, id=id, position=(x, y + 0.4, z), overrides={"": {"ButtonController": {
                "onPressedEvent": [{"target": target, "component": "Plataforma", "operation": "DoAction",
                                    "argument": 0}]}}})]


def main():
    s = level_scene(1, 11, "The mechanisms ground: every mechanism template in use. A button lowers the bridge, "
                           "another opens the door. Its counter holds a third button that is switched off, so the "
                           "ground never finishes and writes no record. Written by "
                           "tools/levelgen/gen_mechanisms_scene.py.")
    s.add(group("Ground", [
        block("Near Ground", (0, -0.5, 0), (40, 1, 20), GRASS),
        block("Far Strip", (0, -0.5, 23), (60, 1, 14), MEADOW),
        block("Middle", (0, -0.5, 45), (20, 1, 30), GRASS),
        block("Basin Floor", (20, -1.7, 40), (20, 1, 20), SAND),
        block("Lookout", (0, 2.5, 45), (4, 5, 4), STONE),
        block("Wall West", (-15.975, 1.85, 26), (28.05, 3.7, 0.8), STONE),
        block("Wall East", (15.975, 1.85, 26), (28.05, 3.7, 0.8), STONE),
    ]))
    pads_bridge = button("Bridge Button", BRIDGE_BUTTON, "#bridge", "bb")
    pads_door = button("Door Button", DOOR_BUTTON, "#door", "db")
    s.add(group("Pads", [pads_bridge[0], pads_door[0]]))
    never = {"name": "Never Pressed", "active": False, "_comment": "keeps the ground from finishing"}
    s.add(group("ButtonsCollection", [pads_bridge[1], pads_door[1], never], id="buttons"))
    s.add(group("Mechanisms", [
        instance("Bridge", id="bridge", position=BRIDGE),
        instance("Door", id="door", position=DOOR),
        *[instance("SpikeTrap", name=f"Spike Trap {i + 1}", position=(x, y, z),
                   overrides={"": {"Plataforma": {"posAction": phase}}}) for i, (x, y, z, phase) in enumerate(SPIKES)],
        instance("JumpPad", position=JUMP_PAD),
        instance("Piston", position=PISTON),
        instance("SpinningPlatform", position=SPINNER),
        instance("MovingPlatform", position=MOVER),
        instance("Trampoline", position=TRAMPOLINE),
        instance("Tracker", position=TRACKER),
        instance("WaterSurface", position=WATER),
        instance("LavaPool", position=LAVA),
        instance("Ocean", position=OCEAN),
    ]))
    s.add(start_and_finish(START, (0, 5.05, 45)))
    s.add({"name": "Complete Scenery", "id": "complete", "active": False})
    s.add(fall_volume(-12))
    s.write(OUT)
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
