"""Cuts each jigsaw's picture into its pieces: from a jigsaw.json, a config.json and a folder "atlas" beside it.

    {
      "note": "For the artist: what the picture is.",
      "picture": "props/ear-of-corn.svg",       # or "./corn.svg", beside the jigsaw.json
      "height": 480,                            # of the finished picture, in level units
      "pieces": {"tip": 0.3, "cob": 0.7, "husk": 1, "worm": "./worm.svg"},
      "decoys": {"carrot": {"picture": "props/carrot.svg", "from": 0.3, "to": 0.7}, "slug": "./slug.svg"},
      "pile": [["cob", -300, 80, 12], ...]      # every piece and decoy once, back to front: name, x, y, angle
    }

A piece that is a share is a band cut across the picture, from where the band above it ends, so the bands go
from top to bottom; it is as wide as the picture. A piece that is a picture of its own lies loose on the
finished picture: its viewBox is where, in the finished picture's own units, and it is drawn at that scale.
Pieces are drawn back to front, in their order. A decoy is a band of another picture, or a loose picture.
The finished picture stands in the middle of the target frame; the pile's places are from the middle of the
pile, y up. Pieces are named after their keys.
"""
import json
import re

import props
from pipeline import npm
from pipeline.project import ContentError, read_json

FRAME = (540, 960)
SVG = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.S)
VIEW_BOX = re.compile(r'viewBox="([^"]+)"')


def inputs(project):
    sources = project.content_files("jigsaw.json")
    return [npm.LOCK_FILE, *sources, *(path for source in sources for path in sorted(source.parent.glob("*.svg")))]


def generate(project):
    assets = {}
    for path in project.content_files("jigsaw.json"):
        folder = path.parent.relative_to(project.content).as_posix()
        try:
            assets.update(_cut(path, folder))
        except (KeyError, TypeError, ValueError) as error:
            raise ContentError(f"{path}: {error!r}") from None
    return assets


def _cut(path, folder):
    source = read_json(path)
    height = source["height"]
    frame = _view_box(path, source["picture"])
    assets, dst, sizes = {}, [], {}
    top = 0
    for name, piece in source["pieces"].items():
        if isinstance(piece, str):
            svg, width, piece_height, (x, y) = _loose(path, piece, frame, height)
            dst.append(_record(name, width, piece_height, FRAME[0] + x, FRAME[1] + y))
        else:
            svg, width, piece_height = _band(path, source["picture"], height, top, piece)
            middle = (top + piece) / 2 * height
            dst.append(_record(name, width, piece_height, FRAME[0], FRAME[1] + middle - height / 2))
            top = piece
        assets[f"{folder}/atlas/{name}.svg"] = svg
        sizes[name] = (width, piece_height)
    for name, decoy in source.get("decoys", {}).items():
        if name in sizes:
            raise ContentError(f'{path}: "{name}" is both a piece and a decoy')
        if isinstance(decoy, str):
            svg, width, piece_height, _ = _loose(path, decoy, frame, height)
        else:
            svg, width, piece_height = _band(path, decoy["picture"], decoy.get("height", height), decoy["from"],
                                             decoy["to"])
        assets[f"{folder}/atlas/{name}.svg"] = svg
        sizes[name] = (width, piece_height)
    src = []
    for name, x, y, angle in source["pile"]:
        if name not in sizes:
            raise ContentError(f'{path}: the pile holds "{name}", which is no piece')
        src.append({**_record(name, *sizes[name], FRAME[0] + x, FRAME[1] - y), "angle": angle})
    if sorted(entry["name"] for entry in src) != sorted(sizes):
        raise ContentError(f"{path}: the pile must hold every piece and decoy once")
    config = {"width": 1080, "height": 1920, "dst": dst, "src": src}
    assets[f"{folder}/config.json"] = json.dumps(config, indent=1) + "\n"
    return assets


def _record(name, width, height, dx, dy):
    return {"name": name, "width": round(width), "height": round(height), "dx": round(dx, 1), "dy": round(dy, 1),
            "nodeName": name, "angle": 0}


def _band(path, picture, height, top, bottom):
    """The slice of a picture between two shares of its height, drawn as tall as its share of `height`."""
    if not 0 <= top < bottom <= 1:
        raise ContentError(f"{path}: {picture}: a piece runs from {top} to {bottom}")
    attributes, body = _parse(path, picture)
    x, y, w, h = _numbers(attributes)
    width = height * w / h
    piece_height = (bottom - top) * height
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{width:.1f}" height="{piece_height:.1f}" '
           f'viewBox="{x:g} {y + top * h:.3f} {w:g} {(bottom - top) * h:.3f}">{body}</svg>\n')
    return svg, width, piece_height


def _loose(path, picture, frame, height):
    """A picture lying on the finished one where its viewBox says, at the scale the finished one is drawn at;
    and where its middle lies from the finished picture's middle."""
    attributes, body = _parse(path, picture)
    x, y, w, h = _numbers(attributes)
    fx, fy, fw, fh = frame
    scale = height / fh
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{w * scale:.1f}" height="{h * scale:.1f}" viewBox="{x:g} {y:g} {w:g} {h:g}">{body}</svg>\n')
    middle = ((x + w / 2 - fx - fw / 2) * scale, (y + h / 2 - fy - fh / 2) * scale)
    return svg, w * scale, h * scale, middle


def _view_box(path, picture):
    return _numbers(_parse(path, picture)[0])


def _numbers(attributes):
    x, y, w, h = (float(v) for v in VIEW_BOX.search(attributes)[1].split())
    return x, y, w, h


def _parse(path, picture):
    if picture.startswith("props/"):
        text = props.draw(picture.removeprefix("props/").removesuffix(".svg"))
    elif picture.startswith("./"):
        text = (path.parent / picture).read_text()
    else:
        raise ContentError(f'{path}: "{picture}" is neither a prop nor a picture beside it')
    match = SVG.search(text)
    if not match or not VIEW_BOX.search(match[1]):
        raise ContentError(f"{path}: {picture} is no SVG with a viewBox")
    return match[1], match[2]
