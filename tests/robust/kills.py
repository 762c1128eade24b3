#!/usr/bin/env python3
"""Kills the playing game at random moments, in every mode, and checks what the store holds each time it opens.

Every win that had been shown must be saved, and every tip that is gone must have bought something: a step of
a hint (one tip) or a skip (two). A video watched to the end brings one tip. Each mode is played on a store of
its own, on from where that store left off, and the kills go to the modes in turn: the main game and the themed
lists, with hints and skips; Spotwise, with hints and skips; Brainstorm (its jigsaws too), Mother's Day and the
April-fool mode with a hint for each level; the Detective's cases; and a day of the card game, dealt card by card,
on a day of its own each time. The card game's record must still read, count no fewer days, and hold the day
won once its result has been shown.

    tests/robust/kills.py build/tricklet-drive --kills 200 --seed 1 [--only MODE]
"""
import argparse
import concurrent.futures
import contextlib
import json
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


# The saved lists of the main game, the themed lists and Spotwise: levels won, and levels reached.
LISTS = ["", "Xmas", "Xmas2020", "SpringFestival", "Game99", "Health", "FleeOut", "SW_"]


def hint_steps(text):
    return sum(int(entry.split(":")[1]) for entry in str(text or "").split(",") if entry)


def tips_faults(store):
    """Whether every tip gone bought a hint's step or a skip, in any mode."""
    skips = 0
    for prefix in LISTS:
        solved, reached = numbers(store.get(prefix + "UnlockLevels")), numbers(store.get(prefix + "SkipLevels"))
        # Every level reached but not won was skipped, except the one being played.
        skips += len(reached - solved - {max(reached, default=0)})
    hints = hint_steps(store.get("LevelTipsStatus")) + hint_steps(store.get("SW_LevelTipsStatus"))
    # The modes of their own keep one key for each hint bought.
    hints += sum(1 for key, value in store.items() if re.fullmatch(r"vm_\w+_tip_level_[\d_]+", key) and value == 1)
    videos = int(store.get("IncentiveCountKey", 0))
    spent = TIPS + videos * VIDEO_REWARD - int(store.get("Tips", TIPS))
    if spent != hints * HINT_COST + skips * SKIP_COST:
        return [f"{spent} tips spent, {videos} of them brought by videos, on {hints} hint steps and {skips} skips"]
    return []


def faults(store, wins, prefix=""):
    """What is wrong with a store that has seen these wins of a list shown."""
    found = []
    if missing := wins - numbers(store.get(prefix + "UnlockLevels")):
        found.append(f"wins shown but not saved: {sorted(missing)}")
    return found + tips_faults(store)


class Mode:
    """One mode as the kills see it: what a run plays, which wins it showed, and what the store must hold."""

    # What a run prints as a level of this mode comes up: "PlayPanel$_LevelText.text is No.3".
    level_line = LEVEL_LINE

    def __init__(self, name):
        self.name = name

    def setup(self):
        return f"store Tips {TIPS}\nlaunch\n"

    def script(self, store, run):
        raise NotImplementedError

    def is_done(self, store):
        return False

    def fresh(self):
        """Forgets what it knew of the last store."""

    def shown_wins(self, lines, run):
        wins, level = set(), None
        for line in lines:
            if match := self.level_line.search(line):
                level = int(match.group(1))
            elif line.endswith('"won" is won') and level is not None:
                wins.add(level)
        return wins

    def faults(self, store, wins):
        raise NotImplementedError


class MainGame(Mode):
    def script(self, store, run):
        return (HERE / "play-on.play").read_text()

    def is_done(self, store):
        return max(numbers(store.get("SkipLevels")), default=0) > 60

    def faults(self, store, wins):
        return faults(store, wins)


