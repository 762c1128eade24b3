#!/usr/bin/env python3
"""Puts rubbish in each saved key and each remote parameter in turn, and plays on.

The saved keys are those that the game's own flows leave in the store, one of each kind; the remote
parameters are those that the game asks the host for. With each one spoiled, the game must start
without an error in its log and open a screen from which the player can go on: a level that its solution wins, or a list of
levels. Then the modes that read the key are played, every mode for a key that no one mode owns and for every
parameter: each is entered as a player enters it and its first level won, and a mode's own key is tried again
after a relaunch, on what the mode saved over it. Besides the rubbish that any key may hold, each saved record
and list is tried as the game wrote it with its fields of the wrong kind, its numbers out of range, or cut short.

    tests/robust/rubbish.py build/tricklet-drive [--jobs N] [--only KEY] [--every-mode]
"""
import argparse
import contextlib
import concurrent.futures
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

from modes import EVERY_MODE_OPEN, ROUTES, VISITS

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

# The mode that reads a key, by its name; a key that matches none is the whole game's, and every mode is played.
OWNERS = [
    (r"vm_storm_|^Storm|_storm", "storm"),
    (r"vm_mom_|^Mom|_mom", "mom"),
    (r"vm_fool_|^Fool|_fool", "fool"),
    (r"vm_del_|^Detective|_detective|_del_", "detective"),
    (r"^SW_|^Spotwise|^spotwise|_spotwise", "spotwise"),
    (r"^HB|^herdBehavior|^CustomMapConfigs|_tap$", "cards"),
    (r"^Xmas2020|_xmas2020", "xmas2020"),
    (r"^Xmas|_xmas", "xmas"),
    (r"^SF|^SpringFestival|_springFestival", "springFestival"),
    (r"^Game99|_game99", "game99"),
    (r"^Health|_health", "health"),
    (r"^FleeOut|_fleeOut", "fleeOut"),
]


def owners(key):
    for pattern, mode in OWNERS:
        if re.search(pattern, key):
            return [mode]
    return list(VISITS)


# The keys that decide whether the home screen offers the modes at all. With one of them spoiled, a mode may be
# shut to the player, so it is opened as a later level of the mode opens it, to play there.
GATES = {"CurrentLevel", "TallestCompletedLevel", "IncentiveCountKey"}


def modes_played(modes, key=None):
    """The modes played as the player comes to them; a mode's own key, before a relaunch and after it, when the
    mode has saved over it."""
    ways = VISITS if key in GATES else ROUTES
    played = "".join(ways[mode] for mode in modes)
    return played + "relaunch\ndismiss\n" + played if len(modes) == 1 else played


def wrong_kinds(item):
    """The same record with every value of another kind."""
    if isinstance(item, dict):
        return {key: wrong_kinds(value) for key, value in item.items()}
    if isinstance(item, list):
        return [wrong_kinds(value) for value in item] or {}
    if isinstance(item, bool):
        return "yes"
    if isinstance(item, (int, float)):
        return "x"
    if isinstance(item, str):
        return -1
    return {}


def out_of_range(item):
    """The same record with its numbers far out of range, and an entry more in each list."""
    if isinstance(item, dict):
        return {key: out_of_range(value) for key, value in item.items()}
    if isinstance(item, list):
        return [*(out_of_range(value) for value in item), -1]
    if isinstance(item, bool):
        return item
    if isinstance(item, (int, float)):
        return -2147483648 if item >= 0 else 2147483647
    return item


def as_written_but_spoiled(value):
    """Rubbish made from what the game wrote itself: a record or a list, spoiled in ways that still look like one."""
    if not isinstance(value, str) or not value:
        return {}
    try:
        record = json.loads(value)
    except ValueError:
        record = None
    if isinstance(record, (dict, list)) and record:
        return {"wrong-kinds": json.dumps(wrong_kinds(record)), "out-of-range": json.dumps(out_of_range(record)),
                "cut-short": value[:len(value) // 2]}
    if "," in value:
        entries = value.split(",")
        return {"list-out-of-range": ",".join(["-2147483648", "2147483647", *entries, *entries]),
                "list-of-words": ",".join("x" * len(entry) for entry in entries)}
    return {}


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
            return folder, list(database.execute("SELECT key, value FROM store"))

    kinds = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for folder, keys in pool.map(keys_after, enumerate(flows)):
            for key, value in sorted(keys):
                kind = re.sub(r"\d+", "#", key)
                # Of each kind, the record that says most.
                if kind not in kinds or len(str(value)) > len(str(kinds[kind][1])):
                    kinds[kind] = (key, value, folder)
    return sorted(kinds.values(), key=lambda kind: kind[0])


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
    said = " ".join(line for line in done.stdout.splitlines() if line.startswith("FAIL"))
    # A crash, or a sanitizer's report, says why only on stderr.
    return f"FAIL {name}: " + (said or "\n".join(done.stderr.splitlines()[-12:]))


def quoted(key):
    return '"' + key.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--only", help="spoil only this key or parameter")
    parser.add_argument("--every-mode", action="store_true", help="play every mode after each key, not only its own")
    arguments = parser.parse_args()
    arguments.drive = arguments.drive.resolve()

    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        keys = saved_keys(arguments.drive, scratch, arguments.jobs)
        if len(keys) < 50:
            sys.exit(f"the flows left only {len(keys)} kinds of key: {keys}")
        trials = []
        for key, saved, store in keys:
            if not arguments.only or arguments.only == key:
                played = modes_played(VISITS if arguments.every_mode else owners(key), key)
                spoilt = {**RUBBISH, **{kind: quoted(text) for kind, text in as_written_but_spoiled(saved).items()}}
                for kind, value in spoilt.items():
                    trials.append((f"{key}={kind}", EVERY_MODE_OPEN + f"store {quoted(key)} {value}\n" + PLAY + played,
                                   store))
        for parameter in PARAMETERS:
            if not arguments.only or arguments.only == parameter:
                for kind, text in PARAMETER_RUBBISH.items():
                    trials.append((f"{parameter}={kind}", EVERY_MODE_OPEN + f"param {parameter} {text}".rstrip() + "\n"
                                   + PARAMETER_PLAY + modes_played(VISITS), None))
        print(f"{len(keys)} saved keys and {len(PARAMETERS)} remote parameters, {len(trials)} trials", flush=True)
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            failures = [failure for failure in pool.map(lambda trial: spoiled(arguments.drive, scratch, *trial), trials)
                        if failure]
        for failure in failures:
            print(failure)
        print(f"{len(trials) - len(failures)} passed, {len(failures)} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
