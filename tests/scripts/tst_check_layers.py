#!/usr/bin/env python3
"""scripts/check-layers on small trees: each case plants one include in one layer."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layers")

# (case, file, include line, what the checker must say; None: the include is allowed)
CASES = [
    ("core sees platform", "TobblesCore/A.cpp", '#include "platform/Hud.h"', None),
    ("core reaches linux", "TobblesCore/A.cpp", '#include "linux/GioUrlOpener.h"',
     'TobblesCore/A.cpp:1: core may not include "linux/GioUrlOpener.h"'),
    ("core reaches a screen", "TobblesCore/A.h", '#include "views/main/SceneWindow.h"', "core may not include"),
    ("core reaches the app", "TobblesCore/A.h", '#include "app/AppDelegate.h"', "core may not include"),
    ("core reaches sharing", "TobblesCore/A.h", '#include "sharing/SharingManager.h"', "core may not include"),
    ("core uses widgets", "TobblesCore/A.cpp", "#include <QWidget>", "core may not include the system header <QWidget>"),
    ("core uses GIO", "TobblesCore/A.cpp", "#include <gio/gio.h>", "core may not include the system header"),
    ("bare include", "TobblesCore/A.cpp", '#include "Logger.h"', 'include "Logger.h" does not name its folder'),
    ("screen reaches linux", "TobblesApp/Views/main/S.cpp", '#include "linux/HudOverlay.h"',
     'TobblesApp/Views/main/S.cpp:1: views may not include "linux/HudOverlay.h"'),
    ("screen goes round the linux prefix", "TobblesApp/Views/main/S.cpp", '#include "platform/linux/GioUrlOpener.h"',
     'goes round its layer: write "linux/GioUrlOpener.h"'),
    ("screen reaches the app", "TobblesApp/Views/main/S.cpp", '#include "app/AppDelegate.h"', "views may not include"),
    ("the media module sees the screens' kit", "TobblesApp/Media/W.cpp", '#include "views/kit/ViewController.h"', None),
    ("a screen reaches the media module", "TobblesApp/Views/main/S.cpp", '#include "media/WebViewController.h"',
     'TobblesApp/Views/main/S.cpp:1: views may not include "media/WebViewController.h"'),
    ("a screen uses the web engine", "TobblesApp/Views/main/S.cpp", "#include <QWebEngineView>",
     "views may not include the system header <QWebEngineView>"),
    ("the app uses the media framework", "TobblesApp/A.cpp", "#include <QMediaPlayer>",
     "app may not include the system header <QMediaPlayer>"),
    ("the media module uses the web engine", "TobblesApp/Media/W.cpp", "#include <QWebEngineView>", None),
    ("screen sees sharing", "TobblesApp/Views/main/S.cpp", '#include "sharing/SharingManager.h"', None),
    ("sharing reaches a screen", "TobblesApp/Sharing/M.cpp", '#include "views/main/SceneWindow.h"',
     'TobblesApp/Sharing/M.cpp:1: sharing may not include "views/main/SceneWindow.h"'),
    ("sharing uses widgets", "TobblesApp/Sharing/M.cpp", "#include <QWidget>", "sharing may not include the system header"),
    ("a screen sees the kit and the image pipeline", "TobblesApp/Views/share/S.cpp",
     '#include "views/kit/ViewController.h"\n#include "views/images/AnimatedImageView.h"', None),
    ("the kit reaches a screen", "TobblesApp/Views/kit/K.cpp", '#include "views/main/AppViewController.h"',
     'TobblesApp/Views/kit/K.cpp:1: kit may not include "views/main/AppViewController.h"'),
    ("the kit reaches the image pipeline", "TobblesApp/Views/kit/K.h", '#include "views/images/FrameBudget.h"',
     "kit may not include"),
    ("the image pipeline reaches a screen", "TobblesApp/Views/images/I.cpp", '#include "views/main/TabBar.h"',
     "images may not include"),
    ("the image pipeline reaches the kit", "TobblesApp/Views/images/I.cpp", '#include "views/kit/Layer.h"',
     "images may not include"),
    ("the kit reaches sharing", "TobblesApp/Views/kit/K.cpp", '#include "sharing/SharingManager.h"',
     "kit may not include"),
    ("the kit uses the web engine", "TobblesApp/Views/kit/K.cpp", "#include <QWebEngineView>",
     "kit may not include the system header <QWebEngineView>"),
    ("screen sees core", "TobblesApp/Views/main/S.cpp", '#include "core/Tobble.h"', None),
    ("app reaches linux", "TobblesApp/SendCommand.cpp", '#include "linux/LinuxSharingKits.h"',
     'app may not include "linux/LinuxSharingKits.h"'),
    ("the composition root names linux", "TobblesApp/main.cpp", '#include "linux/LinuxSharingKits.h"', None),
    ("platform reaches core", "platform/Hud.h", '#include "core/Logger.h"', "platform may not include"),
    ("platform uses a library", "platform/Hud.h", "#include <curl/curl.h>", "platform may not include the system header"),
    ("platform uses Qt and std", "platform/Hud.h", "#include <QString>\n#include <memory>", None),
    ("linux sees core", "platform/linux/K.cpp", '#include "core/Logger.h"', None),
    ("linux reaches a screen", "platform/linux/K.cpp", '#include "views/notices/HudOverlay.h"', "linux may not include"),
    ("moc output", "TobblesCore/A.cpp", '#include "A.moc"', None),
    ("a test draws with the content generator's art", "tests/unit/t.cpp", '#include "tobbleart/TobblePainter.h"', None),
    ("the demo clip's recorder composes the screens", "tools/walkthrough/main.cpp",
     '#include "views/main/SceneWindow.h"\n#include "linux/WebPCoder.h"\n#include "tobbleart/MediaWriter.h"', None),
    ("the content generator reaches a screen", "tools/tobblegen/main.cpp", '#include "views/main/SceneWindow.h"',
     'tools/tobblegen/main.cpp:1: tools may not include "views/main/SceneWindow.h"'),
    ("core reaches the content generator's art", "TobblesCore/A.cpp", '#include "tobbleart/TobblePainter.h"',
     "core may not include"),
    ("a tool shows the tools' progress line", "tools/publish/main.cpp", '#include "common/Progress.h"', None),
    ("a test reaches the publish tool's parts", "tests/unit/t.cpp", '#include "publish/UploadPlanner.h"', None),
    ("the app reaches the publish tool", "TobblesApp/A.cpp", '#include "publish/S3Request.h"', "app may not include"),
]


class CheckLayers(unittest.TestCase):
    def run_checker(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text + "\n")
            return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)

    def test_cases(self):
        for case, path, line, expected in CASES:
            with self.subTest(case=case):
                result = self.run_checker({path: line})
                if expected is None:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(expected, result.stdout)

    def test_names_the_line(self):
        result = self.run_checker({"TobblesCore/A.cpp": '#include "core/A.h"\n\n#include "linux/B.h"'})
        self.assertTrue(result.stdout.startswith("TobblesCore/A.cpp:3: "), result.stdout)

    def test_the_project_tree_passes(self):
        result = subprocess.run([sys.executable, CHECKER], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
