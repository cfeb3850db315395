#!/usr/bin/env python3
"""Writes the particles' textures (white, tinted by each emitter's colour over life) into
assets/textures/particles/: a soft dot (dust, embers, shimmer, splashes), a four-pointed
spark (the button's burst, the unlock spark) and a confetti square with a soft edge.
32 x 32 RGBA each (4 KB of texture memory apiece). Standard library only; the output is
the same on every run."""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

SIZE = 32
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "particles")


def png(path, pixels):
    write_png(path, SIZE, SIZE, pixels)


def texture(alpha_at):
    """alpha_at(x, y) with x, y in -1..1 from the centre; 2 x 2 samples a pixel."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            a = 0.0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    x = (px + sx) / SIZE * 2 - 1
                    y = (py + sy) / SIZE * 2 - 1
                    a += max(0.0, min(1.0, alpha_at(x, y)))
            row += [255, 255, 255, int(round(a / 4 * 255))]
        rows.append(row)
    return rows


def soft_dot(x, y):
    d = math.hypot(x, y)
    return (1 - d) ** 1.6 if d < 1 else 0


def spark(x, y):
    d = math.hypot(x, y)
    if d >= 1:
        return 0
    core = max(0.0, 1 - d / 0.35) ** 1.2
    # Four thin rays along the axes, fading to the tips.
    ray = max(max(0.0, 1 - abs(y) / 0.09) * (1 - abs(x)), max(0.0, 1 - abs(x) / 0.09) * (1 - abs(y)))
    return min(1.0, core + ray * 1.1)


def confetti(x, y):
    edge = 0.12
    return min((0.85 - abs(x)) / edge, (0.85 - abs(y)) / edge)


os.makedirs(OUT, exist_ok=True)
for name, fn in (("dot", soft_dot), ("spark", spark), ("confetti", confetti)):
    png(os.path.join(OUT, name + ".png"), texture(fn))
print("wrote dot.png, spark.png and confetti.png")
