"""Levels written as short descriptions: the floors, the buttons, the founder, the
enemies and the route in a few readable lines, from which `write_level` makes the scene
(assets/scenes/LevelN.scene.json), its route (LevelN.route.json; the faster, riskier way
in LevelN.fast.route.json when it has one) and its par time (LevelN.par.json).

    level = Level(12, hour=15, par=50, hint="ui_hint_level_12",
                  floors=[Floor("Start", x=0, top=0, z=(-6, 6), width=10), ...],
                  buttons=[Press("Start", x=0, z=4), ...],
                  founder=Sign(at=(-3.5, -1), reach=4.0),
                  start=(0, -3), finish=("Goal", 0, 60),
                  route=[Land(1), Leap(0, 3, 0, 10.5, "Pen"), Land(2), ...])
    write_level(level)

Positions on a floor are (x, z); the height comes from the floor named. What the
description leaves out every level gets the same way: the fall volume 10 m under the
lowest floor (so at least 5 m under its top face), the controller, interface, camera,
helpers, touch controls and the celebration at the finish.
"""
import json
import math
import os
from dataclasses import dataclass, field

from levelkit import block, group, instance, vec
from levelparts import celebration, fall_volume, founder, jump_to, level_scene, start_and_finish, write_route, wp
from medals import medal_times, par_time

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")
PAD_HEIGHT = 0.4
PAD_SIZE = 2.2
FEET_ON_PAD = PAD_HEIGHT + 0.37  # where the feet stand on a button (the button's own height)
RIM_HEIGHT = 0.6  # walkers step up 0.3 m: a 0.6 m rim keeps them on their floor
RIM_THICKNESS = 0.4


@dataclass
class Floor:
    """A block whose top face is at `top`, `width` wide around `x`, from z[0] to z[1].
    `rim` walls its edges in (walkers stay on it; the player jumps over)."""
    name: str
    x: float
    top: float
    z: tuple
    width: float
    color: str = "#7BA05B"
    rim: bool = False
    rim_color: str = "#8C7A62"
    depth: float = 4.0
    kind: str = None  # the material kind (levelkit.KINDS); None takes the colour's
    rim_kind: str = "Stone"
    mesh: str = None  # a drawn shape in the unit box instead of the cube (the collider stays the box)

    def contains(self, x, z, margin=0.0):
        return abs(x - self.x) <= self.width / 2 - margin and self.z[0] + margin <= z <= self.z[1] - margin


@dataclass
class Press:
    """A button on a raised pad standing on floor `on`."""
    on: str
    x: float
    z: float
    color: str = "#F4F1E8"
    opens: str = None  # the name of a Mechanism whose DoAction(0) the press calls (a bridge lowers, a door opens)


# How long each template takes to open after its button is pressed (its animation), for
# the route to wait.
OPENING_SECONDS = {"Bridge": 1.2, "Door": 0.8}
BRIDGE_DECK = (2.6, 6.0)  # width, length


@dataclass
class Sign:
    """The level's founder at (x, z) on the floor under it, its board's face (-Z) turned
    to the start unless `yaw` says otherwise (0 faces a player coming along +Z)."""
    at: tuple
    yaw: float = None
    reach: float = None


@dataclass
class Wanderer:
    """An `EnemyWanderer` standing on floor `on` at (x, z)."""
    on: str
    x: float
    z: float
    name: str = "Wanderer"


# Where each enemy template's origin stands above the ground (docs/enemies.md), and the
# component and field that take the player and its patrol.
ENEMY_KINDS = {
    "EnemyWanderer": (0.88, "SimpleEnemyAIBehavior", None),
    "EnemyHunter": (0.98, "SimpleEnemyAIBehavior", "waypoints"),  # its round, with useWaypoints
    "EnemyFlyer": (2.5, "SimpleEnemyAIBehavior", None),
    "EnemyHoverer": (1.2, "SimpleEnemyAIBehavior", "waypoints"),
    "EnemyGuard": (0.0, "EnemyControllerV2", "patrolPoints"),
    "EnemyShover": (0.0, "EnemyController", None),
}


@dataclass
class Enemy:
    """Any enemy template on floor `on` at (x, z), turned by `yaw`. `patrol` lists the
    points of a guard's, hoverer's or hunter's round as (floor, x, z): they are put beside the
    enemy at its own height, with ids the enemy's patrol field names. `fields` go to
    the enemy's component (a slower hunter: {"walkSpeed": 3})."""
    template: str
    on: str
    x: float
    z: float
    name: str
    patrol: list = field(default_factory=list)
    fields: dict = field(default_factory=dict)
    yaw: float = 0


