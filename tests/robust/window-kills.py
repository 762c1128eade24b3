#!/usr/bin/env python3
"""Kills the windowed game at random moments while the mouse plays it, and checks what the store holds each time.

The same promise as kills.py, kept by the real program: every win whose panel had been drawn must be saved, and
every tip that is gone must have bought a step of a hint or a skip, counting the tip that a video brings when a tap
lands on the win panel's offer of one. The game runs in a window on a display of its own, is played through xdotool,
buying a hint and winning each level whose solution is taps and drags and skipping the others, and is killed with
SIGKILL; then the store is read and the game started again on it. Which wins were shown, the game's trace says: the
line that tells of the win panel, with a frame line after it. The first run of each game, and a third of the others,
are killed just after a win has been drawn; the rest anywhere in a run. Run it under xvfb-run, with the build
folder:

    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \\
        tests/robust/window-kills.py build --kills 200 --seed 1 [--mode-kills 120]

With --mode-kills, it also kills the game as it comes back to each mode in turn, on a store where the driver has
won the mode's first level: the game starts in the mode that was played last, loads it and runs there, saving as
it goes, until the kill. The store must then be whole, and hold every key that it held, with the same progress, but for the time
played in the mode, which the game reports and forgets as it starts.
"""
import argparse
import contextlib
import json
import os
import queue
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

from kills import LISTS, TIPS, faults, group_lives, numbers, read_store
from modes import VISITS

ROOT = Path(__file__).resolve().parents[2]
SOLUTIONS = ROOT / "content/Assets/LevelRes/Normal"
# Only ever waited out when something has gone wrong.
PATIENCE = 10
# The trace's line for what the screen shows: "screen No.3 20 PlayPanel WinPanel".
SCREEN = re.compile(r"screen No\.(\d+) (\S+)((?: \S+)*)")
# Panels that cover nothing, and the level's title, where a tap does nothing.
TOASTS, TITLE = {"TipsPanel"}, (540, 1806)
# A place and what is added to it, "$road+450,0" or "$resultTarget-356,218"; or a point, "1070,900".
PLACE = re.compile(r"(?P<base>.+?)(?P<offset>[+-]-?[\d.]+,-?[\d.]+)?")
POINT = re.compile(r"-?[\d.]+,-?[\d.]+")


def xdotool(words):
    return subprocess.run(["xdotool", *words.split()], capture_output=True, text=True, timeout=PATIENCE).stdout


def to(spot):
    """Moves the mouse to a place given in the phone's screen pixels, in a window of 680 x 960 at the corner."""
    return f"mousemove {round(spot[0]) // 2} {960 - round(spot[1]) // 2}"


def drag(start, end, seconds=0.4, steps=12):
    xdotool(f"{to(start)} mousedown 1")
    for step in range(1, steps + 1):
        time.sleep(seconds / steps)
        xdotool(to((start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps)))
    time.sleep(0.1)
    xdotool("mouseup 1")


