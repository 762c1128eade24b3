"""Folds an SVG's opacities into its shapes' fill-opacity where that draws the same picture.

An opacity below 1 on an element makes the rasteriser draw it on a layer of its own, as large as the picture,
and lay that over the rest: a picture with thirty of them takes twice as long to rasterise as without. A
shape that is filled and not stroked draws the same with its fill's opacity lowered, and a group's opacity
goes down to its children when there is one, or when they cannot overlap.
"""
import math
import re
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
SHAPES = {f"{SVG}{name}" for name in ("circle", "ellipse", "rect", "path", "polygon", "polyline", "line")}
GROUPS = {f"{SVG}g", f"{SVG}svg", f"{SVG}a"}
NOT_PAINTED = {f"{SVG}{name}" for name in ("clipPath", "defs", "title", "desc", "linearGradient",
                                           "radialGradient", "mask", "pattern", "filter", "symbol", "style")}
LAYERED = ("filter", "mask", "mix-blend-mode")
TRANSFORM = re.compile(r"(matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\)")
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def fold(text):
    """The SVG text with its opacities folded where they can be; the text itself when there are none."""
    # Style sheets can stroke or fade an element from afar; such a picture is left as it is.
    if "opacity=" not in text or "<style" in text or " class=" in text or "style=" in text:
        return text
    ET.register_namespace("", SVG[1:-1])
    ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    root = ET.fromstring(text)
    _walk(root, stroked=False, fill_opacity=1.0)
    return ET.tostring(root, encoding="unicode") + "\n"


def _walk(element, stroked, fill_opacity):
    if element.get("stroke") is not None:
        stroked = element.get("stroke") != "none"
    if element.get("fill-opacity") is not None:
        fill_opacity = float(element.get("fill-opacity"))
    opacity = element.get("opacity")
    if opacity is not None and not any(element.get(key) is not None for key in LAYERED):
        if element.tag in SHAPES and not stroked and not _has_markers(element):
            fill_opacity *= float(opacity)
            del element.attrib["opacity"]
            element.set("fill-opacity", f"{fill_opacity:.4g}")
        elif element.tag in GROUPS and _push_down(element, float(opacity), stroked):
            del element.attrib["opacity"]
    for child in element:
        _walk(child, stroked, fill_opacity)


def _has_markers(element):
    return any(element.get(key) is not None for key in ("marker-start", "marker-mid", "marker-end"))


def _push_down(group, opacity, stroked):
    """Gives the group's opacity to its painted children, if they are one or cannot overlap."""
    children = [child for child in group if child.tag not in NOT_PAINTED]
    if not children or any(child.tag not in SHAPES | GROUPS for child in children):
        return False
    if len(children) > 1:
        if stroked:
            return False
        boxes = [_box(child) for child in children]
        if any(box is None for box in boxes) or _overlap(boxes):
            return False
    for child in children:
        own = float(child.get("opacity", "1"))
        child.set("opacity", f"{own * opacity:.4g}")
    return True


def _overlap(boxes):
    return any(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
               for index, a in enumerate(boxes) for b in boxes[index + 1:])


def _box(element):
    """The element's bounds in its parent's space, stroke width included, or None when they are not known."""
    if element.tag == f"{SVG}svg" or element.get("stroke") not in (None, "none"):
        return None
    value = lambda key: float(element.get(key, "0"))
    if element.tag == f"{SVG}circle":
        box = (value("cx") - value("r"), value("cy") - value("r"), value("cx") + value("r"), value("cy") + value("r"))
    elif element.tag == f"{SVG}ellipse":
        box = (value("cx") - value("rx"), value("cy") - value("ry"), value("cx") + value("rx"),
               value("cy") + value("ry"))
    elif element.tag == f"{SVG}rect":
        box = (value("x"), value("y"), value("x") + value("width"), value("y") + value("height"))
    elif element.tag in GROUPS:
        boxes = [_box(child) for child in element if child.tag not in NOT_PAINTED]
        if not boxes or any(box is None for box in boxes):
            return None
        box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
    else:
        return None
    matrix = _matrix(element.get("transform", ""))
    if matrix is None:
        return None
    corners = [_apply(matrix, x, y) for x in (box[0], box[2]) for y in (box[1], box[3])]
    return (min(c[0] for c in corners), min(c[1] for c in corners), max(c[0] for c in corners),
            max(c[1] for c in corners))


def _matrix(transform):
    matrix = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    rest = TRANSFORM.sub("", transform).strip(" ,")
    if rest:
        return None
    for name, arguments in TRANSFORM.findall(transform):
        numbers = [float(n) for n in NUMBER.findall(arguments)]
        if name == "matrix" and len(numbers) == 6:
            step = tuple(numbers)
        elif name == "translate" and len(numbers) in (1, 2):
            step = (1, 0, 0, 1, numbers[0], numbers[1] if len(numbers) == 2 else 0)
        elif name == "scale" and len(numbers) in (1, 2):
            step = (numbers[0], 0, 0, numbers[-1], 0, 0)
        elif name == "rotate" and len(numbers) in (1, 3):
            angle = math.radians(numbers[0])
            cx, cy = (numbers[1], numbers[2]) if len(numbers) == 3 else (0, 0)
            c, s = math.cos(angle), math.sin(angle)
            step = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        else:
            return None
        matrix = _times(matrix, step)
    return matrix


def _times(m, n):
    return (m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3],
            m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5])


def _apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]
