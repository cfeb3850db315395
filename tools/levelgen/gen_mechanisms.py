#!/usr/bin/env python3
"""Writes the level mechanisms' shared pieces: the templates in assets/templates/ (bridge,
door, spike trap, piston with its push zone, jump pad, spinning platform, moving platform, trampoline,
tracker, lava pool, water surface, ocean), their animation state machines in
assets/animators/, their materials in assets/materials/ and the lava and water textures
in assets/textures/mechanisms/. docs/mechanisms.md describes each template and its fields.
The sounds come from tools/gen-sounds/gen_mechanism_sounds.py. Standard library only;
the same files on every run."""
import json
import math
import os
import random
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import vec  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# The piston head's two local x positions (the Plataforma component moves it between them).
PISTON_IN, PISTON_OUT = 0.1141822, 2.0

METAL, DARK_METAL, WOOD, STONE = "#B8C0C8", "#5A6068", "#B07A4B", "#8E959C"
WARN, PAD, SPRING = "#F2C230", "#2E86DE", "#E63946"


def write_json(folder, name, obj):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def template(name, obj):
    write_json("templates", name + ".json", obj)


# --- Pieces ---------------------------------------------------------------------------

# Box collider sizes that fit each built-in mesh at scale 1.
FIT = {"Cube": [1, 1, 1], "Cylinder": [1, 2, 1], "Sphere": [1, 1, 1], "Capsule": [1, 2, 1]}


# The templates' material kinds: planks are wood, frames and housings metal, jambs stone;
# warning stripes and painted panels plain.
MATERIAL_KINDS = {WOOD: "Wood", METAL: "Metal", DARK_METAL: "Metal", STONE: "Stone"}


def part(name, shape, color, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), solid=False,
         material="builtin/Lit", children=None, mesh=None, **extra):
    """A drawn part: a built-in shape, or `mesh` (a generated one in that shape's frame,
    so a solid part keeps the shape's collider)."""
    renderer = {"type": "MeshRenderer", "material": material, "color": color}
    # Boxes take their colour's kind; the edge band is a box's.
    if shape == "Cube" and material == "builtin/Lit" and color in MATERIAL_KINDS:
        renderer["detail"] = MATERIAL_KINDS[color]
    comps = [{"type": "MeshFilter", "mesh": mesh or "builtin/" + shape}, renderer]
    if solid:
        comps.append({"type": "BoxCollider", "size": FIT[shape]})
    o = {"name": name, "position": vec(position), "rotation": vec(rotation), "scale": vec(scale), "components": comps}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def trigger(size, center):
    return {"type": "BoxCollider", "isTrigger": True, "size": vec(size), "center": vec(center)}


def sound(clip, loop=False, volume=1.0, max_distance=25):
    return {"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": loop, "volume": volume,
            "spatialBlend": 1, "minDistance": 2, "maxDistance": max_distance, "mixer": "mixers/GameMixer.json",
            "outputGroup": "Effects"}


def plays(target):
    return {"target": target, "component": "AudioSource", "operation": "Play"}


# --- Animation state machines ---------------------------------------------------------

def two_state(comment, off_name, on_name, off_curves, on_curves):
    """A machine of two states switched by the bool "Action": off while false, on while true."""
    clip_len = max(k[0] for c in off_curves + on_curves for k in c["keys"])
    return {
        "_comment": comment,
        "parameters": [{"name": "Action", "type": "bool", "default": False}],
        "clips": {off_name: {"length": clip_len, "curves": off_curves}, on_name: {"length": clip_len, "curves": on_curves}},
        "states": [{"name": off_name, "clip": off_name}, {"name": on_name, "clip": on_name}],
        "defaultState": off_name,
        "transitions": [
            {"from": off_name, "to": on_name, "conditions": [{"parameter": "Action", "mode": "if"}]},
            {"from": on_name, "to": off_name, "conditions": [{"parameter": "Action", "mode": "ifNot"}]},
        ],
    }


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[t, *v] for t, v in keys]}


