#!/usr/bin/env python3
"""Writes the distant scenery every level, the hub and the menu stand in: three kinds
(rolling hills, a sea with islands, rock silhouettes), each three low-poly layers between
120 and 400 m, as assets/meshes/Backdrop*.mesh.json and one template per kind,
assets/templates/Backdrop{Hills,Sea,Rocks}.json.

A backdrop has no collider and casts and takes no shadow; the sky system keeps it centred
under the camera (its `scenery` field), so it stays at its distance and is never reached.
Each layer is one mesh and one colour, so a backdrop is three draws, unlit: a silhouette
shaded from a dark crest to a misty foot (its vertices' u through a ramp), in the colour
`layer_colors` gives it for the hour (the level's generator writes it over the template's), which the hour's fog melts into the horizon the farther it lies
(docs/art-direction.md). The near layer reaches far down, so looking over the level's
edge shows its slopes rather than empty haze; the layers behind it reach only a little
below the ground, so the parts it hides cost few pixels. Fixed seeds: a rebuild writes
the same files.

levelkit.sky(hour, backdrop=KIND) places one; docs/level-design.md says how to pick."""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(__file__)
MESHES = os.path.join(HERE, "..", "..", "assets", "meshes")
TEMPLATES = os.path.join(HERE, "..", "..", "assets", "templates")
MATERIALS = os.path.join(HERE, "..", "..", "assets", "materials")
TEXTURES = os.path.join(HERE, "..", "..", "assets", "textures", "props")
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from pngfile import write_png  # noqa: E402
from vec3 import cross as _cross, norm as _norm, sub as _sub  # noqa: E402

KINDS = ("hills", "sea", "rocks")
DEEP = -45.0  # the near layer's foot: below what a camera over the level sees past its edge
BASE = -6.0  # the other layers' foot, a little below the level's ground
# Each vertex's u is its shade, which the material's ramp (textures/props/backdrop_shade.png,
# dark at 0, white at 1) turns into a multiplier: a ridge's crest darkest, its foot lightest,
# as if mist lay in the valleys, so each layer's dark crest stands out against the misty
# foot of the layer behind it and the hills read as hills rather than one band.
# Ridges and islands also take a light baked from each face's turn (LIGHT: towards a sun
# high behind a camera looking along +Z, a little to the side), so the slopes of every
# hill part light and shade even where the camera looks down on a layer.
CREST, SHOULDER, FOOT = 0.0, 0.55, 1.0
RAMP_DARK = 0.5
LIGHT = (0.45, 0.55, -0.7)
RELIEF = 0.55  # how much of the shade is the face's light, the rest its height


LIGHT_DIR = _norm(LIGHT)


