#!/usr/bin/env python3
"""Draws the interface's icons into assets/textures/ui/icons/, one 64 x 64 PNG each:
white glyphs with round caps, 6-texel strokes and a 3-texel dark outline, so they read
on light and dark buttons alike and take a tint from the Image that draws them.

Each icon is a list of shapes measured by signed distance (strokes, filled polygons,
discs, holes cut out of them), sampled 4 times a texel. Standard library only; the
output is the same on every run."""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "ui", "icons")
SIZE = 64
STROKE = 6
OUTLINE = 3
DARK = (0x1E, 0x16, 0x2C)  # the outline: the interface's dark plum, a little darker


# --- Signed distances (negative inside) ---------------------------------------------

def seg(px, py, a, b):
    ax, ay = a
    bx, by = b
    ex, ey = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey)))
    return math.hypot(px - ax - ex * t, py - ay - ey * t)


def line(*points, width=STROKE):
    """A stroke through the points, round caps and joins."""
    def d(x, y):
        return min(seg(x, y, points[i], points[i + 1]) for i in range(len(points) - 1)) - width / 2
    return d


def poly(*points):
    """A filled polygon with slightly rounded corners."""
    def d(x, y):
        dist = min(seg(x, y, points[i], points[(i + 1) % len(points)]) for i in range(len(points)))
        inside = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return (-dist if inside else dist) - 1.0
    return d


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1, r=2):
    def d(x, y):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def arc(cx, cy, r, start, end, width=STROKE):
    """A stroke along a circle from `start` to `end` degrees (0 is right, counter-clockwise on screen)."""
    a0, a1 = math.radians(start), math.radians(end)

    def d(x, y):
        ang = math.atan2(-(y - cy), x - cx)
        # Inside the sweep: distance to the circle; outside: to the nearer end.
        t = (ang - a0) % (2 * math.pi)
        if t <= (a1 - a0) % (2 * math.pi) or (a1 - a0) >= 2 * math.pi:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        ends = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (a0, a1)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-h(x, y) for h in holes))


# --- The icons ------------------------------------------------------------------------

def gear():
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        teeth.append(line((32 + 14 * c, 32 + 14 * s), (32 + 23 * c, 32 + 23 * s), width=9))
    return cut(union(disc(32, 32, 17), *teeth), disc(32, 32, 7))


def ghost():
    body = union(disc(32, 27, 17),
                 poly((15, 27), (49, 27), (49, 52), (43, 46), (37, 52), (32, 46), (27, 52), (21, 46), (15, 52)))
    return cut(body, disc(26, 26, 4), disc(38, 26, 4))


def star(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)


ICONS = {
    "play": poly((22, 14), (50, 32), (22, 50)),
    "pause": union(box(17, 14, 28, 50, 3), box(36, 14, 47, 50, 3)),
    "resume": union(box(12, 16, 21, 48, 3), poly((28, 14), (54, 32), (28, 50))),
    "restart": union(arc(32, 34, 16, 80, 360), poly((47, 18), (34, 8), (34, 28))),
    "map": cut(poly((10, 16), (24, 11), (40, 17), (54, 12), (54, 48), (40, 53), (24, 47), (10, 52)),
               line((24, 16), (24, 43), width=3), line((40, 22), (40, 48), width=3)),
    "next": union(poly((10, 16), (31, 32), (10, 48)), poly((31, 16), (52, 32), (31, 48))),
    "close": union(line((17, 17), (47, 47), width=9), line((47, 17), (17, 47), width=9)),
    "back": union(line((48, 32), (18, 32), width=8), line((30, 18), (16, 32), (30, 46), width=8)),
    "lock": cut(union(box(14, 28, 50, 54, 5), arc(32, 28, 11, 0, 180, width=7),
                      line((21, 28), (21, 30), width=7), line((43, 28), (43, 30), width=7)),
                disc(32, 38, 4), box(30, 38, 34, 47, 1)),
    "settings": gear(),
    "sound": union(poly((10, 25), (20, 25), (32, 14), (32, 50), (20, 39), (10, 39)),
                   arc(32, 32, 10, -45, 45, width=5), arc(32, 32, 19, -50, 50, width=5)),
    "music": union(disc(19, 45, 7), disc(43, 41, 7), line((24, 45), (24, 15), width=5),
                   line((48, 41), (48, 11), width=5), line((24, 16), (48, 12), width=8)),
    "ghost": ghost(),
    "jump": union(line((32, 44), (32, 14), width=8), line((18, 27), (32, 13), (46, 27), width=8),
                  line((14, 53), (50, 53), width=6)),
    "achievement": union(poly((22, 8), (30, 8), (36, 26), (28, 26)), poly((42, 8), (34, 8), (28, 26), (36, 26)),
                         cut(disc(32, 39, 16), star(32, 40, 10, 4.5))),
    "trophy": union(poly((16, 10), (48, 10), (46, 26), (38, 36), (26, 36), (18, 26)),
                    arc(16, 20, 7, 90, 270, width=5), arc(48, 20, 7, -90, 90, width=5),
                    box(28, 34, 36, 46, 1), box(18, 45, 46, 54, 3)),
    "sign": union(box(10, 10, 54, 36, 4), box(28, 34, 36, 56, 2)),
    "left": line((38, 14), (22, 32), (38, 50), width=9),
    "right": line((26, 14), (42, 32), (26, 50), width=9),
    "video": cut(box(8, 16, 44, 48, 6), poly((22, 24), (34, 32), (22, 40))),
}
# A gamepad: the controls tab.
ICONS["pad"] = cut(union(box(6, 18, 58, 42, 11), disc(16, 43, 10), disc(48, 43, 10)),
                   box(12, 27.5, 26, 32.5, 1), box(16.5, 23, 21.5, 37, 1), disc(43, 26, 3.2), disc(49, 33, 3.2))
# The video icon's lens on the right.
ICONS["video"] = union(ICONS["video"], poly((46, 26), (56, 19), (56, 45), (46, 38)))


def render(shape):
    """RGBA rows: white inside, the dark outline around it, clear elsewhere."""
    rows = []
    offsets = [(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)]
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            fill = ink = 0.0
            for ox, oy in offsets:
                d = shape(x + ox, y + oy)
                if d < 0:
                    fill += 0.25
                if d < OUTLINE:
                    ink += 0.25
            # Colour: white over the outline's dark where the glyph is; alpha: outline coverage.
            k = fill / ink if ink else 0
            rgb = [int(round(DARK[i] + (255 - DARK[i]) * k)) for i in range(3)]
            row += rgb + [int(round(ink * 255))]
        rows.append(row)
    return rows


def png(path, rows):
    write_png(path, SIZE, SIZE, rows)


os.makedirs(OUT, exist_ok=True)
for name, shape in ICONS.items():
    png(os.path.join(OUT, name + ".png"), render(shape))
print("wrote %d icons: %s" % (len(ICONS), ", ".join(ICONS)))