def eased(a, b, seconds, steps=6):
    """Keys from a to b that ease in and out (the curves are linear between keys)."""
    keys = []
    for i in range(steps + 1):
        f = i / steps
        e = 0.5 - 0.5 * math.cos(math.pi * f)
        keys.append((round(seconds * f, 4), [round(x + (y - x) * e, 4) for x, y in zip(a, b)]))
    return keys


BRIDGE_RAISED = [-72, 0, 0]
DOOR_OPEN_Y, DOOR_SHUT_Y = 3.3, 1.25
SPIKES_UP, SPIKES_DOWN = [0, 0, 0], [0, -0.75, 0]
# The spikes' sound and the glow that shows it start at the same key of the rise.
SPIKES_CUE, GLOW_SECONDS = 0.02, 0.5


def animators():
    write_json("animators", "Bridge.json", two_state(
        "A drawbridge: Hinge turns the deck up (Action false) or down across the gap (Action true).",
        "Raised", "Lowered",
        [curve("Hinge", "rotation", eased([0, 0, 0], BRIDGE_RAISED, 1.2))],
        [curve("Hinge", "rotation", eased(BRIDGE_RAISED, [0, 0, 0], 1.2))]))
    write_json("animators", "Door.json", two_state(
        "A sliding door: Panel is down across the doorway (Action false) or up over it (Action true).",
        "Shut", "Open",
        [curve("Panel", "position", eased([0, DOOR_OPEN_Y, 0], [0, DOOR_SHUT_Y, 0], 0.8))],
        [curve("Panel", "position", eased([0, DOOR_SHUT_Y, 0], [0, DOOR_OPEN_Y, 0], 0.8))]))
    # The trigger volume rides on Spikes, so hidden spikes take it below the floor.
    write_json("animators", "SpikeTrap.json", two_state(
        "A spike trap: Spikes (with the trigger volume that kills) below the floor (Action false) or up "
        "(Action true); Sound switches on as they rise, which plays its clip.",
        "Hidden", "Raised",
        [curve("Spikes", "position", eased(SPIKES_UP, SPIKES_DOWN, 0.25, 3)), curve("Sound", "active", [(0, [0])]),
         curve("Glow", "active", [(0, [0])])],
        [curve("Spikes", "position", eased(SPIKES_DOWN, SPIKES_UP, 0.12, 3)),
         curve("Sound", "active", [(0, [0]), (SPIKES_CUE, [1])]),
         # The sound's visual twin: the base flares at the same key and fades.
         curve("Glow", "active", [(0, [0]), (SPIKES_CUE, [1]), (SPIKES_CUE + GLOW_SECONDS, [0])]),
         curve("Glow", "alpha", [(0, [1]), (SPIKES_CUE + 0.1, [1]), (SPIKES_CUE + GLOW_SECONDS, [0])])]))


# --- Materials and textures -----------------------------------------------------------

def png(path, size, pixel):
    write_png(path, size, size, [b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size)])


def tiling_waves(x, y, size, waves):
    """A sum of sines whose whole periods fit the tile, so it repeats without a seam."""
    u, v = x / size * 2 * math.pi, y / size * 2 * math.pi
    return sum(a * math.sin(i * u + j * v + p) for a, i, j, p in waves)


def textures():
    size = 64
    water = [(0.5, 1, 2, 0.3), (0.35, 3, -1, 1.1), (0.25, -2, 5, 2.0), (0.15, 6, 3, 0.7)]

    def water_px(x, y):
        w = tiling_waves(x, y, size, water)
        k = max(0.0, min(1.0, 0.55 + 0.35 * w))
        glint = 1.0 if w > 0.95 else 0.0
        return [int(200 + 55 * k * 0.6 + 40 * glint) % 256 if glint else int(170 + 70 * k), int(205 + 50 * k),
                255, 255]

    png(os.path.join(ROOT, "textures", "mechanisms", "water.png"), size, water_px)
    lava_texture()


