"""Writes Spotwise's text tables, one for each language, from the spotwise-texts.json in each level's folder.

A level's source, in content/Assets/LevelRes/Spotwise/SW_Level_N/, is {"title": {language: text}, "win": {...},
"tips": {language: [tip, ...]}}, every language given. The tables are comma-separated, row N holding level N:
lv, name, title, win and tips (one a line). The extra tips table SW_TIPS_EX comes from
content/Assets/Spotwise/tips-ex.json, a list of {"level": N, "type": TEXT, "texts": {language: text}}.
"""
import re

from pipeline.project import ContentError, read_json

LANGUAGES = "ar zh zh-Hant en fr de id it ja ko pt ru es th tr vi hindi ms pl".split()
# The table names' codes, where they differ from the languages'.
TABLE_CODES = {"hindi": "hi"}
# The extra table's columns of texts, in order.
TIPS_EX_LANGUAGES = "zh zh-Hant en ar fr de id it ja ko pt ru es th tr vi hindi ms pl".split()
FOLDER = "Assets/LevelRes/Spotwise"
OUTPUT = "Assets/Spotwise/Lans"


def inputs(project):
    return [*project.content_files("spotwise-texts.json"), project.content / "Assets/Spotwise/tips-ex.json"]


def generate(project):
    *sources, tips_ex = inputs(project)
    levels = {}
    for path in sources:
        folder = re.fullmatch(r"SW_Level_(\d+)", path.parent.name)
        if not folder or path.parent.parent != project.content / FOLDER:
            raise ContentError(f"{path}: a level's texts belong in its folder {FOLDER}/SW_Level_N")
        levels[int(folder[1])] = _checked(read_json(path), path)
    tables = {f"{OUTPUT}/text_{TABLE_CODES.get(language, language)}.txt": _table(levels, language)
              for language in LANGUAGES}
    tables[f"{OUTPUT}/SW_TIPS_EX.txt"] = _tips_ex(read_json(tips_ex), tips_ex)
    return tables


def _checked(source, path):
    if set(source) != {"title", "win", "tips"}:
        raise ContentError(f"{path}: expected exactly the fields title, win and tips")
    for field, texts in source.items():
        texts = {language: text for language, text in texts.items() if language != "same"}
        missing = [language for language in LANGUAGES if language not in texts]
        unknown = [language for language in texts if language not in LANGUAGES]
        if missing or unknown:
            raise ContentError(f"{path}: {field}: missing {' '.join(missing)} unknown {' '.join(unknown)}".strip())
        for language, text in texts.items():
            for line in text if field == "tips" else [text]:
                if not isinstance(line, str) or not line or line != line.strip():
                    raise ContentError(f"{path}: {field}: {language}: expected a text with no blanks at its ends")
                if '"' in line or "\n" in line:
                    raise ContentError(f"{path}: {field}: {language}: a table text holds no double quote or line"
                                       " break; write \\n for a break in a title")
        if field == "tips" and not all(isinstance(tips, list) and tips for tips in texts.values()):
            raise ContentError(f"{path}: tips: each language gives a list of at least one tip")
    return source


def _table(levels, language):
    rows = ["lv,name,title,win,tips"]
    for number in range(1, max(levels, default=0) + 1):
        if number not in levels:
            rows.append(f"{number},,,,")
            continue
        texts = levels[number]
        tips = "\\n".join(texts["tips"][language])
        rows.append(f'{number},Level_{number},"{texts["title"][language]}","{texts["win"][language]}","{tips}"')
    return "\n".join(rows) + "\n"


def _tips_ex(rows, path):
    lines = [",".join(["LvIndex", "Type", *TIPS_EX_LANGUAGES])]
    for row in rows:
        if not isinstance(row.get("level"), int) or row["level"] < 1:
            raise ContentError(f"{path}: every row names its level, from 1")
        texts = row.get("texts", {})
        fields = [str(row["level"]), row.get("type", ""), *(f'"{texts.get(code, "")}"' for code in TIPS_EX_LANGUAGES)]
        lines.append(",".join(fields))
    return "\n".join(lines) + "\n"