class Mesh:
    """Faceted triangles (each with its own corners and the face's normal), every face
    turned towards the middle of the ring, where the camera is."""

    def __init__(self, relief=False):
        self.vertices, self.normals, self.shades, self.triangles = [], [], [], []
        self.relief = relief

    def tri(self, a, b, c, away_from=None, shades=(1.0, 1.0, 1.0)):
        """`away_from`: the face looks away from that point (a piece's own middle);
        without it, towards the ring's middle, and up where it lies flat."""
        n = _cross(_sub(b, a), _sub(c, a))
        mid = tuple((a[i] + b[i] + c[i]) / 3 for i in range(3))
        if away_from is not None:
            flip = sum(n[i] * (mid[i] - away_from[i]) for i in range(3)) < 0
        else:
            inward = -(n[0] * mid[0] + n[2] * mid[2])
            flip = inward < 0 if abs(inward) > 1e-6 * (abs(n[1]) + 1) * (abs(mid[0]) + abs(mid[2]) + 1) else n[1] < 0
        sa, sb, sc = shades
        if flip:
            b, c = c, b
            sb, sc = sc, sb
            n = (-n[0], -n[1], -n[2])
        n = _norm(n)
        if self.relief:
            lit = max(0.0, sum(n[i] * LIGHT_DIR[i] for i in range(3)))
            sa, sb, sc = (RELIEF * lit + (1 - RELIEF) * x for x in (sa, sb, sc))
        base = len(self.vertices)
        self.vertices += [a, b, c]
        self.normals += [n, n, n]
        self.shades += [sa, sb, sc]
        self.triangles += [base, base + 1, base + 2]

    def quad(self, a, b, c, d, away_from=None, shades=(1.0, 1.0, 1.0, 1.0)):
        self.tri(a, b, c, away_from, (shades[0], shades[1], shades[2]))
        self.tri(a, c, d, away_from, (shades[0], shades[2], shades[3]))

    def write(self, name, what):
        doc = {"_comment": f"{name}: {what}; written by tools/levelgen/gen_backdrop.py, faceted.",
               "vertices": [[round(v, 2) + 0.0 for v in p] for p in self.vertices],
               "normals": [[round(v, 3) + 0.0 for v in p] for p in self.normals],
               "triangles": self.triangles,
               "uv": [[round(u, 3) + 0.0, 0.5] for u in self.shades]}
        with open(os.path.join(MESHES, name + ".mesh.json"), "w") as f:
            json.dump(doc, f, separators=(",", ":"))
            f.write("\n")
        return "meshes/" + name + ".mesh.json"


def profile(n, rng, low, high, waves, sharp=False, jitter=0.15):
    """Heights round a ring: a few whole waves (so the ring closes) plus a little jitter
    at every vertex; `sharp` folds them into peaks."""
    terms = [(k, rng.uniform(0, 2 * math.pi), rng.uniform(0.4, 1.0)) for k in waves]
    total = sum(w for _, _, w in terms)
    out = []
    for i in range(n):
        a = i / n * 2 * math.pi
        v = sum(w * math.sin(k * a + p) for k, p, w in terms) / total  # -1..1
        v = 1 - abs(v) if sharp else (v + 1) / 2
        v = min(1.0, max(0.0, v + rng.uniform(-jitter, jitter)))
        out.append(low + (high - low) * v)
    return out


def at(angle, radius, y):
    return (math.sin(angle) * radius, y, math.cos(angle) * radius)


def ridge_ring(n, radius, heights, rng, depth=28.0, shoulder=0.55, foot=BASE):
    """A closed ring of hills: from the foot inside, up a shoulder, to the crest."""
    m = Mesh(relief=True)
    rows = []
    for i in range(n):
        a = (i + rng.uniform(-0.25, 0.25)) / n * 2 * math.pi
        h = heights[i]
        r = radius + rng.uniform(-0.06, 0.06) * depth
        rows.append((at(a, r - depth, foot), at(a, r - depth * 0.35, foot + (h - foot) * shoulder), at(a, r, h)))
    for i in range(n):
        p, q = rows[i], rows[(i + 1) % n]
        m.quad(p[0], q[0], q[1], p[1], shades=(FOOT, FOOT, SHOULDER, SHOULDER))
        m.quad(p[1], q[1], q[2], p[2], shades=(SHOULDER, SHOULDER, CREST, CREST))
    return m