WIDTH_WAVES = [(0.5, 1, 2, 0.4), (0.3, -3, 1, 1.9), (0.2, 2, -4, 0.8)]


def lava_texture(size=128, cells=6):
    """Molten rock: dark red crust plates (a tiling Voronoi of jittered cells, each plate's
    grey a little its own, with grain) split by cracks that glow yellow at their heart
    and orange to red towards the plates, so the pool reads as cooling rock rather than
    stripes, and its repeat (every 10 m at the material's scale, about six plates across) hides in the plates."""
    rng = random.Random(28)
    seeds = [((i + 0.15 + 0.7 * rng.random()) / cells, (j + 0.15 + 0.7 * rng.random()) / cells, rng.random())
             for j in range(cells) for i in range(cells)]
    grain = [[rng.random() for _ in range(size)] for _ in range(size)]

    def smooth_grain(x, y):
        return sum(grain[(y + dy) % size][(x + dx) % size] for dx in (-1, 0, 1) for dy in (-1, 0, 1)) / 9

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / size, y / size
            d1, d2, tone = 9.0, 9.0, 0.0
            for sx, sy, t in seeds:
                dx = (u - sx + 0.5) % 1.0 - 0.5
                dy = (v - sy + 0.5) % 1.0 - 0.5
                d = math.sqrt(dx * dx + dy * dy)
                if d < d1:
                    d1, d2, tone = d, d1, t
                elif d < d2:
                    d2 = d
            edge = (d2 - d1) * cells  # 0 on a crack, about 1 in a plate's middle
            # Cracks wide and bright in some places, hairlines in others.
            width = 0.1 + 0.09 * (0.5 + 0.5 * tiling_waves(x, y, size, WIDTH_WAVES))
            heat = max(0.0, 1.0 - edge / width) ** 1.5  # the crack's glow
            rim = max(0.0, 1.0 - edge / 0.4) ** 2  # the warm rim of a plate
            g = smooth_grain(x, y)
            # The crust still glows a deep red from below (the pool reads hot from afar),
            # the rims orange, the cracks yellow.
            crust = 0.1 * tone + 0.1 * g
            r = 0.36 + 1.6 * crust + 0.4 * rim + 0.5 * heat
            gr = 0.05 + 0.5 * crust + 0.18 * rim + 0.6 * heat * heat
            b = 0.03 + 0.2 * crust + 0.25 * heat ** 4
            row += [min(255, int(255 * r)), min(255, int(255 * gr)), min(255, int(255 * b)), 255]
        rows.append(bytes(row))
    write_png(os.path.join(ROOT, "textures", "mechanisms", "lava.png"), size, size, rows)




def materials():
    # Lava: unlit (it glows), its texture scrolled by its WaterController. LavaHeat: the glow hung in front
    # of the camera, additive, hidden until its LavaEffectController raises the tint's alpha. Water: lit and
    # see-through. Ocean: deeper and less see-through than a pool. (Material files take no comments.)
    write_json("materials", "Lava.json", {
        "kind": "Unlit", "_Color": [1, 1, 1, 1],
        "_MainTex": {"texture": "textures/mechanisms/lava.png", "scale": [2, 2]}})
    write_json("materials", "LavaHeat.json", {
        "kind": "Unlit", "blend": "Additive", "_Color": [1, 0.45, 0.12, 1], "_TintColor": [0.5, 0.5, 0.5, 0]})
    write_json("materials", "Water.json", {
        "kind": "Lit", "blend": "Alpha", "_Color": [0.35, 0.65, 0.9, 0.72],
        "_MainTex": {"texture": "textures/mechanisms/water.png"}})
    write_json("materials", "Ocean.json", {
        "kind": "Lit", "blend": "Alpha", "_Color": [0.12, 0.38, 0.62, 0.9],
        "_MainTex": {"texture": "textures/mechanisms/water.png", "scale": [6, 6]}})


# --- Templates ------------------------------------------------------------------------