@dataclass
class Mechanism:
    """A mechanism template (docs/mechanisms.md) standing on floor `on` at (x, z), put
    under the level's "Mechanisms" group as `name`; `overrides` as in a scene instance,
    e.g. {"": {"Plataforma": {"timer": 2.5, "posAction": 1}}}. A spike trap's 0.1 m base
    and a jump pad's 0.2 m one are stood on: the route's heights include them, and so
    does a `Bridge`'s deck, once lowered (6 m along +Z from the root, yaw 0: put the root
    at the near edge of a 6 m gap). A `Press` opens a bridge or door by its name."""
    template: str
    on: str
    x: float
    z: float
    name: str
    overrides: dict = None
    yaw: float = 0


STANDING_HEIGHT = {"SpikeTrap": (1.0, 0.1), "JumpPad": (0.9, 0.2),  # half size, top of the base
                   "SpinningPlatform": (1.4, 0.5)}  # the square inside the disc
# A trampoline's frame stands 0.5 m: set it in a pit floor 0.4 m deep so it is run onto.
STANDING_HEIGHT["Trampoline"] = (1.2, 0.5)


@dataclass
class Scenery:
    """Anything else the level shows, as levelkit objects (trees, rocks)."""
    objects: list


# The route: steps the play test follows, each turned into waypoints.
@dataclass
class Run:
    """Run to (x, z) on the floor under it."""
    x: float
    z: float
    tolerance: float = 0.5


@dataclass
class Leap:
    """A jump over a gap: run from (x, z) towards (to_x, to_z), take off short of the
    floor's edge (0.6 m; 1.3 m short of a rim, to clear it), land on floor `onto` at
    (to_x, to_z) and stand. `run_up` sets the metres to the take-off instead."""
    x: float
    z: float
    to_x: float
    to_z: float
    onto: str
    run_up: float = None


EDGE_MARGIN = 0.6  # take-off short of a plain edge
RIM_MARGIN = RIM_THICKNESS + 1.3  # short of a rimmed edge: the body clears the rim rising


@dataclass
class WaitFor:
    """Run to (x, z) and stand there until spike trap `trap` (a Mechanism's name) has just
    sunk its spikes, or piston `trap` (turned by a quarter turn or none) has just drawn its
    head in: the way over or past it is then clear for a whole `timer`."""
    x: float
    z: float
    trap: str


@dataclass
class Bounce:
    """Run onto the jump pad (or trampoline) at (x, z), keep steering through the throw
    to (to_x, to_z) on floor `onto`, and stand there."""
    x: float
    z: float
    to_x: float
    to_z: float
    onto: str


@dataclass
class Land:
    """Jump onto button `n` (counted from 1) from where the route is, and stand on it."""
    n: int


@dataclass
class WaitOpen:
    """Stand where the route is for as long as mechanism `name` (opened by a button
    already pressed) takes to open, and a margin: whenever the press was, it is open
    when the wait ends."""
    name: str
    margin: float = 0.3


@dataclass
class Level:
    number: int
    hour: float
    par: float
    hint: str
    floors: list
    buttons: list
    founder: Sign
    start: tuple
    finish: tuple  # (floor, x, z)
    route: list
    fast_route: list = None  # the faster, riskier way, if the level has one
    comment: str = ""
    enemies: list = field(default_factory=list)
    scenery: list = field(default_factory=list)
    mechanisms: list = field(default_factory=list)
    music: str = "audio/music_level.wav"

    def mechanism(self, name):
        for m in self.mechanisms:
            if m.name == name:
                return m
        raise KeyError(f"Level{self.number}: no mechanism named {name!r}")

    def floor(self, name):
        for f in self.floors:
            if f.name == name:
                return f
        raise KeyError(f"Level{self.number}: no floor named {name!r}")

    def top_at(self, x, z):
        """The highest floor top under (x, z), pads included."""
        tops = [f.top for f in self.floors if f.contains(x, z)]
        w, length = BRIDGE_DECK
        tops += [self.floor(m.on).top for m in self.mechanisms
                 if m.template == "Bridge" and abs(x - m.x) <= w / 2 and m.z <= z <= m.z + length]
        tops += [self.floor(b.on).top + FEET_ON_PAD for b in self.buttons
                 if abs(b.x - x) <= PAD_SIZE / 2 and abs(b.z - z) <= PAD_SIZE / 2]
        for m in self.mechanisms:
            half, base = STANDING_HEIGHT.get(m.template, (0, 0))
            if abs(m.x - x) <= half and abs(m.z - z) <= half:
                tops.append(self.floor(m.on).top + base)
        if not tops:
            raise ValueError(f"Level{self.number}: the route point ({x}, {z}) is over no floor")
        return max(tops)

    def button_top(self, n):
        b = self.buttons[n - 1]
        return (b.x, self.floor(b.on).top + FEET_ON_PAD, b.z)


