"""Draws the faces of the card game from cards.json beside its atlas: each a prop on a paper card, 136 a side,
with the edge below that buttons have, into the folder CardAtlas.

    {"faces": ["red-apple", "carrot", ...]}    # props, in the order in which the atlas lists them
"""
import props
from jigsaws import SVG, VIEW_BOX
from pipeline import npm
from pipeline.project import ContentError, read_json

SIDE, EDGE, RADIUS, PROP = 136, 10, 24, 100
PAPER, SAND = "#FFF8EC", "#E8D9BC"


def inputs(project):
    return [npm.LOCK_FILE, *project.content_files("cards.json")]


def generate(project):
    assets = {}
    for path in project.content_files("cards.json"):
        folder = path.parent.relative_to(project.content).as_posix()
        faces = read_json(path).get("faces", [])
        if len(set(faces)) != len(faces):
            raise ContentError(f"{path}: a face is named twice")
        for index, name in enumerate(faces):
            assets[f"{folder}/CardAtlas/{index + 1:02d}-{name}.svg"] = _card(path, name)
    return assets


def _card(path, name):
    match = SVG.search(props.draw(name))
    if not match or not VIEW_BOX.search(match[1]):
        raise ContentError(f"{path}: {name} is no prop")
    view_box = VIEW_BOX.search(match[1])[1]
    inset = (SIDE - PROP) / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{SIDE}" height="{SIDE}" viewBox="0 0 {SIDE} {SIDE}">'
            f'<rect x="2" y="2" width="{SIDE - 4}" height="{SIDE - 4}" rx="{RADIUS}" fill="{SAND}"/>'
            f'<rect x="2" y="2" width="{SIDE - 4}" height="{SIDE - 4 - EDGE}" rx="{RADIUS}" fill="{PAPER}"/>'
            f'<svg x="{inset}" y="{inset - EDGE / 2}" width="{PROP}" height="{PROP}" viewBox="{view_box}">'
            f'{match[2]}</svg></svg>\n')
