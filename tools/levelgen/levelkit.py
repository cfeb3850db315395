"""Small helpers that write the game's scene files (docs/scene-format.md) from Python,
so levels are built from numbers (docs/level-design.md) instead of by hand.

    from levelkit import Scene, block
    s = Scene()
    s.add(block("Floor", (0, -0.5, 0), (20, 1, 20), "#7BA05B"))
    s.write("assets/scenes/Example.scene.json")
"""
import json
import math


def _r(v):
    return round(v, 4) + 0.0


def vec(v):
    return [_r(x) for x in v]


# The material kinds of docs/art-direction.md, as scene files name them (MeshRenderer
# "detail"). None draws a block plain: accents, lamps, cloth.
KINDS = ("None", "Grass", "Sand", "Stone", "Wood", "Metal", "LavaRock", "Ice", "Bark")


def _rgb(color):
    c = color.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


# Colours a generator has given a kind of its own (palette_kinds), before the families.
_PALETTE = {}


def palette_kinds(kinds):
    """Names the material kind of some of a level's colours, where its colour family
    would pick another: {BASALT: "LavaRock", RIM_WOOD: "Wood"}."""
    for color, kind in kinds.items():
        if kind not in KINDS:
            raise ValueError(f"colour {color}: no material kind {kind!r} (one of {', '.join(KINDS)})")
        _PALETTE[color.upper()] = kind


def kind_for(color):
    """The material kind a block of this colour gets when it names none: the palette's
    own (palette_kinds), else the colour families of docs/art-direction.md (greens grass,
    light warm yellows sand, deeper browns wood, greys stone, near-black reds lava rock,
    pale cyans ice); strong accent colours none."""
    if not isinstance(color, str) or not color.startswith("#") or len(color) < 7:
        return "None"
    if color.upper() in _PALETTE:
        return _PALETTE[color.upper()]
    r, g, b = _rgb(color)
    hi, lo = max(r, g, b), min(r, g, b)
    v, s = hi, (hi - lo) / hi if hi > 0 else 0
    if hi == lo:
        h = 0
    elif hi == r:
        h = (60 * (g - b) / (hi - lo)) % 360
    elif hi == g:
        h = 60 * (b - r) / (hi - lo) + 120
    else:
        h = 60 * (r - g) / (hi - lo) + 240
    if v < 0.36 and (h < 15 or h > 320) and s > 0.1:
        return "LavaRock"
    if 160 <= h <= 200 and v > 0.75 and 0.08 < s < 0.45:
        return "Ice"
    if s < 0.16:
        return "Stone"
    if 60 <= h < 165 and s > 0.18:
        return "Grass"
    if 15 <= h < 60 and s < 0.7:
        if s >= 0.38 and v < 0.75 or v <= 0.6:
            return "Wood"
        return "Sand" if s < 0.6 else "None"
    if s < 0.32:
        return "Stone"
    return "None"


def block(name, centre, size, color, rotation=(0, 0, 0), collider=True, id=None, material="builtin/Lit", kind=None,
          **extra):
    """A box that is seen and stood on: a cube mesh scaled to `size`, with a box collider.
    `kind` is its material kind (KINDS); left out, a lit block takes its colour's (kind_for)."""
    renderer = {"type": "MeshRenderer", "material": material, "color": color}
    if kind is None:
        kind = kind_for(color) if material == "builtin/Lit" else "None"
    if kind not in KINDS:
        raise ValueError(f"block {name}: no material kind {kind!r} (one of {', '.join(KINDS)})")
    if kind != "None":
        renderer["detail"] = kind
    comps = [{"type": "MeshFilter", "mesh": "builtin/Cube"}, renderer]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": vec(centre), "rotation": vec(rotation), "scale": vec(size), "components": comps}
    if id:
        o["id"] = id
    o.update(extra)
    return o