class ListMode(Mode):
    """A themed list of levels, or Spotwise: a level won with a hint, the next skipped, and so on."""

    def __init__(self, name, prefix, order, panel="PlayPanel", parts=("HelpPanel", "WinPanel", "SkipPanel"),
                 hints=True):
        super().__init__(name)
        self.prefix, self.order, self.panel, self.hints = prefix, order, panel, hints
        self.help, self.win, self.skip = parts
        field = "_LevelText" if panel == "PlayPanel" else "levelText"
        self.level_line = re.compile(rf"{panel}\${field}\.text is No\.(\d+)$")
        self.print_level = f"print {panel}${field}.text\n"

    def current(self, store):
        return max(1, int(store.get(self.prefix + "CurrentLevel", 1)))

    def is_done(self, store):
        return self.current(store) > len(self.order) - 1

    def script(self, store, run):
        first = self.current(store)
        lines = [f"video unready\nlaunch\ndismiss\nopen {self.name}/{self.order[first - 1]}\n"]
        for number in range(first, len(self.order) + 1):
            lines.append(f"dismiss\n{self.print_level}")
            if number % 2:
                if self.hints:
                    lines.append(f"tap {self.panel}$bottomBulbTipBtn\nexpect panel {self.help}\nkey back\n")
                lines.append(f"solve\nexpect panel {self.win}\nprint \"won\"\n")
                if number < len(self.order):
                    lines.append(f"tap {self.win}$_NextBtn\nexpect no-panel {self.win}\n")
            elif number < len(self.order):
                confirm = "SkipPanel$_SkipBtn" if self.skip == "SkipPanel" else f"{self.skip}@skip"
                lines.append(f"tap {self.panel}$botBulbSkipBtn\nexpect panel {self.skip}\ntap {confirm}\n"
                             f"expect no-panel {self.skip}\n")
        return "".join(lines)

    def faults(self, store, wins):
        return faults(store, wins, self.prefix)


class OwnMode(Mode):
    """A mode of its own with a list of levels, each won after a hint: Brainstorm, Mother's Day, April-fool."""

    level_line = re.compile(r"@number\.text is No\.(\d+)$")

    def __init__(self, name, order):
        super().__init__(name)
        self.order, self.key = order, f"vm_{name}_cur_level"

    def passed(self, store):
        return int(store.get(self.key, 0))

    def is_done(self, store):
        return self.passed(store) >= len(self.order)

    def script(self, store, run):
        first = self.passed(store)
        lines = [f"video unready\nlaunch\ndismiss\nopen {self.name}/{self.order[first]}\n"]
        for place in range(first, len(self.order)):
            # A jigsaw's hint is its picture shown faintly, with no dialog to close.
            lines.append("dismiss\nuntil hidden @nextBtn\nwait 0.2\nprint @number.text\ntap @hintBtn\nwait 0.5\n"
                         "if visible @okBtn\n    tap @okBtn\n    until hidden @okBtn\nend\n"
                         "solve\nexpect won\nprint \"won\"\nwait 1.2\n")
            if place < len(self.order) - 1:
                lines.append("tap @nextBtn\n")
        return "".join(lines)

    def faults(self, store, wins):
        found = []
        if wins and self.passed(store) < max(wins):
            found.append(f"No.{max(wins)} shown won, but {self.key} is {self.passed(store)}")
        return found + tips_faults(store)


class Detective(OwnMode):
    level_line = re.compile(r"\$listIndex is (\d+)$")

    def __init__(self, order):
        super().__init__("del", order)
        self.name = "detective"

    def script(self, store, run):
        first = self.passed(store)
        lines = [f"launch\ndismiss\nopen detective/{self.order[first]}\n"]
        for place in range(first, len(self.order)):
            lines.append("until visible @okBtn\nprint $listIndex\nsolve\nexpect won\nprint \"won\"\n")
            if place < len(self.order) - 1:
                lines.append("until visible @nextBtn\ntap @nextBtn\n")
        return "".join(lines)

    def faults(self, store, wins):
        # The places printed count from 0.
        return super().faults(store, {place + 1 for place in wins})


