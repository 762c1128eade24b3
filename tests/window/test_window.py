"""Drives real windows with xdotool. Run it under xvfb-run, with the build folder as its argument."""

import os
import queue
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from ctypes import CDLL, POINTER, Structure, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p, string_at
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
GAME, PROBE = BUILD / "tricklet", BUILD / "window-probe"
# Only ever waited out on a failure, so it can allow for a very busy machine.
PATIENCE = 60


def xdotool(words):
    command = ["xdotool", *words.split()]
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=PATIENCE).stdout


class ClientMessage(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("data", c_long * 5),
                ("padding", c_long * 20)]


def close_window(window):
    """Asks a window to close, as the button on its title bar does."""
    x11 = CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = c_void_p
    x11.XInternAtom.restype = c_ulong
    x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
    x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, POINTER(ClientMessage)]
    x11.XCloseDisplay.argtypes = [c_void_p]
    display = x11.XOpenDisplay(None)
    message = ClientMessage(type=33, window=window, format=32)  # 33 is ClientMessage
    message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, byref(message))
    x11.XCloseDisplay(display)


class Running:
    """A program whose output can be waited for."""

    def __init__(self, test, *command, environment=None, cwd="/", stderr=None):
        environment = {**os.environ, "TRICKLET_TRACE": "1", "SDL_AUDIODRIVER": "dummy", **(environment or {})}
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=stderr, text=True, env=environment,
                                        cwd=cwd)
        test.addCleanup(self.end, signal.SIGKILL)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with self.process.stdout as output:
            for line in output:
                self.lines.put(line.strip())

    def expect(self, pattern):
        """Waits for a line that matches, and returns all the lines up to and including it."""
        seen, deadline = [], time.monotonic() + PATIENCE
        while not (seen and re.fullmatch(pattern, seen[-1])):
            try:
                seen.append(self.lines.get(timeout=max(0, deadline - time.monotonic())))
            except queue.Empty:
                raise AssertionError(f"no {pattern!r} in {list(dict.fromkeys(seen))[-20:]}") from None
        return seen

    def take_window(self):
        """Gives the window the keyboard, and a size at which two screen pixels are one of its own."""
        self.expect("frame 1 .*")
        window = self.window = xdotool("search --sync --onlyvisible --name ^Tricklet$").split()[0]
        xdotool(f"windowmove {window} 0 0 windowsize --sync {window} 680 960 windowfocus --sync {window}")
        self.expect_stillness()

    def expect_stillness(self):
        """Waits for a whole second in which nothing is drawn."""
        still = 0
        for _ in range(40):
            drew = any(line.startswith("frame") for line in self.expect("half a second"))
            still = 0 if drew else still + 1
            if still >= 2 and self.lines.empty():
                return
        raise AssertionError("frames keep coming")

    def expect_no_frames(self, seconds=1.5):
        """Waits until the game draws nothing for so long."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            try:
                self.lines.get(timeout=seconds)
            except queue.Empty:
                return
        raise AssertionError("frames keep coming")

    def end(self, how):
        """Ends it with a signal, or with None by closing its window."""
        close_window(int(self.window)) if how is None else self.process.send_signal(how)
        return self.process.wait(PATIENCE)


class XImage(Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int), ("data", c_void_p),
                ("byte_order", c_int), ("bitmap_unit", c_int), ("bitmap_bit_order", c_int), ("bitmap_pad", c_int),
                ("depth", c_int), ("bytes_per_line", c_int), ("bits_per_pixel", c_int)]


def window_pixels(window):
    """What the X server shows of a window, as bytes."""
    x11 = CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = c_void_p
    x11.XGetImage.restype = POINTER(XImage)
    x11.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
    x11.XGetGeometry.argtypes = [c_void_p, c_ulong, POINTER(c_ulong)] + [POINTER(c_int)] * 2 + [POINTER(c_uint)] * 4
    x11.XFree.argtypes = [c_void_p]
    x11.XCloseDisplay.argtypes = [c_void_p]
    display = x11.XOpenDisplay(None)
    root, x, y, width, height, border, depth = c_ulong(), c_int(), c_int(), c_uint(), c_uint(), c_uint(), c_uint()
    x11.XGetGeometry(display, window, byref(root), byref(x), byref(y), byref(width), byref(height), byref(border),
                     byref(depth))
    image = x11.XGetImage(display, window, 0, 0, width, height, ~0 & 0xFFFFFFFF, 2)  # 2 is ZPixmap
    pixels = string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    x11.XCloseDisplay(display)
    return pixels


def to(x, y):
    """Moves the mouse to a place given in the phone's screen pixels."""
    return f"mousemove {x // 2} {960 - y // 2}"


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_mouse_and_keys_work_the_phone(self):
        probe = Running(self, PROBE, self.data)
        probe.take_window()

        xdotool(f"{to(200, 400)} mousedown 1")
        probe.expect("fingers 200,400")
        xdotool(to(600, 1000))
        probe.expect("fingers 600,1000")
        xdotool("mouseup 1")
        probe.expect("fingers")

        xdotool("keydown ctrl click 4 keyup ctrl")
        probe.expect("fingers 560,1000 640,1000")  # the grip at the cursor, which a notch then widens
        probe.expect("fingers 540,1000 660,1000")
        probe.expect("fingers")

        xdotool(f"click 3 {to(300, 300)} mousedown 1")
        probe.expect("fingers 600,1000 300,300")
        xdotool("keydown q")
        probe.expect("shake 10 with 2 down")
        xdotool("keyup q keydown d")
        self.assertNotIn("fingers 600,1000", probe.expect("tilt right"))
        xdotool("keyup d")
        probe.expect("tilt flat")
        xdotool("mouseup 1")
        probe.expect("fingers 600,1000")
        probe.expect_stillness()

        xdotool("key Return")
        probe.expect("typing true")
        xdotool("key x")
        self.assertNotIn("fingers", probe.expect("typed x") + probe.expect("half a second"))
        xdotool("key Return")
        probe.expect("typing false")
        xdotool("key x")
        probe.expect("fingers")

    def test_a_signal_or_closing_the_window_loses_nothing(self):
        for shakes, how in enumerate([signal.SIGTERM, signal.SIGINT, None]):
            probe = Running(self, PROBE, self.data)
            probe.expect(f"saved {shakes}")
            probe.take_window()
            xdotool("keydown q keyup q")
            last = probe.expect("shake .*")[-1]
            self.assertEqual(last, f"shake {shakes + 1} with 0 down")
            self.assertEqual(probe.end(how), 0)
        Running(self, PROBE, self.data).expect("saved 3")

    def test_an_installed_game_plays_from_anywhere(self):
        prefix = self.data / "prefix"
        install = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)
        self.assertEqual(install.returncode, 0, install.stdout[-2000:] + install.stderr)
        entry = (prefix / "share/applications/tricklet.desktop").read_text()
        self.assertIn(f'Exec="{prefix}/bin/tricklet"\n', entry)
        self.assertIn("Icon=tricklet\n", entry)
        # The program would fall back on this checkout's content, so look for the copy.
        for part in [
            "share/icons/hicolor/scalable/apps/tricklet.svg",
            "share/tricklet/content/UIPanel/MainPanel.prefab",
            "share/tricklet/content/Fonts/Nunito-ExtraBold.ttf",
            "share/tricklet/content/cast/bruno-carry-happy+shadow.svg",
            "lib/tricklet/libhost-agent.so",
            "share/doc/tricklet/THIRD_PARTY.md",
        ]:
            self.assertTrue((prefix / part).exists(), part)

        game = Running(self, prefix / "bin/tricklet", "--data-dir", self.data / "progress")
        game.expect("frame 1 .*")
        xdotool("search --sync --onlyvisible --name ^Tricklet$")
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertTrue((self.data / "progress/progress.sqlite").is_file())

    def test_a_window_drawn_only_where_it_changed_shows_what_a_whole_frame_would(self):
        game = Running(self, GAME, "--data-dir", self.data)
        game.expect("frame 1 .*")
        window = game.window = xdotool("search --sync --onlyvisible --name ^Tricklet$").split()[0]
        xdotool(f"windowmove {window} 0 0 windowsize --sync {window} 680 960")
        # The daily gift's cards pulse, in small parts of the window. Collecting it brings the first level in.
        time.sleep(2)
        xdotool(f"mousemove --window {window} 85 700 click 1")
        game.expect_no_frames()
        shown = window_pixels(int(window))
        # Shown again, the window is drawn whole.
        xdotool(f"windowunmap --sync {window} windowmap --sync {window}")
        game.expect("frame .*")
        game.expect_no_frames()
        self.assertEqual(window_pixels(int(window)), shown)
        self.assertEqual(game.end(signal.SIGTERM), 0)

    def test_the_game_refuses_in_one_line(self):
        no_display = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        for environment in [no_display, {**no_display, "DISPLAY": "nonsense"}]:
            run = subprocess.run(
                [GAME, "--data-dir", self.data], env=environment, capture_output=True, text=True, timeout=PATIENCE
            )
            self.assertEqual(run.returncode, 1)
            self.assertRegex(run.stderr, r"\Atricklet: .*no display.*\n\Z")

    def test_where_progress_goes_is_told_and_kept_to_absolute_paths(self):
        run = subprocess.run([GAME, "--data-dir", ""], capture_output=True, text=True, timeout=PATIENCE)
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(run.stderr.splitlines()[0], "--data-dir: the folder needs a name")

        (self.data / "work").mkdir()
        home = {"HOME": str(self.data / "home"), "XDG_DATA_HOME": "relative"}
        game = Running(self, GAME, environment=home, cwd=self.data / "work", stderr=subprocess.PIPE)
        game.expect("frame 1 .*")
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.process.stderr.readline(),
                         'tricklet: XDG_DATA_HOME is "relative", which is not an absolute path, so it is ignored\n')
        game.process.stderr.close()
        self.assertTrue((self.data / "home/.local/share/tricklet/progress.sqlite").is_file())
        self.assertEqual(list((self.data / "work").iterdir()), [])

    def test_a_second_copy_says_in_a_window_that_it_cannot_play(self):
        game = Running(self, GAME, "--data-dir", self.data)
        game.expect("frame 1 .*")
        (self.data / "lock").unlink(missing_ok=True)  # the store itself is held, not a file beside it
        second = subprocess.Popen([GAME, "--data-dir", self.data], stderr=subprocess.PIPE, text=True)
        self.addCleanup(second.kill)
        told = "Tricklet is already open"
        # The window of a message box has a name that xdotool does not match.
        deadline = time.monotonic() + PATIENCE
        while (shown := subprocess.run(["xwininfo", "-name", told], capture_output=True, text=True)).returncode:
            self.assertLess(time.monotonic(), deadline, "no message")
            time.sleep(0.1)
        close_window(int(re.search(r"Window id: (0x[0-9a-f]+)", shown.stdout)[1], 16))
        _, complaint = second.communicate(timeout=PATIENCE)
        self.assertEqual(second.returncode, 1)
        self.assertRegex(complaint, r"\Atricklet: the game is already running with the data folder .*\n\Z")

        script = self.data / "launch.play"
        script.write_text("launch\n")
        drive = subprocess.run([BUILD / "tricklet-drive", "run", "--data-dir", self.data, script], capture_output=True,
                               text=True, timeout=PATIENCE)
        self.assertIn("already running", drive.stdout)
        self.assertEqual(game.end(signal.SIGTERM), 0)

    def test_the_game_plays_on_where_progress_cannot_be_saved(self):
        (self.data / "file").touch()
        game = Running(self, GAME, "--data-dir", self.data / "file" / "below")
        game.expect("frame 1 .*")
        self.assertEqual(game.end(signal.SIGTERM), 0)

    def test_a_huge_window_is_kept_to_a_size_that_can_be_drawn(self):
        probe = Running(self, PROBE, self.data)
        probe.take_window()
        xdotool(f"windowsize {probe.window} 32767 32767")
        probe.expect("frame .*")
        probe.expect_stillness()
        size = subprocess.run(["xwininfo", "-id", probe.window], capture_output=True, text=True).stdout
        self.assertEqual(re.findall(r"(?:Width|Height): (\d+)", size), ["8192", "8192"])
        self.assertEqual(probe.end(signal.SIGTERM), 0)

    def test_a_locale_name_that_is_not_utf8_is_ignored(self):
        for name in ["LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"]:
            with self.subTest(name):
                game = Running(self, GAME, "--data-dir", self.data, environment={name: os.fsdecode(b"de_\xff.UTF-8")})
                game.expect("frame 1 .*")
                self.assertEqual(game.end(signal.SIGTERM), 0)

    def test_a_second_signal_ends_a_game_that_is_stuck(self):
        for how in [signal.SIGTERM, signal.SIGINT]:
            probe = Running(self, PROBE, self.data)
            probe.take_window()
            xdotool("key Return")
            probe.expect("typing true")
            xdotool("key z")
            probe.expect("stuck")
            probe.process.send_signal(how)
            with self.assertRaises(subprocess.TimeoutExpired):
                probe.process.wait(1)
            self.assertEqual(probe.end(how), -how)


if __name__ == "__main__":
    unittest.main()
