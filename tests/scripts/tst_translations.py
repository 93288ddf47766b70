#!/usr/bin/env python3
"""scripts/check-translations on the project's .ts files, and on a copy of one with a planted fault."""
import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CHECKER = os.path.join(ROOT, "scripts", "check-translations")
GERMAN = os.path.join(ROOT, "translations", "zibbit_de.ts")

TAB = "<name>TabBar</name>"
# The tab's "Favorites" follows its "Sets"; other contexts translate "Favorites" too.
SETS = "<source>Sets</source>\n        <translation>Sets</translation>\n    </message>\n"
FAVORITES = "    <message>\n        <source>Favorites</source>\n        <translation>Favoriten</translation>\n    </message>\n"
# (case, text replaced in the German file, its replacement, what the checker must say)
PLANTED = [
    ("a text new to the sources", SETS + FAVORITES, SETS, "de: unfinished: TabBar: 'Favorites'"),
    ("a text gone from the sources", TAB,
     TAB + "\n    <message>\n        <source>Sad</source>\n        <translation>Traurig</translation>\n    </message>",
     "de: vanished: TabBar: 'Sad'"),
    ("a translation without its placeholder", "<translation>Set %1</translation>", "<translation>Set</translation>",
     "de: placeholders differ: TabBar: 'Set %1' -> 'Set'"),
    ("a translation left unfinished", SETS + FAVORITES,
     SETS + FAVORITES.replace("<translation>", '<translation type="unfinished">'), "de: unfinished: TabBar: 'Favorites'"),
]


def check(folder):
    return subprocess.run([CHECKER, folder], capture_output=True, text=True)


class Translations(unittest.TestCase):
    def test_every_language_translates_every_text(self):
        result = check(os.path.join(ROOT, "translations"))
        self.assertEqual(result.returncode, 0, "\n" + result.stdout + result.stderr)

    def test_planted_faults_are_named(self):
        with open(GERMAN, encoding="utf-8") as file:
            german = file.read()
        for case, old, new, said in PLANTED:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                self.assertIn(old, german)
                with open(os.path.join(folder, "zibbit_de.ts"), "w", encoding="utf-8") as file:
                    file.write(german.replace(old, new, 1))
                result = check(folder)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(result.stdout.splitlines(), [said])


if __name__ == "__main__":
    unittest.main()
