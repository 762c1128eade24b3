"""Gathers every texts.json into one text table for each language. docs/art.md gives the source format.

A table is a header line, then "key^question" or "key^question^hint@hint^win" lines, with ` for a line break.
"""
from pipeline.project import ContentError, read_json
from texts.languages import FILE_CODES

HEADER = "key^question^guide^winGuide"
FIELDS = ("question", "hints", "win")


def inputs(project):
    return project.content_files("texts.json")


def generate(project):
    records, sources, faults = {}, {}, []
    for path in inputs(project):
        try:
            for key, record in _read_records(path):
                if key in records:
                    raise ContentError(f'{path}: "{key}" is already in {sources[key]}')
                records[key], sources[key] = record, path
        except ContentError as error:
            faults.append(str(error))
    if faults:
        raise ContentError("\n".join(faults))
    return {f"Configs/Language-{code}.txt": _table(records, language) for language, code in FILE_CODES.items()}


def _table(records, language):
    lines = [HEADER]
    for key, record in records.items():
        texts = {**record["en"], **record.get(language, {})}
        fields = [key, texts["question"]]
        if "hints" in texts or "win" in texts:
            fields += ["@".join(texts.get("hints", [])), texts.get("win", "")]
        lines.append("^".join(fields).replace("\n", "`"))
    return "\n".join(lines) + "\n"


def _read_records(path):
    """Yields (key, {language: {field: value}}) for the file's own level, if it has one, and for each label."""
    source = _object(read_json(path), path)
    level = {name: value for name, value in source.items() if name not in ("key", "labels", "note", "same")}
    if level:
        key = source.get("key", f"level_info_{path.parent.name}")
        yield _text(key, f"{path}: key", forbidden="\n"), _record(level, path)
    for key, label in _object(source.get("labels", {}), f"{path}: labels").items():
        yield _text(key, f"{path}: labels", forbidden="\n"), _record(label, f"{path}: {key}")


def _record(source, place):
    record = {}
    for language, texts in _object(source, place).items():
        if language in ("note", "same"):
            continue
        if language not in FILE_CODES:
            raise ContentError(f'{place}: unknown language "{language}"; the languages are {" ".join(FILE_CODES)}')
        record[language] = _fields({"question": texts} if isinstance(texts, str) else texts, f"{place}: {language}")
    if "question" not in record.get("en", {}):
        raise ContentError(f"{place}: the English text is missing")
    return record


def _fields(texts, place):
    for field, value in _object(texts, place).items():
        if field not in FIELDS:
            raise ContentError(f'{place}: unknown field "{field}"; the fields are {", ".join(FIELDS)}')
        if field != "hints":
            _text(value, f"{place}: {field}")
        elif isinstance(value, list):
            for hint in value:
                _text(hint, f"{place}: hints", forbidden="@")
        else:
            raise ContentError(f"{place}: hints must be a list")
    return texts


def _object(value, place):
    if not isinstance(value, dict):
        raise ContentError(f"{place}: expected an object")
    return value


def _text(value, place, forbidden=""):
    if not isinstance(value, str):
        raise ContentError(f"{place}: expected a text")
    for character in "^`\r" + forbidden:
        if character in value:
            raise ContentError(f"{place}: {character!r} is a separator in the text tables and cannot be used")
    return value
