#!/usr/bin/env python3
"""The Debian packages that scripts/package built: what each holds and needs, and the app unpacked
into a private root, without its help package, as a user meets it. Arguments: the folder of the
.deb files, the source tree they were built from. Run it on a session bus (dbus-run-session)."""
import glob
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

PACKAGES, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
APP_ID = "com.diruzavedo.Zibbit"
# The smallest GIF: one transparent pixel.
GIF = bytes.fromhex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")


def run(*command, env=None, timeout=120):
    return subprocess.run(command, capture_output=True, text=True, env=env, check=False, timeout=timeout)


def deb(name):
    found = glob.glob(os.path.join(PACKAGES, name + "_*.deb"))
    if len(found) != 1:
        raise AssertionError(f"one {name}_*.deb expected in {PACKAGES}, found {found}")
    return found[0]


def field(package, name):
    return run("dpkg-deb", "-f", package, name).stdout.strip()


class Contents(unittest.TestCase):
    """Where each file goes, and what each package asks the system for."""

    def listing(self, package):
        """The package's files, folders left out."""
        result = run("dpkg-deb", "-c", package)
        self.assertEqual(result.returncode, 0, result.stderr)
        paths = (line.split(None, 5)[5].lstrip(".") for line in result.stdout.splitlines())
        return {path for path in paths if not path.endswith("/")}

    def test_each_file_is_in_its_package_at_the_distributions_place(self):
        expected = {
            "zibbit": ["/usr/bin/zibbit", "/usr/lib/zibbit/zibbit-http.so", "/usr/share/zibbit/plist/tobbles-ZIBBIT.plist",
                       "/usr/share/zibbit/plist/tobbles-synonyms.json",
                       "/usr/share/zibbit/images/app-icon.svg", "/usr/share/zibbit/walkthroughpiece23.mp4",
                       "/usr/share/zibbit/descriptions/descriptions_de.qm",
                       "/usr/share/zibbit/translations/zibbit_de.qm",
                       f"/usr/share/applications/{APP_ID}.desktop", f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                       f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg", "/usr/share/man/man1/zibbit.1.gz",
                       "/usr/share/doc/zibbit/copyright"],
            "zibbit-help": ["/usr/lib/zibbit/zibbit-media.so", "/usr/share/zibbit/www/privacy.html",
                            "/usr/share/doc/zibbit-help/copyright"],
        }
        listings = {name: self.listing(deb(name)) for name in expected}
        for name, paths in expected.items():
            for path in paths:
                self.assertTrue(path in listings[name], f"{path} in {name}")
        self.assertFalse(listings["zibbit"] & listings["zibbit-help"], "no file in both packages")

    def test_nothing_names_the_build_folder(self):
        with tempfile.TemporaryDirectory() as root:
            for name in ("zibbit", "zibbit-help"):
                package = deb(name)
                self.assertEqual(run("dpkg-deb", "-x", package, root).returncode, 0)
                for path in self.listing(package):
                    self.assertFalse(path.startswith(("/work", "/build", "/tmp")), path)
            result = run("grep", "-rlF", "-e", SOURCE, "-e", "build/debian", root)
            self.assertEqual(result.returncode, 1, "files naming the build folder: " + result.stdout + result.stderr)

    def test_the_app_leaves_the_web_engine_and_media_framework_to_its_help_package(self):
        app, help_package = deb("zibbit"), deb("zibbit-help")
        depends = field(app, "Depends")
        self.assertTrue(depends, "dependencies computed from the libraries")
        for library in ("webengine", "multimedia"):
            self.assertNotIn(library, depends.lower())
            self.assertIn(library, field(help_package, "Depends").lower())
        self.assertIn("zibbit-help", field(app, "Recommends"))
        self.assertIn(f"zibbit (= {field(app, 'Version')})", field(help_package, "Depends"))

    def test_the_package_version_is_the_one_cmake_declares(self):
        with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as cmake:
            self.assertIn(f"project(Zibbit VERSION {field(deb('zibbit'), 'Version')} ", cmake.read())


class UnpackedApp(unittest.TestCase):
    """zibbit alone, unpacked with dpkg-deb -x, run from there with a private home."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.folder.name, "root")
        result = run("dpkg-deb", "-x", deb("zibbit"), cls.root)
        if result.returncode != 0:
            raise AssertionError(result.stderr)
        cls.program = os.path.join(cls.root, "usr", "bin", "zibbit")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def setUp(self):
        self.home = tempfile.mkdtemp(dir=self.folder.name)
        self.env = {key: value for key, value in os.environ.items() if not key.startswith("ZIBBIT_")}
        self.env.update(HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                        XDG_PICTURES_DIR=os.path.join(self.home, "Pictures"), QT_QPA_PLATFORM="offscreen")

    def zibbit(self, *arguments):
        return run(self.program, *arguments, env=self.env)

    def test_version_is_the_packages(self):
        result = self.zibbit("--version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(f"zibbit {field(deb('zibbit'), 'Version')} "), result.stdout)

    def test_list_reads_the_installed_bundle(self):
        result = self.zibbit("list", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        sets = json.loads(result.stdout)
        self.assertEqual(len(sets), 7)
        self.assertEqual(sum(len(tobbles) for tobbles in sets[1:]), 420)

    def test_search_reads_the_installed_synonyms(self):
        result = self.zibbit("list", "--search", "lol", "--tone", "yellow", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("without synonyms", result.stderr)
        self.assertIn("happy-laugh-tears", [tobble["_name"] for tobble in json.loads(result.stdout)])

    def test_send_saves_to_the_picture_folder(self):
        name = json.loads(self.zibbit("list", "--set", "1", "--json").stdout)[0]["_name"]
        downloaded = os.path.join(self.home, "data", "zibbit", "assets-app", "gif-matted-facebook")
        os.makedirs(downloaded)
        with open(os.path.join(downloaded, name + ".gif"), "wb") as gif:
            gif.write(GIF)
        result = self.zibbit("send", name, "--to", "downloadGif")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        saved = glob.glob(os.path.join(self.home, "Pictures", "**", name + "*.gif"), recursive=True)
        self.assertEqual(len(saved), 1, result.stdout)
        with open(saved[0], "rb") as picture:
            self.assertEqual(picture.read(), GIF)

    def test_the_window_starts_without_the_help_package(self):
        window = subprocess.Popen([self.program], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
        try:
            # The window holds the app's bus name once it is up.
            for _ in range(600):
                if window.poll() is not None or self.bus_has(APP_ID):
                    break
                time.sleep(0.1)
            self.assertIsNone(window.poll(), window.stderr.read() if window.poll() is not None else "")
            self.assertTrue(self.bus_has(APP_ID), "the window took the app's name on the session bus")
        finally:
            window.terminate()
            window.wait(timeout=30)
            window.stderr.close()

    def bus_has(self, name):
        result = run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                     "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}")
        return "boolean true" in result.stdout

    def test_desktop_files_validate_and_take_zibbit_links(self):
        share = os.path.join(self.root, "usr", "share")
        entry = os.path.join(share, "applications", APP_ID + ".desktop")
        result = run("desktop-file-validate", entry)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        result = run("appstreamcli", "validate", "--no-net", os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(entry, encoding="utf-8") as lines:
            self.assertIn("MimeType=x-scheme-handler/zibbit;", lines.read().splitlines())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
