#!/usr/bin/env python3
# Writes assets/templates/Character0..5.json (and check copies without
# SimpleCharacterControl into /tmp/chargen/check/).
import json, math, os, sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
CHECK = "/tmp/chargen/check"

LIT, UNLIT = "builtin/Lit", "builtin/Unlit"


def r(v):
    return [round(x, 4) for x in v]


def part(name, mesh, color, pos, scale, rot=None, mat=LIT, shadows=True):
    o = {"name": name, "position": r(pos)}
    if rot:
        o["rotation"] = r(rot)
    o["scale"] = r(scale)
    mr = {"type": "MeshRenderer", "material": mat, "color": color}
    if not shadows:
        mr["castShadows"] = False
    o["components"] = [{"type": "MeshFilter", "mesh": "builtin/" + mesh}, mr]
    return o


def node(name, pos=(0, 0, 0), children=(), rot=None, scale=None):
    o = {"name": name, "position": r(pos)}
    if rot:
        o["rotation"] = r(rot)
    if scale:
        o["scale"] = r(scale)
    o["children"] = list(children)
    return o


def mirror(fn):
    """fn(side, sx) -> list of parts for side L (sx=-1) or R (sx=+1)."""
    return {s: fn(s, -1 if s == "L" else 1) for s in "LR"}


# The soft disc straight below the character, where it will land (docs/camera-and-controls.md).
LANDING_SHADOW = {"type": "LandingShadow", "material": "materials/LandingShadow.json", "radius": 0.45, "opacity": 0.6}


