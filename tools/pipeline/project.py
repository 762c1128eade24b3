"""The source tree as the generators see it."""
import difflib
import json
import os
import re
from functools import cached_property
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MENTIONING_SUFFIXES = (".prefab", ".json", ".txt", ".h", ".cpp")
STRING = r'("(?:[^"\\\n]|\\.)*")'
STRING_OR_COMMENT = re.compile(STRING + r"|//[^\n]*")
STRING_OR_TRAILING_COMMA = re.compile(STRING + r"|,(?=\s*[\]}])")


class ContentError(Exception):
    """A fault in the content. The message says where it is."""


def unknown(kind, name, known):
    """The message for a name that is not among the known ones, with the likeliest corrections."""
    near = difflib.get_close_matches(name, known, n=4)
    near += sorted((other for other in known if name in other and other not in near), key=len)[:4]
    return f'unknown {kind} "{name}"' + (f"; did you mean {', '.join(near)}?" if near else "")


def read_json(path):
    """Parses a JSON file that may hold // comments and trailing commas. A key given twice is an error."""
    def unique(pairs):
        result = {}
        for key, value in pairs:
            if key in result:
                raise ContentError(f'{path}: "{key}" is given twice')
            result[key] = value
        return result

    try:
        text = path.read_text(encoding="utf-8")
        for pattern in (STRING_OR_COMMENT, STRING_OR_TRAILING_COMMA):
            text = pattern.sub(lambda match: match[1] or "", text)
        return json.loads(text, object_pairs_hook=unique)
    except json.JSONDecodeError as error:
        raise ContentError(f"{path}:{error.lineno}:{error.colno}: {error.msg}") from None
    except (OSError, UnicodeDecodeError) as error:
        raise ContentError(f"{path}: {error}") from None


class Project:
    def __init__(self, root=ROOT):
        self.root = root
        self.content = root / "content"

    def content_files(self, name):
        """Every file of that name under content/, in a fixed order."""
        return [path for path in self._content_files if path.name == name]

    def content_files_ending(self, suffix):
        """Every file with that suffix under content/, in a fixed order."""
        return [path for path in self._content_files if path.suffix == suffix]

    def draw_mentioned(self, folder, draw):
        """{address: draw(NAME)} for each mention of FOLDER/NAME.svg; reports all the bad names at once."""
        pictures, faults = {}, []
        for name, path in self.mentions(folder).items():
            try:
                pictures[f"{folder}/{name}.svg"] = draw(name)
            except ContentError as error:
                faults.append(f"{path}: {folder}/{name}.svg: {error}")
        if faults:
            raise ContentError("\n".join(faults))
        return pictures

    def mentions(self, folder):
        """{NAME: the first file that mentions FOLDER/NAME.svg}, from content/ and src/."""
        # Looking behind only after the folder's name lets the search skip ahead by that literal.
        pattern = re.compile(rf"{folder}/(?<![\w/]{folder}/)([a-z0-9][\w+-]*)\.svg".encode())
        found = {}
        for path, data in self._sources:
            for name in pattern.findall(data):
                found.setdefault(name.decode(), path)
        return found

    @cached_property
    def _content_files(self):
        return _files_under(self.content)

    @cached_property
    def _sources(self):
        paths = self._content_files + _files_under(self.root / "src")
        return [(path, path.read_bytes()) for path in paths if path.name.endswith(MENTIONING_SUFFIXES)]


def _files_under(folder):
    return [Path(parent, name) for parent, _, names in sorted(os.walk(folder)) for name in sorted(names)
            if not name.startswith(".")]