def _floor_blocks(f):
    z0, z1 = f.z
    parts = [block(f.name, (f.x, f.top - f.depth / 2, (z0 + z1) / 2), (f.width, f.depth, z1 - z0), f.color, kind=f.kind)]
    if f.mesh:
        parts[0]["components"][0]["mesh"] = f.mesh
    if f.rim:
        y = f.top + RIM_HEIGHT / 2
        h, t = RIM_HEIGHT, RIM_THICKNESS
        length = z1 - z0
        parts += [
            block(f"{f.name} Rim Left", (f.x - f.width / 2 + t / 2, y, (z0 + z1) / 2), (t, h, length), f.rim_color, kind=f.rim_kind),
            block(f"{f.name} Rim Right", (f.x + f.width / 2 - t / 2, y, (z0 + z1) / 2), (t, h, length), f.rim_color, kind=f.rim_kind),
            block(f"{f.name} Rim Near", (f.x, y, z0 + t / 2), (f.width - 2 * t, h, t), f.rim_color, kind=f.rim_kind),
            block(f"{f.name} Rim Far", (f.x, y, z1 - t / 2), (f.width - 2 * t, h, t), f.rim_color, kind=f.rim_kind),
        ]
    return parts


def _mechanism_id(name):
    return name.lower().replace(" ", "-")


def _enemy_objects(level, e):
    """The enemy's instance, then the points of its patrol."""
    if isinstance(e, Wanderer):
        return [instance("EnemyWanderer", name=e.name, position=(e.x, level.floor(e.on).top + 0.88, e.z))]
    if e.template not in ENEMY_KINDS:
        raise KeyError(f"Level{level.number}: {e.name!r} is no enemy template ({e.template!r})")
    height, component, patrol_field = ENEMY_KINDS[e.template]
    fields = dict(e.fields)
    points = []
    if e.patrol:
        if patrol_field is None:
            raise ValueError(f"Level{level.number}: {e.template} {e.name!r} has no patrol to set")
        base = _mechanism_id(e.name)
        for k, (fl, px, pz) in enumerate(e.patrol):
            points.append({"name": f"{e.name} Post {k + 1}", "id": f"{base}-post-{k + 1}",
                           "position": [float(px), level.floor(fl).top + height, float(pz)]})
        fields[patrol_field] = [f"#{p['id']}" for p in points]
    enemy = instance(e.template, name=e.name, position=(e.x, level.floor(e.on).top + height, e.z), rotation=(0, e.yaw, 0),
                     overrides={"": {component: fields}} if fields else None)
    return [enemy] + points


