# Writes assets/scenes/CharacterLineup.scene.json (and a /tmp variant seen from behind).
import json, sys
back = len(sys.argv) > 1 and sys.argv[1] == "back"
chars = []
for i in range(6):
    chars.append({"template": f"Character{i}", "name": f"Character{i}",
                  "position": [round(-3.125 + 1.25 * i, 3), 0, 0], "rotation": [0, 0 if back else 180, 0]})
scene = {
  "_": "The six playable characters side by side, facing the camera: a look at the skins.",
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.7, -7.2], "rotation": [8, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 34, "farClipPlane": 200, "clearFlags": "Skybox"},
                    {"type": "AudioListener"}]},
    {"name": "Sky", "components": [{"type": "SkySystem", "hour": 10, "sunLight": "#sun"}],
     "children": [{"name": "Sun", "id": "sun", "components": [{"type": "Light", "shadows": "Soft"}]}]},
    {"name": "Render Settings", "components": [{"type": "RenderSettings", "sun": "#sun"}]},
    {"name": "Floor", "scale": [3, 1, 3],
     "components": [{"type": "MeshFilter", "mesh": "builtin/Plane"},
                    {"type": "MeshRenderer", "material": "builtin/Lit", "color": [0.45, 0.62, 0.38]},
                    {"type": "BoxCollider", "size": [10, 0.2, 10], "center": [0, -0.1, 0]}]},
  ] + chars,
}
out = sys.argv[2] if len(sys.argv) > 2 else "/work/main/assets/scenes/CharacterLineup.scene.json"
def dump(v, ind=0):
    sp = "  " * ind
    flat = json.dumps(v)
    if len(flat) + len(sp) < 110:
        return flat
    if isinstance(v, dict):
        return "{\n" + ",\n".join(f'{sp}  {json.dumps(k)}: {dump(x, ind + 1)}' for k, x in v.items()) + "\n" + sp + "}"
    if isinstance(v, list):
        return "[\n" + ",\n".join(f'{sp}  {dump(x, ind + 1)}' for x in v) + "\n" + sp + "]"
    return flat
open(out, "w").write(dump(scene) + "\n")
