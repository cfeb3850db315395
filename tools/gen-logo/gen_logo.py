#!/usr/bin/env python3
"""Draws the maker's logo for the boot scene into assets/textures/logo/brambel.png: a
bramble berry of round drupelets in the game's bright, soft look, with a leaf and a
stem, on a transparent ground. The word "Brambel" is set under it by the scene.
Standard library only; the output is the same on every run."""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

SIZE = 512
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "logo")


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def over(dst, src):
    """Source-over of straight-alpha RGBA floats."""
    sa = src[3]
    da = dst[3] * (1 - sa)
    a = sa + da
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((src[i] * sa + dst[i] * da) / a for i in range(3)) + (a,)


BERRY_DARK = (0.29, 0.09, 0.36)
BERRY = (0.55, 0.2, 0.62)
BERRY_LIGHT = (0.86, 0.55, 0.9)
LEAF_DARK = (0.2, 0.5, 0.22)
LEAF = (0.42, 0.76, 0.33)
STEM = (0.45, 0.33, 0.2)
OUTLINE = (0.16, 0.07, 0.2)

# Drupelets: rows of the berry from the top, (count, y, radius), narrowing to the tip.
ROWS = [(3, 205, 48), (4, 268, 50), (4, 330, 48), (3, 388, 44), (2, 438, 38)]


def drupelets():
    out = []
    for count, y, r in ROWS:
        spread = r * 1.55
        for i in range(count):
            x = SIZE / 2 + (i - (count - 1) / 2) * spread
            out.append((x, y, r))
    return out


DRUPES = drupelets()


def leaf_alpha(x, y):
    """A leaf leaning right from the top of the berry: a lens between two arcs."""
    cx, cy, ang = 318, 128, math.radians(-28)
    dx, dy = x - cx, y - cy
    u = dx * math.cos(ang) - dy * math.sin(ang)
    v = dx * math.sin(ang) + dy * math.cos(ang)
    half = 105
    if abs(u) > half:
        return 0, 0
    width = 46 * math.sqrt(max(0.0, 1 - (u / half) ** 2))
    d = width - abs(v)
    return max(0.0, min(1.0, d / 1.5)), v / max(width, 1)


def stem_alpha(x, y):
    # A short stem from the berry's top, bending left.
    best = 1e9
    for k in range(41):
        t = k / 40
        px = 256 - 30 * t * t
        py = 168 - 80 * t
        best = min(best, math.hypot(x - px, y - py))
    return max(0.0, min(1.0, (9 - best) / 1.5))


def pixel(x, y):
    c = (0.0, 0.0, 0.0, 0.0)
    # Soft shadow under the berry.
    sd = math.hypot((x - 262) / 150, (y - 478) / 22)
    if sd < 1:
        c = over(c, (0.1, 0.05, 0.12, 0.25 * (1 - sd)))
    s = stem_alpha(x, y)
    if s > 0:
        c = over(c, STEM + (s,))
    for dx, dy, r in DRUPES:
        d = math.hypot(x - dx, y - dy)
        if d > r + 6:
            continue
        # Outline ring, then the shaded ball with a highlight towards the top left.
        ring = max(0.0, min(1.0, (r + 5 - d) / 1.5))
        c = over(c, OUTLINE + (ring,))
        a = max(0.0, min(1.0, (r - d) / 1.5))
        if a <= 0:
            continue
        nx, ny = (x - dx) / r, (y - dy) / r
        light = max(0.0, 1 - math.hypot(nx + 0.35, ny + 0.4) * 0.9)
        shade = mix(BERRY_DARK, BERRY, min(1.0, 0.35 + light))
        hl = math.hypot(nx + 0.38, ny + 0.42)
        if hl < 0.28:
            shade = mix(shade, BERRY_LIGHT, (0.28 - hl) / 0.28)
        c = over(c, shade + (a,))
    la, v = leaf_alpha(x, y)
    if la > 0:
        vein = max(0.0, 1 - abs(v) * 14)
        col = mix(LEAF, LEAF_DARK, 0.25 + 0.5 * max(0.0, v)) if v > 0 else LEAF
        col = mix(col, LEAF_DARK, vein * 0.8)
        c = over(c, col + (la,))
    return c


def render():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # Two samples per pixel along the diagonal smooth the edges.
            a = pixel(x + 0.25, y + 0.25)
            b = pixel(x + 0.75, y + 0.75)
            alpha = (a[3] + b[3]) / 2
            if alpha > 0:
                col = tuple((a[i] * a[3] + b[i] * b[3]) / (2 * alpha) for i in range(3))
            else:
                col = (0, 0, 0)
            row += [int(round(max(0, min(1, v)) * 255)) for v in col] + [int(round(alpha * 255))]
        rows.append(row)
    return rows


os.makedirs(OUT, exist_ok=True)
write_png(os.path.join(OUT, "brambel.png"), SIZE, SIZE, render())
print("wrote brambel.png")
