"""Writes each language's level order from the one in content/Configs/play-order.json."""
import json

from pipeline.project import ContentError, read_json, unknown
from texts.languages import FILE_CODES

LISTS = ("norSort", "trails", "themes")
DEFAULTS = {"norSort": [], "trails": [], "themes": [], "sale": False}


def inputs(project):
    return [project.content / "Configs/play-order.json"]


def generate(project):
    [path] = inputs(project)
    source = read_json(path)
    overrides = source.pop("languages", {})
    for language in overrides:
        if language not in FILE_CODES:
            raise ContentError(f"{path}: {unknown('language', language, FILE_CODES)}")
    common = _changed(DEFAULTS, source, path)
    return {f"Configs/{code}-sort.json": json.dumps(_changed(common, overrides.get(language, {}), f"{path}: {language}"))
            for language, code in FILE_CODES.items()}


def _changed(order, changes, place):
    """The order with the fields that `changes` gives, less the levels that it lists under "without"."""
    for field, value in changes.items():
        if field in (*LISTS, "without"):
            _check_names(value, f"{place}: {field}")
        elif field != "sale":
            raise ContentError(f"{place}: {unknown('field', field, [*DEFAULTS, 'without'])}")
        elif not isinstance(value, bool):
            raise ContentError(f"{place}: sale must be true or false")
    order = {**order, **changes}
    without = order.pop("without", [])
    for name in without:
        if name not in order["norSort"]:
            raise ContentError(f"{place}: without: {unknown('level', name, order['norSort'])}")
    return {**order, "norSort": [name for name in order["norSort"] if name not in without]}


def _check_names(names, place):
    if not isinstance(names, list) or not all(isinstance(name, str) for name in names):
        raise ContentError(f"{place}: expected a list of names in quotes")
    for name in names:
        if names.count(name) > 1:
            raise ContentError(f'{place}: "{name}" is listed twice')
