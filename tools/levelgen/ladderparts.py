"""The pieces the ladder's levels share: the palette, trees, walls with doorways, and
one builder per mechanism template with the overrides a level sets (a trap's timer,
a disc's speed...), in leveldesc's terms."""
from levelkit import block, group, instance, palette_kinds
from leveldesc import Floor, Mechanism

GRASS, MEADOW, SAND, STONE, YARD, WOOD = "#7BA05B", "#93B86B", "#E8D9A8", "#9AA3AD", "#D2B37A", "#A8743F"
# The noon sun bleaches light colours: sand near white, meadow a pale lime. Noon levels
# take deeper ones that keep their colour.
NOON_SAND, NOON_GRASS, NOON_MEADOW = "#D4A862", "#4E9A34", "#6FA544"
# Stepping stones warmer than the afternoon haze, so they stand out against it.
WARM_STONE = "#BC9A78"
# The palette's material kinds: grass and meadow grass, sand and yard sand, stone stone
# (their colour families'); the stepping stones are stone and the planks wood though
# their colours lean to sand.
palette_kinds({WARM_STONE: "Stone", WOOD: "Wood"})


# The crowns' greens (times their baked shading, so lighter than the leaves look) and
# the trunks' brown; a tree picks its crown, green, turn and proportions from its name and
# place, so a row of trees reads as many (tools/levelgen/gen_props.py writes the meshes).
CROWN_GREENS = ("#7FBF4E", "#6EB450", "#8CC25A")
TRUNK_BROWN = "#8A6040"
# Each crown's scale (across, up) for a tree of size 1 and its middle's height.
CROWN_SHAPES = {"Round": ((2.0, 1.9), 2.4), "Tall": ((1.45, 2.2), 2.6), "Wide": ((2.0, 1.5), 2.2)}


def tree(name, at, size=1.0, collider=False):
    """A tree on the ground at `at`: a flared trunk of the bark kind and a crown of leafy
    lumps; no collider, so it never blocks a jump. `collider=True` (the first levels' and
    the hub's trees, which the character walks round) gives the trunk the 0.35 m box it
    has always had, upright and unturned, so the way round it stays as it was."""
    import zlib
    h = zlib.crc32(f"{name}|{at[0]:.2f}|{at[2]:.2f}".encode())
    kind = ("Round", "Tall", "Wide")[h % 3]
    green = CROWN_GREENS[(h >> 4) % 3]
    turn = (h >> 8) % 360
    lean = 1.0 + (((h >> 17) % 9) - 4) * 0.025 if not collider else 1.0
    (across, up), middle = CROWN_SHAPES[kind]
    trunk_height = 1.8 * size * lean
    trunk = block("Trunk", (0, trunk_height / 2, 0), (0.6 * size, trunk_height, 0.6 * size), TRUNK_BROWN, collider=False,
                  kind="Bark", rotation=(0, 0 if collider else turn, 0))
    trunk["components"][0]["mesh"] = "meshes/PropTrunk.mesh.json"
    if collider:
        trunk["components"].append({"type": "BoxCollider", "size": [round(0.35 / 0.6, 4), 1, round(0.35 / 0.6, 4)]})
    return group(name, [
        trunk,
        {"name": "Crown", "position": [0, round(middle * size * lean, 3), 0], "rotation": [0, turn, 0],
         "scale": [round(across * size, 3), round(up * size * lean, 3), round(across * size, 3)],
         "components": [{"type": "MeshFilter", "mesh": f"meshes/PropCrown{kind}.mesh.json"},
                        {"type": "MeshRenderer", "material": "materials/Foliage.json", "color": green}]},
    ], at)


# Under the sight line from a button on a floor 1 m up, over what a jump from there
# reaches with the character's 0.3 m step: keep walls 4.6 m from the edge of such a floor
# and 5 m from a button's pad.
# The camera follows 5.2 m behind at 2.1 m, under the wall's top: leave 5.5 m between a
# wall and the take-off of a jump behind it, so the camera is through the door by then.
WALL_HEIGHT = 2.6


