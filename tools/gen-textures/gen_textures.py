#!/usr/bin/env python3
"""Writes the level geometry's detail textures into assets/textures/materials/: for each
material kind of docs/art-direction.md a top map (KIND_top.png, for surfaces that face up)
and a side map (KIND_side.png, for the rest). Each is a 128 x 128 greyscale picture that
tiles without a seam and covers 2 m of world; grey 128 leaves the block's colour as it is
(the shader doubles the value), darker and lighter greys shade it.

Made from tiling value noise, strokes and tiles; standard library only, and the output is
the same on every run (the noise is a hash of the position, not a random generator)."""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

SIZE = 128
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "textures", "materials")
KINDS = ["grass", "sand", "stone", "wood", "metal", "lava_rock", "ice", "bark"]


# --- Pictures -----------------------------------------------------------------------------

def png(path, img):
    """Writes `img` (SIZE x SIZE floats, 0.5 neutral) as an 8-bit greyscale PNG."""
    write_png(path, SIZE, SIZE, [[max(0, min(255, int(round(v * 255)))) for v in row] for row in img], channels=1)


def blank(v=0.5):
    return [[v] * SIZE for _ in range(SIZE)]


def field(fn):
    return [[fn(x, y) for x in range(SIZE)] for y in range(SIZE)]


def normalise(img, mean=0.5, spread=0.1):
    """Shifts and scales so the picture averages `mean` with a standard deviation `spread`:
    each kind's grain is as strong as its row says, whatever the recipe's raw range."""
    flat = [v for row in img for v in row]
    m = sum(flat) / len(flat)
    sd = math.sqrt(sum((v - m) ** 2 for v in flat) / len(flat)) or 1.0
    return [[mean + (v - m) / sd * spread for v in row] for row in img]


# --- Noise that tiles ---------------------------------------------------------------------

def hash2(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, period, seed):
    """Smooth noise in 0..1 on a lattice of `period` cells across the picture, so it wraps."""
    cell = SIZE / period
    fx, fy = x / cell, y / cell
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = hash2(ix % period, iy % period, seed)
    b = hash2((ix + 1) % period, iy % period, seed)
    c = hash2(ix % period, (iy + 1) % period, seed)
    d = hash2((ix + 1) % period, (iy + 1) % period, seed)
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


def fbm(x, y, period, octaves, seed, gain=0.5):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += value_noise(x, y, period << o, seed + o * 31) * amp
        norm += amp
        amp *= gain
    return total / norm


def cells(count, seed):
    """Feature points for tiling cellular noise: one per cell of a count x count grid."""
    step = SIZE / count
    return [((i + 0.15 + 0.7 * hash2(i, j, seed)) * step, (j + 0.15 + 0.7 * hash2(j, i, seed + 7)) * step)
            for i in range(count) for j in range(count)]


def voronoi(x, y, points):
    """Distances to the nearest and the second nearest feature point, wrapping round."""
    d1 = d2 = 1e9
    for px, py in points:
        dx = abs(x - px)
        dy = abs(y - py)
        dx = min(dx, SIZE - dx)
        dy = min(dy, SIZE - dy)
        d = math.hypot(dx, dy)
        if d < d1:
            d1, d2 = d, d1
        elif d < d2:
            d2 = d
    return d1, d2


# --- Strokes and marks --------------------------------------------------------------------

def stamp(img, cx, cy, radius, amount):
    """Adds `amount` in a soft disc, wrapping at the picture's edges."""
    r = int(math.ceil(radius)) + 1
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            d = math.hypot(dx + (cx - math.floor(cx)) - 0.5, dy + (cy - math.floor(cy)) - 0.5)
            w = max(0.0, 1.0 - d / max(radius, 0.5))
            if w > 0:
                img[(int(math.floor(cy)) + dy) % SIZE][(int(math.floor(cx)) + dx) % SIZE] += amount * w


def stroke(img, x0, y0, x1, y1, width, amount):
    steps = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2))
    for i in range(steps + 1):
        t = i / steps
        stamp(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width, amount / (1 + steps * 0.15))


def mortar(dist, width):
    """0 in a joint of half-width `width` pixels, rising softly to 1 away from it."""
    return min(1.0, max(0.0, (dist - width * 0.4) / width))


# --- The kinds ----------------------------------------------------------------------------

