#!/usr/bin/env python3
"""Makes every asset that is generated rather than written by hand.

A generator is a module under tools/ with two functions of a pipeline.project.Project:

    inputs(project)    the files (Path) and other values (str) that its result depends on
    generate(project)  {address: str or bytes}; raises ContentError for a fault in the content

It runs only when its inputs or the Python files beside it have changed.
"""
import argparse
import importlib
import sys
from pathlib import Path

from pipeline.builder import build
from pipeline.project import ContentError, Project

GENERATORS = [
    "cards",
    "cases",
    "cast",
    "fonts",
    "jigsaws",
    "props",
    "sounds.clips",
    "texts.game_tables",
    "texts.mode_tables",
    "texts.play_order",
    "texts.sdk_tables",
    "texts.spotwise_tables",
    "texts.translation_gaps",
]


def main():
    project = Project()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", nargs="?", type=Path, default=project.root / "build/generated")
    output = parser.parse_args().output
    try:
        build(project, [importlib.import_module(name) for name in GENERATORS], output)
    except ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