class Cards(Mode):
    """The daily card game, in from the theme list on a new day each run, and dealt until the day is won."""

    # A game left in the card game starts in it again.
    ROUTE = """launch
wait 2
if not panel HerdBehaviorPanel
    dismiss
    key back
    tap MainPanel$themeBtn
    wait 1
    while ThemeListPanel@tap/players.y < 300
        drag 540,700 540,1100
        wait 1
    end
    while ThemeListPanel@tap/players.y > 1600
        drag 540,1100 540,700
        wait 1
    end
    tap ThemeListPanel@tap/players
end
until panel HerdBehaviorPanel within 8
print "dealing"
while HerdBehaviorPanel$curLevel == 0
    until HerdBehaviorPanel$nextCard or HerdBehaviorPanel$curLevel == 1
    if HerdBehaviorPanel$curLevel == 0
        tap HerdBehaviorPanel$nextCard
    end
end
until no-panel HBLoadingPanel and HerdBehaviorPanel$gameStatus == 1
while not panel HBResultPanel
    until HerdBehaviorPanel$nextCard or panel HBResultPanel
    if not panel HBResultPanel
        tap HerdBehaviorPanel$nextCard
    end
end
expect HBResultPanel$winFlag
print "won"
tap HBResultPanel$winCloseBtn
until visible HerdBehaviorPanel$completedCon
"""

    level_line = re.compile(r'"dealing" is dealing$')

    def __init__(self):
        super().__init__("cards")
        self.days = 0

    def setup(self):
        return f"store Tips {TIPS}\nstore CurrentLevel 121\nstore TallestCompletedLevel 120\nlaunch\n"

    @staticmethod
    def day(run):
        return time.strftime("%m/%d/%Y", time.gmtime(time.mktime((2024, 3, 15, 12, 0, 0, 0, 0, -1)) + run * 86400))

    def script(self, store, run):
        month, date, year = self.day(run).split("/")
        return f"clock {year}-{month}-{date}T09:07\n" + self.ROUTE

    def shown_wins(self, lines, run):
        return {self.day(run)} if any(line.endswith('"won" is won') for line in lines) else set()

    def fresh(self):
        self.days = 0

    def faults(self, store, wins):
        # The main game's lists were made up to open the card game, and the card game has no tips to spend.
        if "HBDataSavePath" not in store and not self.days:
            return []
        try:
            record = json.loads(store["HBDataSavePath"])
            days, completed, mark = int(record["days"]), record["completed"], record["markDT"].split(" ")[0]
        except (KeyError, ValueError, TypeError, AttributeError) as error:
            return [f"the card game's record does not read ({error!r}): {store.get('HBDataSavePath')!r}"]
        found = []
        if days < self.days:
            found.append(f"the card game counts {days} days, after {self.days}")
        self.days = max(self.days, days)
        if mark in wins and completed is not True:
            found.append(f"the day {mark} was shown won, but the record says {store['HBDataSavePath']}")
        return found


def order_of(drive, name, levels, says):
    """The mode's levels in its play order, by the place that each says it has when opened."""
    with tempfile.TemporaryDirectory() as scratch:
        script = Path(scratch) / "order.play"
        script.write_text("".join(f"open {name}/{level}\nprint {says}\n" for level in levels))
        done = subprocess.run([str(drive), "run", str(script)], capture_output=True, text=True)
    places = [int(re.search(r"(\d+)$", line).group(1)) for line in done.stderr.splitlines() if " is " in line]
    if done.returncode != 0 or len(places) != len(levels):
        sys.exit(f"the order of {name} could not be found:\n{done.stdout}{done.stderr}")
    return [level for _, level in sorted(zip(places, levels))]