def bridge():
    deck_len = 6.0
    template("Bridge", {
        "_comment": "A drawbridge over a gap: DoAction(0) lowers the deck (6 m along +Z from the root, 2.6 m wide), "
                    "DoAction(1) raises it. Wire a button's onPressedEvent to Plataforma.DoAction with argument 0. "
                    "The root sits at the near edge of the gap, the deck's top at the root's height.",
        "name": "Bridge", "id": "bridge",
        "components": [{"type": "Animator", "controller": "animators/Bridge.json"},
                       {"type": "Plataforma", "plataformType": "Puente", "PlataformAnimation": "#bridge",
                        "AudioClip": "audio/platform_move.wav"}],
        "children": [
            part("Post Left", "Cube", WOOD, (-1.45, 0.6, 0), (0.3, 1.6, 0.3), solid=True),
            part("Post Right", "Cube", WOOD, (1.45, 0.6, 0), (0.3, 1.6, 0.3), solid=True),
            {"name": "Hinge", "rotation": vec(BRIDGE_RAISED), "children": [
                part("Deck", "Cube", WOOD, (0, -0.1, deck_len / 2), (2.6, 0.2, deck_len), solid=True),
                part("Rail Left", "Cube", DARK_METAL, (-1.25, 0.15, deck_len / 2), (0.08, 0.3, deck_len)),
                part("Rail Right", "Cube", DARK_METAL, (1.25, 0.15, deck_len / 2), (0.08, 0.3, deck_len)),
            ]},
        ]})


def door():
    template("Door", {
        "_comment": "A sliding door in a 2.5 m wide, 2.5 m high doorway facing +Z: DoAction(0) opens it (the panel "
                    "slides up), DoAction(1) shuts it. Wire a button's onPressedEvent to Plataforma.DoAction with "
                    "argument 0.",
        "name": "Door", "id": "door",
        "components": [{"type": "Animator", "controller": "animators/Door.json"},
                       {"type": "Plataforma", "plataformType": "Puerta", "PlataformAnimation": "#door",
                        "AudioClip": "audio/platform_move.wav"}],
        "children": [
            part("Jamb Left", "Cube", STONE, (-1.6, 1.6, 0), (0.7, 3.2, 0.8), solid=True),
            part("Jamb Right", "Cube", STONE, (1.6, 1.6, 0), (0.7, 3.2, 0.8), solid=True),
            part("Lintel", "Cube", STONE, (0, 3.45, 0), (3.9, 0.5, 0.8), solid=True),
            door_panel(),
        ]})


def door_panel():
    """The door's panel: 0.3 m thick to look at, its collider as deep as the jambs (0.8 m),
    since a character running at a thinner panel pushes through it."""
    panel = part("Panel", "Cube", "#C4553E", (0, DOOR_SHUT_Y, 0), (2.5, 2.5, 0.3), solid=True, children=[
        part("Stripe", "Cube", WARN, (0, 0, -0.52), (0.9, 0.12, 0.1)),
    ])
    panel["components"][-1]["size"] = [1, 1, round(0.8 / 0.3, 4)]
    return panel


