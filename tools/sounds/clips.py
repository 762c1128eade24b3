"""Makes a WAV file of every `.sound` file in the content. See docs/sounds.md."""
import contextlib
import hashlib
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from pipeline.project import ContentError

from .render import render
from .score import parse


def inputs(project):
    return project.content_files_ending(".sound")


def generate(project):
    sources = inputs(project)
    addresses = [source.relative_to(project.content).with_suffix(".wav").as_posix() for source in sources]
    with ProcessPoolExecutor() as pool:
        return dict(zip(addresses, pool.map(_clip, sources)))


def _clip(source):
    """A tune takes seconds to make, so results are kept in the user's cache for every build folder to share."""
    code = sorted(Path(__file__).parent.glob("*.py"))
    key = hashlib.sha256(b"".join(path.read_bytes() for path in [source, *code])).hexdigest()
    cached = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "tricklet/sounds", key + ".wav")
    with contextlib.suppress(OSError):
        return cached.read_bytes()

    try:
        data = render(parse(source.read_text(encoding="utf-8"), source))
    except ValueError as error:
        raise ContentError(f"{source}: {error}") from None
    with contextlib.suppress(OSError):
        cached.parent.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}.partial")
        partial.write_bytes(data)
        partial.replace(cached)
    return data
