import json
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

import cast
import jigsaws
import props
from cast.extras import EXTRAS
from cast.faces import FACES
from cast.people import PEOPLE
from cast.poses import POSES
from pipeline import opacity
from pipeline.builder import build
from pipeline.project import ContentError, Project
from texts import game_tables, play_order, sdk_tables, translation_gaps


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "generated"

    def write(self, name, data):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(data if isinstance(data, str) else json.dumps(data))

    def build(self, generator):
        build(Project(self.root), [generator], self.output)

    def test_output_follows_the_mentions_and_leaves_unchanged_files_alone(self):
        self.write("content/a.prefab", '"props/cat.svg" "props/dog.svg" "Levels/props/own.svg"')
        self.build(props)
        cat = (self.output / "props/cat.svg").stat().st_ino
        self.write("content/a.prefab", '"props/cat.svg"')
        self.write("src/A.cpp", '"props/fish.svg"')
        self.build(props)
        self.assertEqual(sorted(path.stem for path in self.output.rglob("*.svg")), ["cat", "fish"])
        self.assertEqual((self.output / "props/cat.svg").stat().st_ino, cat)
        (self.output / "props/fish.svg").unlink()
        self.build(props)
        self.assertTrue((self.output / "props/fish.svg").exists())

    def test_an_unknown_prop_fails_every_build_and_suggests_a_name(self):
        self.write("content/a.prefab", '"props/baloon.svg"')
        for _ in range(2):
            with self.assertRaisesRegex(ContentError, r"a\.prefab.*did you mean balloon"):
                self.build(props)

    def test_a_folder_of_other_things_is_not_taken_over(self):
        self.write("generated/letter.txt", "Dear Juno")
        with self.assertRaises(ContentError):
            self.build(props)
        self.assertTrue((self.output / "letter.txt").exists())

    def test_tables_fall_back_to_english_field_by_field(self):
        self.write("content/7/texts.json", {
            "en": {"question": "Two\nlines", "hints": ["a", "b"], "win": "w"}, "ja": {"question": "q"},
            "labels": {"ok": {"en": "OK", "de": "Gut", "note": "A button"}}})
        tables = game_tables.generate(Project(self.root))
        self.assertEqual(len(tables), 19)
        self.assertEqual(tables["Configs/Language-jp.txt"].split("\n")[1:], ["level_info_7^q^a@b^w", "ok^OK", ""])
        self.assertEqual(tables["Configs/Language-DE.txt"].split("\n")[1:],
                         ["level_info_7^Two`lines^a@b^w", "ok^Gut", ""])

    def test_the_gap_list_names_what_a_language_lacks_or_leaves_in_english_unmarked(self):
        others = [code for code in translation_gaps.GAME_LANGUAGES if code != "en"]
        every = lambda make: {code: make(code) for code in others}
        self.write("content/1/texts.json", {
            "en": {"question": "Tap", "hints": ["a", "b"], "win": "w"},
            **every(lambda code: {"question": code, "hints": [code, code], "win": code}),
            "de": {"question": "Tippe", "hints": ["a-de"], "win": "w-de"},  # a hint short
            "labels": {
                "name": {"en": "Juno", "same": "all"},
                "sign": {"en": "Shop", **every(lambda code: "Shop" if code in ("de", "fr") else code),
                         "same": ["de"]},
                "digits": {"en": "12:00", "cn": "12:00"},
            }})
        self.write("content/Assets/Mom/mode-texts.json", {
            "ok": {"en": "OK", "zh": "好", "same": [code for code in translation_gaps.MODE_LANGUAGES
                                                  if code not in ("en", "zh")]},
            "title": {"en": "Mum", "zh": "妈妈"}})
        self.build(translation_gaps)
        gaps = json.loads((self.output / translation_gaps.OUTPUT).read_text())
        self.assertIn("1/texts.json question, hints and closing line: de", gaps)
        self.assertIn("1/texts.json sign: fr", gaps)
        self.assertTrue(any(line.startswith("1/texts.json digits: hant") for line in gaps))
        self.assertFalse(any(" name:" in line or " ok:" in line for line in gaps))
        self.assertTrue(any(line.startswith("Assets/Mom/mode-texts.json title: zh-Hant ja") for line in gaps))

    def test_faulty_texts_name_their_file(self):
        self.write("content/a/texts.json", {"labels": {"taken": {"en": "x"}}})
        for source, message in [
            ({"labels": {"taken": {"en": "y"}}}, "already in"),
            ({"en": {"question": "q"}, "jp": {"question": "q"}}, "unknown language"),
            ({"en": {"question": "2^3"}}, "separator"),
            ({"en": {"question": "q", "hints": ["a@b"]}}, "separator"),
            ({"en": {"question": "q", "hint": "a"}}, "unknown field"),
            ({"de": {"question": "q"}}, "English"),
            ('{"en": "a", "en": "b"}', "twice"),
            ('{\n"en": }', "2:7"),
        ]:
            self.write("content/b/texts.json", source)
            with self.subTest(source), self.assertRaisesRegex(ContentError, rf"b/texts\.json.*{message}"):
                game_tables.generate(Project(self.root))

    def test_sdk_tables_fall_back_to_english_and_keep_their_placeholders(self):
        self.write("content/a/sdk-texts.json", {"id": {"note": "A count", "en": "{0}", "de": "ä{0}"}})
        tables = sdk_tables.generate(Project(self.root))
        self.assertEqual(tables["HostI18n/German"], b"VLTA\1\0\0\0" b"\0\2\6\0id\xc3\xa4{0}")
        self.assertEqual(tables["HostI18n/Thai"], b"VLTA\1\0\0\0" b"\0\2\4\0id{0}")
        for source, message in [({"id": {"en": "again"}}, "already in"),
                                ({"b": {"en": "{0}", "fr": "{1}"}}, "placeholders")]:
            self.write("content/b/sdk-texts.json", source)
            with self.subTest(source), self.assertRaisesRegex(ContentError, message):
                sdk_tables.generate(Project(self.root))

    def test_a_language_changes_only_its_own_order(self):
        self.write("content/Configs/play-order.json", """{"norSort": ["1", "2",], // Easy ones first
            "languages": {"ja": {"without": ["1"], "sale": true}}}""")
        orders = {name: json.loads(text) for name, text in play_order.generate(Project(self.root)).items()}
        self.assertEqual(orders["Configs/jp-sort.json"], {"norSort": ["2"], "trails": [], "themes": [], "sale": True})
        self.assertEqual(orders["Configs/PL-sort.json"]["norSort"], ["1", "2"])

    def test_every_entry_of_the_cast_draws_and_a_wrong_word_is_named(self):
        for name in ([f"{person}-head-smile" for person in PEOPLE] + [f"juno-{pose}-smile" for pose in POSES]
                     + [f"milo-stand-{face}" for face in FACES] + ["dad-sit-smile+" + "+".join(EXTRAS)]):
            with self.subTest(name):
                ElementTree.fromstring(cast.draw(name))
        self.write("src/A.cpp", '"cast/dad-cover-eyes-smile+chef.svg"')
        with self.assertRaisesRegex(ContentError, r'A\.cpp.*unknown extra "chef".*chefhat'):
            self.build(cast)

    def test_a_jigsaw_is_cut_into_bands_that_stack_into_the_picture(self):
        self.write("content/lv6/box.svg", '<svg viewBox="0 0 200 100"><rect width="200" height="100"/></svg>')
        # A loose piece lies where its own viewBox says, in the box's units.
        self.write("content/lv6/dot.svg", '<svg viewBox="150 10 20 30"><circle cx="160" cy="25" r="9"/></svg>')
        source = {"picture": "./box.svg", "height": 400, "pieces": {"dot": "./dot.svg", "lid": 0.25, "rest": 1},
                  "decoys": {"other": {"picture": "./box.svg", "from": 0.5, "to": 1}, "spot": "./dot.svg"},
                  "pile": [["rest", 0, 0, 5], ["other", 100, -50, 0], ["lid", -100, 50, 0], ["dot", 0, 200, 0],
                           ["spot", 50, 200, 0]]}
        self.write("content/lv6/jigsaw.json", source)
        assets = jigsaws.generate(Project(self.root))
        config = json.loads(assets["lv6/config.json"])
        self.assertEqual([(p["name"], p["width"], p["height"], p["dx"], p["dy"]) for p in config["dst"]],
                         [("dot", 80, 120, 780, 860), ("lid", 800, 100, 540, 810), ("rest", 800, 300, 540, 1010)])
        self.assertEqual([(p["name"], p["width"], p["dx"], p["dy"], p["angle"]) for p in config["src"]],
                         [("rest", 800, 540, 960, 5), ("other", 800, 640, 1010, 0), ("lid", 800, 440, 910, 0),
                          ("dot", 80, 540, 760, 0), ("spot", 80, 590, 760, 0)])
        lid = ElementTree.fromstring(assets["lv6/atlas/lid.svg"])
        self.assertEqual(lid.get("viewBox"), "0 0.000 200 25.000")
        dot = ElementTree.fromstring(assets["lv6/atlas/dot.svg"])
        self.assertEqual((dot.get("viewBox"), dot.get("width"), dot.get("height")), ("150 10 20 30", "80.0", "120.0"))

        faults = {"a piece twice": {"pile": source["pile"] + [["lid", 0, 0, 0]]},
                  "a piece left out": {"pile": source["pile"][1:]},
                  "an unknown piece": {"pile": source["pile"] + [["lids", 0, 0, 0]]},
                  "a decoy named as a piece": {"decoys": {"lid": source["decoys"]["other"]}},
                  "a band upside down": {"pieces": {"lid": 0.5, "rest": 0.25}}}
        for fault, change in faults.items():
            with self.subTest(fault):
                self.write("content/lv6/jigsaw.json", {**source, **change})
                with self.assertRaisesRegex(ContentError, r"lv6/jigsaw\.json"):
                    jigsaws.generate(Project(self.root))

    def test_opacities_fold_into_fills_only_where_the_picture_stays_the_same(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg">{}</svg>'
        # What is drawn, and the opacity and fill-opacity of each shape and group afterwards, by id.
        cases = [
            ('<circle id="a" r="5" opacity="0.5" fill-opacity="0.5"/>', {"a": (None, "0.25")}),
            ('<circle id="a" r="5" stroke="#000" opacity="0.5"/>', {"a": ("0.5", None)}),
            ('<g id="g" opacity="0.4" fill-opacity="0.5"><ellipse id="a" rx="3" ry="2"/></g>',
             {"g": (None, "0.5"), "a": (None, "0.2")}),
            # Cheeks, one of them mirrored, lie apart; two coins overlap, and the overlap would show.
            ('<g id="g" opacity="0.4"><ellipse id="a" cx="76" rx="18" ry="12"/>'
             '<g id="m" transform="matrix(-1 0 0 1 0 0)"><ellipse id="b" cx="76" rx="18" ry="12"/></g></g>',
             {"g": (None, None), "a": (None, "0.4"), "m": (None, None), "b": (None, "0.4")}),
            ('<g id="g" opacity="0.4"><circle id="a" r="5"/><circle id="b" cx="6" r="5"/></g>',
             {"g": ("0.4", None), "a": (None, None)}),
            ('<g id="g" opacity="0.4" stroke="#000"><circle id="a" r="5"/><circle id="b" cx="60" r="5"/></g>',
             {"g": ("0.4", None)}),
            ('<g id="g" opacity="0.4"><path id="a" d="M0 0h9v9z"/><path id="b" d="M50 0h9v9z"/></g>',
             {"g": ("0.4", None)}),
        ]
        for body, expected in cases:
            with self.subTest(body):
                folded = ElementTree.fromstring(opacity.fold(svg.format(body)))
                for element in folded.iter():
                    if element.get("id") in expected:
                        self.assertEqual((element.get("opacity"), element.get("fill-opacity")),
                                         expected[element.get("id")], element.get("id"))
        styled = svg.format('<style>circle { stroke: red }</style><circle r="5" opacity="0.5"/>')
        self.assertEqual(opacity.fold(styled), styled)

