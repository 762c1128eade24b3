#!/usr/bin/env python3
"""Plays on a store whose disk fills up or turns read-only: the player is told, play goes on in every mode, and
the progress saved before stays.

It mounts small file systems of its own, so it needs root; without that it is skipped (status 77).

    tests/robust/full-disk.py build/tricklet-drive
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from modes import every_mode_played, every_mode_saved

TOLD = "notice \"Your progress can't be saved\""
SKIP = 77
# Wins the level on screen, goes on through the win screen, and plays the next one.
TWO_WINS = """solve
expect won
expect panel WinPanel
tap WinPanel$_NextBtn
dismiss
solve
"""


def mount(folder, *options):
    return subprocess.run(["mount", "-t", "tmpfs", "-o", ",".join(options), "tmpfs", str(folder)],
                          capture_output=True).returncode == 0


def remount(folder, mode):
    subprocess.run(["mount", "-o", f"remount,{mode}", str(folder)], check=True)


class Game:
    def __init__(self, drive, folder, scratch):
        self.drive, self.folder, self.scratch, self.failures = drive, folder, scratch, []
        self.played = 0

    def play(self, name, script, *, kill_on=None):
        """Runs a script on the store; with `kill_on`, kills the game once it prints that."""
        self.played += 1
        path = self.scratch / f"{name}.play"
        path.write_text(script)
        command = [str(self.drive), "run", "--data-dir", str(self.folder), str(path)]
        if kill_on is None:
            done = subprocess.run(command, capture_output=True, text=True)
            ok = done.returncode == 0
            print("ok" if ok else "FAIL", name, "" if ok else done.stdout + done.stderr, flush=True)
            if not ok:
                self.failures.append(name)
            return
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                   start_new_session=True)
        lines = []
        for line in process.stderr:
            lines.append(line)
            if kill_on in line:
                break
        else:
            print("FAIL", name, "".join(lines), flush=True)
            self.failures.append(name)
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        # The game plays in a process of the driver's own, which has to be gone before the disk changes.
        while subprocess.run(["kill", "-0", "--", f"-{process.pid}"], capture_output=True).returncode == 0:
            time.sleep(0.01)


def main():
    drive = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        disk = scratch / "disk"
        disk.mkdir()
        if not mount(disk, "size=16m"):
            print("skipped: no file system of our own can be mounted here")
            return SKIP
        try:
            game = Game(drive, disk, scratch)
            game.play("first-win", "launch\ndismiss\nsolve\nexpect won\n")

            # Filled to the last byte, the disk takes no more commits.
            filler = disk / "filler"
            subprocess.run(["dd", "if=/dev/zero", f"of={filler}", "bs=4k"], capture_output=True)
            game.play("full", f"""launch
dismiss
expect store UnlockLevels "1"
solve
expect won
expect {TOLD}
expect panel WinPanel
tap WinPanel$_NextBtn
dismiss
solve
expect won
""")
            filler.unlink()
            game.play("after-full", f"""launch
expect store UnlockLevels "1"
expect no-{TOLD}
""")

            # Closed as usual, and then read-only.
            remount(disk, "ro")
            game.play("read-only", f"""launch
expect {TOLD}
expect store UnlockLevels "1"
dismiss
solve
expect won
""")
            remount(disk, "rw")

            # Killed with its last commits still in the write-ahead log, and then read-only.
            game.play("killed", f"""launch
dismiss
{TWO_WINS}expect store UnlockLevels "1,2"
print "saved"
wait 100000
""", kill_on='"saved"')
            if not any(path.name.endswith("-wal") for path in disk.iterdir()):
                print("FAIL killed: the kill left no log of recent commits, so nothing was tried")
                game.failures.append("killed")
            remount(disk, "ro")
            game.play("read-only-after-a-kill", f"""launch
expect {TOLD}
expect store UnlockLevels "1,2"
dismiss
solve
expect won
""")
            remount(disk, "rw")
            game.play("after-read-only", f"""launch
expect store UnlockLevels "1,2"
expect no-{TOLD}
dismiss
{TWO_WINS}expect won
relaunch
expect store UnlockLevels "1,2,3"
""")

            # Every mode, with its first level won while there was room.
            game.play("every-mode", f"launch\n{every_mode_played()}relaunch\n{every_mode_saved()}")
            subprocess.run(["dd", "if=/dev/zero", f"of={filler}", "bs=4k"], capture_output=True)
            game.play("full-in-every-mode", f"launch\ndismiss\n{every_mode_played()}expect {TOLD}\n")
            filler.unlink()
            game.play("after-full-in-every-mode", f"""launch
{every_mode_saved()}expect store UnlockLevels "1,2,3"
expect no-{TOLD}
""")
            remount(disk, "ro")
            game.play("read-only-in-every-mode", f"launch\nexpect {TOLD}\n{every_mode_played()}")
            remount(disk, "rw")
            game.play("after-read-only-in-every-mode", f"launch\n{every_mode_saved()}expect no-{TOLD}\n")
        finally:
            subprocess.run(["umount", str(disk)])
        print(f"{game.played - len(game.failures)} passed, {len(game.failures)} failed")
        return 1 if game.failures else 0


if __name__ == "__main__":
    sys.exit(main())
