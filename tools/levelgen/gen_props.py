#!/usr/bin/env python3
"""Writes the props' meshes, so trees and lamps have shapes of their own rather than a box
and a ball (docs/art-direction.md, "The characters, enemies and props"):

- assets/meshes/PropTrunk.mesh.json: a trunk, eight faceted sides tapering up from a
  flared root, in the unit box (so a block's placement and scale carry over); drawn with
  the bark kind.
- assets/meshes/PropCrown{Round,Tall,Wide}.mesh.json: foliage as a cluster of low-poly
  lumps (jittered icospheres), about 0.5 m round, with its shading baked into the
  vertices: each vertex's u is its brightness (lower and inner lumps darker, the top
  lighter), which the material's ramp (textures/props/foliage_shade.png, cool dark to warm
  light) turns into colour, so a crown reads as leaves in clumps at every hour and costs
  no extra light.
- assets/meshes/PropLampPost.mesh.json and PropLampCap.mesh.json: a lamp post with a
  plinth, a collar and a finial, and the little roof over its glowing head.
- assets/meshes/PropBall.mesh.json: a low-poly ball, a lamp's globe.
- assets/meshes/PropCrystal.mesh.json: an ice crystal (ladderparts.ice_crystals), drawn
  with the ice kind.
- assets/meshes/PropRock.mesh.json: a faceted boulder in the unit box, for rocks that
  were boxes.
- assets/meshes/PropFencePost.mesh.json: a fence post with a pointed top (ladderparts.fence).
- assets/meshes/PropTrampolineFrame.mesh.json, PropJumpPadBase.mesh.json: a trampoline's
  rim on six legs and a jump pad's bevelled base, each drawn in the frame of the
  cylinder whose collider it keeps (gen_mechanisms.py), and PropJumpPadChevrons.mesh.json,
  the two raised chevrons on a pad's plate.
- assets/meshes/PropDiscPost.mesh.json: the round column with a collar a spinning disc
  turns on, in the unit box of its block (ladderparts.post).
- assets/meshes/PropPortalPad.mesh.json: the bevelled dais in front of a hub portal
  (hubparts.portal), and PropPortalBase.mesh.json, the stone pad with round corners the
  portal stands on (gen_hub.py).
- assets/materials/Foliage.json: the crowns' lit ramp material.

Same output on every run (fixed seeds, rounded numbers). ladderparts.tree and
ladderparts.lamp use them."""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
MESHES = os.path.join(ROOT, "assets", "meshes")
MATERIALS = os.path.join(ROOT, "assets", "materials")
TEXTURES = os.path.join(ROOT, "assets", "textures", "props")
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from pngfile import write_png  # noqa: E402
from vec3 import cross as _cross, norm as _norm, sub as _sub  # noqa: E402

CROWNS = ("Round", "Tall", "Wide")
# The ramp a crown's baked brightness picks its colour from (times the crown's green):
# cool and dark in the clumps' hollows, warm and light on their tops.
RAMP_DARK, RAMP_LIGHT = (0.40, 0.50, 0.56), (1.00, 1.00, 0.86)
RAMP_SIZE = 64


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


class Mesh:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.triangles = [], [], [], []

    def vertex(self, p, n, shade=1.0):
        self.vertices.append(p)
        self.normals.append(_norm(n))
        self.uv.append((shade, 0.5))
        return len(self.vertices) - 1

    def face(self, points, shade=1.0):
        """A flat face (a fan of its corners, given counter-clockwise seen from outside)."""
        n = _norm(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])))
        idx = [self.vertex(p, n, shade) for p in points]
        for i in range(1, len(idx) - 1):
            self.triangles += [idx[0], idx[i], idx[i + 1]]

    def write(self, name, what, with_uv=False):
        doc = {"_comment": f"{name}: {what}; written by tools/levelgen/gen_props.py.",
               "vertices": [[round(v, 4) + 0.0 for v in p] for p in self.vertices],
               "normals": [[round(v, 3) + 0.0 for v in p] for p in self.normals],
               "triangles": self.triangles}
        if with_uv:
            doc["uv"] = [[round(u, 3) + 0.0, v] for u, v in self.uv]
        with open(os.path.join(MESHES, name + ".mesh.json"), "w") as f:
            json.dump(doc, f, separators=(",", ":"))
            f.write("\n")
        return len(self.triangles) // 3