def _scene(level):
    s = level_scene(level.number, level.hour, level.comment or f"Level {level.number}. Written by tools/levelgen.")
    if level.music != "audio/music_level.wav":
        for o in s.objects:
            if o.get("template") == "MainTheme":
                o["overrides"] = {"": {"AudioSource": {"clip": level.music}}}
    ground = [p for f in level.floors for p in _floor_blocks(f)]
    s.add(group("Ground", ground))
    pads, presses = [], []
    for i, b in enumerate(level.buttons):
        y = level.floor(b.on).top
        pads.append(block(f"Pad {i + 1}", (b.x, y + PAD_HEIGHT / 2, b.z), (PAD_SIZE, PAD_HEIGHT, PAD_SIZE), b.color))
        wiring = None
        if b.opens:
            level.mechanism(b.opens)  # the name must be one of the level's
            wiring = {"": {"ButtonController": {"onPressedEvent": [
                {"target": "#" + _mechanism_id(b.opens), "component": "Plataforma", "operation": "DoAction", "argument": 0}]}}}
        presses.append(instance("Button", name=f"Button {i + 1}", position=(b.x, y + PAD_HEIGHT, b.z), overrides=wiring))
    s.add(group("Pads", pads), group("ButtonsCollection", presses, id="buttons"))
    fx, fz = level.founder.at
    yaw = level.founder.yaw
    if yaw is None:  # forward is (sin yaw, cos yaw): the face looks the other way, at the start
        yaw = math.degrees(math.atan2(fx - level.start[0], fz - level.start[1]))
    s.add(founder((fx, level.top_at(fx, fz), fz), level.hint, yaw=round(yaw, 1), reach=level.founder.reach))
    sx, sz = level.start
    fl, gx, gz = level.finish
    finish = (gx, level.floor(fl).top, gz)
    s.add(start_and_finish((sx, level.top_at(sx, sz) + 0.05, sz), finish))
    s.add(celebration(finish))
    if level.mechanisms:
        opened = {b.opens for b in level.buttons if b.opens}  # their buttons name them by id
        s.add(group("Mechanisms", [instance(m.template, name=m.name, id=_mechanism_id(m.name) if m.name in opened else None,
                                            position=(m.x, level.floor(m.on).top, m.z),
                                            rotation=(0, m.yaw, 0), overrides=m.overrides)
                                   for m in level.mechanisms]))
    if level.enemies:
        s.add(group("Enemies", [o for e in level.enemies for o in _enemy_objects(level, e)]))
    for extra in level.scenery:
        s.add(group("Scenery", extra.objects))
    s.add(fall_volume(min(f.top for f in level.floors) - 10))
    return s


def _run_up(level, step, ux, uz):
    """Metres from (x, z) to the take-off: the floor's edge along the line, less the margin."""
    floors = [f for f in level.floors if f.contains(step.x, step.z)]
    if not floors:
        raise ValueError(f"Level{level.number}: the leap from ({step.x}, {step.z}) starts on no floor")
    floor = max(floors, key=lambda f: f.top)
    d = 0.0
    while floor.contains(step.x + ux * (d + 0.05), step.z + uz * (d + 0.05)):
        d += 0.05
    run_up = d - (RIM_MARGIN if floor.rim else EDGE_MARGIN)
    if run_up < 1.0:
        raise ValueError(f"Level{level.number}: the leap from ({step.x}, {step.z}) has no run-up before the edge")
    return run_up


def route_waypoints(level, steps):
    """The route's steps as waypoints: where to steer, where to jump, where to stand."""
    sx, sz = level.start
    here = (sx, level.top_at(sx, sz), sz)
    out = []
    for step in steps:
        if isinstance(step, Run):
            here = (step.x, level.top_at(step.x, step.z), step.z)
            out.append(wp(here, tolerance=step.tolerance))
        elif isinstance(step, Leap):
            top = level.top_at(step.x, step.z)
            dx, dz = step.to_x - step.x, step.to_z - step.z
            length = math.hypot(dx, dz)
            run_up = step.run_up if step.run_up is not None else _run_up(level, step, dx / length, dz / length)
            take_off = (step.x + dx / length * run_up, top, step.z + dz / length * run_up)
            if not level.floor(step.onto).contains(step.to_x, step.to_z):
                raise ValueError(f"Level{level.number}: the landing ({step.to_x}, {step.to_z}) is not on {step.onto}")
            landing = (step.to_x, level.floor(step.onto).top, step.to_z)
            out += [wp((step.x, top, step.z), tolerance=0.5), wp(take_off, jump=True, tolerance=0.3),
                    wp(landing, settle=True, tolerance=0.8)]
            here = landing
        elif isinstance(step, WaitFor):
            here = (step.x, level.top_at(step.x, step.z), step.z)
            trap = next((m for m in level.mechanisms if m.name == step.trap), None)
            if trap is None or trap.template not in ("SpikeTrap", "Piston"):
                raise ValueError(f"Level{level.number}: the route waits for {step.trap!r}, which is no spike trap or piston")
            w = wp(here, tolerance=0.5)
            if trap.template == "Piston":  # the head slides out from 0.114 to 2: half way in counts as in
                w.update(_piston_wait(level, trap, coming_out=False))
            else:  # spikes sunk sit 0.75 m under the trap; half way down counts as sunk
                w.update(waitFor=f"Mechanisms/{trap.name}/Spikes", below=round(level.floor(trap.on).top - 0.4, 3))
            out.append(w)
        elif isinstance(step, Bounce):
            if not level.floor(step.onto).contains(step.to_x, step.to_z):
                raise ValueError(f"Level{level.number}: the landing ({step.to_x}, {step.to_z}) is not on {step.onto}")
            landing = (step.to_x, level.floor(step.onto).top, step.to_z)
            out += [wp((step.x, level.top_at(step.x, step.z), step.z), tolerance=0.5), wp(landing, settle=True, tolerance=0.8)]
            here = landing
        elif isinstance(step, Land):
            top = level.button_top(step.n)
            out += [wp(jump_to(here, top), jump=True, tolerance=0.3), wp(top, settle=True, tolerance=0.6)]
            here = top
        elif isinstance(step, WaitPush):
            here = (step.x, level.top_at(step.x, step.z), step.z)
            trap = next((m for m in level.mechanisms if m.name == step.piston and m.template == "Piston"), None)
            if trap is None:
                raise ValueError(f"Level{level.number}: the route waits for the push of {step.piston!r}, which is no piston")
            w = wp(here, tolerance=0.25)  # on the push's line: the ride is fast
            w.update(_piston_wait(level, trap, coming_out=True))
            out.append(w)
        elif isinstance(step, WaitOpen):
            m = level.mechanism(step.name)
            out.append(wp(here, wait=OPENING_SECONDS[m.template] + step.margin, tolerance=0.6))
        elif hasattr(step, "waypoints"):  # the steps added at the end of this file bring their own
            here, more = step.waypoints(level)
            out += more
        else:
            raise TypeError(f"Level{level.number}: unknown route step {step!r}")
    return out


