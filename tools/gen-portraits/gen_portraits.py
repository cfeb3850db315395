#!/usr/bin/env python3
"""Draws the six skin portraits into assets/textures/portraits/.

Head and shoulders of each character of docs/skins.md on a round badge in the
character's accent colour, in a flat cartoon style with dark outlines: a cream ring with
a dark rim round the badge, and clear outside it, so the interface shows a round
portrait rather than a square. Python 3
standard library only (the PNG is written with zlib); the output is the same on
every run.
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

SIZE = 128  # pixels of the written image
SS = 3      # samples per pixel along each axis (anti-aliasing)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "textures", "portraits")
INK = "#1B1B1B"
LINE = 0.018  # outline width, in image widths


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


# Shapes: each is (inside(x, y) -> bool, colour(x, y) -> rgb). Coordinates run 0..1
# across and down the image.

def ellipse(cx, cy, rx, ry, colour, rot=0.0, shaded=True, grow=0.0):
    c = rgb(colour)
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    rx, ry = rx + grow, ry + grow

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1

    def colour_at(x, y):
        if not shaded:
            return c
        # light from the upper left: a little brighter there, darker at the lower right
        d = ((x - cx) / rx * 0.6 + (y - cy) / ry * 0.8)
        return shade(c, 1.0 - 0.16 * d)

    return inside, colour_at


def polygon(points, colour, grow=0.0):
    c = rgb(colour)
    if grow:
        mx = sum(p[0] for p in points) / len(points)
        my = sum(p[1] for p in points) / len(points)
        pts = []
        for x, y in points:
            d = math.hypot(x - mx, y - my) or 1
            pts.append((x + (x - mx) / d * grow * 1.4, y + (y - my) / d * grow * 1.4))
        points = pts

    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    return inside, lambda x, y: c


def rect(x0, y0, x1, y1, colour, rot=0.0, grow=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hw, hh = (x1 - x0) / 2 + grow, (y1 - y0) / 2 + grow
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for px, py in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)):
        pts.append((cx + px * ca - py * sa, cy + px * sa + py * ca))
    return polygon(pts, colour)


def outlined(maker, *args, **kw):
    """The shape drawn over a dark copy of itself grown by the line width."""
    return [_ink(maker, args, kw), maker(*args, **kw)]


def _ink(maker, args, kw):
    a = list(args)
    kw = dict(kw)
    if maker is ellipse:
        a[4] = INK
        kw["shaded"] = False
    elif maker is rect:
        a[4] = INK
    elif maker is polygon:
        a[1] = INK
    kw["grow"] = LINE
    return maker(*a, **kw)


def O(maker, *args, **kw):
    return outlined(maker, *args, **kw)


# ----------------------------------------------------------------------------- the six

def pip():
    blue, grey, red, white, black = "#4FA3E0", "#3A3F47", "#E5383B", "#F2F2F2", "#1B1B1B"
    s = []
    s += O(ellipse, 0.5, 0.78, 0.42, 0.42, blue)
    s += O(ellipse, 0.5, 0.37, 0.25, 0.06, white, shaded=False)
    s += O(rect, 0.31, 0.24, 0.69, 0.36, red)
    s += O(ellipse, 0.5, 0.24, 0.19, 0.045, red)
    s.append(rect(0.1, 0.74, 0.9, 0.755, grey))
    for x in (0.37, 0.63):
        s += O(ellipse, x, 0.6, 0.1, 0.11, white, shaded=False)
        s.append(ellipse(x + 0.01, 0.61, 0.045, 0.05, black, shaded=False))
    return "#E5383B", s


def rosa():
    orange, white, brown, black = "#F28C28", "#FFF4E6", "#5C3A21", "#1B1B1B"
    s = []
    s += O(ellipse, 0.5, 1.02, 0.36, 0.3, orange)
    s += O(ellipse, 0.5, 0.98, 0.16, 0.2, white)
    for sx in (-1, 1):
        s += O(polygon, [(0.5 + sx * 0.08, 0.34), (0.5 + sx * 0.3, 0.06), (0.5 + sx * 0.33, 0.42)], orange)
        s.append(polygon([(0.5 + sx * 0.245, 0.135), (0.5 + sx * 0.3, 0.06), (0.5 + sx * 0.31, 0.16)], brown))
        s.append(polygon([(0.5 + sx * 0.15, 0.34), (0.5 + sx * 0.28, 0.16), (0.5 + sx * 0.29, 0.38)], white))
    s += O(ellipse, 0.5, 0.5, 0.3, 0.27, orange)
    s += O(ellipse, 0.5, 0.62, 0.2, 0.14, white)
    s.append(ellipse(0.5, 0.58, 0.055, 0.04, black, shaded=False))
    for sx in (-1, 1):
        s.append(ellipse(0.5 + sx * 0.13, 0.44, 0.035, 0.05, black, shaded=False))
    return "#FFF4E6", s


def moss():
    green, dark, light, brown, white, black = "#6BBF59", "#2F6B3A", "#8FD694", "#7A5C3E", "#F2F2F2", "#1B1B1B"
    s = []
    s += O(ellipse, 0.5, 0.98, 0.48, 0.4, dark)
    for cx, cy in ((0.24, 0.78), (0.76, 0.78), (0.5, 0.66)):
        s.append(polygon([(cx + 0.09 * math.cos(math.radians(a)), cy + 0.07 * math.sin(math.radians(a)))
                          for a in range(0, 360, 60)], light))
    s += O(ellipse, 0.5, 0.5, 0.26, 0.24, green)
    for sx in (-1, 1):
        s += O(ellipse, 0.5 + sx * 0.1, 0.46, 0.075, 0.075, white, shaded=False)
        s.append(ellipse(0.5 + sx * 0.1, 0.48, 0.035, 0.035, black, shaded=False))
        s += O(rect, 0.5 + sx * 0.1 - 0.1, 0.36, 0.5 + sx * 0.1 + 0.1, 0.4, brown, rot=sx * 20)
    s.append(rect(0.44, 0.62, 0.56, 0.635, "#3E6B33"))
    return "#2F6B3A", s


def ember():
    coal, orange, yellow = "#3B3B3B", "#FF7A1A", "#FFC93C"
    s = []
    s += O(rect, 0.14, 0.72, 0.86, 1.1, coal, rot=3)
    s.append(rect(0.3, 0.8, 0.33, 1.05, orange, rot=25))
    s.append(rect(0.62, 0.78, 0.645, 0.98, yellow, rot=-20))
    s.append(rect(0.3, 0.685, 0.7, 0.715, yellow))
    s += O(rect, 0.25, 0.2, 0.75, 0.68, coal, rot=-5)
    for x in (0.37, 0.63):
        s.append(rect(x - 0.06, 0.4, x + 0.06, 0.48, yellow, rot=-5))
    s.append(rect(0.52, 0.2, 0.545, 0.34, orange, rot=15))
    return "#FF7A1A", s


def nimbus():
    white, base, navy, pink = "#F7FAFC", "#C9D6E3", "#243B55", "#F4A6B7"
    s = []
    s += O(ellipse, 0.5, 1.0, 0.42, 0.22, "#AEBFD1")
    for cx, cy, r in ((0.24, 0.62, 0.17), (0.76, 0.62, 0.17), (0.5, 0.3, 0.18), (0.32, 0.4, 0.15),
                      (0.68, 0.4, 0.15)):
        s += O(ellipse, cx, cy, r, r, white)
    s += O(ellipse, 0.5, 0.6, 0.3, 0.27, white)
    for sx in (-1, 1):
        s.append(ellipse(0.5 + sx * 0.1, 0.56, 0.035, 0.05, navy, shaded=False))
        s.append(ellipse(0.5 + sx * 0.2, 0.66, 0.06, 0.035, pink, shaded=False))
    return "#C9D6E3", s


def nova():
    white, blue, yellow, visor, grey, red = "#ECEFF1", "#2E5EAA", "#FFD23F", "#F5A623", "#9AA5B1", "#E5383B"
    s = []
    s += O(ellipse, 0.5, 1.02, 0.42, 0.3, white)
    s += O(rect, 0.62, 0.84, 0.72, 0.94, yellow)
    s += O(rect, 0.3, 0.72, 0.7, 0.78, blue)
    s.append(rect(0.66, 0.08, 0.68, 0.2, grey))
    s += O(ellipse, 0.67, 0.08, 0.03, 0.03, red, shaded=False)
    s += O(ellipse, 0.5, 0.44, 0.3, 0.29, white)
    s += O(ellipse, 0.5, 0.47, 0.22, 0.15, visor)
    s.append(ellipse(0.42, 0.42, 0.06, 0.03, "#FFE2A8", rot=-20, shaded=False))
    return "#2E5EAA", s


CHARACTERS = [("pip", pip), ("rosa", rosa), ("moss", moss), ("ember", ember), ("nimbus", nimbus), ("nova", nova)]


# ----------------------------------------------------------------------------- render

# The badge: the picture inside RING_IN (of the image's width from its middle), the cream
# ring out to RIM, the dark rim out to the edge, transparent beyond.
RING_IN, RIM, EDGE = 0.43, 0.475, 0.497
RING, RIM_INK = rgb("#FFF4DC"), rgb("#2E2340")


def render(background, shapes):
    bg = rgb(background)
    n = SIZE * SS
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0, 0, 0]
            covered = 0
            for sy in range(SS):
                for sx in range(SS):
                    x = (px * SS + sx + 0.5) / n
                    y = (py * SS + sy + 0.5) / n
                    r = math.hypot(x - 0.5, y - 0.5)
                    if r > EDGE:
                        continue
                    covered += 1
                    if r > RIM:
                        c = RIM_INK
                    elif r > RING_IN:
                        # The ring a little darker towards its lower side, as if lit from above.
                        c = shade(RING, 1.0 - 0.12 * max(0.0, y - 0.5) / 0.5)
                    else:
                        # The badge's own colour, lighter towards its top.
                        c = shade(bg, 1.08 - 0.16 * y)
                        for inside, colour in shapes:
                            if inside(x, y):
                                c = colour(x, y)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            if covered:
                row += bytes((acc[0] // covered, acc[1] // covered, acc[2] // covered, 255 * covered // (SS * SS)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    for cid, (name, fn) in enumerate(CHARACTERS):
        background, shapes = fn()
        path = os.path.join(OUT, f"portrait_{cid}_{name}.png")
        write_png(path, SIZE, SIZE, render(background, shapes))
        print(os.path.normpath(path))


if __name__ == "__main__":
    sys.exit(main())
