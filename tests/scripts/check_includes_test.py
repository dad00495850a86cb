#!/usr/bin/env python3
"""Runs the include checker named on the command line over small source trees of its own."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/check-includes"

LIBRARIES = """
marrowick_library(core USES fmt::fmt)
marrowick_library(platform USES core)
marrowick_library(engine USES core platform)
marrowick_library(widgets USES core engine)
marrowick_library(screens USES core engine widgets)
"""

# Each folder includes what it may, and a screen includes a header of its own sub-folder.
SOUND_TREE = {
    "platform/styles.h": ["core/geometry.h"],
    "engine/scene.h": ["platform/styles.h"],
    "widgets/navigator.h": ["engine/scene.h"],
    "screens/season/season_screen.h": ["screens/season/tabs.h", "widgets/navigator.h"],
    "screens/season/tabs.h": [],
    "screens/endings/defeat_screen.cpp": ["widgets/navigator.h"],
}


def run_checker(tree):
    with tempfile.TemporaryDirectory() as folder:
        src = Path(folder)
        (src / "CMakeLists.txt").write_text(LIBRARIES)
        for file, headers in tree.items():
            (src / file).parent.mkdir(parents=True, exist_ok=True)
            (src / file).write_text("".join(f'#include "{header}"\n' for header in headers))
        return subprocess.run([sys.executable, CHECKER, str(src)], capture_output=True, text=True)


class CheckIncludes(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        result = run_checker(SOUND_TREE)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_each_fault_fails_and_is_named(self):
        faults = [
            ("screens/endings/defeat_screen.cpp", "screens/season/season_screen.h",
             "src/screens/endings/defeat_screen.cpp may not include screens/season/season_screen.h"),
            ("widgets/navigator.h", "platform/styles.h",
             "src/widgets/navigator.h may not include platform/styles.h"),
            ("screens/season/tabs.h", "platform/styles.h",
             "src/screens/season/tabs.h may not include platform/styles.h"),
            ("screens/season/tabs.h", "screens/season/season_screen.h", "headers include each other"),
        ]
        for file, header, message in faults:
            with self.subTest(file=file, header=header):
                tree = {**SOUND_TREE, file: [*SOUND_TREE[file], header]}
                result = run_checker(tree)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