def write_store(folder, values):
    with contextlib.closing(sqlite3.connect(folder / "progress.sqlite")) as store, store:
        store.execute("CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        store.executemany("INSERT INTO store VALUES (?, ?)", values.items())


class Aims:
    """Where to tap, found by the driver on a scratch store: the buttons, and each level's solution as taps
    and drags with the places of the win panel's button. A level has none whose solution needs anything else,
    does not win the driver's game or is aimed elsewhere from one game to the next."""

    def __init__(self, drive):
        self.drive, self.solutions = drive, {}
        # Every place of the win panel's button that any level has had, in the order found.
        self.next_buttons = {}
        said = self.run("open normal/1", "print PlayPanel$bottomBulbTipBtn", "print PlayPanel$botBulbSkipBtn",
                        "tap PlayPanel$botBulbSkipBtn", "expect panel SkipPanel", "print SkipPanel$_SkipBtn")
        self.tip, self.skip, self.buy_skip = said

    def run(self, *steps, seed=1):
        """Runs the steps, and answers the places that they print, in order. Panels are laid out by what
        the player can afford, so the driver's player has the tips of the one in the window."""
        lines = [f"store Tips {TIPS}"]
        for step in steps:
            lines += [f"{step}.x", f"{step}.y"] if step.startswith("print ") else [step]
        with tempfile.TemporaryDirectory() as scratch:
            script = Path(scratch) / "aim.play"
            script.write_text("\n".join(lines) + "\n")
            run = subprocess.run([self.drive, "run", "--seed", str(seed), "--data-dir", scratch, script],
                                 capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            return None
        said = [round(float(value)) for value in re.findall(r"\.[xy] is (-?[\d.]+)", run.stderr)]
        return list(zip(said[::2], said[1::2]))

    def solution(self, name):
        if name not in self.solutions:
            self.solutions[name] = self.find_solution(name)
        return self.solutions[name]

    def find_solution(self, name):
        path = SOLUTIONS / name / "solution.play"
        if not path.exists():
            return None
        # Each step is aimed as the driver's game stands just before it, and played there too.
        script, steps = [f"open normal/{name}"], []
        for line in path.read_text().splitlines():
            words = line.split("#")[0].split()
            if not words:
                continue
            if words[0] == "tap" and (len(words) == 2 or len(words) == 3 and words[2].isdigit()):
                steps.append(["tap", words[1], int(words[2]) if len(words) == 3 else 1])
            elif words[0] == "drag" and len(words) == 3:
                steps.append(["drag", words[1], words[2]])
            else:
                return None
            for place in steps[-1][1:3]:
                if isinstance(place, str) and not POINT.fullmatch(place):
                    script.append(f"print {PLACE.fullmatch(place)['base']}")
            script.append(line)
        script += ["expect panel WinPanel", "print WinPanel$_NextBtn"]
        # Some levels shuffle their pieces, so the game in the window would have them elsewhere.
        # The win panel puts its button for a video in one of three places, at random, which moves the button to
        # go on; the places that it has in these games are tried in turn.
        runs = [self.run(*script, seed=seed) for seed in range(1, 9)]
        if None in runs or any(run[:-1] != runs[0][:-1] for run in runs):
            return None
        said, next_buttons = runs[0][:-1], list(dict.fromkeys(run[-1] for run in runs))
        self.next_buttons.update(dict.fromkeys(next_buttons))
        for step in steps:
            for at in (1, 2):
                if isinstance(step[at], str):
                    step[at] = spot(step[at], said)
        return steps, next_buttons


def spot(place, said):
    """A place in screen pixels: a point as it stands, or the next of the places that the driver said, moved."""
    if POINT.fullmatch(place):
        return tuple(float(part) for part in place.split(","))
    x, y = said.pop(0)
    offset = PLACE.fullmatch(place)["offset"]
    dx, dy = (float(part) for part in offset.split(",")) if offset else (0, 0)
    return x + dx, y + dy


class Gone(Exception):
    """The game has died."""


class Game:
    """The game in its window, and what its trace has said."""

    def __init__(self, program, folder):
        environment = {**os.environ, "TRICKLET_TRACE": "1", "SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen([program, "--data-dir", folder], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=environment, cwd="/",
                                        start_new_session=True)
        self.lines, self.fresh = [], queue.Queue()
        self.level, self.name, self.panels = None, None, []
        self.kill_after_win = None
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        drawn_win = None
        with self.process.stdout as output:
            for line in output:
                line = line.rstrip("\n")
                self.lines.append(line)
                self.fresh.put(line)
                if match := SCREEN.fullmatch(line):
                    drawn_win = int(match[1]) if "WinPanel" in match[3].split() else None
                elif line.startswith("frame") and drawn_win is not None and self.kill_after_win is not None:
                    threading.Timer(self.kill_after_win, self.kill).start()
                    self.kill_after_win = None

    def kill(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def wait(self, holds, seconds=PATIENCE):
        """Follows the trace until the screen is as wanted; false if it never is."""
        deadline = time.monotonic() + seconds
        while not holds():
            try:
                line = self.fresh.get(timeout=max(0.0, min(0.2, deadline - time.monotonic())))
            except queue.Empty:
                if self.process.poll() is not None:
                    raise Gone() from None
                if time.monotonic() > deadline:
                    return False
                continue
            if match := SCREEN.fullmatch(line):
                self.level, self.name = int(match[1]), match[2]
                self.panels = match[3].split()
        return True

    def pause(self, seconds):
        """Waits, following the trace."""
        self.wait(lambda: False, seconds)

    def take_window(self):
        self.wait(lambda: any(line.startswith("frame") for line in self.lines))
        while not (window := xdotool("search --onlyvisible --name ^Tricklet$").split()):
            self.pause(0.1)
        xdotool(f"windowmove {window[0]} 0 0 windowsize --sync {window[0]} 680 960 windowfocus --sync {window[0]}")

    def press(self, spot, times=1):
        xdotool(f"{to(spot)} click --repeat {times} --delay 250 1")


def play(game, aims, failed):
    """Plays on until the game dies: a hint and a win where the mouse can win, a skip elsewhere. Levels
    that could not be won are put in `failed`, and skipped the next time they come."""
    # A kill in the middle of a drag leaves the button down.
    xdotool("mouseup 1")
    game.take_window()
    while True:
        # A toast stays until a finger comes down, and takes that finger: the title is a safe place for it.
        # The back key closes a pop-up.
        if not game.wait(lambda: game.panels == ["PlayPanel"], 3):
            if game.panels and game.panels[-1] in TOASTS:
                game.press(TITLE)
            elif game.panels[:1] == ["PlayPanel"]:
                xdotool("key Escape")
            continue
        level = game.level
        # The level comes in, and so do the buttons.
        game.pause(0.5)
        solution = None if game.name in failed else aims.solution(game.name)
        if solution:
            game.press(aims.tip)
            if game.wait(lambda: "HelpPanel" in game.panels):
                game.pause(0.4)
                xdotool("key Escape")
                game.wait(lambda: "HelpPanel" not in game.panels)
                game.pause(0.3)
                if game.panels and game.panels[-1] in TOASTS:
                    game.press(TITLE)
                    game.pause(0.3)
            steps, next_buttons = solution
            for step in steps:
                if step[0] == "tap":
                    game.press(step[1], step[2])
                else:
                    drag(step[1], step[2])
                game.pause(0.3)
            if not game.wait(lambda: "WinPanel" in game.panels):
                failed.add(game.name)
                continue
            game.pause(0.6)
            for spot_of_next in dict.fromkeys([*next_buttons, *aims.next_buttons]):
                game.press(spot_of_next)
                if game.wait(lambda: game.level != level, 2):
                    break
            continue
        else:
            game.press(aims.skip)
            if not game.wait(lambda: "SkipPanel" in game.panels):
                continue
            game.pause(0.4)
            game.press(aims.buy_skip)
        game.wait(lambda: game.level != level)


def shown_wins(lines):
    """The levels whose win panel was drawn."""
    wins, won = set(), None
    for line in lines:
        if match := SCREEN.fullmatch(line):
            won = int(match[1]) if "WinPanel" in match[3].split() else None
        elif line.startswith("frame") and won is not None:
            wins.add(won)
    return wins


def progress(store):
    """What a store holds of the player's progress in every mode."""
    keys = [key for key in store if re.fullmatch(r"Tips|vm_\w+_cur_level|vm_\w+_tip_level_[\d_]+", key)]
    keys += [prefix + kind for prefix in LISTS for kind in ("UnlockLevels", "SkipLevels")]
    kept = {key: store.get(key) for key in keys}
    with contextlib.suppress(KeyError, ValueError, TypeError):
        kept["the card game's day won"] = json.loads(store["HBDataSavePath"])["completed"]
    return kept


def mode_kills(build, chance, count, span):
    """Kills the game in each mode in turn; answers the failures, and how many kills came after a frame."""
    failures, drawn, names = [], 0, list(VISITS)
    for kill in range(count):
        mode = names[kill % len(names)]
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch)
            visit = folder / "visit.play"
            # On the window's day, which the card game starts afresh on.
            visit.write_text(f"clock {time.strftime('%Y-%m-%dT%H:%M')}\nstore Tips {TIPS}\nlaunch\ndismiss\n"
                             + VISITS[mode])
            done = subprocess.run([build / "tricklet-drive", "run", "--data-dir", folder, visit],
                                  capture_output=True, text=True)
            if done.returncode != 0:
                sys.exit(f"the driver could not play {mode}:\n{done.stdout}{done.stderr}")
            before = read_store(folder)
            game = Game(build / "tricklet", folder)
            time.sleep(chance.uniform(0, span))
            game.kill()
            game.process.wait()
            while group_lives(game.process.pid):
                time.sleep(0.01)
            game.reader.join()
            drawn += any(line.startswith("frame") for line in game.lines)
            with contextlib.closing(sqlite3.connect(folder / "progress.sqlite")) as database:
                whole = database.execute("PRAGMA integrity_check").fetchone()[0]
            after = read_store(folder)
            problems = [] if whole == "ok" else [f"the store is damaged: {whole}"]
            # The time played in a mode is counted up and reported as the game starts again.
            if lost := sorted(key for key in set(before) - set(after) if not key.startswith("PXTimmer_")):
                problems.append(f"keys lost: {lost}")
            if changed := {key: (value, progress(after).get(key)) for key, value in progress(before).items()
                           if progress(after).get(key) != value}:
                problems.append(f"progress changed, from and to: {changed}")
            if problems:
                failures.append(f"kill {kill + 1} in {mode}: " + "; ".join(problems))
                print("FAIL", failures[-1], flush=True)
    return failures, drawn


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--span", type=float, default=15, help="the longest that a run plays before its kill (s)")
    parser.add_argument("--verbose", action="store_true", help="what the store holds after each kill")
    parser.add_argument("--mode-kills", type=int, default=0, help="kills in the modes, one mode after another")
    parser.add_argument("--mode-span", type=float, default=4,
                        help="the longest that the game runs in a mode before its kill (s)")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    chance = random.Random(arguments.seed)
    aims = Aims(build / "tricklet-drive")

    with tempfile.TemporaryDirectory() as scratch:
        folder, games, wins, failures, failed = None, 0, set(), [], set()
        in_play, after_win, checked_wins, all_wins = 0, 0, 0, 0
        started = time.monotonic()
        for kill in range(1, arguments.kills + 1):
            if folder is None or max(numbers(read_store(folder).get("SkipLevels")), default=0) > 30:
                games += 1
                folder, wins = Path(scratch) / f"game-{games}", set()
                folder.mkdir()
                # Today's gift collected and the themes' welcomes seen, so that the first level comes up at once.
                write_store(folder, {"Tips": TIPS, "CheckInTime": time.strftime("%Y/%m/%d 00:00:00"),
                                     "ThemeDataExpandSave": '{"XmasWindowPoped":true,"SFWindowPoped":true}'})
            game = Game(build / "tricklet", folder)
            # A new game plays on to its first win, so each has one; it takes a while to come.
            if not wins or chance.random() < 1 / 3:
                game.kill_after_win = chance.uniform(0, 0.3)
                killer = threading.Timer(arguments.span if wins else 90, game.kill)
                after_win += 1
            else:
                killer = threading.Timer(chance.uniform(0, arguments.span), game.kill)
            killer.start()
            try:
                play(game, aims, failed)
            except Gone:
                pass
            finally:
                killer.cancel()
                game.kill()
            game.process.wait()
            while group_lives(game.process.pid):
                time.sleep(0.01)
            game.reader.join()
            shown = shown_wins(game.lines)
            wins |= shown
            all_wins += len(shown)
            in_play += any(SCREEN.fullmatch(line) for line in game.lines)
            store = read_store(folder)
            saved = {key: store.get(key) for key in ("UnlockLevels", "SkipLevels", "LevelTipsStatus", "Tips", "IncentiveCountKey")}
            screens = [line for line in game.lines if line.startswith("screen")][-4:]
            if problems := faults(store, wins):
                failures.append(f"kill {kill} in game {games}: " + "; ".join(problems))
                print("FAIL", failures[-1], f"\n    saved {saved}\n    last shown {screens}", flush=True)
                folder = None
            elif arguments.verbose:
                print(f"kill {kill} in game {games}: saved {saved}; last shown {screens}", flush=True)
            checked_wins += len(wins)
        print(f"{arguments.kills} kills over {games} games in {time.monotonic() - started:.0f} s, {in_play} of them "
              f"after the first level had opened and {after_win} meant for just after a win; {all_wins} wins shown, "
              f"{checked_wins} looked for after kills; levels that the mouse could not win: {sorted(failed) or 'none'}")
        if arguments.mode_kills:
            begun = time.monotonic()
            in_modes, drawn = mode_kills(build, chance, arguments.mode_kills, arguments.mode_span)
            failures += in_modes
            print(f"{arguments.mode_kills} kills in {len(VISITS)} modes in {time.monotonic() - begun:.0f} s, "
                  f"{drawn} of them after the first frame")
        kills = arguments.kills + arguments.mode_kills
        print(f"{kills - len(failures)} passed, {len(failures)} failed")
        if not all_wins:
            sys.exit("the mouse won nothing")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