def lathe(mesh, rings, sides=8, turn=0.0, top_cap=True, bottom_cap=False):
    """A faceted solid of revolution: `rings` is [(y, radius)] bottom to top; each band
    between two rings is `sides` flat faces; caps close the ends."""
    def at(y, r, k):
        a = 2 * math.pi * k / sides + turn
        return (r * math.sin(a), y, r * math.cos(a))
    for (y0, r0), (y1, r1) in zip(rings, rings[1:]):
        for k in range(sides):
            a, b = at(y0, r0, k), at(y0, r0, k + 1)
            c, d = at(y1, r1, k + 1), at(y1, r1, k)
            if r1 < 1e-6:
                mesh.face([a, b, d])
            elif r0 < 1e-6:
                mesh.face([a, c, d])
            else:
                mesh.face([a, b, c, d])
    if top_cap and rings[-1][1] > 1e-6:
        y, r = rings[-1]
        mesh.face([at(y, r, k) for k in range(sides)])
    if bottom_cap and rings[0][1] > 1e-6:
        y, r = rings[0]
        mesh.face([at(y, r, k) for k in range(sides)][::-1])


def trunk():
    """In the unit box: the root flare fills it at the bottom, the trunk tapers to about
    half of it at the top (hidden in the crown)."""
    m = Mesh()
    # Eight sides, one facing each axis: the bark's furrows map straight on those faces.
    lathe(m, [(-0.5, 0.5), (-0.45, 0.4), (-0.36, 0.3), (-0.1, 0.27), (0.5, 0.22)], sides=8, turn=math.pi / 8)
    return m


