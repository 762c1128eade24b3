"""Gathers each themed mode's mode-texts.json files into a table for each language: Assets/MODE/Texts/CODE.json.

A source is {key: {language: text}}, with an optional "note" for translators beside the languages. In a level's
folder, lv7 say, the key "title" stands for "ui_level_7_title". What a language lacks is English.
"""
import json
import re

from pipeline.project import ContentError, read_json

LANGUAGES = "ar zh zh-Hant en fr de id it ja ko pt ru es th tr vi hindi ms pl".split()


def inputs(project):
    return project.content_files("mode-texts.json")


def generate(project):
    modes = {}
    for path in inputs(project):
        records = modes.setdefault(_mode_of(path), {})
        level = re.fullmatch(r"lv(\d+)", path.parent.name)
        for name, texts in read_json(path).items():
            key = f"ui_level_{level[1]}_{name}" if level else name
            if key in records:
                raise ContentError(f'{path}: "{key}" is already in another file')
            records[key] = _checked(texts, f"{path}: {name}")
    return {
        f"Assets/{mode}/Texts/{language}.json": _table(records, language)
        for mode, records in modes.items()
        for language in LANGUAGES
    }


def _mode_of(path):
    for folder in path.parents:
        if folder.parent.name == "Assets":
            return folder.name
    raise ContentError(f"{path}: a mode's texts belong under its folder in Assets/")


def _checked(texts, place):
    if not isinstance(texts, dict) or "en" not in texts:
        raise ContentError(f"{place}: the English text is missing")
    for language, text in texts.items():
        if language not in LANGUAGES and language not in ("note", "same"):
            raise ContentError(f'{place}: unknown language "{language}"; the languages are {" ".join(LANGUAGES)}')
        if language == "same":
            continue
        if not isinstance(text, str) or not text or text != text.strip():
            raise ContentError(f"{place}: {language}: expected a text with no blanks at its ends")
    return texts


def _table(records, language):
    table = {key: texts.get(language, texts["en"]) for key, texts in records.items()}
    return json.dumps(table, ensure_ascii=False, indent=0) + "\n"