def spike_trap():
    spikes, holes = [], []
    for i in range(3):
        for j in range(3):
            spikes.append(part(f"Spike {i * 3 + j + 1}", "Capsule", METAL, ((i - 1) * 0.55, 0.4, (j - 1) * 0.55),
                               (0.16, 0.3, 0.16)))
            # Sunk, the trap shows by its shape too: a plate with a hole over every spike.
            holes.append(part(f"Hole {i * 3 + j + 1}", "Cylinder", "#1E2126", ((i - 1) * 0.55, 0.102, (j - 1) * 0.55),
                              (0.24, 0.004, 0.24)))
    template("SpikeTrap", {
        "_comment": "A 2 x 2 m spike trap, its top flush at 0.1 m: the spikes rise and sink every `timer` seconds "
                    "(posAction 0: down first, 1: up first). Entering the trigger volume kills the player; it rides "
                    "on Spikes, so sunk spikes take it below the floor.",
        "name": "SpikeTrap", "id": "trap",
        "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                       {"type": "Animator", "controller": "animators/SpikeTrap.json"},
                       {"type": "Plataforma", "plataformType": "Spike", "PlataformAnimation": "#trap", "timer": 2,
                        "posAction": 0}],
        "children": [
            part("Base", "Cube", DARK_METAL, (0, 0.05, 0), (2.0, 0.1, 2.0), solid=True),
            part("Frame", "Cube", WARN, (0, 0.02, 0), (2.2, 0.04, 2.2)),
            {"name": "Holes", "children": holes},
            part("Glow", "Cube", "#FF8A1E", (0, 0.11, 0), (2.0, 0.01, 2.0), material="builtin/Additive", active=False),
            {"name": "Spikes", "position": vec(SPIKES_DOWN),
             "components": [trigger((1.7, 0.55, 1.7), (0, 0.42, 0))], "children": spikes},
            {"name": "Sound", "active": False, "components": [sound("audio/spikes.wav", volume=0.8)]},
        ]})


def piston():
    template("Piston", {
        "_comment": "A piston pushing along its +X: the head slides between local x 0.114 and 2 every `timer` "
                    "seconds, and its push zone (in front of the head) shoves every body in it along +X while the "
                    "head is out. posAction 0: first out after one `timer`.",
        "name": "Piston", "id": "piston",
        "components": [{"type": "Plataforma", "plataformType": "Piston", "piston": "#head", "timer": 2,
                        "posAction": 0,
                        "onPressedEvent": [{"target": "#zone", "component": "PistonController", "operation": "SetActive"},
                                           plays("#piston"),
                                           # Seen as well as heard: the lamp blinks with the sound.
                                           {"target": "#piston", "component": "WarningSign", "operation": "Show"}]},
                       sound("audio/piston.wav", volume=0.9),
                       {"type": "WarningSign", "sign": "#pistonlamp", "seconds": 0.45, "blinks": 3}],
        "children": [
            part("Housing", "Cube", DARK_METAL, (-0.9, 1, 0), (1.8, 2, 2), solid=True),
            # A beacon on the housing: a dark glass dome that lights up as the piston moves.
            part("Beacon", "Cylinder", "#2A2E33", (-0.9, 2.05, 0), (0.75, 0.05, 0.75)),
            part("Lamp Glass", "Sphere", "#6B5A3A", (-0.9, 2.2, 0), (0.6, 0.45, 0.6)),
            part("Lamp", "Sphere", "#FFC21A", (-0.9, 2.21, 0), (0.7, 0.54, 0.7), material="builtin/Unlit",
                 id="pistonlamp", active=False),
            {"name": "Head", "id": "head", "position": [PISTON_IN, 0, 0], "children": [
                part("Rod", "Cylinder", METAL, (-0.6, 1, 0), (0.4, 0.6, 0.4), (0, 0, 90)),
                part("Face", "Cube", WARN, (0.1, 1, 0), (0.2, 1.8, 1.8), solid=True),
                {"name": "Push Zone", "id": "zone", "position": [0.85, 0, 0],
                 "components": [trigger((1.3, 2.2, 1.9), (0, 1.1, 0)),
                                {"type": "PistonController", "isActive": False, "force": 250}]},
            ]},
        ]})


