"""Keeps a folder equal to what the generators make, touching as little as it can."""
import hashlib
import json
import os
from pathlib import Path

from pipeline.project import ContentError


def build(project, generators, output):
    record_path = output.with_name(output.name + ".json")
    if not record_path.exists():
        # Whatever no generator made gets deleted, so a folder of other things must never be taken over.
        if output.is_dir() and any(output.iterdir()):
            raise ContentError(f"{output}: not empty, and not made by the content build")
        _write_if_changed(record_path, "{}")
    previous = _read_record(record_path)
    record, faults = {}, []
    for generator in generators:
        name = generator.__name__
        fingerprint = _fingerprint(project, generator)
        entry = previous.get(name, {"fingerprint": None, "addresses": []})
        if entry["fingerprint"] != fingerprint or not all((output / a).is_file() for a in entry["addresses"]):
            try:
                assets = generator.generate(project)
            except ContentError as error:
                faults.append(str(error))
                entry = {**entry, "fingerprint": None}
            else:
                for address, data in assets.items():
                    _write_if_changed(output / address, data)
                entry = {"fingerprint": fingerprint, "addresses": sorted(assets)}
        record[name] = entry

    addresses = {address for entry in record.values() for address in entry["addresses"]}
    faults += [f"{project.content / address}: the build generates an asset of the same address"
               for address in sorted(addresses) if (project.content / address).exists()]
    _remove_all_but(addresses, output)
    _write_if_changed(record_path, json.dumps(record, indent=1))
    if faults:
        raise ContentError("\n".join(faults))


def _read_record(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}


def _fingerprint(project, generator):
    module = Path(generator.__file__)
    code = sorted(module.parent.glob("*.py")) if generator.__package__ else [module]
    digest = hashlib.sha256()
    for item in [*code, *generator.inputs(project)]:
        digest.update(f"{item}\0".encode())
        if isinstance(item, Path) and item.is_file():
            digest.update(item.read_bytes())
    return digest.hexdigest()


def _write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode()
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    # An interrupted build must not leave half a file that the next one takes for whole.
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(data)
    partial.replace(path)


def _remove_all_but(addresses, output):
    for parent, _, names in os.walk(output, topdown=False):
        prefix = Path(parent).relative_to(output)
        for name in names:
            if (prefix / name).as_posix() not in addresses:
                Path(parent, name).unlink()
        if not os.listdir(parent):
            os.rmdir(parent)
