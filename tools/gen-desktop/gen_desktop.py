#!/usr/bin/env python3
"""Writes what a Linux desktop needs to list and start the installed game into
packaging/linux/: the icon at the sizes desktops use (PNG, and SVG for any size), the
desktop entry, the AppStream metainfo and the package description. The texts come
from the language files (keys "app_summary" and "app_description"), so they read the
same as the game in its six languages. Standard library only; the output is the same
on every run."""
import math
import os
import sys
import textwrap
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from pngfile import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "packaging", "linux")
APP_ID = "com.brambel.ButtonRush"
NAME = "Button Rush"
VERSION, RELEASED = "0.1.0", "2026-12-23"
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
LANGUAGES = [("english", None), ("spanish", "es"), ("french", "fr"), ("german", "de"), ("italian", "it"),
             ("portuguese", "pt")]

# --- The icon: a red button on a white base, a dotted jump landing on it, on green ---
# Shapes in a unit square (y down), painted in order.
GREEN_TOP, GREEN_BOTTOM = (0x4C, 0xD9, 0x8F), (0x1B, 0x8A, 0x5A)
BASE_TOP, BASE_SIDE = (0xF4, 0xF1, 0xE8), (0xB9, 0xB3, 0xA3)
CAP_TOP, CAP_SIDE = (0xFF, 0x4D, 0x5A), (0xB8, 0x26, 0x33)
BALL, EYE, PUPIL, DOT = (0x2E, 0x86, 0xDE), (0xFF, 0xFF, 0xFF), (0x10, 0x18, 0x20), (0xFF, 0xFF, 0xFF)
MARGIN, CORNER = 0.04, 0.2


def arc_dots():
    """The trail of a jump: a parabola from the lower left over its top at x 0.34, down to
    the ball landing on the cap."""
    return [(x, 0.22 + 9.07 * (x - 0.34) ** 2, 0.022 + 0.004 * i) for i, x in enumerate((0.13, 0.2, 0.27, 0.34))]


def cylinder(cx, top, bottom, rx, ry, top_color, side_color):
    return [("ellipse", (cx, bottom, rx, ry), side_color), ("rect", (cx - rx, top, cx + rx, bottom), side_color),
            ("ellipse", (cx, top, rx, ry), top_color)]


def shapes():
    s = [("background", None, None)]
    s += cylinder(0.5, 0.70, 0.77, 0.34, 0.11, BASE_TOP, BASE_SIDE)
    s += cylinder(0.5, 0.64, 0.69, 0.23, 0.075, CAP_TOP, CAP_SIDE)
    s += [("circle", d, DOT) for d in arc_dots()]
    s += [("circle", (0.5, 0.45, 0.12), BALL), ("circle", (0.46, 0.42, 0.035), EYE), ("circle", (0.55, 0.42, 0.035), EYE),
          ("circle", (0.47, 0.43, 0.016), PUPIL), ("circle", (0.56, 0.43, 0.016), PUPIL)]
    return s