def wall_with_door(name, floor_top, x_range, z, door_x, color=STONE):
    """A wall across the path at z, from x_range[0] to x_range[1], with the doorway of
    a `Door` template (jambs to ±1.95 m) at door_x left open."""
    parts = []
    for side, (a, b) in (("Left", (x_range[0], door_x - 1.95)), ("Right", (door_x + 1.95, x_range[1]))):
        if b - a > 0.01:
            parts.append(block(f"{name} {side}", ((a + b) / 2, floor_top + WALL_HEIGHT / 2, z), (b - a, WALL_HEIGHT, 0.8), color,
                               kind="Stone"))
    return parts


def spikes(name, on, x, z, raised_first, timer=2.5):
    return Mechanism("SpikeTrap", on, x, z, name, {"": {"Plataforma": {"timer": timer, "posAction": 1 if raised_first else 0}}})


def jump_pad(name, on, x, z):
    return Mechanism("JumpPad", on, x, z, name)


def spinner(name, on, x, z, speed=30):
    return Mechanism("SpinningPlatform", on, x, z, name, {"": {"PlataformRotator": {"rotationSpeed": speed}}})


def post(name, x, z, top):
    """The pillar a spinning disc turns on, its top under the disc's root: drawn as a round
    column with a collar under the disc (tools/levelgen/gen_props.py), its collider the box."""
    return Floor(name, x=x, top=top, z=(z - 0.5, z + 0.5), width=1, color=STONE, depth=8,
                 mesh="meshes/PropDiscPost.mesh.json")


def piston(name, on, x, z, out_first, timer=3):
    return Mechanism("Piston", on, x, z, name, {"": {"Plataforma": {"timer": timer, "posAction": 1 if out_first else 0}}})


def trampoline(name, on, x, z):
    return Mechanism("Trampoline", on, x, z, name)


def trampoline_pit(name, x, z, floor_top):
    """The hidden floor a trampoline stands on, 0.4 m under the floor round it, so its
    0.5 m frame rises only 0.1 m and the player runs onto it."""
    return Floor(name, x=x, top=floor_top - 0.4, z=(z - 1.2, z + 1.2), width=2.4, color=STONE)


def lava_pool(at, size):
    """One `LavaPool` stretched to `size` (x, z metres) under the whole level: its surface,
    lava volume and fall volume scaled together, so one lava light follows the player."""
    sx, sz = size[0] / 20, size[1] / 20
    return instance("LavaPool", name="Lava", position=at, overrides={
        "Surface": {"scale": [2 * sx, 1, 2 * sz]}, "Lava Volume": {"scale": [sx, 1, sz]},
        "Fall Volume": {"scale": [sx, 1, sz]}})


def watcher(name, on, x, z):
    return Mechanism("Tracker", on, x, z, name)


def water(z_from, z_to, y=-0.8):
    """`WaterSurface` tiles (20 x 20 m each) over the gaps from `z_from` to `z_to`, above
    the level's fall volume: a fall reads as a splash into the lake."""
    return [instance("WaterSurface", name=f"Water {i + 1}", position=(0, y, z))
            for i, z in enumerate(range(z_from + 10, z_to, 20))]


PLANK_COLOR, PLANK_TIP_COLOR = "#6A4C93", "#F2C230"


def plank(name, on, x, z, length=9.0, width=2.2, speed=15, yaw=0):
    """A `SpinningPlatform` made a long plank `length` by `width`, its top 0.5 m over its
    root like the disc's: across a gap a little longer than it, it bridges the gap only
    while it lies along it (twice a turn). Its ends are painted, "Tip" at +Z and "Tail",
    which `WaitTurn` watches. It carries whoever stands on it like a disc."""
    half = length / 2
    tip = half - 0.3
    ends = [{"name": end, "position": [0, 0.51, side * tip], "scale": [width, 0.02, 0.6],
             "components": [{"type": "MeshFilter", "mesh": "builtin/Cube"},
                            {"type": "MeshRenderer", "material": "builtin/Lit", "color": PLANK_TIP_COLOR}]}
            for end, side in (("Tip", 1), ("Tail", -1))]
    m = Mechanism("SpinningPlatform", on, x, z, name, {
        "": {"PlataformRotator": {"rotationSpeed": speed}, "BoxCollider": {"size": [width - 0.2, 1.0, length - 0.2]},
             "children": ends},
        "Disc": {"scale": [width, 0.5, length], "MeshFilter": {"mesh": "builtin/Cube"}, "BoxCollider": {"size": [1, 1, 1]},
                 "MeshRenderer": {"color": PLANK_COLOR}},
        "Stripe": {"scale": [0.3, 0.02, length - 1.6]},
    }, yaw=yaw)
    m.tip = tip
    return m


