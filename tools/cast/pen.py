"""The palette, and SVG elements in the game's flat manner."""
INK, WHITE, SNOW, GREY = "#321B41", "#FFFFFF", "#F3EEF8", "#D3D3D3"
RED, ORANGE, AMBER, YELLOW, GREEN = "#F8312F", "#FF6723", "#FFB02E", "#FCD53F", "#00B865"
BLUE, DEEP_BLUE, NAVY, PURPLE, ROSE, PINK = "#00A6ED", "#0074BA", "#433B6B", "#8D65C5", "#F92F60", "#FF8FB8"
TAN, BROWN = "#D3883E", "#7D4533"
MOUTH, TONGUE, TEAR = "#990839", "#FF8687", "#26C9FC"


def line(path, colour=INK, width=9):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def shape(path, colour):
    return f'<path d="{path}" fill="{colour}"/>' if path else ""


def soft(path, colour, radius=5):
    """A shape grown by `radius`, which rounds its corners."""
    return f'<path d="{path}" fill="{colour}" stroke="{colour}" stroke-width="{2 * radius}" stroke-linejoin="round"/>'


def oval(x, y, rx, ry, colour):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}"/>'


def dots(radius, colour, *centres):
    return "".join(oval(x, y, radius, radius, colour) for x, y in centres)


def discs(radius, *centres):
    """Path data for circles, to join to other path data."""
    arc = f"a{radius} {radius} 0 1 1"
    return "".join(f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0" for x, y in centres)


def box(x, y, width, height, radius, colour):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def moved(transform, *elements):
    return f'<g transform="{transform}">{"".join(elements)}</g>'


def mirrored(element, axis=0):
    """The element and its reflection in the vertical line x = axis."""
    return element + moved(f"matrix(-1 0 0 1 {2 * axis} 0)", element)


def faint(opacity, *elements):
    return f'<g opacity="{opacity}">{"".join(elements)}</g>'


def star(x, y, radius, colour):
    points = "M0-10l3 6.4l6.8 .8l-5 4.8l1.3 6.8l-6.1-3.4l-6.1 3.4l1.3-6.8l-5-4.8l6.8-.8z"
    return moved(f"translate({x} {y}) scale({radius / 10})", soft(points, colour, 1))


def drop(x, y, scale=1):
    return moved(f"translate({x} {y}) scale({scale})", shape("M0-24q16 20 16 30a16 16 0 0 1-32 0q0-10 16-30z", TEAR))


def darker(colour, amount=0.12):
    """The colour's one shade: a step towards the ink."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(INK[1:]))
    return "#" + bytes(round(own + (ink - own) * amount) for own, ink in channels).hex().upper()
