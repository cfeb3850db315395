# For each state: an animator that stays in it (MoveSpeed 1), in /tmp/lineup-assets.
import json, sys
state = sys.argv[1]
d = json.load(open("/work/main/assets/animators/Character.json"))
d["defaultState"] = state
for p in d["parameters"]:
    if p["name"] == "MoveSpeed": p["default"] = 1
d["transitions"] = []
json.dump(d, open("/tmp/lineup-assets/animators/Character.json", "w"))
