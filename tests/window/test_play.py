"""Wins one level of each kind of input in the real window, with mouse and keyboard alone. Run it under
xvfb-run, with the build folder as its argument.

The driver only aims: it opens the level on a scratch store and says where its pieces are and which place
the level has in its list. The game itself then starts on a store that holds no more than a player's own
progress up to that level, and is played through xdotool."""

import queue
import re
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import test_window
from test_window import PATIENCE, Running, to, xdotool

GAME, DRIVE = test_window.GAME, test_window.BUILD / "tricklet-drive"

# What a player's progress up to a level consists of: the mode, and its place in it.
PROGRESS = re.compile(r"levelType|\w*CurrentLevel|\w*SkipLevels|vm_\w+_cur_level")
# The prefix of each mode's keys, for those that keep lists of levels reached and solved.
LISTS = {"normal": "", "xmas2020": "Xmas2020", "springFestival": "SpringFestival"}


def read_store(folder):
    path = Path(folder) / "progress.sqlite"
    if not path.exists():
        return {}
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=PATIENCE) as store:
        return dict(store.execute("SELECT key, value FROM store"))


def write_store(folder, values):
    with sqlite3.connect(Path(folder) / "progress.sqlite") as store:
        store.execute("CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        store.executemany("INSERT INTO store VALUES (?, ?)", values.items())


def aim(level, places, before=()):
    """Where each place is, in screen pixels, once the driver has opened the level and done `before`;
    and the progress that has it open."""
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / "aim.play"
        steps = [f"open {level}", *before]
        steps += [f"print {place}.{axis}" for place in places for axis in "xy"]
        script.write_text("\n".join(steps) + "\n")
        run = subprocess.run(
            [DRIVE, "run", "--data-dir", folder, script], capture_output=True, text=True, timeout=PATIENCE
        )
        if run.returncode != 0:
            raise AssertionError(f"the driver could not aim in {level}:\n{run.stdout}{run.stderr}")
        said = dict(re.findall(r"([$@]\S*\.[xy]) is (-?[\d.]+)", run.stderr))
        store = read_store(folder)
    spots = {place: (round(float(said[f"{place}.x"])), round(float(said[f"{place}.y"]))) for place in places}
    return spots, {key: value for key, value in store.items() if PROGRESS.fullmatch(key)}


def plus(spot, dx, dy):
    return spot[0] + dx, spot[1] + dy


class Game(Running):
    """The game, started on the level that `aim` opened."""

    def __init__(self, test, level, progress):
        self.test, self.folder = test, Path(test.enterContext(tempfile.TemporaryDirectory()))
        self.set, self.name = level.split("/")
        # A mode's first level is the one it opens when nothing is saved.
        if self.set in LISTS:
            self.number = progress[f"{LISTS[self.set]}CurrentLevel"]
        else:
            self.number = progress.get(f"vm_{self.set}_cur_level", 0)
        # Today's gift collected, and the themes' welcomes seen, so that nothing stands in front of the level.
        write_store(
            self.folder,
            {
                **progress,
                "CheckInTime": time.strftime("%Y/%m/%d 00:00:00"),
                "ThemeDataExpandSave": '{"XmasWindowPoped":true,"SFWindowPoped":true}',
            },
        )
        super().__init__(test, GAME, "--data-dir", self.folder)
        self.take_window()
        # The store is new, so the level that it records as entered is this one.
        entered = f"DepthLevelEnterLv_{self.set}_"
        self.until(lambda store: any(key.startswith(entered) for key in store), "the level to open")
        self.settle()

    def take_window(self):
        self.expect("frame 1 .*")
        window = xdotool("search --sync --onlyvisible --name ^Tricklet$").split()[0]
        xdotool(f"windowmove {window} 0 0 windowsize --sync {window} 680 960 windowfocus --sync {window}")

    def settle(self):
        """Lets what is moving come to rest, as a player waits for a level to have come in. Some levels
        never stop moving, so a while of quiet is enough."""
        quiet, deadline = 0, time.monotonic() + 4
        while quiet < 2 and time.monotonic() < deadline:
            try:
                self.lines.get(timeout=0.5)
                quiet = 0
            except queue.Empty:
                quiet += 1

    def until(self, holds, what):
        deadline = time.monotonic() + PATIENCE
        while not holds(read_store(self.folder)):
            if time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {what}")
            time.sleep(0.1)

    def is_won(self, store):
        if self.set in LISTS:
            return str(self.number) in str(store.get(f"{LISTS[self.set]}UnlockLevels", "")).split(",")
        return int(store.get(f"vm_{self.set}_key_over_progress_level", 0)) > self.number

    def expect_won(self):
        self.until(self.is_won, f"a win of {self.set}/{self.name}")

    def expect_not_won(self):
        time.sleep(0.5)
        self.test.assertFalse(self.is_won(read_store(self.folder)), "won too soon")


def drag(start, end, seconds=0.4, steps=12):
    """The left button down, moved along in steps, and let go."""
    xdotool(f"{to(*start)} mousedown 1")
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        time.sleep(seconds / steps)
        xdotool(to(x, y))
    time.sleep(0.1)
    xdotool("mouseup 1")


def hold_key(key, seconds):
    xdotool(f"keydown {key}")
    time.sleep(seconds)
    xdotool(f"keyup {key}")


class PlayTest(unittest.TestCase):
    """Each test opens a level and wins it."""

    def open(self, level, places=(), before=()):
        spots, progress = aim(level, places, before)
        return Game(self, level, progress), spots


class FingerTest(PlayTest):
    def test_pin_a_finger_and_press_another(self):
        game, at = self.open("normal/37", ["$result", "$result2"])
        xdotool(f"{to(*at['$result'])} click 3 {to(*at['$result2'])} mousedown 1")
        game.expect_won()
        xdotool("mouseup 1 key x")

    def test_three_fingers_at_once(self):
        game, at = self.open("normal/81", ["@first", "@second", "@third"])
        # The level wants all three down within a fifth of a second: aimed with Shift held, they land together.
        xdotool(f"keydown shift {to(*at['@first'])} click 3 {to(*at['@second'])} click 3 {to(*at['@third'])} click 3")
        game.expect_not_won()
        xdotool("keyup shift")
        game.expect_won()

    def test_pinch_by_wheel(self):
        game, at = self.open("normal/62", ["$result1Cell", "$result2Cell"])
        xdotool(f"{to(*at['$result2Cell'])} keydown ctrl click --repeat 13 --delay 30 4 keyup ctrl")
        time.sleep(1.5)
        drag(at["$result2Cell"], plus(at["$result2Cell"], 200, 120))
        drag(plus(at["$result1Cell"], 100, -100), plus(at["$result2Cell"], 100, -100))
        game.expect_won()

    def test_rub(self):
        game, at = self.open("normal/69", ["$result1"])
        x, y = at["$result1"]
        xdotool(f"{to(x, y)} mousedown 1")
        for stroke in range(8):
            for step in range(1, 7):
                time.sleep(0.02)
                xdotool(to(x + (90 - step * 30 if stroke % 2 == 0 else -90 + step * 30), y))
        xdotool("mouseup 1")
        game.expect_won()

    def test_hold_a_direction_key(self):
        game, _ = self.open("normal/35")
        # The maze allows a tenth of a second either way, so the holds are timed by xdotool itself.
        holds = [("Down", 1.95), ("Right", 0.85), ("Up", 1.82), ("Right", 1.63), ("Down", 2)]
        xdotool(" ".join(f"keydown {key} sleep {seconds} keyup {key}" for key, seconds in holds))
        game.expect_won()

    def test_type_into_a_field(self):
        game, at = self.open("normal/10", ["$myInputField", "$myInputField@ok"])
        xdotool(f"{to(*at['$myInputField'])} click 1")
        time.sleep(0.5)
        xdotool("type 8")
        xdotool(f"{to(*at['$myInputField@ok'])} click 1")
        game.expect_won()


class PhoneTest(PlayTest):
    def test_shake(self):
        game, _ = self.open("normal/65")
        hold_key("q", 2)
        game.expect_won()

    def test_hold_and_shake(self):
        game, at = self.open("normal/88", ["$result"])
        xdotool(f"{to(*at['$result'])} mousedown 1 keydown q")
        time.sleep(2)
        xdotool("keyup q mouseup 1")
        game.expect_won()

    def test_hold_and_tilt(self):
        game, at = self.open("normal/41", ["$mailerCell"])
        xdotool(f"{to(*at['$mailerCell'])} mousedown 1 keydown d")
        game.expect_won()
        xdotool("keyup d mouseup 1")

    def test_tilt_left(self):
        # Lit in the middle, the fire spreads either way and wins; the Christmas box below tells the sides apart.
        game, at = self.open("normal/94", ["$fireOri", "@2"])
        drag(at["$fireOri"], plus(at["@2"], 0, -60))
        hold_key("a", 1)
        game.expect_won()

    def test_tilt_left_and_not_right(self):
        game, at = self.open(
            "xmas2020/xms_2_7",
            ["$resultCell", "$frameCell"],
            ["gravity -1 0 0", "until visible $resultCell", "gravity 0 0 -1", "wait 0.5"],
        )
        # To the right the box falls shut, and the level starts again.
        hold_key("d", 1)
        game.expect_not_won()
        time.sleep(1.5)
        hold_key("a", 1)
        time.sleep(0.5)
        drag(at["$resultCell"], at["$frameCell"])
        game.expect_won()

    def test_tilt_right(self):
        game, _ = self.open("normal/33")
        hold_key("d", 1)
        game.expect_won()

    def test_rock_away_and_towards_and_stand_upright(self):
        game, _ = self.open("normal/58")
        # Each tip to the other side counts, the first included, and four of them win.
        for key in "ws":
            hold_key(key, 0.6)
        # Standing it on end starts the count again.
        xdotool("key t")
        time.sleep(1)
        xdotool("key g")
        time.sleep(1)
        for key in "wsw":
            hold_key(key, 0.6)
        game.expect_not_won()
        hold_key("s", 0.6)
        game.expect_won()

    def test_upside_down(self):
        game, _ = self.open("normal/77")
        xdotool("key r")
        game.expect_won()

    def test_face_down(self):
        game, _ = self.open("normal/83")
        xdotool("key f")
        game.expect_won()


class FoolTest(PlayTest):
    def test_fool_pinch_by_drag(self):
        game, at = self.open("fool/1", ["$bubble"])
        # With Ctrl down, a drag towards the place of the press closes the two fingers.
        x, y = at["$bubble"]
        xdotool(f"keydown ctrl {to(x, y)} mousedown 1")
        for step in range(1, 11):
            time.sleep(0.04)
            xdotool(to(x - 7 * step, y))
        xdotool("mouseup 1 keyup ctrl")
        game.expect_won()

    def test_fool_two_fingers(self):
        game, at = self.open("fool/5", ["$click_right", "$woodenStick", "$man"])
        xdotool(f"{to(*at['$click_right'])} click 3")
        drag(at["$woodenStick"], plus(at["$man"], 40, 200))
        game.expect_won()

    def test_fool_swipe(self):
        game, at = self.open("fool/3", ["$line"])
        drag(plus(at["$line"], 50, 50), plus(at["$line"], -150, -150), seconds=0.2, steps=6)
        game.expect_won()

    def test_fool_tilt(self):
        game, at = self.open("fool/15", ["$mouse", "$line"], ["gravity 0 1 0", "until visible $mouse", "wait 0.5"])
        hold_key("w", 1.5)
        drag(at["$mouse"], at["$line"])
        game.expect_won()


if __name__ == "__main__":
    unittest.main()