def rolling_ring(n, radius, heights, rng, foot=DEEP):
    """The near layer: not a wall but ground that rolls up from far below the level to
    the crests, in three bands whose rows each take their own bumps (so slopes face every
    way and catch the baked light), the lower rows at most just over the level's ground
    height 100 m out and more."""
    m = Mesh(relief=True)
    # (inset from the crest, height: a share of the crest's over a floor, jitter in m)
    shape = ((80.0, None, 0.0), (30.0, -0.35, 4.0), (13.0, 0.5, 3.0), (0.0, 1.0, 0.0))
    shades = (FOOT, 0.75, 0.4, CREST)
    angles = [(i + rng.uniform(-0.25, 0.25)) / n * 2 * math.pi for i in range(n)]
    rows = []
    for i in range(n):
        a, h = angles[i], heights[i]
        row = []
        for inset, share, jitter in shape:
            if share is None:
                y = foot
            elif share < 0:
                y = min(0.4, share * 20 + rng.uniform(-jitter, jitter))
            else:
                y = share * h + rng.uniform(-jitter, jitter)
            row.append(at(a + rng.uniform(-0.02, 0.02) * (inset > 0), radius - inset - rng.uniform(0, 4) * (inset > 0), y))
        rows.append(row)
    for i in range(n):
        p, q = rows[i], rows[(i + 1) % n]
        for k in range(len(shape) - 1):
            m.quad(p[k], q[k], q[k + 1], p[k + 1], shades=(shades[k], shades[k], shades[k + 1], shades[k + 1]))
    return m


def sea_disc(radius, n=40):
    """The open sea, a flat many-sided disc round the middle."""
    m = Mesh()
    for i in range(n):
        a, b = i / n * 2 * math.pi, (i + 1) / n * 2 * math.pi
        m.tri((0.0, 0.0, 0.0), at(a, radius, 0.0), at(b, radius, 0.0))
    return m


def islands(rng, count, near, far, size, height):
    """Low islands scattered on the sea: each a faceted hump of a few sides."""
    m = Mesh(relief=True)
    for k in range(count):
        a = (k + rng.uniform(0.1, 0.9)) / count * 2 * math.pi
        r = rng.uniform(near, far)
        cx, cz = math.sin(a) * r, math.cos(a) * r
        w = size * rng.uniform(0.6, 1.4)
        h = height * rng.uniform(0.5, 1.3)
        sides = 7
        rim = [(cx + math.cos(j / sides * 2 * math.pi) * w * rng.uniform(0.8, 1.2), -3.0,
                cz + math.sin(j / sides * 2 * math.pi) * w * 0.6 * rng.uniform(0.8, 1.2)) for j in range(sides)]
        mid = [(cx + (p[0] - cx) * 0.5, h * rng.uniform(0.5, 0.75), cz + (p[2] - cz) * 0.5) for p in rim]
        top = (cx + rng.uniform(-0.1, 0.1) * w, h, cz)
        inside = (cx, -3.0 - h, cz)
        for j in range(sides):
            i2 = (j + 1) % sides
            m.quad(rim[j], rim[i2], mid[i2], mid[j], inside, (FOOT, FOOT, SHOULDER, SHOULDER))
            m.tri(mid[j], mid[i2], top, inside, (SHOULDER, SHOULDER, CREST))
    return m


# The layers of each kind, near to far, with their colours in a day's light.
COLORS = {
    # Bluer and lighter than a level's own grass, so a level's edge shows against them.
    # The colour of a layer's misty foot; its crest is RAMP_DARK of it. Nearer layers
    # darker and greener, farther ones lighter and bluer (aerial perspective).
    "hills": (("Near", "#74B060"), ("Mid", "#8FB8A4"), ("Far", "#AAC0DC")),
    "sea": (("Water", "#2F86A8"), ("Islands", "#8CC06E"), ("Far", "#A2B4CA")),
    "rocks": (("Near", "#6A5862"), ("Mid", "#857080"), ("Far", "#9D90AA")),
}

# The light of the hours on the silhouettes (the sky's palette, docs/art-direction.md):
# (from hour, multiplier).
TINTS = ((0, (0.40, 0.47, 0.68)), (5.5, (1.00, 0.84, 0.90)), (7.5, (1.0, 1.0, 1.0)), (14, (1.0, 0.95, 0.86)),
         (17.5, (0.98, 0.80, 0.84)), (20.5, (0.40, 0.47, 0.68)))