def _yaw_turns(rotation):
    """Quarter turns about Y of an upright rotation; None for any other."""
    x, y, z = (rotation or (0, 0, 0))
    if abs(x) > 1e-6 or abs(z) > 1e-6 or abs(y / 90 - round(y / 90)) > 1e-6:
        return None
    return int(round(y / 90)) % 4


def _turn(x, z, turns):
    for _ in range(turns):
        x, z = z, -x
    return x, z


def _world_blocks(objects, at=(0, 0, 0), turns=0, out=None):
    """Every upright block (a cube mesh with a detail kind or not) with its world box and
    the world places of its four low corners, going through groups that only move or
    quarter-turn their children."""
    out = [] if out is None else out
    for o in objects:
        if "template" in o:
            continue
        t = _yaw_turns(o.get("rotation"))
        if t is None:
            continue
        p = o.get("position", (0, 0, 0))
        px, pz = _turn(p[0], p[2], turns)
        here = (at[0] + px, at[1] + p[1], at[2] + pz)
        turned = (turns + t) % 4
        comps = o.get("components", [])
        if any(c.get("type") == "MeshFilter" and c.get("mesh") == "builtin/Cube" for c in comps):
            sx, sy, sz = o.get("scale", (1, 1, 1))
            corners = []
            for cx, cz in ((-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)):
                wx, wz = _turn(cx * sx, cz * sz, turned)
                corners.append((here[0] + wx, here[2] + wz, wx, wz))
            hx, hz = (sx / 2, sz / 2) if turned % 2 == 0 else (sz / 2, sx / 2)
            box = (here[0] - hx, here[1] - sy / 2, here[2] - hz, here[0] + hx, here[1] + sy / 2, here[2] + hz)
            out.append((o, box, corners))
        if "children" in o:
            _world_blocks(o["children"], here, turned, out)
    return out


def _inside(point, box, ignore):
    x, y, z = point
    return box is not ignore and box[0] < x < box[3] and box[1] < y < box[4] and box[2] < z < box[5]


def _shade(color, name, box):
    """A few per cent lighter or darker, the same on every run: a row of equal blocks
    reads as many."""
    import zlib
    h = zlib.crc32(f"{name}|{box[0]:.2f}|{box[1]:.2f}|{box[2]:.2f}".encode()) / 0xFFFFFFFF
    k = 1 + (h - 0.5) * 0.08
    return "#" + "".join(f"{max(0, min(255, round(c * 255 * k))):02X}" for c in _rgb(color))


def bake_blocks(objects):
    """What the generators bake into level geometry for the surface shader: how shut in
    each block's four low corners are (MeshRenderer "occlusion": resting on something
    darkens a corner, a wall beside it more) and a small colour variation per block."""
    blocks = _world_blocks(objects)
    boxes = [b for _, b, _ in blocks]
    for o, box, corners in blocks:
        renderer = next((c for c in o["components"] if c.get("type") == "MeshRenderer"), None)
        if not renderer or "detail" not in renderer:
            continue
        y0 = box[1]
        occ = []
        for wx, wz, ox, oz in corners:
            # A step in from the corner, and a step out along each side of it.
            ix, iz = wx - math.copysign(0.05, ox), wz - math.copysign(0.05, oz)
            ex, ez = wx + math.copysign(0.05, ox), wz + math.copysign(0.05, oz)
            below = any(_inside((ix, y0 - 0.05, iz), b, box) for b in boxes)
            side_x = any(_inside((ex, y0 + 0.1, iz), b, box) for b in boxes)
            side_z = any(_inside((ix, y0 + 0.1, ez), b, box) for b in boxes)
            occ.append(round(min(1.0, 0.6 * below + 0.25 * side_x + 0.25 * side_z), 2))
        if any(occ):
            renderer["occlusion"] = occ
        if isinstance(renderer.get("color"), str):
            renderer["color"] = _shade(renderer["color"], o.get("name", ""), box)
    return objects


