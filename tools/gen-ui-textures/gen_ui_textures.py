#!/usr/bin/env python3
"""Writes the interface's procedural textures into assets/textures/ui/. They are white
(or grey where an outline or a shade darkens them) and take their colour from the
Image that draws them:

- disc.png, ring.png: a soft-edged disc and a ring (touch controls, round buttons);
- panel.png: a rounded panel with a 3-texel dark outline, nine-sliced (border 24);
- button.png: a rounded button, lighter at the top, a darker lip at the bottom, with
  the same outline (border 24);
- shadow.png: a soft rounded shadow, drawn below-right of panels and buttons (border 28);
- frame.png: the selection frame, a rounded ring 8 texels thick whose inside follows the
  button's corners (border 30);
- bubble.png: a speech bubble with a tail at its bottom left (border 48).

One texel is one canvas unit when drawn (Image.pixelsPerUnitMultiplier 1), so corner
radii and outlines keep their size on every panel. Standard library only; the output
is the same on every run."""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "ui")

# Corner radius of panels and buttons, in texels (= canvas units).
RADIUS = 20
OUTLINE = 3
OUTLINE_GREY = 0.16  # the outline's darkness: the fill's tint times this


def png(path, size, pixels):
    write_png(path, size[0], size[1], pixels)


def clamp01(v):
    return max(0.0, min(1.0, v))


def rounded_box(x, y, x0, y0, x1, y1, r):
    """Signed distance from (x, y) to a rectangle with rounded corners (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def image(size, shade):
    """shade(x, y) -> (grey 0..1, alpha 0..1) at a texel's centre."""
    w, h = size
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            g, a = shade(x + 0.5, y + 0.5)
            v = int(round(clamp01(g) * 255))
            row += [v, v, v, int(round(clamp01(a) * 255))]
        rows.append(row)
    return rows


def round_shape(alpha_at, size=128):
    def shade(x, y):
        d = math.hypot(x - size / 2, y - size / 2) / (size / 2)
        return 1.0, alpha_at(d)
    return image((size, size), shade)


def outlined(d, body_grey):
    """An outlined shape from its distance: the outline band, then the body."""
    alpha = clamp01(0.5 - d)
    inner = clamp01(0.5 - (d + OUTLINE))
    return OUTLINE_GREY + (body_grey - OUTLINE_GREY) * inner, alpha


def panel(x, y):
    return outlined(rounded_box(x, y, 0, 0, 64, 64, RADIUS), 1.0)


def button(x, y):
    d = rounded_box(x, y, 0, 0, 64, 64, RADIUS)
    # Lit from above: a light top, a darker lip along the bottom edge.
    lip = clamp01((y - (64 - 10)) / 2)
    body = 1.0 - 0.08 * (y / 64) - 0.2 * lip
    return outlined(d, body)


def shadow(x, y):
    # A rounded box inset by the blur, faded over 12 texels.
    d = rounded_box(x, y, 14, 14, 50, 50, 12)
    a = clamp01(0.5 - d / 14)
    return 0.0, a * a * (3 - 2 * a)


FRAME_WIDTH = 8


def frame(x, y):
    # The outer edge runs FRAME_WIDTH outside a button's corner of RADIUS.
    outer = rounded_box(x, y, 0, 0, 64, 64, RADIUS + FRAME_WIDTH)
    inner = rounded_box(x, y, FRAME_WIDTH, FRAME_WIDTH, 64 - FRAME_WIDTH, 64 - FRAME_WIDTH, RADIUS)
    return 1.0, clamp01(0.5 - max(outer, -inner))


BUBBLE = 128
BUBBLE_TAIL = 30  # the tail hangs this far below the body


def bubble(x, y):
    body = rounded_box(x, y, 0, 0, BUBBLE, BUBBLE - BUBBLE_TAIL, 24)
    # The tail: a triangle from the body's bottom edge down to a point at the left.
    ax, ay, bx, by, px, py = 26, BUBBLE - BUBBLE_TAIL - 6, 60, BUBBLE - BUBBLE_TAIL - 6, 18, BUBBLE - 2
    tail = triangle(x, y, (ax, ay), (bx, by), (px, py))
    return outlined(min(body, tail), 1.0)


def triangle(x, y, a, b, c):
    """Signed distance to a triangle."""
    pts = [a, b, c]
    d = 1e9
    sign = 0
    for i in range(3):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % 3]
        ex, ey = x1 - x0, y1 - y0
        wx, wy = x - x0, y - y0
        t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        cross = ex * wy - ey * wx
        sign += 1 if cross > 0 else -1
    return -d if abs(sign) == 3 else d


edge = 2.0 / 128
png(os.path.join(OUT, "disc.png"), (128, 128), round_shape(lambda d: (1 - d) / edge))
png(os.path.join(OUT, "ring.png"), (128, 128), round_shape(lambda d: min((1 - d) / edge, (d - 0.86) / edge)))
png(os.path.join(OUT, "panel.png"), (64, 64), image((64, 64), panel))
png(os.path.join(OUT, "button.png"), (64, 64), image((64, 64), button))
png(os.path.join(OUT, "shadow.png"), (64, 64), image((64, 64), shadow))
png(os.path.join(OUT, "frame.png"), (64, 64), image((64, 64), frame))
png(os.path.join(OUT, "bubble.png"), (BUBBLE, BUBBLE), image((BUBBLE, BUBBLE), bubble))
print("wrote disc, ring, panel, button, shadow, frame and bubble")
