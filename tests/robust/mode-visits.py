#!/usr/bin/env python3
"""Enters and leaves every mode again and again, winning a level of each on the way, and measures the memory.

Each round goes into every mode in turn as a player does, from the home screen, wins its first level, and leaves
it by the back key and the buttons that confirm it. The game's memory is read after the first tenth of the
rounds and after the last; it must not have grown by more than a little, which is what a single reading wanders.

    tests/robust/mode-visits.py build/tricklet-drive [--rounds 100] [--most-growth MiB]
"""
import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from modes import EVERY_MODE_OPEN, HOME, ROUTES

MEMORY = re.compile(r"^memory is ([\d.]+)$", re.M)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", type=Path)
    parser.add_argument("--rounds", type=int, default=100)
    parser.add_argument("--most-growth", type=float, default=2, help="in MiB")
    arguments = parser.parse_args()
    first = max(1, arguments.rounds // 10)
    visits = "".join(route + HOME for route in ROUTES.values())
    script = (f"{EVERY_MODE_OPEN}launch\ndismiss\nrepeat {first}\n{visits}end\nprint memory\n"
              f"repeat {arguments.rounds - first}\n{visits}end\nprint memory\n")
    with tempfile.TemporaryDirectory() as scratch:
        path = Path(scratch) / "visits.play"
        path.write_text(script)
        done = subprocess.run([str(arguments.drive.resolve()), "run", "--no-messages", str(path)],
                              capture_output=True, text=True)
    readings = [float(reading) for reading in MEMORY.findall(done.stderr)]
    if done.returncode != 0 or len(readings) != 2:
        sys.exit(f"the rounds did not finish:\n{done.stdout}{done.stderr}")
    growth = readings[1] - readings[0]
    print(f"{len(ROUTES)} modes: {readings[0]:.1f} MiB after {first} rounds, {readings[1]:.1f} MiB after "
          f"{arguments.rounds}, {growth:+.2f} MiB")
    if growth > arguments.most_growth:
        print(f"FAIL the memory grew by more than {arguments.most_growth} MiB")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