def ramp(name, foot, width, length, degrees, color, thickness=0.4, facing=0):
    """A slope rising by `degrees` away from `foot` (the middle of its lower edge on the
    ground), towards +Z turned by `facing` degrees about Y."""
    t = math.radians(degrees)
    f = math.radians(facing)
    # Centre of the top face's middle, then down half the thickness along the normal.
    along = (math.sin(f), 0, math.cos(f))
    cx = foot[0] + along[0] * math.cos(t) * length / 2
    cz = foot[2] + along[2] * math.cos(t) * length / 2
    cy = foot[1] + math.sin(t) * length / 2
    ny = math.cos(t)
    nz = -math.sin(t)
    centre = (cx + along[0] * nz * thickness / 2, cy - ny * thickness / 2, cz + along[2] * nz * thickness / 2)
    return block(name, centre, (width, thickness, length), color, rotation=(-degrees, facing, 0))


def group(name, children, position=(0, 0, 0), **extra):
    o = {"name": name, "position": vec(position), "children": children}
    o.update(extra)
    return o


def instance(template, name=None, position=None, rotation=None, id=None, overrides=None, **extra):
    o = {"template": template}
    if name:
        o["name"] = name
    if id:
        o["id"] = id
    if position is not None:
        o["position"] = vec(position)
    if rotation is not None:
        o["rotation"] = vec(rotation)
    if overrides:
        o["overrides"] = overrides
    o.update(extra)
    return o


BACKDROPS = ("hills", "sea", "rocks")


def sky(hour, shadows="Soft", backdrop=None, backdrop_y=0.0):
    """The sky-and-weather system with its sun, and the render settings that use that sun.
    `backdrop` places the distant scenery of that kind (hills, sea or rocks; written by
    gen_backdrop.py) with its base at `backdrop_y` (for a sea: just under the level's own
    water); the sky system keeps it centred under the camera."""
    system = {"type": "SkySystem", "hour": hour, "sunLight": "#sun"}
    objects = [
        {"name": "Sky", "id": "sky", "components": [system],
         "children": [{"name": "Sun", "id": "sun", "components": [{"type": "Light", "shadows": shadows}]}]},
        {"name": "Render Settings", "components": [{"type": "RenderSettings", "sun": "#sun"}]},
    ]
    if backdrop:
        if backdrop not in BACKDROPS:
            raise ValueError(f"backdrop {backdrop!r}: one of {', '.join(BACKDROPS)}")
        from gen_backdrop import layer_colors
        system["scenery"] = "#backdrop"
        colors = {name: {"MeshRenderer": {"color": c}} for name, c in layer_colors(backdrop, hour).items()}
        objects.append(instance("Backdrop" + backdrop.capitalize(), name="Backdrop", id="backdrop",
                                position=(0, backdrop_y, 0), overrides=colors))
    return objects


def touch_controls():
    """The on-screen controls: a stick on the left, a look area on the right, a jump button."""
    return {"name": "TouchControls", "id": "touch",
            "components": [{"type": "TouchManager"}, {"type": "TouchControlsGroup", "controls": ["#touch/Stick", "#touch/Look", "#touch/Jump"]}],
            "children": [
                {"name": "Stick", "components": [{"type": "TouchStick"}]},
                {"name": "Look", "components": [{"type": "TouchLookArea"}]},
                {"name": "Jump", "components": [{"type": "TouchButton", "label": "A", "icon": "textures/ui/icons/jump.png"}]},
            ]}


class Scene:
    def __init__(self, comment=""):
        self.objects = []
        self.comment = comment

    def add(self, *objects):
        for o in objects:
            if isinstance(o, list):
                self.objects.extend(o)
            else:
                self.objects.append(o)
        return self

    def write(self, path):
        bake_blocks(self.objects)
        doc = {}
        if self.comment:
            doc["_comment"] = self.comment
        doc["objects"] = self.objects
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# --- Interface ------------------------------------------------------------------------

def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, r, *components, children=None, id=None, active=True):
    o = {"name": name, "components": [r, *components]}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o
