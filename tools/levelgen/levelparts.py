"""The pieces every level scene is made of: the controller, the interface, the camera,
the helpers, the music, the sky, the touch controls, buttons on pads, founders, the
fall volume and the finish; and the route the play test follows."""
import json
import math

from levelkit import Scene, block, group, instance, sky, vec

UI = "#ui/Canvas"


# The distant scenery each level stands in (docs/level-design.md): hills for meadows and
# dusk fields, the sea where the level has water, rocks for lava and the night. A level
# missing here stands in hills. For the sea, the height of its surface: just under the
# level's own water.
BACKDROP = {10: "rocks", 11: "sea", 15: "sea", 16: "rocks", 18: "rocks", 19: "rocks", 21: "sea", 22: "rocks"}
SEA_LEVEL = {11: -1.4, 15: -1.6, 21: -1.4}


def level_scene(number, hour, comment):
    """A scene with everything but the level's own ground, buttons and founder."""
    s = Scene(comment)
    s.add(sky(hour, backdrop=BACKDROP.get(number, "hills"), backdrop_y=SEA_LEVEL.get(number, 0.0)))
    s.add(instance("LevelController", id="game", overrides={"LevelController": {"LevelController": {
        "CurrentLevelid": number, "SkyHour": hour, "initialPosition": "#start", "ButtonsCollection": "#buttons",
        "PanelGameOver": UI + "/Panel GameOver", "PanelPrincipal": UI + "/Panel Principal",
        "PanelComplete": UI + "/Panel Complete", "PanelPausa": UI + "/Panel Pause",
        "textMesh": UI + "/Panel Principal/Clock", "finalScore": UI + "/Panel Complete/Final Score",
        "CompleteLevel": "#complete", "PlayerFinalPosition": "#finish"}}}))
    s.add(instance("LevelUI", id="ui", overrides={"Canvas": {"MenuGameManager": {
        "levelController": "#game/LevelController", "AdsManager": "#game/LevelController"}}}))
    s.add(instance("FreeLookCameraRig", id="rig"))
    s.add(instance("GameHelpers", overrides={"": {"GameHelpers": {
        "LevelController": "#game/LevelController", "MainCamera": "#rig", "MobilInput": "#touch"}}}))
    s.add(instance("MainTheme"))
    s.add(instance("TouchControls", id="touch"))
    return s


def start_and_finish(start, finish, finish_yaw=180):
    return [
        {"name": "Start", "id": "start", "position": vec(start)},
        {"name": "Finish", "id": "finish", "position": vec(finish), "rotation": [0, finish_yaw, 0]},
    ]


def celebration(at):
    """Shown when the level is finished: a ring of bright balloons around the finish."""
    kids = []
    colors = ["#FF595E", "#FFCA3A", "#8AC926", "#1982C4", "#6A4C93"]
    for i in range(10):
        a = i / 10 * 2 * math.pi
        # None on the end camera's side of the ring: close to the lens they would float
        # behind the result at the top of the screen.
        if math.cos(a) < -0.5:
            continue
        kids.append({"name": f"Balloon {i}", "position": vec((math.sin(a) * 4.5, 3.2 + (i % 3) * 0.6, math.cos(a) * 4.5 + 2)),
                     "scale": [0.6, 0.75, 0.6], "components": [{"type": "MeshFilter", "mesh": "builtin/Sphere"},
                                                               {"type": "MeshRenderer", "material": "builtin/Lit",
                                                                "color": colors[i % len(colors)]}]})
    # The level-end camera: the rig is hidden at the finish, this one shows the wave.
    kids.append({"name": "End Camera", "tag": "MainCamera", "position": [0, 2.4, -7.0], "rotation": [8, 0, 0],
                 "components": [{"type": "Camera", "fieldOfView": 55, "depth": 1, "clearFlags": "Skybox"}]})
    return group("Complete Scenery", kids, at, id="complete", active=False)


def pads_and_buttons(spots, height, color):
    """Raised pads (tops at y + height) with a button on each: buttons are pressed by
    landing, so they never sit flush with the path. The buttons are the only children
    of ButtonsCollection, which the level counts."""
    pads = [block(f"Pad {i + 1}", (x, y + height / 2, z), (2.2, height, 2.2), color) for i, (x, y, z) in enumerate(spots)]
    presses = [instance("Button", name=f"Button {i + 1}", position=(x, y + height, z)) for i, (x, y, z) in enumerate(spots)]
    return [group("Pads", pads), group("ButtonsCollection", presses, id="buttons")]


def founder(at, key, yaw=180, reach=None, overrides=None):
    """A sign with a hint. Its board's face is its -Z side: a yaw of 0 faces a player coming
    along +Z. `reach` is the radius of the volume that opens the hint."""
    overrides = dict(overrides or {})
    root = dict(overrides.pop("", {}))
    root["FounderInteraction"] = {"keytext": key, "DialogManager": UI + "/Dialog"}
    if reach:
        root["SphereCollider"] = {"radius": reach}
    return instance("Founder", position=at, rotation=(0, yaw, 0), overrides={"": root, **overrides})


def fall_volume(y):
    return instance("FallVolume", position=(0, y, 0))


def jump_to(frm, to, before=4.3):
    """The take-off point `before` metres short of `to` on the line from `frm`."""
    dx, dz = to[0] - frm[0], to[2] - frm[2]
    length = math.hypot(dx, dz)
    return (to[0] - dx / length * before, frm[1], to[2] - dz / length * before)


def write_route(path, waypoints):
    with open(path, "w") as f:
        json.dump({"_comment": "The route the play test follows: a gamepad run that lands on every button.",
                   "waypoints": waypoints}, f, indent=1)
        f.write("\n")


def wp(at, jump=False, settle=False, tolerance=0.4, wait=0):
    """A waypoint; `wait` holds still there for that many seconds (a bridge lowering)."""
    w = {"at": vec(at)}
    if jump:
        w["jump"] = True
    if settle:
        w["settle"] = True
    if tolerance != 0.4:
        w["tolerance"] = tolerance
    if wait:
        w["wait"] = round(wait, 2)
    return w