def grass_top():
    img = field(lambda x, y: 0.5 + 0.12 * (fbm(x, y, 4, 3, 11) - 0.5) + 0.08 * (hash2(x, y, 13) - 0.5))
    for i in range(1400):
        x, y = hash2(i, 1, 5) * SIZE, hash2(i, 2, 5) * SIZE
        ang = -math.pi / 2 + (hash2(i, 3, 5) - 0.5) * 1.6
        length = 2.5 + hash2(i, 4, 5) * 4
        light = 0.10 if hash2(i, 6, 5) > 0.45 else -0.12
        stroke(img, x, y, x + math.cos(ang) * length, y + math.sin(ang) * length, 0.8, light)
    return normalise(img, 0.5, 0.055)


def grass_side():
    # Earth: soft lumps, darker pebbles and a few roots.
    img = field(lambda x, y: fbm(x, y, 8, 3, 21) * 0.6 + fbm(x, y, 32, 2, 23) * 0.4)
    for i in range(60):
        stamp(img, hash2(i, 1, 27) * SIZE, hash2(i, 2, 27) * SIZE, 1.2 + hash2(i, 3, 27) * 1.5, -0.35)
    for i in range(10):
        x, y = hash2(i, 1, 29) * SIZE, hash2(i, 2, 29) * SIZE
        stroke(img, x, y, x + (hash2(i, 3, 29) - 0.5) * 20, y + hash2(i, 4, 29) * 8, 0.6, -0.4)
    return normalise(img, 0.5, 0.06)


def sand_top():
    def f(x, y):
        warp = fbm(x, y, 4, 2, 31) * 2.0
        ripple = math.sin(2 * math.pi * (6 * y / SIZE + 1 * x / SIZE + warp))
        grain = hash2(x, y, 33) - 0.5
        return 0.18 * ripple + 0.6 * grain + 0.4 * fbm(x, y, 8, 2, 35)
    return normalise(field(f), 0.5, 0.035)


def sand_side():
    def f(x, y):
        warp = fbm(x, y, 4, 2, 41) * 1.5
        strata = math.sin(2 * math.pi * (8 * y / SIZE + warp * 0.3)) + 0.5 * math.sin(2 * math.pi * (21 * y / SIZE))
        return 0.35 * strata + 0.5 * (hash2(x, y, 43) - 0.5) + 0.4 * fbm(x, y, 16, 2, 45)
    return normalise(field(f), 0.5, 0.035)


