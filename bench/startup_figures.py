#!/usr/bin/env python3
"""Start-up figures: from process start to the first frame of the boot scene (the
maker's logo) and to the first frame of the menu, rendered at 1280x720 in a window of
SDL's offscreen video driver. Five runs, each with a fresh data folder (a first run).

    python3 bench/startup_figures.py build/release/button-rush
"""
import os
import subprocess
import sys
import tempfile
import time

env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
results = []
for run in range(5):
    d = tempfile.mkdtemp()
    t0 = time.monotonic()
    p = subprocess.Popen([sys.argv[1], "--data-dir", d, "--width", "1280", "--height", "720", "--frames", "400"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
    got = {}
    for line in p.stdout:
        if "First frame of" in line:
            got[line.split("'")[1]] = (time.monotonic() - t0, line.strip())
        if "Menu" in got:
            p.kill(); break
    p.wait()
    results.append(got)
    print({k: round(v[0], 3) for k, v in got.items()}, got.get("Boot", ("", ""))[1])
boot = sorted(r["Boot"][0] for r in results if "Boot" in r)
menu = sorted(r["Menu"][0] for r in results if "Menu" in r)
if boot and menu:
    print("median: first logo frame %.3f s, first menu frame %.3f s" % (boot[len(boot) // 2], menu[len(menu) // 2]))
