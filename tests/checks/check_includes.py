#!/usr/bin/env python3
"""Fails when an include breaks the layering of docs/architecture.md: an engine module
(src/platform/<module>) includes a module that comes later in the table "Modules and who
may include whom", or anything of the game (src/game). The table is the source of truth,
so adding a module means adding its row there.

    check_includes.py [REPO]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(platform|game)/([A-Za-z0-9_]+)/', re.M)
ROW = re.compile(r"^\|\s*([a-z][a-z, ]*?)\s*\|")


def module_order(architecture_md):
    """Module names in table order; modules sharing a row ("tween, anim") share a rank."""
    order = {}
    in_table = False
    rank = 0
    with open(architecture_md, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_table = line.strip() == "## Modules and who may include whom"
                continue
            m = ROW.match(line) if in_table else None
            if not m or m.group(1) == "module":
                continue
            for name in m.group(1).split(","):
                order[name.strip()] = rank
            rank += 1
    return order


def violations(repo):
    order = module_order(os.path.join(repo, "docs", "architecture.md"))
    if not order:
        return ["docs/architecture.md: no module table found under 'Modules and who may include whom'"]
    found = []
    platform = os.path.join(repo, "src", "platform")
    for module in sorted(os.listdir(platform)):
        folder = os.path.join(platform, module)
        if not os.path.isdir(folder):
            continue
        if module not in order:
            found.append(f"src/platform/{module}: a module missing from docs/architecture.md's table")
            continue
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, repo)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for m in INCLUDE.finditer(text):
                    layer, target = m.group(1), m.group(2)
                    line = text.count("\n", 0, m.start()) + 1
                    if layer == "game":
                        found.append(f"{rel}:{line}: the engine includes the game (game/{target})")
                    elif target not in order:
                        found.append(f"{rel}:{line}: includes platform/{target}, a module missing from the table")
                    elif order[target] > order[module]:
                        found.append(f"{rel}:{line}: {module} includes {target}, which comes later in the module order")
    return found


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = violations(os.path.abspath(repo))
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) break the module order of docs/architecture.md")
        return 1
    print("includes follow the module order of docs/architecture.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