def icosphere(subdivide=True):
    t = (1 + math.sqrt(5)) / 2
    v = [_norm(p) for p in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
                             (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6), (7, 1, 8),
         (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    if not subdivide:
        return v, f
    # One subdivision: 42 corners, 80 faces.
    mids = {}

    def mid(a, b):
        key = (min(a, b), max(a, b))
        if key not in mids:
            v.append(_norm(tuple((v[a][i] + v[b][i]) / 2 for i in range(3))))
            mids[key] = len(v) - 1
        return mids[key]
    out = []
    for a, b, c in f:
        ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
        out += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
    return v, out


# Each crown: lumps as (x, y, z, radius), about a 0.5 m ball in all (the sphere it replaces).
def _lumps(kind, rng):
    if kind == "Round":
        lumps = [(0, 0.02, 0, 0.33)]
        for k in range(6):
            a = 2 * math.pi * k / 6 + rng.uniform(-0.3, 0.3)
            lumps.append((0.27 * math.sin(a), rng.uniform(-0.12, 0.08), 0.27 * math.cos(a), rng.uniform(0.19, 0.24)))
        lumps.append((rng.uniform(-0.05, 0.05), 0.28, rng.uniform(-0.05, 0.05), 0.2))
    elif kind == "Tall":
        lumps = []
        for k, (y, r, ring) in enumerate([(-0.28, 0.26, 0.2), (-0.02, 0.24, 0.16), (0.24, 0.2, 0.1), (0.46, 0.13, 0.0)]):
            count = 1 if ring == 0 else 3
            for j in range(count):
                a = 2 * math.pi * j / count + k * 1.1
                lumps.append((ring * math.sin(a), y, ring * math.cos(a), r * rng.uniform(0.9, 1.05)))
    else:  # Wide
        lumps = [(0, 0.04, 0, 0.28)]
        for k in range(7):
            a = 2 * math.pi * k / 7 + rng.uniform(-0.25, 0.25)
            lumps.append((0.36 * math.sin(a), rng.uniform(-0.06, 0.1), 0.36 * math.cos(a), rng.uniform(0.17, 0.22)))
    return lumps


def crown(kind, seed):
    rng = random.Random(seed)
    # Each lump an icosahedron (20 faces) with smooth normals: it reads as a soft lump at
    # the distances props are seen from, at a quarter of a subdivided one's triangles.
    base, faces = icosphere(subdivide=False)
    lumps = _lumps(kind, rng)
    low = min(y - r for (_, y, _, r) in lumps)
    high = max(y + r for (_, y, _, r) in lumps)
    m = Mesh()
    for cx, cy, cz, r in lumps:
        # Each lump a little lumpy itself, its normals half its own and half the crown's,
        # so neighbouring lumps shade into one mass with soft clumps.
        jit = [1 + rng.uniform(-0.1, 0.1) for _ in base]
        first = len(m.vertices)
        for (x, y, z), j in zip(base, jit):
            p = (cx + x * r * j, cy + y * r * j, cz + z * r * j)
            out = _norm(p)
            n = _norm(tuple(0.6 * d + 0.4 * o for d, o in zip((x, y, z), out)))
            height = (p[1] - low) / (high - low)
            # Hollows between lumps (a vertex deep inside the cluster, or facing in) are dark.
            inner = max(0.0, 1.0 - math.sqrt(p[0] ** 2 + p[1] ** 2 + p[2] ** 2) / 0.5)
            facing = _dot((x, y, z), out)
            shade = 0.2 + 0.55 * height + 0.25 * max(0.0, facing) - 0.3 * inner
            m.vertex(p, n, max(0.02, min(0.98, shade)))
        for a, b, c in faces:
            # Wound so (b - a) x (c - a) faces out.
            m.triangles += [first + a, first + b, first + c]
    return m


def lamp_post():
    """A post of unit height in the box's y (-0.5 to 0.5), in metres across: a plinth, a
    shaft, a collar under the head and a little finial."""
    m = Mesh()
    lathe(m, [(-0.5, 0.17), (-0.47, 0.17), (-0.455, 0.12), (-0.44, 0.07), (0.43, 0.055), (0.44, 0.1), (0.47, 0.1),
              (0.485, 0.06), (0.5, 0.05)], sides=8, turn=math.pi / 8)
    return m


def lamp_cap():
    """The roof over the lamp's head, 0.5 m across, its brim at y 0 and its knob at 0.2."""
    m = Mesh()
    lathe(m, [(-0.02, 0.26), (0.0, 0.27), (0.08, 0.18), (0.15, 0.05), (0.17, 0.05), (0.2, 0.0)], sides=8,
          turn=math.pi / 8, bottom_cap=True)
    return m


def crystal():
    """An ice crystal in the unit box: a six-sided prism with a pointed tip."""
    m = Mesh()
    lathe(m, [(-0.5, 0.4), (0.15, 0.45), (0.5, 0.0)], sides=6, bottom_cap=True)
    return m


def rock(seed=7):
    """A boulder in the unit box: a jittered icosahedron, faceted, its foot flattened."""
    rng = random.Random(seed)
    base, faces = icosphere()
    pts = []
    for x, y, z in base:
        k = rng.uniform(0.82, 1.08)
        pts.append((x * 0.5 * k, max(-0.5, y * 0.5 * k * 1.05), z * 0.5 * k))
    m = Mesh()
    for a, b, c in faces:
        m.face([pts[a], pts[b], pts[c]])
    return m


def fence_post():
    """A fence post in the unit box: four sides, a pointed top."""
    m = Mesh()
    lathe(m, [(-0.5, 0.7), (0.36, 0.7), (0.5, 0.0)], sides=4, turn=math.pi / 4)
    return m


def ball():
    """A round ball of radius 0.5 in 80 faces, smooth: a lamp's globe (the
    built-in sphere has several times the triangles, which a glowing ball does not need)."""
    base, faces = icosphere()
    m = Mesh()
    for p in base:
        m.vertex(tuple(0.5 * c for c in p), p)
    for a, b, c in faces:
        m.triangles += [a, b, c]
    return m


def in_frame(mesh, center, scale):
    """Moves a mesh drawn in metres into the unit frame of a built-in shape placed at
    `center` with `scale` (a cylinder's: radius 0.5, height 2), so it can take that
    shape's place on the same object and the object's collider stays as it was. The
    normals go the other way (the renderer's normal matrix undoes the scale)."""
    mesh.vertices = [tuple((p[i] - center[i]) / scale[i] for i in range(3)) for p in mesh.vertices]
    mesh.normals = [_norm(tuple(n[i] * scale[i] for i in range(3))) for n in mesh.normals]
    return mesh


def face_out(mesh, points, inside):
    """A flat face turned away from the point `inside`."""
    n = _cross(_sub(points[1], points[0]), _sub(points[2], points[0]))
    c = tuple(sum(p[i] for p in points) / len(points) for i in range(3))
    mesh.face(points if _dot(n, _sub(c, inside)) > 0 else points[::-1])


def ring(mesh, rings, sides):
    """A band of revolution with a hole: `rings` is [(y, radius)] going round its
    cross-section (outside up, over the top, inside down), each pair one band of faces."""
    def at(y, r, k):
        a = 2 * math.pi * k / sides
        return (r * math.sin(a), y, r * math.cos(a))
    for (y0, r0), (y1, r1) in zip(rings, rings[1:]):
        for k in range(sides):
            mesh.face([at(y0, r0, k), at(y0, r0, k + 1), at(y1, r1, k + 1), at(y1, r1, k)])


def trampoline_frame():
    """A trampoline's frame in metres (floor at 0): a round padded rim 1.2 m out that
    holds the mat, on six splayed legs; moved into the frame of the
    cylinder (2.4 x 0.5 x 2.4, centre 0.25 up) whose collider it draws for."""
    m = Mesh()
    ring(m, [(0.38, 1.2), (0.55, 1.2), (0.6, 1.05), (0.5, 1.0), (0.38, 1.2)], sides=12)
    for i in range(6):
        a = 2 * math.pi * (i + 0.5) / 6
        top, foot, w = 1.1, 1.2, 0.055
        c, s = math.cos(a), math.sin(a)
        # A leg: four faces from the rim's underside splaying out to the floor.
        def pt(r, y, du, dr):
            rr = r + dr
            return (rr * s + du * c, y, rr * c - du * s)
        corners = [(-w, -w), (w, -w), (w, w), (-w, w)]
        for j in range(4):
            u0, r0 = corners[j]
            u1, r1 = corners[(j + 1) % 4]
            face_out(m, [pt(foot, 0.0, u0, r0), pt(foot, 0.0, u1, r1), pt(top, 0.4, u1, r1), pt(top, 0.4, u0, r0)],
                     pt((top + foot) / 2, 0.2, 0, 0))
    return in_frame(m, (0, 0.25, 0), (2.4, 0.25, 2.4))


def jump_pad_base():
    """A jump pad's base in metres (floor at 0): a bevelled drum, its top rising in a
    slope to a lip round the glowing plate, which sits in it; in the frame of the cylinder
    (1.8 x 0.2 x 1.8, centre 0.1 up) whose collider it draws for."""
    m = Mesh()
    lathe(m, [(0.0, 0.92), (0.12, 0.9), (0.24, 0.74), (0.24, 0.68), (0.19, 0.66)], sides=12, top_cap=True)
    return in_frame(m, (0, 0.1, 0), (1.8, 0.1, 1.8))


def jump_pad_chevrons():
    """Two raised chevrons pointing along +Z, 4 cm over the plate's centre (metres, the
    arrow's own frame): the sign of a throw, read from any side."""
    m = Mesh()
    for z0 in (-0.32, 0.02):
        for side in (-1, 1):
            # One arm: a thin slanted block from the point out to the side and back.
            tip, back = (0.0, z0 + 0.3), (side * 0.36, z0)
            t = 0.09
            pts = [tip, back, (back[0], back[1] - t * 1.4), (0.0, tip[1] - t * 1.4)]
            top = [(x, 0.03, z) for x, z in pts]
            low = [(x, 0.0, z) for x, z in pts]
            mid = tuple(sum(p[i] for p in top + low) / 8 for i in range(3))
            face_out(m, top, mid)
            for k in range(4):
                a, b = k, (k + 1) % 4
                face_out(m, [low[a], low[b], top[b], top[a]], mid)
    return m


def disc_post():
    """The column a spinning disc turns on, in the unit box of its 1 x 8 x 1 m block: a
    round shaft on a flared foot (far below, mostly hidden), a collar and a cap ring
    under the disc."""
    m = Mesh()
    lathe(m, [(-4.0, 0.5), (-3.7, 0.44), (-3.5, 0.36), (3.45, 0.36), (3.5, 0.48), (3.72, 0.48), (3.78, 0.4),
              (4.0, 0.4)], sides=10, top_cap=True)
    return in_frame(m, (0, 0, 0), (1, 8, 1))


def portal_pad():
    """The pad in front of a hub portal, in the unit box (its object scales it to an oval
    3 x 1.6 m, 12 cm high): a round dais whose edge is bevelled, with a raised inner
    ring the player steps onto."""
    m = Mesh()
    lathe(m, [(-0.5, 0.5), (0.0, 0.5), (0.25, 0.44), (0.25, 0.36), (0.5, 0.34)], sides=12, top_cap=True)
    return m


def rounded_rect(hx, hz, corner, y, steps=3):
    """The outline of a rectangle ±hx by ±hz with round corners, counter-clockwise seen from above."""
    out = []
    for cx, cz, a0 in ((hx - corner, hz - corner, 0), (-(hx - corner), hz - corner, 90),
                       (-(hx - corner), -(hz - corner), 180), (hx - corner, -(hz - corner), 270)):
        for k in range(steps + 1):
            a = math.radians(a0 + 90 * k / steps)
            out.append((cx + corner * math.cos(a), y, cz + corner * math.sin(a)))
    return out


def portal_base():
    """The stone pad a hub portal stands on (3.6 x 2.2 m, 6 cm high, metres, moved into
    the unit box of its block): round corners and a bevelled edge."""
    m = Mesh()
    low, high = rounded_rect(1.8, 1.1, 0.45, -0.03), rounded_rect(1.7, 1.0, 0.36, 0.03)
    n = len(low)
    for i in range(n):
        j = (i + 1) % n
        face_out(m, [low[i], low[j], high[j], high[i]], (0, -0.5, 0))
    m.face(high[::-1])
    return in_frame(m, (0, 0, 0), (3.6, 0.06, 2.2))


def ramp_texture():
    os.makedirs(TEXTURES, exist_ok=True)
    row = []
    for i in range(RAMP_SIZE):
        t = i / (RAMP_SIZE - 1)
        row += [int(round(255 * (a + (b - a) * t))) for a, b in zip(RAMP_DARK, RAMP_LIGHT)] + [255]
    write_png(os.path.join(TEXTURES, "foliage_shade.png"), RAMP_SIZE, 4, [row] * 4)


def materials():
    docs = {
        # Tree crowns: lit, their baked shading (u) through the ramp.
        "Foliage": {"kind": "Lit", "_MainTex": {"texture": "textures/props/foliage_shade.png"}},
    }
    for name, doc in docs.items():
        with open(os.path.join(MATERIALS, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def main():
    counts = {"PropTrunk": trunk().write("PropTrunk", "a tree's trunk in the unit box, root flare below")}
    for i, kind in enumerate(CROWNS):
        counts["PropCrown" + kind] = crown(kind, 41 + i).write("PropCrown" + kind, f"a {kind.lower()} crown of leafy lumps, "
                                                                               "baked shading in u", with_uv=True)
    counts["PropLampPost"] = lamp_post().write("PropLampPost", "a lamp post of unit height, plinth, collar and finial")
    counts["PropLampCap"] = lamp_cap().write("PropLampCap", "the roof over a lamp's head")
    counts["PropCrystal"] = crystal().write("PropCrystal", "an ice crystal, a six-sided prism with a pointed tip")
    counts["PropRock"] = rock().write("PropRock", "a faceted boulder in the unit box")
    counts["PropFencePost"] = fence_post().write("PropFencePost", "a fence post with a pointed top, in the unit box")
    counts["PropBall"] = ball().write("PropBall", "a ball of radius 0.5 in 80 faces, smooth")
    counts["PropTrampolineFrame"] = trampoline_frame().write(
        "PropTrampolineFrame", "a trampoline's rim on six legs, in the frame of the cylinder it draws for")
    counts["PropJumpPadBase"] = jump_pad_base().write(
        "PropJumpPadBase", "a jump pad's bevelled base, in the frame of the cylinder it draws for")
    counts["PropPortalPad"] = portal_pad().write("PropPortalPad", "a hub portal's round dais, in the unit box")
    counts["PropPortalBase"] = portal_base().write("PropPortalBase", "the stone pad a hub portal stands on, in the unit box")
    counts["PropDiscPost"] = disc_post().write("PropDiscPost", "a spinning disc's column with a collar, in the unit box")
    counts["PropJumpPadChevrons"] = jump_pad_chevrons().write("PropJumpPadChevrons", "two raised chevrons pointing along +Z")
    ramp_texture()
    materials()
    print("props:", ", ".join(f"{k} {v} triangles" for k, v in counts.items()))


if __name__ == "__main__":
    main()