def jump_pad():
    template("JumpPad", {
        "_comment": "A jump pad: any body entering its volume has its fall cancelled and is thrown up by `Force` "
                    "(400: 8 m/s for the character, about 3.1 m high, twice a jump).",
        "name": "JumpPad", "id": "pad",
        "components": [trigger((1.4, 0.4, 1.4), (0, 0.35, 0)),
                       {"type": "Plataforma", "plataformType": "Jumper", "Force": 400,
                        "onPressedEvent": [plays("#pad")]},
                       sound("audio/jump_pad.wav")],
        "children": [
            # The drawn shapes are tools/levelgen/gen_props.py's: a bevelled base (drawn in the frame of the
            # cylinder whose collider it keeps) and two raised chevrons on the glowing plate.
            part("Base", "Cylinder", DARK_METAL, (0, 0.1, 0), (1.8, 0.1, 1.8), solid=True,
                 mesh="meshes/PropJumpPadBase.mesh.json"),
            part("Top", "Cylinder", PAD, (0, 0.21, 0), (1.3, 0.015, 1.3), material="builtin/Unlit"),
            part("Arrow", "Cube", "#FFFFFF", (0, 0.225, 0), material="builtin/Unlit",
                 mesh="meshes/PropJumpPadChevrons.mesh.json"),
        ]})


def spinning_platform():
    template("SpinningPlatform", {
        "_comment": "A round platform 4 m across, its top at 0.5 m, spinning `rotationSpeed` degrees a second about "
                    "its vertical axis; it carries the player standing on it. DoAction(false) stops it, "
                    "DoAction(true) starts it.",
        "name": "SpinningPlatform",
        "components": [trigger((3.6, 1.0, 3.6), (0, 0.95, 0)),
                       {"type": "PlataformRotator", "rotationSpeed": 30, "isRotateOnStart": True}],
        "children": [
            part("Disc", "Cylinder", "#6A4C93", (0, 0.25, 0), (4, 0.25, 4), solid=True),
            part("Stripe", "Cube", WARN, (0, 0.51, 0), (3.6, 0.02, 0.4)),
        ]})


def trampoline():
    template("Trampoline", {
        "_comment": "A trampoline: a jump pad (Force 550: 11 m/s, about 6 m high) whose membrane squashes and springs back "
                    "(Trampoline on Pad, its local Z vertical).",
        "name": "Trampoline", "id": "tramp",
        "components": [trigger((1.8, 0.4, 1.8), (0, 0.7, 0)),
                       {"type": "Plataforma", "plataformType": "Jumper", "Force": 550,
                        "onPressedEvent": [{"target": "#pad", "component": "Trampoline", "operation": "OnJumper"},
                                           plays("#tramp")]},
                       sound("audio/trampoline.wav")],
        "children": [
            # A padded rim on six legs (tools/levelgen/gen_props.py), drawn in the frame of the cylinder whose
            # collider it keeps.
            part("Frame", "Cylinder", PAD, (0, 0.25, 0), (2.4, 0.25, 2.4), solid=True,
                 mesh="meshes/PropTrampolineFrame.mesh.json"),
            {"name": "Pad", "id": "pad", "position": [0, 0.52, 0], "rotation": [90, 0, 0],
             "scale": [1, 1, 0.3333333], "components": [{"type": "Trampoline"}], "children": [
                part("Membrane", "Cylinder", SPRING, (0, 0, 0), (2.0, 0.12, 2.0), (-90, 0, 0)),
            ]},
        ]})


# The moving platform's arm: its platform's centre is this far from the turning root
# (leveldesc.MOVING_ARM, which the routes that ride it use, is the same).
MOVING_ARM = 4.5
MOVING_SIZE = 3.0


