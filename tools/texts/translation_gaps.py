"""Lists every text that a language lacks, or that reads as its English without saying that it should.

Every text file of the game is read: the levels' and screens' texts.json, the SDK's sdk-texts.json, the modes'
mode-texts.json, Spotwise's spotwise-texts.json and the Detective cases' dsc.json. A record is an object with an
"en" text beside the other languages. A language that keeps the English on purpose (a name, a sound) is named in
the record's "same": "all" or a list of codes, in the record's own codes; a level's own texts carry it at the
top of its texts.json. A text without a letter (a number, a sign) may equal its English anywhere.

The result, Configs/TranslationGaps.json, is a list of lines "FILE KEY: CODE CODE ..." that `check` reports.
"""
import json
import re

from pipeline.project import read_json
from texts.languages import FILE_CODES

GAME_LANGUAGES = list(FILE_CODES)
MODE_LANGUAGES = "en zh zh-Hant ja fr de ru ko es it pt vi ar id th tr hindi ms pl".split()
SOURCES = {
    "texts.json": GAME_LANGUAGES,
    "sdk-texts.json": GAME_LANGUAGES,
    "mode-texts.json": MODE_LANGUAGES,
    "spotwise-texts.json": MODE_LANGUAGES,
    "dsc.json": MODE_LANGUAGES,
}
OUTPUT = "Configs/TranslationGaps.json"
_LETTER = re.compile(r"[^\W\d_]")


def inputs(project):
    return [path for name in SOURCES for path in project.content_files(name)]


def generate(project):
    lines = []
    for name, languages in SOURCES.items():
        for path in project.content_files(name):
            place = path.relative_to(project.content).as_posix()
            for key, record, same in _records(read_json(path), name):
                gaps = _gaps(record, languages, same)
                if gaps:
                    lines.append(f"{place} {key}: {' '.join(gaps)}")
    return {OUTPUT: json.dumps(lines, ensure_ascii=False, indent=0) + "\n"}


def _records(source, name):
    """Yields (key, {language: value}, its "same") for each record of a source."""
    if not isinstance(source, dict):
        return
    if name == "texts.json":
        level = {key: value for key, value in source.items() if key not in ("key", "labels", "note", "same")}
        if level:
            yield "question, hints and closing line", level, source.get("same")
        for key, label in source.get("labels", {}).items():
            yield key, label, label.get("same")
        return
    for key, record in source.items():
        if isinstance(record, dict) and "en" in record:
            yield key, record, record.get("same")


def _gaps(record, languages, same):
    english = record.get("en")
    if english is None:
        return []
    kept = set(languages) if same == "all" else set(same or [])
    return [
        language
        for language in languages
        if language != "en" and language not in kept and _untranslated(record.get(language), english)
    ]


def _untranslated(value, english):
    if value is None:
        return True
    if isinstance(english, dict):
        # A level's record: a field that the language leaves out reads as its English.
        return any(_untranslated(value.get(field) if isinstance(value, dict) else None, text)
                   for field, text in english.items())
    if isinstance(english, list):
        if not isinstance(value, list) or len(value) < len(english):
            return True
        return any(_untranslated(mine, theirs) for mine, theirs in zip(value, english))
    return value == english and bool(_LETTER.search(str(english)))
