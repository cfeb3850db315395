#!/usr/bin/env python3
"""Writes assets/scenes/Playground.scene.json: the place to feel the character."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Scene, block, group, instance, ramp, sky, touch_controls  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Playground.scene.json")

GRASS, STONE, SAND, WOOD, BRICK = "#7BA05B", "#9AA3AD", "#D9C48F", "#B07A4B", "#C4553E"

s = Scene("The playground: floors, slopes of 30, 55 and 65 degrees, steps, a wall, a ledge and two "
          "touching floor pieces, to feel running and jumping. Written by tools/levelgen/gen_playground.py.")
s.add(sky(10))
s.add(block("Ground", (0, -0.5, 0), (60, 1, 60), GRASS))
s.add(group("Slopes", [
    ramp("Slope 30", (-12, 0, 4), 4, 8, 30, SAND),
    ramp("Slope 55", (-6, 0, 4), 4, 6, 55, STONE),
    ramp("Slope 65", (0, 0, 4), 4, 6, 65, BRICK),
]))
# Steps of 0.25 m up to 1.5 m: the character walks none of them and jumps most.
s.add(group("Steps", [block(f"Step {i}", (8 + i * 1.5, 0.125 * (i + 1), 6), (1.5, 0.25 * (i + 1), 3), WOOD)
                      for i in range(6)]))
s.add(block("Wall", (0, 2, 16), (14, 4, 1), BRICK))
s.add(group("Ledge", [
    block("Ledge Top", (14, 1, -8), (6, 2, 6), STONE),
    ramp("Ledge Ramp", (14, 0, -16), 3, 6.5, 18, SAND),
]))
s.add(group("Touching Floors", [
    block("Floor A", (-12, 0.25, -8), (4, 0.5, 4), WOOD),
    block("Floor B", (-8, 0.25, -8), (4, 0.5, 4), SAND),
]))
s.add(instance("Character0", name="Player", position=(0, 0.05, -4)))
s.add(instance("FreeLookCameraRig", id="rig", position=(0, 0, -4)))
s.add({"name": "GameHelpers", "components": [{"type": "GameHelpers", "audioSource": "SoundObject", "MainCamera": "#rig"}]})
s.add(touch_controls())
s.write(OUT)
print("wrote", os.path.normpath(OUT))
