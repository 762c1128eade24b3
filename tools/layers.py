#!/usr/bin/env python3
"""Fails when a file includes a header from a layer that its own layer does not name.

Every folder of src/ can see every other, since they all include from src/; so CMake alone cannot keep
the engine from reaching up into the game. The build writes the table of layers (build/layers.txt), one
line a target:

    NAME:FOLDER FOLDER...:LAYER LAYER...

with the folders (or single files) relative to the source tree. A file may include its own layer's headers and those of
the layers named on its line. Headers that belong to no layer (tests/support) are followed, so a test
that reaches a layer through them is held to its own line too.

usage: layers.py SOURCE_DIR TABLE
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# The roots that quoted includes are looked up from, besides the including file's own folder.
ROOTS = ("src", "tests", "tools")
SOURCES = (".cpp", ".h")


def read_table(path):
    layers = {}
    for line in Path(path).read_text().splitlines():
        if line.strip():
            name, folders, names = line.split(":")
            layers[name] = (folders.split(), names.split())
    return layers


def owner_of(path, folders):
    """The layer whose folder holds `path` (the deepest one), or None."""
    best = None
    for name, owned in folders.items():
        for folder in owned:
            if path.is_relative_to(folder) and (best is None or len(folder.parts) > len(best[1].parts)):
                best = (name, folder)
    return best and best[0]


def resolve(source, include, tree):
    for base in (source.parent, *(tree / root for root in ROOTS)):
        candidate = base / include
        if candidate.is_file():
            return candidate.resolve()
    return None  # a system or generated header


def check(tree, layers):
    tree = tree.resolve()
    folders = {name: [tree / f for f in owned] for name, (owned, _) in layers.items()}
    faults = []
    for name, (owned, named) in layers.items():
        allowed = {name, *named}
        for folder in folders[name]:
            files = [folder] if folder.is_file() else folder.rglob("*")
            for source in sorted(p for p in files if p.suffix in SOURCES):
                # A file is checked with the layer it belongs to, not with every one whose folder encloses it.
                if owner_of(source, folders) != name:
                    continue
                seen = {source}
                queue = [(source, [])]
                while queue:
                    current, chain = queue.pop()
                    for include in INCLUDE.findall(current.read_text(errors="replace")):
                        target = resolve(current, include, tree)
                        if target is None or target in seen:
                            continue
                        seen.add(target)
                        layer = owner_of(target, folders)
                        if layer is None:
                            queue.append((target, chain + [target]))
                        elif layer not in allowed:
                            via = "".join(f" via {p.relative_to(tree)}" for p in chain)
                            faults.append(f"{source.relative_to(tree)}: {name} includes {include} "
                                          f"of {layer}{via}, but names only {' '.join(sorted(named))}")
    return faults


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("usage: ")[1])
    faults = check(Path(sys.argv[1]), read_table(sys.argv[2]))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
