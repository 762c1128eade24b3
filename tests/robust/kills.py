#!/usr/bin/env python3
"""Kills the playing game at random moments, and checks what the store holds each time it opens.

Every win whose panel had been shown must be saved, and every tip that is gone must have bought
something: a step of a hint (one tip) or a skip (two). A video watched to the end brings one tip.

    tests/robust/kills.py build/tricklet-drive --kills 200 --seed 1
"""
import argparse
import contextlib
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
TIPS = 500
HINT_COST, SKIP_COST, VIDEO_REWARD = 1, 2, 1
LEVEL_LINE = re.compile(r"PlayPanel\$_LevelText\.text is No\.(\d+)$")


def numbers(text):
    return {int(piece) for piece in (text or "").split(",") if piece}


def read_store(folder):
    # Closed at once: a connection left open for the collector holds the game's next launch up.
    with contextlib.closing(sqlite3.connect(folder / "progress.sqlite")) as database:
        return dict(database.execute("SELECT key, value FROM store"))


def run(drive, folder, script, *, kill_after=None):
    """Runs a script on the folder's store; answers its lines, and whether it was killed."""
    process = subprocess.Popen([str(drive), "run", "--data-dir", str(folder), str(script)],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, start_new_session=True)
    lines = []
    if kill_after is None:
        out, err = process.communicate()
        if process.returncode != 0:
            sys.exit(f"{script.name} failed:\n{err}{out}")
        return err.splitlines(), False
    # The script's prints go to stderr unbuffered, so a line read here was printed before the kill.
    reader = threading.Thread(target=lambda: lines.extend(iter(process.stderr.readline, "")))
    reader.start()
    try:
        process.wait(timeout=kill_after)
        killed = False
    except subprocess.TimeoutExpired:
        # The game plays in a process of the driver's own: kill them all, and wait until they are gone.
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        while group_lives(process.pid):
            time.sleep(0.01)
        killed = True
    reader.join()
    out = process.stdout.read()
    if not killed and process.returncode != 0:
        sys.exit(f"{script.name} failed:\n{''.join(lines)}{out}")
    return [line.rstrip("\n") for line in lines], killed


def group_lives(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def shown_wins(lines):
    wins, level = set(), None
    for line in lines:
        if match := LEVEL_LINE.search(line):
            level = int(match.group(1))
        elif line.endswith('"won" is won') and level is not None:
            wins.add(level)
    return wins


def faults(store, wins):
    """What is wrong with a store that has seen these wins shown."""
    found = []
    solved, reached = numbers(store.get("UnlockLevels")), numbers(store.get("SkipLevels"))
    if missing := wins - solved:
        found.append(f"wins shown but not saved: {sorted(missing)}")
    # Every level reached but not won was skipped, except the one being played.
    skipped = reached - solved - {max(reached, default=0)}
    hints = sum(int(entry.split(":")[1]) for entry in str(store.get("LevelTipsStatus", "")).split(",") if entry)
    videos = int(store.get("IncentiveCountKey", 0))
    spent = TIPS + videos * VIDEO_REWARD - int(store.get("Tips", TIPS))
    bought = hints * HINT_COST + len(skipped) * SKIP_COST
    if spent != bought:
        found.append(f"{spent} tips spent, {videos} of them brought by videos, on {hints} hint steps and "
                     f"{len(skipped)} skips")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", type=Path)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    arguments.drive = arguments.drive.resolve()
    chance = random.Random(arguments.seed)

    with tempfile.TemporaryDirectory() as scratch:
        setup = Path(scratch) / "setup.play"
        setup.write_text(f"store Tips {TIPS}\nlaunch\n")
        folder, games, wins, kills, failures = None, 0, set(), 0, []
        in_play, checked_wins = 0, 0
        started = time.monotonic()
        # One whole run shows how long the script takes, so the kills fall all over it.
        span = None
        while kills < arguments.kills:
            if folder is None or max(numbers(read_store(folder).get("SkipLevels")), default=0) > 60:
                games += 1
                folder, wins = Path(scratch) / f"game-{games}", set()
                folder.mkdir()
                lines, _ = run(arguments.drive, folder, setup)
                if not (folder / "progress.sqlite").exists():
                    sys.exit("the setup made no store:\n" + "\n".join(lines))
            if span is None:
                begun = time.monotonic()
                lines, _ = run(arguments.drive, folder, HERE / "play-on.play")
                span = time.monotonic() - begun
                wins |= shown_wins(lines)
                if not wins:
                    sys.exit("the script won nothing:\n" + "\n".join(lines))
                continue
            lines, killed = run(arguments.drive, folder, HERE / "play-on.play",
                                kill_after=chance.uniform(0, span))
            wins |= shown_wins(lines)
            kills += killed
            in_play += killed and any(LEVEL_LINE.search(line) for line in lines)
            if problems := faults(read_store(folder), wins):
                failures.append(f"kill {kills} in game {games}: " + "; ".join(problems))
                print("FAIL", failures[-1], flush=True)
                folder = None
            checked_wins += len(wins)
        print(f"{kills} kills over {games} games in {time.monotonic() - started:.0f} s, {in_play} of them after "
              f"the first level had opened; {checked_wins} shown wins looked for after kills; a whole run of the script "
              f"takes {span:.2f} s")
        print(f"{kills - len(failures)} passed, {len(failures)} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