def all_modes(drive):
    listed = subprocess.run([str(drive), "levels"], capture_output=True, text=True, check=True).stdout
    levels = {}
    for line in listed.splitlines():
        name, level = line.split("\t")[0].split("/", 1)
        levels.setdefault(name, []).append(level)
    lists = [("xmas", "Xmas"), ("springFestival", "SpringFestival"), ("game99", "Game99"), ("health", "Health"),
             ("fleeOut", "FleeOut"), ("xmas2020", "Xmas2020")]
    # What each mode's levels say of their place when opened.
    says = {name: "PlayPanel$_LevelText.text" for name, _ in lists}
    says |= {"spotwise": "SWPlayPanel$levelText.text", "storm": "@number.text", "mom": "@number.text",
             "fool": "@number.text", "detective": "$listIndex"}
    with concurrent.futures.ThreadPoolExecutor(len(says)) as pool:
        orders = dict(zip(says, pool.map(lambda name: order_of(drive, name, levels[name], says[name]), says)))
    modes = [MainGame("normal")]
    for name, prefix in lists:
        # The arcade's levels have no hints, and the second Christmas has a win screen of its own.
        win = "Xmas2020WinPanel" if name == "xmas2020" else "WinPanel"
        modes.append(ListMode(name, prefix, orders[name], parts=("HelpPanel", win, "SkipPanel"),
                              hints=name != "game99"))
    modes.append(ListMode("spotwise", "SW_", orders["spotwise"], "SWPlayPanel",
                          ("SWHelpPanel", "SWWinPanel", "SWSkipPanel")))
    modes += [OwnMode(name, orders[name]) for name in ("storm", "mom", "fool")]
    modes += [Detective(orders["detective"]), Cards()]
    return modes


class Game:
    """A mode's store, and how long a whole run of its script takes there."""

    def __init__(self, mode):
        self.mode, self.folder, self.wins, self.span, self.number, self.runs = mode, None, set(), None, 0, 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", type=Path)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", help="play only this mode, as the driver names it")
    arguments = parser.parse_args()
    arguments.drive = arguments.drive.resolve()
    chance = random.Random(arguments.seed)
    games = [Game(mode) for mode in all_modes(arguments.drive) if arguments.only in (None, mode.name)]
    if not games:
        sys.exit(f"there is no mode {arguments.only}")

    with tempfile.TemporaryDirectory() as scratch:
        kills, failures, in_play, checked_wins, stores = 0, [], 0, 0, 0
        killed_in = {game.mode.name: 0 for game in games}
        started = time.monotonic()
        for turn in range(10 ** 6):
            if kills >= arguments.kills:
                break
            game = games[turn % len(games)]
            mode = game.mode
            if game.folder is None or mode.is_done(read_store(game.folder)):
                stores += 1
                game.number += 1
                game.folder, game.wins = Path(scratch) / f"{mode.name}-{game.number}", set()
                mode.fresh()
                game.folder.mkdir()
                setup = Path(scratch) / f"{mode.name}-setup.play"
                setup.write_text(mode.setup())
                lines, _ = run(arguments.drive, game.folder, setup)
                if not (game.folder / "progress.sqlite").exists():
                    sys.exit(f"the setup of {mode.name} made no store:\n" + "\n".join(lines))
            script = Path(scratch) / f"{mode.name}.play"
            script.write_text(mode.script(read_store(game.folder), game.runs))
            # One whole run shows how long the script takes, so the kills fall all over it.
            if game.span is None:
                begun = time.monotonic()
                lines, _ = run(arguments.drive, game.folder, script)
                game.span = time.monotonic() - begun
                game.wins |= mode.shown_wins(lines, game.runs)
                game.runs += 1
                if not game.wins:
                    sys.exit(f"the script of {mode.name} won nothing:\n" + "\n".join(lines))
                continue
            lines, killed = run(arguments.drive, game.folder, script, kill_after=chance.uniform(0, game.span))
            game.wins |= mode.shown_wins(lines, game.runs)
            game.runs += 1
            kills += killed
            killed_in[mode.name] += killed
            in_play += killed and any(mode.level_line.search(line) for line in lines)
            if problems := mode.faults(read_store(game.folder), game.wins):
                failures.append(f"kill {kills} in {mode.name}, store {game.number}: " + "; ".join(problems))
                print("FAIL", failures[-1], flush=True)
                game.folder = None
            checked_wins += len(game.wins)
        print(f"{kills} kills over {stores} stores in {time.monotonic() - started:.0f} s, {in_play} of them after "
              f"a level had opened; {checked_wins} shown wins looked for after kills; kills by mode: "
              + ", ".join(f"{name} {count}" for name, count in killed_in.items()))
        print(f"{kills - len(failures)} passed, {len(failures)} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
