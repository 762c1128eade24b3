import tempfile
import unittest
from pathlib import Path

import layers

# engine knows nothing above it; app names engine; the tests reach both through a shared helper.
TABLE = {"engine": (["src/engine"], []), "app": (["src/app"], ["engine"]),
         "app-tests": (["tests/app"], ["app", "engine"]), "engine-tests": (["tests/engine"], ["engine"])}


class LayersTest(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            tree = Path(folder)
            for name, text in files.items():
                (tree / name).parent.mkdir(parents=True, exist_ok=True)
                (tree / name).write_text(text)
            return layers.check(tree, TABLE)

    def test_an_include_must_point_down_or_sideways(self):
        base = {"src/engine/Node.h": "#include <vector>\n", "src/app/Shell.h": '#include "engine/Node.h"\n'}
        self.assertEqual(self.faults(base), [])
        self.assertEqual(self.faults({**base, "src/engine/Scene.cpp": '#include "Node.h"\n #include "app/Shell.h"\n'}),
                         ["src/engine/Scene.cpp: engine includes app/Shell.h of app, but names only "])

    def test_a_helper_of_no_layer_is_followed(self):
        base = {"src/engine/Node.h": "", "src/app/Shell.h": "",
                "tests/support/Game.h": '#include "app/Shell.h"\n#include "engine/Node.h"\n',
                "tests/app/ShellTest.cpp": '#include "support/Game.h"\n'}
        self.assertEqual(self.faults(base), [])
        self.assertEqual(self.faults({**base, "tests/engine/NodeTest.cpp": '#include "support/Game.h"\n'}),
                         ["tests/engine/NodeTest.cpp: engine-tests includes app/Shell.h of app via "
                          "tests/support/Game.h, but names only engine"])


if __name__ == "__main__":
    unittest.main()
