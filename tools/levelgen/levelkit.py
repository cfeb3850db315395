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


def block(name, centre, size, color, rotation=(0, 0, 0), collider=True, id=None, material="builtin/Lit", **extra):
    """A box that is seen and stood on: a cube mesh scaled to `size`, with a box collider."""
    comps = [{"type": "MeshFilter", "mesh": "builtin/Cube"}, {"type": "MeshRenderer", "material": material, "color": color}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": vec(centre), "rotation": vec(rotation), "scale": vec(size), "components": comps}
    if id:
        o["id"] = id
    o.update(extra)
    return o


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
                {"name": "Jump", "components": [{"type": "TouchButton", "label": "A"}]},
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
