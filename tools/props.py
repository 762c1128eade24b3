#!/usr/bin/env python3
"""Finds and shows props. The build unpacks each one that is mentioned as props/NAME.svg."""
import argparse
import json
import re
import sys
from functools import cache

from pipeline import npm
from pipeline.project import ContentError, unknown

SIZE = 256
SKIN_TONE = re.compile(r"-(light|medium|dark)$")


@cache
def icon_set():
    return json.loads((npm.package("@iconify-json/fluent-emoji-flat") / "icons.json").read_bytes())


def names():
    return sorted([*icon_set()["icons"], *icon_set()["aliases"]])


def draw(name):
    icons = icon_set()
    alias = icons["aliases"].get(name, {"parent": name})
    if alias["parent"] not in icons["icons"]:
        raise ContentError(unknown("prop", name, search([""])))
    icon = {**icons, **icons["icons"][alias["parent"]]}
    body = icon["body"]
    if alias.get("hFlip"):
        body = f'<g transform="matrix(-1 0 0 1 {icon["width"]} 0)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {icon["width"]} {icon["height"]}">{body}</svg>\n')


def search(words):
    """The names that hold any of the words, without the skin-tone variants."""
    return [name for name in names() if any(word in name for word in words) and not SKIN_TONE.search(name)]


def inputs(project):
    return [npm.LOCK_FILE, *sorted(project.mentions("props"))]


def generate(project):
    return project.draw_mentioned("props", draw)


def main():
    from pipeline.sheet import write_sheet

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=["search", "sheet"], help="match parts of names, or take exact names")
    parser.add_argument("words", nargs="+")
    parser.add_argument("-o", "--output", help="draw the props on a labelled sheet in this PNG file")
    args = parser.parse_intermixed_args()
    found = search(args.words) if args.command == "search" else args.words
    if not found:
        sys.exit("no prop matches")
    try:
        pictures = [(name, draw(name)) for name in found]
    except ContentError as error:
        sys.exit(str(error))
    print(" ".join(found))
    if args.output:
        write_sheet(pictures, args.output)


if __name__ == "__main__":
    main()