def write_par(number, seconds):
    """The time a good run beats (the description's `seconds`, or more where a person's
    safe run needs it) and the three medal times (medals.py), kept beside the scene."""
    par = par_time(number, seconds)
    with open(os.path.join(SCENES, f"Level{number}.par.json"), "w") as f:
        json.dump({"_comment": "The time a good run of this level beats, and the times that win its medals, in seconds.",
                   "par": par, "medals": medal_times(number, par)}, f, indent=1)
        f.write("\n")


def write_level(level, adjust=None):
    """Writes the level's scene, routes and par. `adjust(scene)`, if given, changes the
    scene before it is written: what a level needs past its description (the ocean
    level's end camera and its wiring, the finale's end view)."""
    scene = _scene(level)
    if adjust:
        adjust(scene)
    scene.write(os.path.join(SCENES, f"Level{level.number}.scene.json"))
    write_route(os.path.join(SCENES, f"Level{level.number}.route.json"), route_waypoints(level, level.route))
    if level.fast_route:
        write_route(os.path.join(SCENES, f"Level{level.number}.fast.route.json"), route_waypoints(level, level.fast_route))
    write_par(level.number, level.par)


def end_view(level, eye, look_at, fov=55):
    """An adjustment for `write_level`: the level-end camera moved from its close view of
    the finish to `eye` (world x, y, z), looking at `look_at`: a view over the whole level
    when the last button is pressed (the finale's panorama)."""
    def adjust(scene):
        fl, gx, gz = level.finish
        finish = (gx, level.floor(fl).top, gz)
        d = [look_at[i] - eye[i] for i in range(3)]
        yaw = math.degrees(math.atan2(d[0], d[2]))  # forward is (sin yaw cos pitch, -sin pitch, cos yaw cos pitch)
        pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
        complete = next(o for o in scene.objects if o.get("id") == "complete")
        camera = next(c for c in complete["children"] if c["name"] == "End Camera")
        camera["position"] = vec([eye[i] - finish[i] for i in range(3)])
        camera["rotation"] = vec((pitch, yaw, 0))
        camera["components"][0]["fieldOfView"] = fov
    return adjust


@dataclass
class WaitTurn:
    """Run to (x, z) and stand there until the plank `plank` (a SpinningPlatform made a
    plank by ladderparts.plank, its ends marked) turns to `ahead` degrees short of lying
    along Z, whichever way it turns: the way over it is then about to open, twice a turn
    at the same moments, so the route never depends on luck. Each end's world x passes
    the pivot's x + r sin(ahead) going down once a turn, at just that angle (the route's
    `waitFor` lists both ends: the first to cross ends the wait)."""
    x: float
    z: float
    plank: str
    ahead: float = 15

    def waypoints(self, level):
        m = level.mechanism(self.plank)
        tip = getattr(m, "tip", None)
        if m.template != "SpinningPlatform" or tip is None:
            raise ValueError(f"Level{level.number}: the route waits for {self.plank!r}, which is no plank")
        here = (self.x, level.top_at(self.x, self.z), self.z)
        w = wp(here, tolerance=0.5)
        w.update(waitFor=[f"Mechanisms/{m.name}/Tip", f"Mechanisms/{m.name}/Tail"], below=round(m.x + tip * math.sin(math.radians(self.ahead)), 3), axis=0)
        return here, [w]


