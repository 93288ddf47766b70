#!/usr/bin/env python3
"""The desktop entry and AppStream file validate, and an installed prefix is an app a desktop lists
and hands zibbit: links to. Arguments: build folder, application id."""
import os
import subprocess
import sys
import tempfile
import unittest

BUILD, APP_ID = sys.argv[1], sys.argv[2]
DESKTOP = os.path.join(BUILD, "desktop", APP_ID + ".desktop")
METAINFO = os.path.join(BUILD, "desktop", APP_ID + ".metainfo.xml")
with open(os.path.join(os.path.dirname(__file__), "..", "..", "po", "LINGUAS"), encoding="utf-8") as linguas:
    LANGUAGES = linguas.read().split()
# What `zibbit --bogus` says in some languages: the installed app finds its translations.
UNKNOWN_OPTION = {"de": "unbekannte Option: --bogus", "ja": "不明なオプション: --bogus", "ar": "خيار غير معروف: --bogus",
                  "C": "unknown option: --bogus"}


def run(*command, env=None):
    return subprocess.run(command, capture_output=True, text=True, env=env, check=False)


class DesktopFiles(unittest.TestCase):
    def test_desktop_entry_validates(self):
        result = run("desktop-file-validate", DESKTOP)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.strip(), "")

    def test_metainfo_validates(self):
        result = run("appstreamcli", "validate", "--no-net", METAINFO)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_entry_opens_urls_and_names_its_icon(self):
        with open(DESKTOP, encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        self.assertIn("Exec=zibbit %U", lines)
        self.assertIn("Icon=" + APP_ID, lines)
        self.assertIn("MimeType=x-scheme-handler/zibbit;", lines)

    def test_entry_and_description_carry_each_language(self):
        with open(DESKTOP, encoding="utf-8") as entry:
            keys = {line.split("=", 1)[0] for line in entry.read().splitlines() if "=" in line}
        with open(METAINFO, encoding="utf-8") as metainfo:
            description = metainfo.read()
        self.assertEqual(len(LANGUAGES), 6)
        for language in LANGUAGES:
            with self.subTest(language):
                for key in ("GenericName", "Comment", "Keywords"):
                    self.assertIn(f"{key}[{language}]", keys)
                self.assertIn(f'<summary xml:lang="{language}">', description)
                self.assertIn(f'<p xml:lang="{language}">', description)

    def test_metainfo_asks_for_phone_sized_touch_screens(self):
        with open(METAINFO, encoding="utf-8") as metainfo:
            text = metainfo.read()
        self.assertIn('<display_length compare="ge">360</display_length>', text)
        self.assertIn("<control>touch</control>", text)


class InstalledPrefix(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.folder.name, "prefix")
        result = run("cmake", "--install", BUILD, "--prefix", cls.prefix)
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_binary_bundle_and_desktop_files_are_in_place(self):
        # The modules where the installed binary looks for them (bin/../lib/zibbit).
        for path in (("bin", "zibbit"), ("lib", "zibbit", "zibbit-media.so"), ("lib", "zibbit", "zibbit-http.so"), ("share", "zibbit", "images", "app-icon.svg"),
                     ("share", "zibbit", "descriptions", "descriptions_de.qm"), ("share", "zibbit", "www", "ar", "privacy.html"),
                     ("share", "applications", APP_ID + ".desktop"), ("share", "metainfo", APP_ID + ".metainfo.xml"),
                     ("share", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")):
            self.assertTrue(os.path.isfile(self.installed(*path)), os.path.join(*path))
        self.assertTrue(os.access(self.installed("bin", "zibbit"), os.X_OK))

    def test_installed_app_speaks_each_language(self):
        for language in LANGUAGES:
            with self.subTest(language):
                self.assertTrue(os.path.isfile(self.installed("share", "zibbit", "translations", f"zibbit_{language}.qm")))
        home = os.path.join(self.folder.name, "home-languages")
        os.makedirs(home, exist_ok=True)
        for language, said in UNKNOWN_OPTION.items():
            with self.subTest(language):
                env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"), LANGUAGE=language)
                result = run(self.installed("bin", "zibbit"), "--bogus", env=env)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(said, result.stderr)

    def test_the_desktop_hands_zibbit_links_to_the_app(self):
        share = self.installed("share")
        home = os.path.join(self.folder.name, "home")
        os.makedirs(home, exist_ok=True)
        # GIO lists an entry only when its Exec program is on the PATH: the installed one.
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_DATA_DIRS=share,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   PATH=self.installed("bin") + os.pathsep + os.environ.get("PATH", ""))
        result = run("update-desktop-database", os.path.join(share, "applications"), env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        result = run("gio", "mime", "x-scheme-handler/zibbit", env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(APP_ID + ".desktop", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
