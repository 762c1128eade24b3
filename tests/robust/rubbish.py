#!/usr/bin/env python3
"""Puts rubbish in each saved key and each remote parameter in turn, and plays on.

The saved keys are those that the game's own flows leave in the store, one of each kind; the remote
parameters are those that the game asks the host for. With each one spoiled, the game must start
without an error in its log and open a screen from which the player can go on: a level that its solution wins, or a list of
levels.

    tests/robust/rubbish.py build/tricklet-drive [--jobs N] [--only KEY]
"""
import argparse
import contextlib
import concurrent.futures
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# What the host may answer for a parameter, and what a damaged or hand-edited save may hold.
RUBBISH = {
    "empty": '""',
    "word": '"rubbish"',
    "number": "7",
    "negative": "-1",
    "huge": "2147483647",
    "least": "-2147483648",
    "fraction": "1.5",
    "broken-json": r'"{\"version\": [1, "',
    "wrong-json": r'"[{\"a\": null}, 3, \"x\"]"',
    "list": '"-1,,x,99999999999,3"',
}
PARAMETER_RUBBISH = {
    "empty": "",
    "word": "rubbish",
    "negative": "-1",
    "huge": "99999999999999999999",
    "broken-json": '{"isOpen": true, "AdInfos": [',
    "wrong-json": '{"isOpen": "yes", "AdInfos": 3, "details": [null], "themes": {"a": -1}}',
    "null": "null",
}
# Everything that the game asks of the host's remote parameters.
PARAMETERS = ["AdBubbleConfig", "AdGiftPlus", "IOSTestflight_OnlinePara", "Questionnaire", "ScreenTimeIgnore",
              "THEME_CONFIG_2", "TipHighLight", "button_more", "featured", "game_level_config_android", "glimpsy",
              "xmas_sale"]
# From wherever the game opens, the player can go on: a level to win (of the main game or of Spotwise), the
# end of the list, a list of levels to choose from or the daily card game; and so again once it has started
# with what it saved itself.
PLAY = """launch
dismiss
until visible PlayPanel$bottomBulbTipBtn or visible PlayPanel$listBtn or visible SWPlayPanel$bottomBulbTipBtn or panel LevelPanel or panel ThemeLevelPanel or panel ThemeModulesPanel or panel HerdBehaviorPanel or panel SWLevelPanel
if visible PlayPanel$bottomBulbTipBtn or visible SWPlayPanel$bottomBulbTipBtn
    solve
    expect won
end
relaunch
dismiss
until visible PlayPanel$bottomBulbTipBtn or visible PlayPanel$listBtn or visible SWPlayPanel$bottomBulbTipBtn or panel LevelPanel or panel ThemeLevelPanel or panel ThemeModulesPanel or panel HerdBehaviorPanel or panel SWLevelPanel
"""

# The game reads its parameters as it starts and as the shop and the theme list open.
PARAMETER_PLAY = """launch
dismiss
solve
expect won
expect panel WinPanel
tap WinPanel$_NextBtn
dismiss
tap PlayPanel$shopBtn
expect panel ShopAdPanel or panel ShopPanel
key back
dismiss
tap PlayPanel$listBtn
expect panel LevelPanel
tap MainPanel$themeBtn
expect panel ThemeListPanel
"""

def saved_keys(drive, scratch, jobs):
    """One key of each kind that the flows leave in the store (digits stand for any number), each
    with the folder of a store that holds it."""
    flows = sorted((ROOT / "tests" / "flows").rglob("*.play"))

    def keys_after(number_and_flow):
        number, flow = number_and_flow
        folder = scratch / f"flow-{number}"
        subprocess.run([str(drive), "run", "--data-dir", str(folder), str(flow)], cwd=ROOT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not (folder / "progress.sqlite").exists():
            return folder, []
        with contextlib.closing(sqlite3.connect(folder / "progress.sqlite")) as database:
            return folder, [key for (key,) in database.execute("SELECT key FROM store")]

    kinds = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for folder, keys in pool.map(keys_after, enumerate(flows)):
            for key in sorted(keys):
                kinds.setdefault(re.sub(r"\d+", "#", key), (key, folder))
    return sorted(kinds.values())


def spoiled(drive, scratch, name, text, store=None):
    """Runs `text`, on a copy of that store; answers a failure, or None."""
    folder = scratch / "runs" / re.sub(r"[^\w.=-]", "_", name)
    folder.mkdir(parents=True)
    if store:
        shutil.copy(store / "progress.sqlite", folder / "progress.sqlite")
    script = folder / "spoiled.play"
    script.write_text(text)
    done = subprocess.run([str(drive), "run", "--data-dir", str(folder), str(script)], cwd=folder,
                          capture_output=True, text=True)
    if done.returncode == 0:
        return None
    return f"FAIL {name}: " + " ".join(line for line in done.stdout.splitlines() if line.startswith("FAIL"))


def quoted(key):
    return '"' + key.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--only", help="spoil only this key or parameter")
    arguments = parser.parse_args()
    arguments.drive = arguments.drive.resolve()

    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        keys = saved_keys(arguments.drive, scratch, arguments.jobs)
        if len(keys) < 50:
            sys.exit(f"the flows left only {len(keys)} kinds of key: {keys}")
        trials = []
        for key, store in keys:
            if not arguments.only or arguments.only == key:
                for kind, value in RUBBISH.items():
                    trials.append((f"{key}={kind}", f"store {quoted(key)} {value}\n" + PLAY, store))
        for parameter in PARAMETERS:
            if not arguments.only or arguments.only == parameter:
                for kind, text in PARAMETER_RUBBISH.items():
                    trials.append((f"{parameter}={kind}", f"param {parameter} {text}".rstrip() + "\n" + PARAMETER_PLAY, None))
        print(f"{len(keys)} saved keys and {len(PARAMETERS)} remote parameters", flush=True)
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            failures = [failure for failure in pool.map(lambda trial: spoiled(arguments.drive, scratch, *trial), trials)
                        if failure]
        for failure in failures:
            print(failure)
        print(f"{len(trials) - len(failures)} passed, {len(failures)} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