def moving_platform():
    """A platform on the arm of a turning root: it goes round a circle of MOVING_ARM metres
    and carries the player the way a spinning disc does (the root's trigger, centred on
    the platform, makes the player its child until it leaves)."""
    r, half = MOVING_ARM, MOVING_SIZE / 2
    lamps = [part(f"Lamp {i + 1}", "Sphere", "#FFE9A0", (r + sx * (half - 0.2), 0.55, sz * (half - 0.2)), (0.18, 0.18, 0.18),
                  material="builtin/Unlit") for i, (sx, sz) in enumerate(((1, 1), (1, -1), (-1, 1), (-1, -1)))]
    template("MovingPlatform", {
        "_comment": "A platform 3 x 3 m, its top at 0.5 m, on an arm 4.5 m long that turns `rotationSpeed` degrees a "
                    "second about the root's vertical: the platform goes round a circle of 4.5 m and carries the player "
                    "standing on it. The root's yaw is the arm's heading at the start (0: the platform on the root's +X). "
                    "DoAction(false) stops it, DoAction(true) starts it.",
        "name": "MovingPlatform",
        "components": [trigger((MOVING_SIZE - 0.4, 1.0, MOVING_SIZE - 0.4), (r, 0.95, 0)),
                       {"type": "PlataformRotator", "rotationSpeed": 25, "isRotateOnStart": True}],
        "children": [
            part("Hub", "Cylinder", DARK_METAL, (0, 0.15, 0), (0.9, 0.15, 0.9)),
            part("Arm", "Cube", DARK_METAL, (r / 2, 0.15, 0), (r, 0.22, 0.35)),
            part("Platform", "Cube", "#E07A2E", (r, 0.25, 0), (MOVING_SIZE, 0.5, MOVING_SIZE), solid=True, children=[
                part("Stripe", "Cube", WARN, (0, 0.51, 0), (0.9, 0.04, 0.12)),
            ]),
            *lamps,
            {"name": "Glow", "position": [r, 2.2, 0], "components": [
                {"type": "Light", "lightType": "Point", "color": [1, 0.75, 0.45, 1], "intensity": 1.4, "range": 6,
                 "shadows": "None"}]},
        ]})


def tracker():
    template("Tracker", {
        "_comment": "A watcher on a post whose head turns to the player (or to `target`) about the vertical, only "
                    "within world headings (min, max]; outside them it holds its last heading. The head starts at "
                    "heading 100, inside the window.",
        "name": "Tracker",
        "children": [
            part("Post", "Cylinder", STONE, (0, 0.8, 0), (0.35, 0.8, 0.35), solid=True),
            {"name": "Head", "position": [0, 1.9, 0], "rotation": [0, 100, 0],
             "components": [{"type": "Tracker", "min": 20, "max": 180}], "children": [
                part("Skull", "Sphere", "#E8E4D8", (0, 0, 0), (0.7, 0.6, 0.7)),
                part("Eye", "Sphere", "#FF595E", (0, 0.05, 0.3), (0.25, 0.25, 0.15), material="builtin/Unlit"),
            ]},
        ]})


def lava_pool():
    template("LavaPool", {
        "_comment": "A lava pool 20 x 20 m (scale the Surface and volumes for more): its surface at the root's height, "
                    "a fall volume under it, a volume tagged Lava over it, the lava light kept under the player (with "
                    "the embers rising around it), and "
                    "the heat glow hung in front of the main camera that lights up when the camera nears the lava.",
        "name": "LavaPool",
        "components": [{"type": "LavaController", "LavaLight": "#light", "LavaCamera": "#heat"}],
        "children": [
            {"name": "Surface", "scale": [2, 1, 2], "components": [
                {"type": "MeshFilter", "mesh": "builtin/Plane"},
                {"type": "MeshRenderer", "material": "materials/Lava.json", "castShadows": False, "receiveShadows": False},
                {"type": "WaterController", "speed": 0.04, "uvAnim": True, "vertexAnim": True, "heigh": 0.06},
                sound("audio/lava_loop.wav", loop=True, volume=0.7, max_distance=30)]},
            {"name": "Lava Volume", "tag": "Lava", "components": [trigger((20, 3, 20), (0, 1.0, 0))]},
            {"name": "Fall Volume", "position": [0, -1.5, 0],
             "components": [trigger((20, 2, 20), (0, 0, 0)), {"type": "FallDetecter"}]},
            {"name": "Lava Light", "id": "light", "components": [
                {"type": "Light", "lightType": "Point", "color": [1, 0.45, 0.15, 1], "intensity": 1.6, "range": 9,
                 "shadows": "None"}], "children": [lava_embers()]},
            {"name": "Heat", "id": "heat", "scale": [1.4, 0.8, 1], "components": [
                {"type": "MeshFilter", "mesh": "builtin/Quad"},
                {"type": "MeshRenderer", "material": "materials/LavaHeat.json", "castShadows": False,
                 "receiveShadows": False},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                {"type": "SphereCollider", "isTrigger": True, "radius": 0.3},
                {"type": "LavaEffectController", "Renderer": "#heat"}]},
        ]})