# How far an enemy the route waits for sees (docs/enemies.md), and the component field
# that sets it: a route that stands nearer than this to any point of a guard's round is
# seen and chased while it waits.
ENEMY_SIGHT = {"EnemyGuard": ("detectionRange", 8.0)}


def _segment_distance(px, pz, a, b):
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


@dataclass
class WaitAway:
    """Run to (x, z) and stand there until enemy `enemy` (an Enemy's name) has just
    walked under `below` along world axis `axis` (0 x, 2 z): on the far side of its
    round, walking away, so the way across its beat is clear until it comes back. The
    spot must lie out of the enemy's sight from every point of its round (a guard's
    8 m), or it would be chased while it waits: that is an error when the files are
    written."""
    x: float
    z: float
    enemy: str
    below: float
    axis: int = 0

    def waypoints(self, level):
        e = next((e for e in level.enemies if getattr(e, "name", None) == self.enemy and isinstance(e, Enemy)), None)
        if e is None or not e.patrol:
            raise ValueError(f"Level{level.number}: the route waits for {self.enemy!r}, which is no enemy with a round")
        if e.template in ENEMY_SIGHT:
            name, sight = ENEMY_SIGHT[e.template]
            sight = e.fields.get(name, sight)
            # From where it stands to its first post, then round its posts in a loop.
            posts = [(px, pz) for _, px, pz in e.patrol]
            legs = [((e.x, e.z), posts[0])] + [(posts[i], posts[(i + 1) % len(posts)]) for i in range(len(posts))]
            nearest = min(_segment_distance(self.x, self.z, a, b) for a, b in legs)
            if nearest <= sight + 0.5:
                raise ValueError(f"Level{level.number}: the route waits {nearest:.1f} m from {self.enemy}'s round, "
                                 f"inside its sight ({sight} m)")
        here = (self.x, level.top_at(self.x, self.z), self.z)
        w = wp(here, tolerance=0.5)
        w.update(waitFor=f"Enemies/{e.name}", below=round(self.below, 3), axis=self.axis)
        return here, [w]


@dataclass
class WaitPush:
    """Run to (x, z), in front of piston `piston`'s face, and stand there until its head
    has just come out: its push zone carries the player along the piston's push (a ride
    over a gap no jump crosses, when the next steps run and jump with it)."""
    x: float
    z: float
    piston: str


def _piston_wait(level, piston, coming_out):
    """The route's wait for a piston turned by 0, 90, 180 or -90 degrees: its head slides
    from 0.114 to 2 m along the piston's push (world +X at yaw 0, +Z at -90), half way
    counting as out; the follower waits for the head's world coordinate to go under that
    (or, `rising`, come up through it)."""
    yaw = round(piston.yaw) % 360
    pushes = {0: (0, 1), 180: (0, -1), 270: (2, 1), 90: (2, -1)}  # axis, sign along it
    if yaw not in pushes:
        raise ValueError(f"Level{level.number}: piston {piston.name!r} is turned by {piston.yaw}: routes wait only for "
                         f"pistons turned by a multiple of 90 degrees")
    axis, sign = pushes[yaw]
    root = piston.x if axis == 0 else piston.z
    rising = (sign > 0) == coming_out
    w = {"waitFor": f"Mechanisms/{piston.name}/Head", "below": round(root + sign * 1.0, 3), "axis": axis}
    if rising:
        w["rising"] = True
    return w


# A moving platform (template `MovingPlatform`): its platform's centre goes round the root
# at MOVING_ARM metres (the template's, tools/levelgen/gen_mechanisms.py); its top stands
# 0.5 m over the root. At heading h (the root's yaw, degrees) the centre is at
# root + MOVING_ARM * (cos h, -sin h) in (x, z).
MOVING_ARM = 4.5
MOVING_TOP = 0.5


