#!/usr/bin/env python3
"""Writes the landing shadow's look: its disc (assets/textures/fx/landing_shadow.png),
white with an alpha that is a radial gradient, full in the middle third and easing to
nothing at the rim, so the disc has no edge; and its material
(assets/materials/LandingShadow.json), unlit and alpha-blended, tinting the disc a deep
plum rather than black so it reads on grass and sand alike. Standard library only; the
output is the same on every run. docs/camera-and-controls.md tells what the game does
with it."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

SIZE = 64
CORE = 0.3  # share of the radius at full strength
ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
TEXTURE = "textures/fx/landing_shadow.png"
MATERIAL = {"kind": "Unlit", "blend": "Alpha", "_Color": [0.07, 0.05, 0.12, 1], "_MainTex": {"texture": TEXTURE}}


def png(path, pixels):
    write_png(path, SIZE, SIZE, pixels)


def alpha(d):
    """Full to CORE, then a smoothstep down to 0 at the rim (and outside it)."""
    t = min(1.0, max(0.0, (d - CORE) / (1 - CORE)))
    return 1 - t * t * (3 - 2 * t)


def main():
    os.makedirs(os.path.join(ASSETS, "textures", "fx"), exist_ok=True)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
            row += [255, 255, 255, int(round(alpha(d) * 255))]
        rows.append(row)
    png(os.path.join(ASSETS, TEXTURE), rows)
    with open(os.path.join(ASSETS, "materials", "LandingShadow.json"), "w") as f:
        json.dump(MATERIAL, f, indent=1)
        f.write("\n")
    print("wrote", TEXTURE, "and materials/LandingShadow.json")


if __name__ == "__main__":
    main()
