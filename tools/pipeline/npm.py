"""The packages pinned in package-lock.json."""
import json
import shutil
import subprocess
import sys

from pipeline.project import ROOT, ContentError

LOCK_FILE = ROOT / "package-lock.json"
MODULES = ROOT / "node_modules"


def package(name):
    """The package's folder. Installs the packages first if they are missing or out of date."""
    installed = MODULES / ".installed-lock.json"
    if not installed.is_file() or installed.read_bytes() != LOCK_FILE.read_bytes():
        pinned = json.loads(LOCK_FILE.read_text()).get("packages", {})
        names = sorted(path.removeprefix("node_modules/") for path in pinned if path)
        print(f"Installing from npm: {' '.join(names)}", file=sys.stderr, flush=True)
        command = ["npm", "ci", "--prefer-offline", "--ignore-scripts", "--no-audit", "--no-fund"]
        try:
            subprocess.run(command, cwd=ROOT, check=True, capture_output=True, text=True)
        except FileNotFoundError:
            raise ContentError(f"{LOCK_FILE}: npm is not installed; run scripts/setup") from None
        except subprocess.CalledProcessError as error:
            raise ContentError(f"{LOCK_FILE}: npm ci failed:\n{error.stderr}") from None
        shutil.copyfile(LOCK_FILE, installed)
    return MODULES / name
