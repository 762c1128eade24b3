"""Draws each detective case's picture from the parts that its config.json places.

A part with an "art" member is drawn, in the order of "part", into the box that its "dx", "dy", "width" and
"height" give (top left corner, y down, in picture units). The first part is the picture itself: its "name" is
the picture's file name, its box the whole picture, and its "art" the backdrop. The game reads none of these
extra members.

    {"name": "cake", "nodeName": "cake", "dx": 380, "dy": 560, "width": 140, "height": 140,
     "art": "props/shortcake.svg",      # or "cast/...", "Stage/...", or "./crumbs.svg" beside the config.json
     "flip": true,                      # mirrored, optional
     "rotate": -12,                     # degrees clockwise about its middle, optional
     "opacity": 0.5}                    # optional

A "listPicture" at the top names the case's picture on its card in the list, which is the same picture drawn smaller.

The art keeps its proportions and stands at the bottom middle of its box ("fit": "fill" stretches it instead).
A part without "art" is drawn by nothing: it only marks a spot of the picture for a doubt.
"""
import re
from pathlib import Path

import props
from cast.figure import draw as draw_person
from pipeline import npm, opacity
from pipeline.project import ContentError, read_json

ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.S)
ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
ID = re.compile(r'\bid="([^"]+)"')
KEPT = {"width", "height", "viewBox", "xmlns", "xmlns:xlink", "x", "y", "version"}
LIST_WIDTH = 300
CAST_FILES = sorted((Path(__file__).parent / "cast").glob("*.py"))


def inputs(project):
    configs = _configs(project)
    return [npm.LOCK_FILE, *CAST_FILES, *(project.content / "Stage").glob("*.svg"),
            *configs, *(path for config in configs for path in sorted(config.parent.glob("*.svg")))]


def generate(project):
    assets = {}
    for path in _configs(project):
        folder = path.parent.relative_to(project.content).as_posix()
        try:
            name, svg = draw_case(project, path)
        except (KeyError, TypeError, ValueError, IndexError) as error:
            raise ContentError(f"{path}: {error!r}") from None
        assets[f"{folder}/{name}.svg"] = svg
        if "listPicture" in read_json(path):
            # The card in the list shows the same picture, smaller.
            assets[f"Assets/Del/Textures/list/{read_json(path)['listPicture']}.svg"] = _resized(svg, LIST_WIDTH)
    return assets


def _resized(svg, width):
    attributes = dict(ATTRIBUTE.findall(ROOT.search(svg)[1]))
    height = round(width * float(attributes["height"]) / float(attributes["width"]))
    return svg.replace(f'width="{attributes["width"]}" height="{attributes["height"]}"', f'width="{width}" height="{height}"', 1)


def _configs(project):
    return [path for path in project.content_files("config.json") if "/Del/Textures/level/" in path.as_posix()]


def draw_case(project, path):
    """The picture's name and its SVG."""
    config = read_json(path)
    parts = config.get("part", [])
    if not parts or "art" not in parts[0]:
        raise ContentError(f"{path}: the first part must be the picture itself, with its backdrop as \"art\"")
    picture = parts[0]
    width, height = picture["width"], picture["height"]
    layers = [_layer(project, path, part, index) for index, part in enumerate(parts) if "art" in part]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n' + "".join(layers) + "</svg>\n")
    # Opened with its case, the picture is rasterised while the player waits.
    return picture["name"], opacity.fold(svg)


def _layer(project, path, part, index):
    text = _art(project, path, part["art"])
    match = ROOT.search(text)
    if not match:
        raise ContentError(f"{path}: {part['art']} is no SVG")
    attributes = dict(ATTRIBUTE.findall(match[1]))
    body = _prefixed(match[2], f"p{index}-")
    box = attributes.get("viewBox") or f"0 0 {attributes['width']} {attributes['height']}"
    x, y, w, h = part.get("dx", 0), part.get("dy", 0), part["width"], part["height"]
    fit = "none" if part.get("fit") == "fill" else "xMidYMax meet"
    kept = "".join(f' {key}="{value}"' for key, value in attributes.items() if key not in KEPT)
    inner = (f'<svg x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" viewBox="{box}" '
             f'preserveAspectRatio="{fit}" overflow="visible"{kept}>{body}</svg>')
    transforms = []
    middle = (x + w / 2, y + h / 2)
    if part.get("rotate"):
        transforms.append(f"rotate({part['rotate']:g} {middle[0]:g} {middle[1]:g})")
    if part.get("flip"):
        transforms.append(f"translate({2 * middle[0]:g} 0) scale(-1 1)")
    opacity = f' opacity="{part["opacity"]:g}"' if "opacity" in part else ""
    return f'<g transform="{" ".join(transforms)}"{opacity}>{inner}</g>\n' if transforms or opacity else inner + "\n"


def _art(project, path, address):
    if address.startswith("props/") and address.endswith(".svg"):
        return props.draw(address.removeprefix("props/").removesuffix(".svg"))
    if address.startswith("cast/") and address.endswith(".svg"):
        return draw_person(address.removeprefix("cast/").removesuffix(".svg"))
    if address.startswith("Stage/"):
        return (project.content / address).read_text()
    if address.startswith("./"):
        return (path.parent / address).read_text()
    raise ContentError(f'{path}: "{address}" is no prop, person, stage picture or picture beside it')


def _prefixed(body, prefix):
    """The body with its ids made its own, so that two layers' ids never meet."""
    ids = set(ID.findall(body))
    if not ids:
        return body
    body = ID.sub(lambda m: f'id="{prefix}{m[1]}"', body)
    for name in ids:
        body = body.replace(f"url(#{name})", f"url(#{prefix}{name})").replace(f'href="#{name}"', f'href="#{prefix}{name}"')
    return body


def preview(number, output):
    """Draws the case's picture with the rectangle of every node that a doubt names, for the author."""
    import subprocess

    from pipeline.project import Project

    project = Project()
    path = project.content / f"Assets/Del/Textures/level/level_{number}/config.json"
    config = read_json(path)
    _, svg = draw_case(project, path)
    parts = {part.get("nodeName"): part for part in config.get("part", [])}
    marks = []
    for kind, colour in (("tips", "#FFB02E"), ("decrypt", "#F92F60")):
        for doubt, names in config.get(kind, {}).items():
            for name in [names] if isinstance(names, str) else names:
                part = parts[name]
                x, y, w, h = part.get("dx", 0), part.get("dy", 0), part["width"], part["height"]
                marks.append(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{colour}" fill-opacity="0.18" '
                             f'stroke="{colour}" stroke-width="4"/>'
                             f'<text x="{x + 6:g}" y="{y + 26:g}" font-family="sans-serif" font-size="24" font-weight="bold" '
                             f'fill="#321B41" stroke="#FFFFFF" stroke-width="5" paint-order="stroke">{doubt}: {name}</text>')
    end = svg.rindex("</svg>")
    svg = svg[:end] + "".join(marks) + svg[end:]
    subprocess.run(["rsvg-convert", "-o", output], input=svg.encode(), check=True)


def main():
    import argparse

    parser = argparse.ArgumentParser(description="Draws a case's picture with its clue nodes marked: red answers, "
                                                 "yellow the spots that the first case rings.")
    parser.add_argument("case", type=int, help="the case number, as in level_18")
    parser.add_argument("-o", "--output", required=True, help="the PNG file to write")
    args = parser.parse_args()
    preview(args.case, args.output)


if __name__ == "__main__":
    main()