def layer_colors(kind, hour):
    """The layers' colours at an hour: {layer name: "#RRGGBB"}."""
    tint = [t for h, t in TINTS if h <= hour % 24][-1]
    out = {}
    for name, color in COLORS[kind]:
        rgb = [int(color[1 + 2 * i:3 + 2 * i], 16) for i in range(3)]
        out[name] = "#" + "".join(f"{min(255, round(c * k)):02X}" for c, k in zip(rgb, tint))
    return out


def build():
    layers = {}
    rng = random.Random(28)
    layers["hills"] = [
        ("Near", "the near hills, rolling up from below the level to their crests at 150 m",
         rolling_ring(48, 150, profile(48, rng, 5, 18, (3, 5, 8)), rng)),
        ("Mid", "the middle hills, 200 to 235 m",
         ridge_ring(60, 235, profile(60, rng, 10, 28, (2, 4, 7)), rng, depth=34)),
        ("Far", "the far mountains, 320 to 370 m",
         ridge_ring(48, 370, profile(48, rng, 24, 75, (2, 3, 5), sharp=True, jitter=0.1), rng, depth=45)),
    ]
    rng = random.Random(15)
    layers["sea"] = [
        ("Water", "the open sea to 420 m", sea_disc(420)),
        ("Islands", "islands on the sea, 150 to 260 m", islands(rng, 9, 150, 260, 16, 9)),
        ("Far", "headlands on the horizon, 340 to 380 m",
         ridge_ring(56, 380, profile(56, rng, -8, 24, (3, 5, 9), jitter=0.2), rng, depth=40, shoulder=0.5)),
    ]
    rng = random.Random(10)
    layers["rocks"] = [
        ("Near", "the near crags, 120 to 150 m",
         ridge_ring(80, 150, profile(80, rng, 4, 22, (5, 9, 14), sharp=True, jitter=0.3), rng, foot=DEEP)),
        ("Mid", "the middle mesas, 200 to 240 m",
         ridge_ring(56, 240, profile(56, rng, 10, 34, (3, 6, 11), sharp=True, jitter=0.25), rng, depth=34)),
        ("Far", "the far peaks, 320 to 380 m",
         ridge_ring(44, 380, profile(44, rng, 18, 58, (3, 4, 7), sharp=True, jitter=0.15), rng, depth=45)),
    ]
    return layers


def template(kind, parts):
    children = []
    colors = layer_colors(kind, 9)
    for name, what, mesh in parts:
        color = colors[name]
        path = mesh.write(f"Backdrop{kind.capitalize()}{name}", what)
        children.append({"name": name, "components": [
            {"type": "MeshFilter", "mesh": path},
            {"type": "MeshRenderer", "material": "materials/Backdrop.json", "color": color,
             "castShadows": False, "receiveShadows": False}]})
    doc = {"_comment": f"Distant scenery, {kind}: three unlit layers between 120 and 400 m, no collider, no "
                       "shadows; the sky system keeps it under the camera; the colours are the morning's. Written by tools/levelgen/gen_backdrop.py.",
           "name": f"Backdrop{kind.capitalize()}", "children": children}
    with open(os.path.join(TEMPLATES, f"Backdrop{kind.capitalize()}.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def ramp_and_material():
    """The shade ramp (64 x 4 grey, RAMP_DARK to white) and the unlit material that
    multiplies a layer's colour by it."""
    size = 64
    row = []
    for i in range(size):
        g = int(round(255 * (RAMP_DARK + (1 - RAMP_DARK) * i / (size - 1))))
        row += [g, g, g, 255]
    write_png(os.path.join(TEXTURES, "backdrop_shade.png"), size, 4, [row] * 4)
    with open(os.path.join(MATERIALS, "Backdrop.json"), "w") as f:
        json.dump({"kind": "Unlit", "_MainTex": {"texture": "textures/props/backdrop_shade.png"}}, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(MESHES, exist_ok=True)
    ramp_and_material()
    for kind, parts in build().items():
        template(kind, parts)


if __name__ == "__main__":
    main()