def character(cid, name, body, head, arms, legs, fx=(), note=""):
    """body: parts of the torso (under Model/Body); head: (pos, parts); arms/legs:
    {side: (pos, parts)}; fx: parts shown while idling."""
    headpos, headparts = head
    body_children = list(body)
    body_children.append(node("Head", headpos, headparts))
    for s in "LR":
        p, parts = arms[s]
        body_children.append(node("Arm" + s, p, parts))
    body_children.append(node("Fx", (0, 0, 0), list(fx)))
    model_children = [node("Body", (0, 0, 0), body_children)]
    for s in "LR":
        p, parts = legs[s]
        model_children.append(node("Leg" + s, p, parts))
    root = {
        "_": note,
        "name": name,
        "id": "self",
        "tag": "Player",
        "components": [
            {"type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0.05, "useGravity": True,
             "isKinematic": False, "freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True},
            {"type": "CapsuleCollider", "radius": 0.35, "height": 1.3, "direction": 1, "center": [0, 0.65, 0]},
            {"type": "Animator", "controller": "animators/Character.json"},
            {"type": "SimpleCharacterControl", "m_moveSpeed": 5.0, "m_jumpForce": 5.5, "m_animation": "#self",
             "m_body": "#self", "m_controlMode": "Direct",
             "jumpClips": [f"audio/jump_{cid}_a.wav", f"audio/jump_{cid}_b.wav"]},
            LANDING_SHADOW,
        ],
        "children": [node("Model", (0, 0, 0), model_children)],
    }
    return root


# ---------------------------------------------------------------- 0. Pip
def pip():
    blue, grey, red, white, black = "#4FA3E0", "#3A3F47", "#E5383B", "#F2F2F2", "#1B1B1B"
    body = [part("Shell", "Sphere", blue, (0, 0.68, 0), (0.8, 0.8, 0.8))]
    for s, sx in (("L", -1), ("R", 1)):
        body.append(part("Eye" + s, "Sphere", white, (0.14 * sx, 0.8, 0.31), (0.2, 0.22, 0.16)))
        body.append(part("Pupil" + s, "Sphere", black, (0.14 * sx, 0.8, 0.385), (0.09, 0.1, 0.05)))
    # the seam and panel on the back so it reads from behind too
    body.append(part("Seam", "Cylinder", grey, (0, 0.68, 0), (0.81, 0.012, 0.81)))
    body.append(part("Panel", "Cube", "#3B86C2", (0, 0.62, -0.37), (0.26, 0.2, 0.06)))
    head = ((0, 1.06, 0), [
        part("Ring", "Cylinder", white, (0, 0.0, 0), (0.46, 0.025, 0.46)),
        part("Button", "Cylinder", red, (0, 0.07, 0), (0.36, 0.06, 0.36)),
        part("Cap", "Sphere", red, (0, 0.13, 0), (0.36, 0.06, 0.36)),
    ])
    arms = {s: ((0.39 * sx, 0.72, 0), [
        part("Arm", "Capsule", grey, (0.03 * sx, -0.15, 0), (0.09, 0.15, 0.09), rot=(0, 0, 10 * sx)),
        part("Hand", "Sphere", white, (0.06 * sx, -0.3, 0), (0.14, 0.14, 0.14)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.17 * sx, 0.32, 0), [
        part("Leg", "Cylinder", grey, (0, -0.15, 0), (0.12, 0.15, 0.12)),
        part("Foot", "Cylinder", grey, (0, -0.3, 0.04), (0.24, 0.025, 0.3)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    return character(0, "Pip", body, head, arms, legs, note="Pip, the button robot (skin 0)")


# ---------------------------------------------------------------- 1. Rosa
def rosa():
    orange, white, brown, black = "#F28C28", "#FFF4E6", "#5C3A21", "#1B1B1B"
    body = [
        part("Torso", "Capsule", orange, (0, 0.66, 0), (0.44, 0.3, 0.4), rot=(12, 0, 0)),
        part("Chest", "Sphere", white, (0, 0.68, 0.15), (0.26, 0.4, 0.14), rot=(12, 0, 0)),
        # the tail: the part the camera sees most
        part("Tail", "Sphere", orange, (0, 0.62, -0.4), (0.32, 0.32, 0.78), rot=(42, 0, 0)),
        part("TailTip", "Sphere", white, (0, 0.87, -0.68), (0.24, 0.24, 0.28), rot=(42, 0, 0)),
    ]
    headparts = [
        part("Skull", "Sphere", orange, (0, 0.1, 0), (0.46, 0.42, 0.42)),
        part("Cheeks", "Sphere", white, (0, 0.03, 0.1), (0.36, 0.2, 0.28)),
        part("Muzzle", "Sphere", white, (0, 0.03, 0.2), (0.16, 0.13, 0.32)),
        part("Nose", "Sphere", black, (0, 0.07, 0.36), (0.07, 0.06, 0.06)),
    ]
    for s, sx in (("L", -1), ("R", 1)):
        headparts.append(part("Eye" + s, "Sphere", black, (0.1 * sx, 0.15, 0.18), (0.065, 0.08, 0.05)))
        # a cube turned 45 degrees, half sunk in the head, stretched tall: a pointed ear
        headparts.append(node("Ear" + s, (0.13 * sx, 0.3, -0.02), [
            part("Ear", "Cube", orange, (0, 0, 0), (0.15, 0.15, 0.06), rot=(0, 0, 45)),
            part("Inner", "Cube", white, (0, -0.01, 0.025), (0.09, 0.09, 0.03), rot=(0, 0, 45)),
            part("Tip", "Cube", brown, (0, 0.075, 0), (0.07, 0.07, 0.065), rot=(0, 0, 45)),
        ], rot=(0, 0, -12 * sx), scale=(1, 1.7, 1)))
    head = ((0, 0.96, 0.06), headparts)
    arms = {s: ((0.23 * sx, 0.85, 0.04), [
        part("Arm", "Capsule", brown, (0.02 * sx, -0.14, 0), (0.1, 0.15, 0.1), rot=(0, 0, 8 * sx)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.13 * sx, 0.38, 0), [
        part("Leg", "Capsule", brown, (0, -0.19, 0), (0.14, 0.19, 0.14)),
        part("Paw", "Sphere", brown, (0, -0.34, 0.05), (0.16, 0.09, 0.22)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    return character(1, "Rosa", body, head, arms, legs, note="Rosa, the fox (skin 1)")


# ---------------------------------------------------------------- 2. Moss
def moss():
    green, dark, light, brown, white, black = "#6BBF59", "#2F6B3A", "#8FD694", "#7A5C3E", "#F2F2F2", "#1B1B1B"
    # shell: an ellipsoid; plates sit on its surface, turned to its normal
    sc, sa = (0, 0.58, -0.05), (0.44, 0.36, 0.48)

    def on_shell(name, theta, phi, size):
        """theta: angle from the top; phi: 0 back, 90 right, -90 left."""
        st, ct = math.sin(math.radians(theta)), math.cos(math.radians(theta))
        sp, cp = math.sin(math.radians(phi)), math.cos(math.radians(phi))
        n = (st * sp, ct, -st * cp)
        p = tuple(sc[i] + sa[i] * n[i] * 1.01 for i in range(3))
        # turn the disc's up axis to the surface normal
        rx = -math.degrees(math.atan2(st * cp, ct)) if abs(sp) < 0.5 else 0
        rz = -math.degrees(math.atan2(st * sp, ct)) if abs(sp) >= 0.5 else 0
        return part(name, "Cylinder", light, p, (size, 0.02, size), rot=(rx, 0, rz))

    body = [
        part("Belly", "Sphere", green, (0, 0.42, 0.0), (0.92, 0.42, 0.94)),
        part("Shell", "Sphere", dark, sc, (sa[0] * 2, sa[1] * 2, sa[2] * 2)),
        part("Rim", "Cylinder", "#24522D", (0, 0.42, -0.03), (0.9, 0.03, 0.98)),
        on_shell("PlateTop", 0, 0, 0.28),
        on_shell("PlateBack", 55, 0, 0.26),
        on_shell("PlateL", 55, -90, 0.24),
        on_shell("PlateR", 55, 90, 0.24),
        on_shell("PlateFront", 50, 180, 0.2),
        part("Neck", "Cylinder", green, (0, 0.6, 0.52), (0.19, 0.14, 0.19), rot=(50, 0, 0)),
    ]
    headparts = [part("Skull", "Sphere", green, (0, 0.05, 0.06), (0.38, 0.34, 0.42))]
    for s, sx in (("L", -1), ("R", 1)):
        headparts.append(part("Eye" + s, "Sphere", white, (0.09 * sx, 0.11, 0.21), (0.11, 0.11, 0.08)))
        headparts.append(part("Pupil" + s, "Sphere", black, (0.09 * sx, 0.1, 0.25), (0.05, 0.05, 0.03)))
        # heavy drooping brows: he is old
        headparts.append(part("Brow" + s, "Cube", brown, (0.1 * sx, 0.18, 0.22), (0.14, 0.04, 0.05), rot=(0, 0, -20 * sx)))
    headparts.append(part("Mouth", "Cube", "#3E6B33", (0, -0.03, 0.26), (0.1, 0.015, 0.02)))
    head = ((0, 0.72, 0.66), headparts)
    # four stubby legs; the front pair doubles as arms (the right one waves)
    arms = {s: ((0.33 * sx, 0.26, 0.3), [
        part("Leg", "Cylinder", green, (0, -0.13, 0), (0.2, 0.13, 0.2)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.33 * sx, 0.26, -0.3), [
        part("Leg", "Cylinder", green, (0, -0.13, 0), (0.2, 0.13, 0.2)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    return character(2, "Moss", body, head, arms, legs, note="Moss, the old turtle (skin 2)")


# ---------------------------------------------------------------- 3. Ember
def ember():
    coal, orange, yellow = "#3B3B3B", "#FF7A1A", "#FFC93C"
    body = [
        node("Chest", (0, 0.64, 0), [
            part("Block", "Cube", coal, (0, 0, 0), (0.66, 0.46, 0.44)),
            # glowing cracks, most of them on the back
            part("CrackFront", "Cube", orange, (0.08, 0.02, 0.222), (0.04, 0.3, 0.01), rot=(0, 0, 25), mat=UNLIT),
            part("CrackBack1", "Cube", orange, (-0.1, 0.04, -0.222), (0.05, 0.4, 0.01), rot=(0, 0, -20), mat=UNLIT),
            part("CrackBack2", "Cube", yellow, (0.12, -0.02, -0.222), (0.04, 0.32, 0.01), rot=(0, 0, 30), mat=UNLIT),
            part("CrackBack3", "Cube", orange, (0.02, -0.14, -0.222), (0.4, 0.04, 0.01), rot=(0, 0, 5), mat=UNLIT),
            part("CrackSide", "Cube", yellow, (0.332, 0.05, 0), (0.01, 0.04, 0.3), mat=UNLIT),
        ], rot=(0, 6, 0)),
        part("Waist", "Cube", orange, (0, 0.41, 0), (0.46, 0.03, 0.32), mat=UNLIT),
        part("Hips", "Cube", coal, (0, 0.37, 0), (0.5, 0.08, 0.34)),
        part("Collar", "Cube", yellow, (0, 0.88, 0), (0.36, 0.025, 0.28), mat=UNLIT),
    ]
    head = ((0, 0.89, 0), [node("Block", (0, 0.18, 0.02), [
        part("Skull", "Cube", coal, (0, 0, 0), (0.42, 0.34, 0.38)),
        part("EyeL", "Cube", yellow, (-0.1, 0.03, 0.192), (0.09, 0.07, 0.01), mat=UNLIT),
        part("EyeR", "Cube", yellow, (0.1, 0.03, 0.192), (0.09, 0.07, 0.01), mat=UNLIT),
        part("CrackTop", "Cube", orange, (0.04, 0.172, -0.05), (0.03, 0.01, 0.26), rot=(0, 20, 0), mat=UNLIT),
        part("CrackBack", "Cube", orange, (-0.06, 0.0, -0.192), (0.03, 0.22, 0.01), rot=(0, 0, -15), mat=UNLIT),
    ], rot=(0, -8, 4))])
    arms = {s: ((0.43 * sx, 0.82, 0), [
        part("Arm", "Cube", coal, (0.03 * sx, -0.2, 0), (0.22, 0.46, 0.26), rot=(0, 0, 6 * sx)),
        part("Crack", "Cube", orange, (0.05 * sx, -0.22, -0.132), (0.03, 0.28, 0.01), rot=(0, 0, 15 * sx), mat=UNLIT),
        part("Fist", "Cube", coal, (0.06 * sx, -0.46, 0.01), (0.25, 0.14, 0.28)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.16 * sx, 0.36, 0), [
        part("Leg", "Cube", coal, (0, -0.17, 0), (0.24, 0.34, 0.26)),
        part("Crack", "Cube", yellow, (0, -0.15, -0.132), (0.14, 0.03, 0.01), mat=UNLIT),
        part("Foot", "Cube", coal, (0, -0.32, 0.04), (0.27, 0.08, 0.34)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    return character(3, "Ember", body, head, arms, legs, note="Ember, the little lava golem (skin 3)")


# ---------------------------------------------------------------- 4. Nimbus
def nimbus():
    white, base, navy, pink, drop = "#F7FAFC", "#C9D6E3", "#243B55", "#F4A6B7", "#8EC9F5"
    body = [
        part("Base", "Sphere", base, (0, 0.44, 0), (0.74, 0.42, 0.66)),
        part("Puff", "Sphere", white, (0, 0.72, 0), (0.64, 0.62, 0.6)),
        part("PuffL", "Sphere", white, (-0.32, 0.62, 0.0), (0.42, 0.4, 0.42)),
        part("PuffR", "Sphere", white, (0.32, 0.62, 0.0), (0.42, 0.4, 0.42)),
        part("PuffTop", "Sphere", white, (-0.06, 1.0, -0.04), (0.42, 0.38, 0.4)),
        part("PuffBack", "Sphere", white, (0.12, 0.74, -0.26), (0.44, 0.42, 0.4)),
        part("PuffCrown", "Sphere", white, (0.16, 0.93, 0.1), (0.3, 0.28, 0.3)),
    ]
    headparts = []
    for s, sx in (("L", -1), ("R", 1)):
        headparts.append(part("Eye" + s, "Sphere", navy, (0.1 * sx, 0.05, 0.28), (0.08, 0.1, 0.05)))
        headparts.append(part("Cheek" + s, "Cylinder", pink, (0.19 * sx, -0.04, 0.245), (0.1, 0.006, 0.07),
                              rot=(90, 35 * sx, 0)))
    head = ((0, 0.72, 0), headparts)
    # the hands float beside the body, a little below their joint so a wave swings them
    arms = {s: ((0.46 * sx, 0.78, 0.02), [
        part("Hand", "Sphere", white, (0.08 * sx, -0.19, 0), (0.19, 0.19, 0.19)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.15 * sx, 0.2, 0.02), [
        part("Foot", "Sphere", base, (0, -0.1, 0.02), (0.2, 0.2, 0.22)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    fx = [
        part("Drop1", "Capsule", drop, (-0.3, 0.26, 0.12), (0.04, 0.05, 0.04), shadows=False),
        part("Drop2", "Capsule", drop, (0.32, 0.3, -0.08), (0.04, 0.05, 0.04), shadows=False),
        part("Drop3", "Capsule", drop, (0.02, 0.22, -0.26), (0.04, 0.05, 0.04), shadows=False),
    ]
    return character(4, "Nimbus", body, head, arms, legs, fx, note="Nimbus, the cloud (skin 4)")


# ---------------------------------------------------------------- 5. Nova
def nova():
    white, blue, yellow, visor, grey, red = "#ECEFF1", "#2E5EAA", "#FFD23F", "#F5A623", "#9AA5B1", "#E5383B"
    body = [
        part("Suit", "Capsule", white, (0, 0.68, 0), (0.46, 0.28, 0.4)),
        part("Belt", "Cube", blue, (0, 0.55, 0), (0.48, 0.07, 0.42)),
        part("Badge", "Cube", yellow, (0.11, 0.8, 0.2), (0.09, 0.09, 0.03)),
        part("Pack", "Cube", grey, (0, 0.76, -0.27), (0.38, 0.44, 0.18)),
        part("PackStripe", "Cube", blue, (0, 0.9, -0.365), (0.3, 0.05, 0.01)),
        part("ThrusterL", "Cylinder", red, (-0.1, 0.5, -0.27), (0.09, 0.06, 0.09)),
        part("ThrusterR", "Cylinder", red, (0.1, 0.5, -0.27), (0.09, 0.06, 0.09)),
    ]
    head = ((0, 0.92, 0), [
        part("Helmet", "Sphere", white, (0, 0.17, 0), (0.44, 0.42, 0.44)),
        part("Visor", "Sphere", visor, (0, 0.18, 0.12), (0.34, 0.24, 0.24)),
        part("Collar", "Cylinder", blue, (0, -0.01, 0), (0.3, 0.03, 0.3)),
        part("Antenna", "Cylinder", grey, (0.14, 0.4, -0.05), (0.02, 0.07, 0.02)),
        part("AntennaTip", "Sphere", red, (0.14, 0.48, -0.05), (0.05, 0.05, 0.05)),
    ])
    arms = {s: ((0.28 * sx, 0.86, 0), [
        part("Arm", "Capsule", white, (0.02 * sx, -0.16, 0), (0.12, 0.17, 0.12), rot=(0, 0, 8 * sx)),
        part("Cuff", "Cylinder", blue, (0.04 * sx, -0.27, 0), (0.14, 0.03, 0.14), rot=(0, 0, 8 * sx)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    legs = {s: ((0.13 * sx, 0.4, 0), [
        part("Leg", "Capsule", white, (0, -0.2, 0), (0.16, 0.2, 0.16)),
        part("Boot", "Cylinder", blue, (0, -0.34, 0.02), (0.19, 0.06, 0.22)),
    ]) for s, sx in (("L", -1), ("R", 1))}
    return character(5, "Nova", body, head, arms, legs, note="Nova, the stranded astronaut (skin 5)")



def dump(v, ind=0):
    sp = "  " * ind
    if isinstance(v, dict):
        if all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x)) for x in v.values()) and len(json.dumps(v)) < 110:
            return json.dumps(v)
        items = [f'{sp}  {json.dumps(k)}: {dump(x, ind + 1)}' for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + sp + "}"
    if isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v):
            return json.dumps(v)
        if not v:
            return "[]"
        items = [f'{sp}  {dump(x, ind + 1)}' for x in v]
        return "[\n" + ",\n".join(items) + "\n" + sp + "]"
    return json.dumps(v)

# ---------------------------------------------------------------- feel: dust at the feet
def add_foot_dust(root):
    """A dust emitter at the feet (outside the Model, so the squash never scales it) and
    FootDust on the root, which puffs it at a landing and trickles it while running."""
    root["children"].append({
        "name": "Dust", "id": "dust", "position": [0, 0.05, 0],
        "components": [{
            "type": "ParticleEmitter", "capacity": 48, "rate": 0, "burst": 0, "playOnStart": False,
            "life": 0.5, "lifeRandom": 0.3, "speed": 1.3, "speedRandom": 0.4, "direction": [0, 1, 0],
            "spread": 30, "radial": 0.75, "shape": "Circle", "radius": 0.22, "gravity": -0.4, "drag": 3.5,
            "sizeStart": 0.2, "sizeEnd": 0.55, "sizeRandom": 0.3, "fadeIn": 0.12,
            "colorStart": [0.97, 0.94, 0.88, 0.85], "colorEnd": [0.97, 0.94, 0.88, 0],
            "texture": "textures/particles/dot.png"}],
    })
    root["components"].append({"type": "FootDust", "dust": "#dust", "landingBurst": 10, "minAirTime": 0.2,
                               "runRate": 14, "runSpeed": 2.5})
    return root


def main():
    os.makedirs(CHECK, exist_ok=True)
    for cid, fn in enumerate((pip, rosa, moss, ember, nimbus, nova)):
        c = add_foot_dust(fn())
        text = dump(c) + "\n"
        with open(f"{ASSETS}/templates/Character{cid}.json", "w") as f:
            f.write(text)
        c["components"] = [x for x in c["components"] if x["type"] != "SimpleCharacterControl"]
        with open(f"{CHECK}/Character{cid}.json", "w") as f:
            f.write(dump(c) + "\n")


main()