def fence(name, x, top, zs, color="#7A5230", height=0.9):
    """Posts with pointed tops along z at x, two rails between each pair; wood, no
    colliders (decoration that marks an edge)."""
    parts = []
    for k, z in enumerate(zs):
        post = block(f"{name} Post {k + 1}", (x, top + height / 2, z), (0.18, height, 0.18), color, collider=False, kind="Wood")
        post["components"][0]["mesh"] = "meshes/PropFencePost.mesh.json"
        parts.append(post)
    for k, (a, b) in enumerate(zip(zs, zs[1:])):
        for j, h in enumerate((0.35, 0.68)):
            parts.append(block(f"{name} Rail {k + 1}{'ab'[j]}", (x, top + h * height, (a + b) / 2), (0.06, 0.09, abs(b - a)), color,
                               collider=False, kind="Wood"))
    return parts


ICE = "#CFEFF5"


def ice_crystals(name, at, size=1.0):
    """A cluster of ice crystals of the ice kind, leaning out from their middle: decoration
    (no collider) for the night's and the dawn's cold corners."""
    import zlib
    h = zlib.crc32(f"{name}|{at[0]:.2f}|{at[2]:.2f}".encode())
    parts = []
    for i, (dx, dz, tall, lean) in enumerate([(0, 0, 1.3, 0), (0.32, 0.1, 0.8, 18), (-0.25, 0.22, 0.95, 15),
                                              (0.05, -0.3, 0.7, 22)]):
        turn = (h >> (i * 5)) % 360 + i * 90
        w = 0.32 * size
        t = tall * size
        parts.append({"name": f"Crystal {i + 1}", "position": [round(dx * size, 3), round(t * 0.42, 3), round(dz * size, 3)],
                      "rotation": [lean, turn, 0], "scale": [w, round(t, 3), w],
                      "components": [{"type": "MeshFilter", "mesh": "meshes/PropCrystal.mesh.json"},
                                     {"type": "MeshRenderer", "material": "builtin/Lit", "color": ICE, "detail": "Ice"}]})
    return group(name, parts, at)


# The night's lamps: a point light under the head adds at most this much light to the
# floor straight below it (intensity times the fall-off, (1 - height / reach) squared), so
# the floor under a lamp is lit, not washed out (tests/tools/test_props.py checks every
# scene).
LAMP_FLOOR_LIGHT = 0.5


def lamp(name, at, height=2.4, color="#FFD27A", light=(1.0, 0.82, 0.5), intensity=0.85, reach=8.0):
    """A lamp post for the night levels: a dark metal post with a plinth and a collar, a
    glowing globe (unlit, so it reads as a light at any hour) under a little
    roof, and a warm point light under it that lights the floor round it. `at` is (x,
    floor top, z); no collider, so it never blocks a jump."""
    x, y, z = at
    head = height + 0.2
    return group(name, [
        {"name": "Post", "position": [0, height / 2, 0], "scale": [1, height, 1],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropLampPost.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#4A4540", "detail": "Metal"}]},
        {"name": "Globe", "position": [0, head, 0], "scale": [0.4, 0.4, 0.4],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropBall.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Unlit", "color": color, "castShadows": False}]},
        {"name": "Cap", "position": [0, head + 0.13, 0],
         "components": [{"type": "MeshFilter", "mesh": "meshes/PropLampCap.mesh.json"},
                        {"type": "MeshRenderer", "material": "builtin/Lit", "color": "#4A4540", "detail": "Metal"}]},
        {"name": "Light", "position": [0, height - 0.2, 0],
         "components": [{"type": "Light", "lightType": "Point", "color": [*light, 1], "intensity": intensity,
                         "range": reach, "shadows": "None"}]},
    ], (x, y, z))