def in_rounded_square(x, y):
    lo, hi = MARGIN, 1 - MARGIN
    if x < lo or x > hi or y < lo or y > hi:
        return False
    cx = min(max(x, lo + CORNER), hi - CORNER)
    cy = min(max(y, lo + CORNER), hi - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def color_at(x, y, painted):
    """The colour at one sample point, or None outside the icon."""
    out = None
    for kind, g, c in painted:
        if kind == "background":
            if not in_rounded_square(x, y):
                return None
            f = (y - MARGIN) / (1 - 2 * MARGIN)
            out = tuple(GREEN_TOP[i] + (GREEN_BOTTOM[i] - GREEN_TOP[i]) * f for i in range(3))
        elif kind == "ellipse":
            if ((x - g[0]) / g[2]) ** 2 + ((y - g[1]) / g[3]) ** 2 <= 1:
                out = c
        elif kind == "rect":
            if g[0] <= x <= g[2] and g[1] <= y <= g[3]:
                out = c
        elif kind == "circle":
            if (x - g[0]) ** 2 + (y - g[1]) ** 2 <= g[2] ** 2:
                out = c
    return out


def render(size):
    ss = 4 if size <= 128 else (3 if size <= 256 else 2)
    painted = shapes()
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(ss):
                for sx in range(ss):
                    c = color_at((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size, painted)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = ss * ss
            row += [int(round(r / a)), int(round(g / a)), int(round(b / a)), int(round(255 * a / n))] if a else [0, 0, 0, 0]
        rows.append(row)
    return rows


def hex_color(c):
    return "#%02X%02X%02X" % tuple(int(round(v)) for v in c)


def write_svg(path):
    u = 512
    lo, side, corner = MARGIN * u, (1 - 2 * MARGIN) * u, CORNER * u
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
             '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="{hex_color(GREEN_TOP)}"/><stop offset="1" stop-color="{hex_color(GREEN_BOTTOM)}"/>'
             '</linearGradient></defs>',
             f'<rect x="{lo:g}" y="{lo:g}" width="{side:g}" height="{side:g}" rx="{corner:g}" fill="url(#g)"/>']
    for kind, g, c in shapes()[1:]:
        if kind == "ellipse":
            parts.append(f'<ellipse cx="{g[0] * u:g}" cy="{g[1] * u:g}" rx="{g[2] * u:g}" ry="{g[3] * u:g}" fill="{hex_color(c)}"/>')
        elif kind == "rect":
            parts.append(f'<rect x="{g[0] * u:g}" y="{g[1] * u:g}" width="{(g[2] - g[0]) * u:g}" height="{(g[3] - g[1]) * u:g}" '
                         f'fill="{hex_color(c)}"/>')
        else:
            parts.append(f'<circle cx="{g[0] * u:g}" cy="{g[1] * u:g}" r="{g[2] * u:g}" fill="{hex_color(c)}"/>')
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


# --- Texts -----------------------------------------------------------------------------

def texts(key):
    """{language code or None: text} of one key in every language file."""
    found = {}
    for name, code in LANGUAGES:
        root = ET.parse(os.path.join(ROOT, "assets", "Languages", name + ".xml")).getroot()
        for t in root:
            if t.get("key") == key:
                found[code] = (t.text or "").replace("//", "\n")
    if None not in found:
        raise SystemExit(f"english.xml has no key {key}")
    return found


def write_desktop(summary):
    lines = ["[Desktop Entry]", "Type=Application", f"Name={NAME}"]
    lines += [f"Comment={summary[None]}"] + [f"Comment[{c}]={summary[c]}" for _, c in LANGUAGES if c and c in summary]
    lines += ["Exec=button-rush", f"Icon={APP_ID}", "Terminal=false", "Categories=Game;ArcadeGame;",
              "Keywords=platformer;3D;jump;buttons;time trial;", ""]
    with open(os.path.join(OUT, APP_ID + ".desktop"), "w") as f:
        f.write("\n".join(lines))


def write_metainfo(summary, description):
    x = ['<?xml version="1.0" encoding="UTF-8"?>', '<component type="desktop-application">',
         f"  <id>{APP_ID}</id>", "  <metadata_license>CC0-1.0</metadata_license>",
         "  <project_license>LicenseRef-proprietary</project_license>", f"  <name>{NAME}</name>"]
    for _, code in LANGUAGES:
        if code in summary:
            lang = f' xml:lang="{code}"' if code else ""
            x.append(f"  <summary{lang}>{escape(summary[code])}</summary>")
    x.append("  <description>")
    for _, code in LANGUAGES:
        if code in description:
            lang = f' xml:lang="{code}"' if code else ""
            for para in description[code].split("\n"):
                x.append(f"    <p{lang}>{escape(para)}</p>")
    x.append("  </description>")
    # developer_name is what Debian 12's AppStream (0.16) reads.
    x += ["  <developer_name>Brambel</developer_name>",
          f'  <launchable type="desktop-id">{APP_ID}.desktop</launchable>',
          "  <provides>", "    <binary>button-rush</binary>", "  </provides>",
          "  <categories>", "    <category>Game</category>", "    <category>ArcadeGame</category>", "  </categories>",
          "  <supports>", '    <control>keyboard</control>', '    <control>gamepad</control>', '    <control>touch</control>',
          "  </supports>",
          '  <content_rating type="oars-1.1">', '    <content_attribute id="violence-cartoon">mild</content_attribute>',
          "  </content_rating>",
          "  <releases>", f'    <release version="{VERSION}" date="{RELEASED}"/>', "  </releases>",
          "</component>", ""]
    with open(os.path.join(OUT, APP_ID + ".metainfo.xml"), "w") as f:
        f.write("\n".join(x))


def write_package_description(summary, description):
    """For the Debian package (cmake/Install.cmake reads it): the summary on the first
    line, then the long text in lines of at most 79 characters, paragraphs apart."""
    paragraphs = ["\n".join(textwrap.wrap(p, 79)) for p in description[None].split("\n")]
    with open(os.path.join(OUT, "description.txt"), "w") as f:
        f.write(summary[None] + "\n" + "\n\n".join(paragraphs) + "\n")


def main():
    os.makedirs(os.path.join(OUT, "icons"), exist_ok=True)
    summary, description = texts("app_summary"), texts("app_description")
    write_desktop(summary)
    write_metainfo(summary, description)
    write_package_description(summary, description)
    write_svg(os.path.join(OUT, "icons", "button-rush.svg"))
    for size in SIZES:
        write_png(os.path.join(OUT, "icons", f"button-rush-{size}.png"), size, size, render(size))
    print("wrote the desktop entry, metainfo, description and icons into packaging/linux/")


if __name__ == "__main__":
    main()
