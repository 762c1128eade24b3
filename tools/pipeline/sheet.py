"""Labelled contact sheets, for choosing and checking pictures."""
import base64
import html
import math
import shutil
import subprocess

LABEL_HEIGHT = 26
SHEET_WIDTH = 1600


def write_sheet(pictures, path, cell=(160, 160), background="#FFF8EC"):
    """Renders (label, SVG text) pairs to a PNG file, each fitted into a cell of that size in pixels."""
    width, height = cell
    columns = min(len(pictures), SHEET_WIDTH // width)
    rows = math.ceil(len(pictures) / columns)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * width}" '
             f'height="{rows * (height + LABEL_HEIGHT)}"><rect width="100%" height="100%" fill="{background}"/>']
    for index, (label, svg) in enumerate(pictures):
        x, y = index % columns * width, index // columns * (height + LABEL_HEIGHT)
        size = min(15, 1.8 * width / len(label))
        parts.append(f'<image x="{x + 6}" y="{y + 6}" width="{width - 12}" height="{height - 8}" '
                     f'href="data:image/svg+xml;base64,{base64.b64encode(svg.encode()).decode()}"/>'
                     f'<text x="{x + width / 2}" y="{y + height + 16}" text-anchor="middle" font-size="{size:.1f}" '
                     f'font-family="sans-serif" fill="#321B41">{html.escape(label)}</text>')
    if not shutil.which("rsvg-convert"):
        raise SystemExit("Drawing a sheet needs rsvg-convert: run scripts/setup --tests, or install librsvg2-bin.")
    subprocess.run(["rsvg-convert", "-o", path], input="".join(parts) + "</svg>", text=True, check=True)