def moving_platform(name, on, x, z, heading=0, speed=25):
    """A `MovingPlatform` turning on floor `on` (a post under the root), its arm at
    `heading` at the start, turning `speed` degrees a second (positive: from +X towards -Z)."""
    return Mechanism("MovingPlatform", on, x, z, name, {"": {"PlataformRotator": {"rotationSpeed": speed}}}, yaw=heading)


def _speed(m):
    return ((m.overrides or {}).get("", {}).get("PlataformRotator", {})).get("rotationSpeed", 25)


def platform_centre(level, m, heading):
    h = math.radians(heading)
    return (m.x + MOVING_ARM * math.cos(h), level.floor(m.on).top + MOVING_TOP, m.z - MOVING_ARM * math.sin(h))


def _phase_wait(level, m, heading):
    """A waypoint's wait for the arm to come round to `heading`, whatever its phase now:
    the follower waits for the platform to cross a line it crosses once a turn (one
    coordinate going down, steeply), a little before that heading, and then for the
    rest of the way there at the platform's speed."""
    speed = _speed(m)
    if speed == 0:
        raise ValueError(f"Level{level.number}: {m.name!r} does not turn")
    sign = 1 if speed > 0 else -1
    for back in range(5, 360):
        h = math.radians(heading - sign * back)
        # How the centre moves as the heading grows by the turn's sign: d/dh of (cos h, -sin h).
        vx, vz = -math.sin(h) * sign, -math.cos(h) * sign
        axis, rate = min(((0, vx), (2, vz)), key=lambda a: a[1])
        if rate < -0.7:
            at = platform_centre(level, m, heading - sign * back)
            return {"waitFor": f"Mechanisms/{m.name}/Platform", "below": round(at[axis], 3), "axis": axis,
                    "wait": round(back / abs(speed), 3)}
    raise ValueError(f"Level{level.number}: no clear phase before heading {heading} of {m.name!r}")


@dataclass
class Ride:
    """Ride moving platform `platform`: stand at (x, z) until its arm comes round, leap
    so as to land on its centre as the arm points at heading `board` (the leap takes
    `lead` seconds from the standing start), stand on it while it carries the player
    until the arm points at `leave`, and jump off onto floor `onto` at (to_x, to_z).
    The waits are for the platform's phase, so the ride never depends on luck."""
    x: float
    z: float
    platform: str
    board: float
    leave: float
    to_x: float
    to_z: float
    onto: str
    lead: float = 1.35

    def waypoints(self, level):
        return (self.to_x, level.floor(self.onto).top, self.to_z), _ride_waypoints(level, self)


def _ride_waypoints(level, step):
    m = level.mechanism(step.platform)
    if m.template != "MovingPlatform":
        raise ValueError(f"Level{level.number}: the route rides {step.platform!r}, which is no moving platform")
    speed = _speed(m)
    stand = (step.x, level.top_at(step.x, step.z), step.z)
    centre = platform_centre(level, m, step.board)
    dx, dz = centre[0] - step.x, centre[2] - step.z
    length = math.hypot(dx, dz)
    run_up = _run_up(level, Leap(step.x, step.z, centre[0], centre[2], step.onto), dx / length, dz / length)
    take_off = (step.x + dx / length * run_up, stand[1], step.z + dz / length * run_up)
    if not level.floor(step.onto).contains(step.to_x, step.to_z):
        raise ValueError(f"Level{level.number}: the landing ({step.to_x}, {step.to_z}) is not on {step.onto}")
    board = dict(wp(stand, tolerance=0.5), **_phase_wait(level, m, step.board - speed * step.lead))
    ride = dict(wp(centre, tolerance=20), **_phase_wait(level, m, step.leave))
    return [board, wp(take_off, jump=True, tolerance=0.3), wp(centre, settle=True, tolerance=0.8), ride,
            wp(centre, jump=True, tolerance=20), wp((step.to_x, level.floor(step.onto).top, step.to_z), settle=True, tolerance=0.8)]


@dataclass
class BounceOnto:
    """Run onto the trampoline (or jump pad) at (x, z), steer its throw onto button `n`
    (counted from 1) and stand on it: a button on a pillar no jump climbs is pressed by
    the throw alone. Unlike `Bounce`, the landing is the button's top."""
    x: float
    z: float
    n: int

    def waypoints(self, level):
        top = level.button_top(self.n)
        return top, [wp((self.x, level.top_at(self.x, self.z), self.z), tolerance=0.5), wp(top, settle=True, tolerance=0.8)]
