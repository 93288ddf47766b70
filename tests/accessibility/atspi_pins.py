#!/usr/bin/env python3
"""Pins a sticker through the accessibility bus, as a screen reader or UI-automation tool does: on
the first page, gives a sticker the focus, opens its menu with the Menu key and presses "Pin to
Favorites" there; the sticker then stands first in the favorites and the command line lists it as
pinned. Then opens its share screen, whose button now reads "Unpin", presses it and sees it read
"Pin to Favorites".
Usage: atspi_pins.py ZIBBIT_EXECUTABLE. Run it inside a private D-Bus session (dbus-run-session --
...); it starts an X server of its own."""
import json
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_mainscreen import find, press, pump, start_x_server, wait_for, zibbit_app  # noqa: E402

class Focused:
    """What took the focus, as a screen reader hears it."""

    def __init__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(self.record, "object:state-changed:focused")

    def record(self, event):
        if event.detail1:
            self.sources.append(event.source)

    def named(self, name):
        for source in reversed(self.sources):
            try:
                if source.name == name:
                    return source
            except Exception:  # gone since
                continue
        return None


def listed(executable, number):
    listing = subprocess.run([executable, "list", "--set", str(number), "--json"], capture_output=True, text=True,
                             check=True)
    return json.loads(listing.stdout)


def pinned_first(executable, name):
    first = listed(executable, 0)[0]
    return True if first["_name"] == name and first["pinned"] else None


def main():
    executable = sys.argv[1]
    chosen = listed(executable, 1)[1]  # on the page shown at start, and no favorite yet
    description = chosen["localizedDescription"]
    x_server, display = start_x_server()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", DISPLAY=display,
               QT_QPA_PLATFORM="xcb")
    app_process = subprocess.Popen([executable], env=env)
    try:
        app = wait_for("Zibbit application on the bus", zibbit_app)
        focused = Focused()
        cell = wait_for(f'sticker "{description}"', lambda: find(app, description, (pyatspi.ROLE_PUSH_BUTTON,)))
        cell.queryComponent().grabFocus()
        wait_for("focus on the sticker", lambda: True if cell.getState().contains(pyatspi.STATE_FOCUSED) else None)
        # Without a window manager, X sends keys to the window under the pointer.
        extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2, extents.y + extents.height // 2, "abs")
        pump(0.2)
        subprocess.run(["xdotool", "key", "Menu"], env=env, check=True, timeout=10)
        # A popup menu is not among the application's children on the bus; its item is heard as it
        # takes the focus, as a screen reader hears it.
        item = wait_for('menu item "Pin to Favorites" focused', lambda: focused.named("Pin to Favorites"))
        if item.getRole() != pyatspi.ROLE_MENU_ITEM:
            raise SystemExit(f"FAIL: the focused \"Pin to Favorites\" is a {item.getRoleName()}")
        press(item)
        wait_for(f"{chosen['_name']} pinned first", lambda: pinned_first(executable, chosen["_name"]))

        press(wait_for(f'sticker "{description}"', lambda: find(app, description, (pyatspi.ROLE_PUSH_BUTTON,))))
        wait_for("share screen", lambda: find(app, "Share", (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)))
        press(wait_for('"Unpin" button', lambda: find(app, "Unpin", (pyatspi.ROLE_PUSH_BUTTON,))))
        wait_for('"Pin to Favorites" button', lambda: find(app, "Pin to Favorites", (pyatspi.ROLE_PUSH_BUTTON,)))
        wait_for(f"{chosen['_name']} unpinned",
                 lambda: None if any(tobble["pinned"] for tobble in listed(executable, 0)) else True)
        pump(0.2)
        print("PASS: a sticker's menu opened with the Menu key and pinned it; the share screen's button unpinned "
              "it; both reached through the accessibility bus")
    finally:
        app_process.terminate()
        app_process.wait(timeout=10)
        x_server.terminate()
        x_server.wait(timeout=10)


main()
