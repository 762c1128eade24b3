"""Gathers every sdk-texts.json into the SDK's binary text tables: one for each language, and the list of them.

A source maps each id to its texts by language, with an optional note for translators:

    {"Home_title": {"note": "Heading of the home screen", "en": "Home", "de": "Start"}}

src/sdk/i18n/LanguageTextAsset.h gives the format of a table.
"""
import re
import struct

from pipeline.project import ContentError, read_json, unknown

# Each language's name in the SDK and in itself, in the order of the language choice.
LANGUAGES = {
    "en": ("English", "English"),
    "cn": ("ChineseSimplified", "简体中文"),
    "hant": ("ChineseTraditional", "繁體中文"),
    "ja": ("Japanese", "日本語"),
    "fr": ("French", "français"),
    "de": ("German", "Deutsch"),
    "ru": ("Russian", "русский"),
    "ko": ("Korean", "한국어"),
    "es": ("Spanish", "Español"),
    "it": ("Italian", "Italiano"),
    "pt": ("Portuguese", "Português"),
    "vi": ("Vietnamese", "Tiếng Việt"),
    "ar": ("Arabic", "العربية"),
    "idn": ("Indonesian", "Bahasa Indonesia"),
    "th": ("Thai", "ไทย"),
    "tr": ("Turkish", "Türkçe"),
    "hi": ("Hindi", "हिन्दी"),
    "ms": ("Malay", "Melayu Malaysia"),
    "pl": ("Polish", "język polski"),
}
MAGIC, VERSION, ENTRY = b"VLTA", 1, 0
LONGEST_ID, LONGEST_TEXT = 0xFF, 0xFFFE
PLACEHOLDER = re.compile(r"\{(\d+)\}")


def inputs(project):
    return project.content_files("sdk-texts.json")


def generate(project):
    entries, sources, faults = {}, {}, []
    for path in inputs(project):
        try:
            for text_id, texts in _read_entries(path):
                if text_id in entries:
                    raise ContentError(f'{path}: "{text_id}" is already in {sources[text_id]}')
                entries[text_id], sources[text_id] = texts, path
        except ContentError as error:
            faults.append(str(error))
    if faults:
        raise ContentError("\n".join(faults))

    tables = {"HostI18n/i18n": _table(LANGUAGES.values())}
    for language, (name, _) in LANGUAGES.items():
        pairs = ((text_id, texts.get(language, texts["en"])) for text_id, texts in entries.items())
        tables[f"HostI18n/{name}"] = _table(pairs)
    return tables


def _table(pairs):
    items = [MAGIC, struct.pack("<I", VERSION)]
    for key, value in pairs:
        key, value = key.encode(), value.encode()
        items += [struct.pack("<BBH", ENTRY, len(key), len(value) + 1), key, value]
    return b"".join(items)


def _read_entries(path):
    source = read_json(path)
    if not isinstance(source, dict):
        raise ContentError(f"{path}: expected an object")
    for text_id, entry in source.items():
        place = f"{path}: {text_id}"
        if len(text_id.encode()) > LONGEST_ID:
            raise ContentError(f"{place}: an id has at most {LONGEST_ID} bytes")
        if not isinstance(entry, dict) or not isinstance(entry.get("en"), str):
            raise ContentError(f"{place}: the English text is missing")
        texts = {language: text for language, text in entry.items() if language not in ("note", "same")}
        for language, text in texts.items():
            if language not in LANGUAGES:
                raise ContentError(f"{place}: {unknown('language', language, LANGUAGES)}")
            if not isinstance(text, str) or len(text.encode()) > LONGEST_TEXT:
                raise ContentError(f"{place}: {language}: expected a text of at most {LONGEST_TEXT} bytes")
            # The game fills in only what the English text asks for; any other would fail in that one language.
            if set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(texts["en"])):
                raise ContentError(f"{place}: {language}: its placeholders differ from the English text's")
        yield text_id, texts