def tiles(x, y, w, h, stagger, seed, joint):
    """Brightness of a wall or floor of w x h pixel tiles, each row shifted by `stagger`
    pixels: each tile its own tone, soft joints, and 1 inside a tile."""
    row = y // h
    sx = (x + row * stagger) % SIZE
    col = sx // w
    tone = hash2(col % (SIZE // w), row % (SIZE // h), seed) - 0.5
    dx = min(sx % w, w - 1 - sx % w)
    dy = min(y % h, h - 1 - y % h)
    edge = mortar(min(dx, dy) + 0.5, joint)
    # Cut faces are a touch lower towards their joints.
    return tone, edge, min(dx, dy)


def stone_top():
    def f(x, y):
        tone, edge, d = tiles(x, y, 64, 64, 0, 51, 2.5)
        chips = fbm(x, y, 16, 3, 53)
        return 0.5 + tone * 0.18 + (chips - 0.5) * 0.25 + (edge - 1) * 0.55 + min(d, 8) * 0.004
    return normalise(field(f), 0.5, 0.09)


def stone_side():
    def f(x, y):
        tone, edge, d = tiles(x, y, 64, 32, 32, 61, 2.5)
        chips = fbm(x, y, 16, 3, 63)
        return 0.5 + tone * 0.2 + (chips - 0.5) * 0.25 + (edge - 1) * 0.55 + min(d, 6) * 0.005
    return normalise(field(f), 0.5, 0.09)


def planks(x, y, along_x, seed, width=16):
    """Planks `width` pixels wide running along x (or y): grain strokes, butt joints, nails."""
    u, v = (x, y) if along_x else (y, x)
    plank = v // width
    offset = int(hash2(plank, 0, seed) * SIZE)
    length = 64
    pu = (u + offset) % SIZE
    piece = pu // length
    tone = hash2(plank, piece, seed + 1) - 0.5
    across = v % width
    gap = mortar(min(across, width - 1 - across) + 0.5, 1.4)
    joint = mortar(min(pu % length, length - 1 - pu % length) + 0.5, 1.2)
    grain = math.sin(2 * math.pi * (across / width * 2.0 + fbm(u, v, 4, 2, seed + 2) * 3 + plank * 0.37))
    fine = value_noise(u, v * 8 % SIZE, 64, seed + 3) - 0.5
    return tone * 0.25 + grain * 0.12 + fine * 0.2 + (gap - 1) * 0.6 + (joint - 1) * 0.45


def nails(img, along_x, seed, width=16, length=64):
    for plank in range(SIZE // width):
        offset = int(hash2(plank, 0, seed) * SIZE)
        for piece in range(SIZE // length):
            for end in (3.5, length - 4.5):
                u = (piece * length + end - offset) % SIZE
                v = plank * width + width / 2 - 0.5
                x, y = (u, v) if along_x else (v, u)
                stamp(img, x, y, 1.3, -0.5)


def wood_top():
    img = field(lambda x, y: planks(x, y, True, 71))
    nails(img, True, 71)
    return normalise(img, 0.5, 0.08)


def wood_side():
    # Boards laid along the side, narrower than the deck's, with end grain rings here and there.
    img = field(lambda x, y: planks(x, y, True, 81, width=32))
    for i in range(4):
        cx, cy = hash2(i, 1, 83) * SIZE, (hash2(i, 2, 83) * 4 // 1) * 32 + 16
        for yy in range(-12, 13):
            for xx in range(-12, 13):
                r = math.hypot(xx, yy * 1.6)
                if r < 12:
                    img[int(cy + yy) % SIZE][int(cx + xx) % SIZE] += 0.08 * math.sin(r * 1.6) * (1 - r / 12)
    return normalise(img, 0.5, 0.09)


def rivets(img, step, inset, seed):
    for gy in range(SIZE // step):
        for gx in range(SIZE // step):
            for cx, cy in ((inset, inset), (step - inset, inset), (inset, step - inset), (step - inset, step - inset)):
                x, y = gx * step + cx - 0.5, gy * step + cy - 0.5
                stamp(img, x - 0.6, y - 0.6, 1.4, 0.35)
                stamp(img, x + 0.8, y + 0.8, 1.2, -0.35)


def metal_top():
    def f(x, y):
        tone = hash2(x // 64, y // 64, 91) - 0.5
        dx, dy = min(x % 64, 63 - x % 64), min(y % 64, 63 - y % 64)
        seam = mortar(min(dx, dy) + 0.5, 1.2)
        # Raised diamond tread, faint.
        tread = math.sin(2 * math.pi * (x + y) / 8) * math.sin(2 * math.pi * (x - y) / 8)
        return tone * 0.15 + (seam - 1) * 0.6 + max(tread, 0) * 0.12 + (fbm(x, y, 8, 2, 93) - 0.5) * 0.15
    img = field(f)
    rivets(img, 64, 5, 95)
    return normalise(img, 0.5, 0.075)


def metal_side():
    def f(x, y):
        dx = min(x % 64, 63 - x % 64)
        dy = min(y % 32, 31 - y % 32)
        seam = mortar(min(dx, dy) + 0.5, 1.2)
        tone = hash2(x // 64, y // 32, 107) - 0.5
        return (value_noise(x, y, 64, 105) - 0.5) * 0.08 + tone * 0.15 + (seam - 1) * 0.6
    img = field(f)
    # Brushing: fine lines smeared along each row.
    for y in range(SIZE):
        lines = [hash2(x, y, 109) - 0.5 for x in range(SIZE)]
        smooth = [sum(lines[(x + k) % SIZE] for k in range(-6, 7)) / 13 for x in range(SIZE)]
        img[y] = [img[y][x] + smooth[x] * 0.25 for x in range(SIZE)]
    rivets(img, 64, 4, 111)
    return normalise(img, 0.5, 0.07)


def lava_top():
    points = cells(5, 121)

    def f(x, y):
        d1, d2 = voronoi(x + 0.5, y + 0.5, points)
        crack = d2 - d1
        rough = fbm(x, y, 8, 3, 123)
        # The seams between the basalt plates glow, dimly: lighter than the rock.
        seam = max(0.0, 1.0 - crack / 2.5)
        return 0.45 + (rough - 0.5) * 0.4 - min(d1, 14) * 0.004 + seam * 0.3
    return normalise(field(f), 0.5, 0.09)


def lava_side():
    def f(x, y):
        warp = fbm(x, y, 4, 2, 131)
        layers = math.sin(2 * math.pi * (5 * y / SIZE + warp * 0.8))
        rough = fbm(x, y, 16, 3, 133)
        return 0.3 * layers + (rough - 0.5) * 0.6 + (1 if (y + int(warp * 20)) % 26 < 2 else 0) * -0.4
    return normalise(field(f), 0.5, 0.1)


def ice_top():
    img = field(lambda x, y: 0.5 + (fbm(x, y, 4, 2, 141) - 0.5) * 0.25)
    # White cracks: a few wandering lines that fork once.
    for i in range(7):
        x, y = hash2(i, 1, 143) * SIZE, hash2(i, 2, 143) * SIZE
        ang = hash2(i, 3, 143) * 2 * math.pi
        for step in range(26):
            nx, ny = x + math.cos(ang) * 2.2, y + math.sin(ang) * 2.2
            stroke(img, x, y, nx, ny, 0.55, 0.35)
            if step == 12:
                bx, by, ba = nx, ny, ang + 0.9
                for _ in range(8):
                    mx, my = bx + math.cos(ba) * 2.0, by + math.sin(ba) * 2.0
                    stroke(img, bx, by, mx, my, 0.45, 0.25)
                    bx, by, ba = mx, my, ba + (hash2(i, _, 147) - 0.5) * 0.6
            x, y = nx, ny
            ang += (hash2(i, step, 145) - 0.5) * 0.7
    return normalise(img, 0.5, 0.05)


def ice_side():
    def f(x, y):
        warp = fbm(x, y, 4, 2, 151)
        strata = math.sin(2 * math.pi * (4 * y / SIZE + warp * 0.4))
        return 0.3 * strata + (fbm(x, y, 16, 2, 153) - 0.5) * 0.3
    img = field(f)
    for i in range(40):
        stamp(img, hash2(i, 1, 155) * SIZE, hash2(i, 2, 155) * SIZE, 0.9 + hash2(i, 3, 155), 0.25)
    return normalise(img, 0.5, 0.04)


def bark_side():
    # Deep furrows running up the trunk (v, the picture's rows, is height), wandering a
    # little, between raised ridges broken into plates; knots here and there.
    def f(x, y):
        warp = (fbm(x, y, 4, 2, 161) - 0.5) * 14
        u = (x + warp) % SIZE
        ridge = abs(math.sin(math.pi * u / 16))
        plates = fbm(x, y, 8, 2, 163)
        breaks = 1.0 if (y + int(hash2(int(u) // 16, 0, 165) * 40)) % 23 < 2 else 0.0
        return ridge * 0.55 + (plates - 0.5) * 0.35 - breaks * 0.25 * ridge + (hash2(x, y, 167) - 0.5) * 0.12
    img = field(f)
    for i in range(5):
        cx, cy = hash2(i, 1, 169) * SIZE, hash2(i, 2, 169) * SIZE
        stamp(img, cx, cy, 3.5, -0.5)
        stamp(img, cx - 0.5, cy - 1.5, 2.0, 0.25)
    return normalise(img, 0.5, 0.1)


def bark_top():
    # A sawn end: growth rings round the middle, a dark rim of bark.
    def f(x, y):
        dx, dy = x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5
        r = math.hypot(dx, dy) + (fbm(x, y, 4, 2, 171) - 0.5) * 6
        rings = math.sin(r * 0.9)
        rim = 1.0 if r > SIZE * 0.46 else 0.0
        return rings * 0.2 + (fbm(x, y, 16, 2, 173) - 0.5) * 0.2 - rim * 0.5
    return normalise(field(f), 0.5, 0.08)


MAPS = {
    "grass": (grass_top, grass_side),
    "sand": (sand_top, sand_side),
    "stone": (stone_top, stone_side),
    "wood": (wood_top, wood_side),
    "metal": (metal_top, metal_side),
    "lava_rock": (lava_top, lava_side),
    "ice": (ice_top, ice_side),
    "bark": (bark_top, bark_side),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for kind in KINDS:
        top, side = MAPS[kind]
        png(os.path.join(out, kind + "_top.png"), top())
        png(os.path.join(out, kind + "_side.png"), side())
    print("wrote", len(KINDS) * 2, "detail textures into", os.path.relpath(out))


if __name__ == "__main__":
    main()