def lava_embers():
    """Embers rising off the lava: small, hot, fading as they climb and drift. They ride on
    the lava light, which the pool keeps under the player, so they rise around the player
    however large the pool is (they stay where they started: world space)."""
    return {"name": "Embers", "position": [0, 0.1, 0], "components": [{
        "type": "ParticleEmitter", "capacity": 110, "rate": 36, "life": 2.8, "lifeRandom": 0.3, "speed": 1.5,
        "speedRandom": 0.4, "direction": [0, 1, 0], "spread": 20, "shape": "Box", "boxSize": [24, 0, 24],
        "gravity": -0.2, "drag": 0.2, "sizeStart": 0.3, "sizeEnd": 0.16, "sizeRandom": 0.4, "fadeIn": 0.1,
        "colorStart": "#FFF4C2", "colorEnd": [1, 0.5, 0.12, 0], "blend": "Alpha",
        "texture": "textures/particles/dot.png"}]}


def water_splashes():
    """Droplets hopping off the surface here and there, as a fountain's pool splashes. Laid
    out in the surface's own frame (a scaled surface spreads them with it)."""
    return {"name": "Splashes", "position": [0, 0.05, 0], "components": [{
        "type": "ParticleEmitter", "capacity": 48, "rate": 16, "life": 0.6, "lifeRandom": 0.3, "speed": 1.8,
        "speedRandom": 0.4, "direction": [0, 1, 0], "spread": 22, "shape": "Box", "boxSize": [8.5, 0, 8.5],
        "gravity": 7, "sizeStart": 0.12, "sizeEnd": 0.06, "sizeRandom": 0.3, "colorStart": "#F2FBFFE6",
        "colorEnd": "#CDEBFF00", "texture": "textures/particles/dot.png"}]}


def water_surface():
    template("WaterSurface", {
        "_comment": "A water surface 20 x 20 m: its texture scrolls, its grid wobbles and waves (WaterController). "
                    "It neither harms nor holds the player: put a floor or a fall volume under it.",
        "name": "WaterSurface", "scale": [2, 1, 2],
        "components": [{"type": "MeshFilter", "mesh": "builtin/Plane"},
                       {"type": "MeshRenderer", "material": "materials/Water.json", "castShadows": False},
                       {"type": "WaterController", "speed": 0.05, "uvAnim": True, "vertexAnim": True, "heigh": 0.12},
                       sound("audio/water_loop.wav", loop=True, volume=0.5, max_distance=25)],
        "children": [water_splashes()]})


def ocean():
    template("Ocean", {
        "_comment": "The ocean level's sea, 300 x 300 m, and its OceanController: it switches the sky's "
                    "post-processing off on the main camera at once, and on the level-end camera at "
                    "Game/Player Assets/Complete/Places/Camera when CameraCompleteDisableSky is called.",
        "name": "Ocean",
        "components": [{"type": "OceanController"}],
        "children": [
            {"name": "Sea", "scale": [30, 1, 30], "components": [
                {"type": "MeshFilter", "mesh": "builtin/Plane"},
                {"type": "MeshRenderer", "material": "materials/Ocean.json", "castShadows": False},
                {"type": "WaterController", "speed": 0.02, "uvAnim": True, "vertexAnim": True, "heigh": 0.35}]},
        ]})


def main():
    animators()
    textures()
    materials()
    for make in (bridge, door, spike_trap, piston, jump_pad, spinning_platform, moving_platform, trampoline, tracker, lava_pool,
                 water_surface, ocean):
        make()
    print("wrote the mechanism templates, animators, materials and textures")


if __name__ == "__main__":
    main()
