#!/usr/bin/env python3
"""Drives Zibbit through the accessibility bus, as a screen reader or UI-automation tool does: opens
the "Privacy Policy" help page from the options and comes back, turns the "Reduce Motion" switch on
and off again, chooses the "Dark" skin tone and
comes back, finds the "Love" tab and presses it, checks that its stickers are all dark, makes them
larger through the "Sticker Size" button's named actions, finds a sticker by its description and presses it, waits for the
share screen, presses "Download Gif" and waits for the file in the picture folder and for the
notice "GIF Downloaded!" to be announced (a notification that starts showing, as Orca hears it),
then presses "Copy Gif" and reads the GIF back from the clipboard after the app has ended: the
window's copy outlives the window, with no clipboard manager running.
Usage: atspi_mainscreen.py ZIBBIT_EXECUTABLE. Run it inside a private D-Bus session
(dbus-run-session -- ...); it starts an X server of its own, or, with WAYLAND_DISPLAY set (inside
tests/support/wayland-run), runs the app on that compositor."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspi_support import TINY_GIF, clipboard, find, place_gif, press, pump, start_x_server, wait_for, zibbit_app


class Announcements:
    """What a screen reader hears of: notifications that start showing, and names that change."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self.record, "object:state-changed:showing", "object:property-change:accessible-name")

    def record(self, event):
        try:
            self.heard.append((event.type, event.detail1, event.source.getRoleName(), event.source.name))
        except Exception:  # the source went away before we asked
            pass

    def notices(self, name, count):
        """The notice, once it was heard to start showing count times."""
        shown = ("object:state-changed:showing", 1, "notification", name)
        return shown if self.heard.count(shown) >= count else None

    def explain(self):
        return f"; heard: {self.heard}"


def saved_gif(pictures):
    for root, _, files in os.walk(pictures):
        for file in files:
            path = os.path.join(root, file)
            if file.endswith(".gif") and open(path, "rb").read() == TINY_GIF:
                return path
    return None


def mapped(pid, library):
    """Whether the process has that shared library loaded."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return any(library in line for line in maps)


PAGE_ROLES = (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME)


def showing_buttons(root, names):
    """The names of the showing push buttons that have one of the names."""
    found = []
    queue = [root]
    while queue:
        node = queue.pop(0)
        try:
            if node.name in names and node.getRole() == pyatspi.ROLE_PUSH_BUTTON \
                    and node.getState().contains(pyatspi.STATE_SHOWING):
                found.append(node.name)
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return found


def choose_skin_tone_and_come_back(app, tone):
    press(find(app, "Skin Tones", (pyatspi.ROLE_PUSH_BUTTON,)))
    option = wait_for(f'"{tone}" option', lambda: find(app, tone, (pyatspi.ROLE_CHECK_BOX,)))  # checked when chosen
    press(option)
    wait_for(f'"{tone}" checked', lambda: option if option.getState().contains(pyatspi.STATE_CHECKED) else None)
    press(wait_for('"Back" button', lambda: find(app, "Back", (pyatspi.ROLE_PUSH_BUTTON,))))


def open_help_page_and_come_back(app, pid):
    """The web engine and the media framework are loaded the first time a help page or the player
    is shown, not at start: they would take longer to load than the rest of the launch. On X nothing
    draws with OpenGL before then either (Mesa's driver brings LLVM); on Wayland the window's EGL
    may load the driver."""
    deferred = ["libQt6WebEngineCore", "libQt6Multimedia"]
    if "WAYLAND_DISPLAY" not in os.environ:
        deferred.append("_dri.so")
    for library in deferred:
        if mapped(pid, library):
            raise SystemExit(f"FAIL: {library} was loaded at start")
    press(find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,)))
    press(wait_for('"Privacy Policy" row', lambda: find(app, "Privacy Policy", (pyatspi.ROLE_PUSH_BUTTON,))))
    wait_for("help page", lambda: find(app, "Help page", (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)))
    wait_for("web engine loaded", lambda: True if mapped(pid, "libQt6WebEngineCore") else None)
    # Named after the page's title once its renderer has drawn it: the web engine runs, as root too.
    wait_for("rendered help page", lambda: find(app, "Privacy Policy", PAGE_ROLES))
    press(wait_for('"Back" button', lambda: find(app, "Back", (pyatspi.ROLE_PUSH_BUTTON,))))
    wait_for("options screen", lambda: find(app, "Privacy Policy", (pyatspi.ROLE_PUSH_BUTTON,)))
    pump(0.5)  # the push's animation ends
    press(wait_for('"Back" button', lambda: find(app, "Back", (pyatspi.ROLE_PUSH_BUTTON,))))


def toggle_reduce_motion_twice(app):
    """The options' "Reduce Motion" switch, turned over and back, as a screen reader presses it."""
    press(find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,)))
    switch = wait_for('"Reduce Motion" switch', lambda: find(app, "Reduce Motion", (pyatspi.ROLE_CHECK_BOX,)))
    was = switch.getState().contains(pyatspi.STATE_CHECKED)
    for expected in (not was, was):
        press(switch)
        wait_for(f'"Reduce Motion" {"on" if expected else "off"}',
                 lambda: switch if switch.getState().contains(pyatspi.STATE_CHECKED) == expected else None)
        pump(0.2)  # a press is a click that takes 100 ms
    press(wait_for('"Back" button', lambda: find(app, "Back", (pyatspi.ROLE_PUSH_BUTTON,))))


def sticker_width(app, description):
    cell = find(app, description, (pyatspi.ROLE_PUSH_BUTTON,))
    return cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width if cell else None


def zoom_in_from_the_menu(app, description):
    """A step larger through the navigation bar's "Sticker Size" button, whose menu's steps are its
    named actions (a popup menu is no part of the tree): the sticker grows."""
    before = wait_for(f'sticker "{description}"', lambda: sticker_width(app, description))
    button = wait_for('"Sticker Size" button', lambda: find(app, "Sticker Size", (pyatspi.ROLE_PUSH_BUTTON,)))
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Larger Stickers" not in names:
        raise SystemExit(f'FAIL: the "Sticker Size" button offers {names}')
    action.doAction(names.index("Larger Stickers"))
    wait_for(f"a sticker wider than {before} px",
             lambda: True if (sticker_width(app, description) or 0) > before else None)


def copy_gif(app, env):
    """Copies the tobble from the share screen; True once the clipboard offers it."""
    press(wait_for('"Copy Gif" button', lambda: find(app, "Copy Gif", (pyatspi.ROLE_PUSH_BUTTON,))))
    wait_for("GIF on the clipboard", lambda: True if b"image/gif" in clipboard(env).split() else None)


def main():
    executable = sys.argv[1]
    listed = subprocess.run([executable, "list", "--set", "1", "--json"], capture_output=True, text=True, check=True)
    love = {tobble["localizedDescription"]: tobble for tobble in json.loads(listed.stdout)}  # every tone
    first = next(tobble for tobble in love.values() if tobble["tone"] == "dark")  # the set's first dark one
    description = first["localizedDescription"]
    place_gif(first["_name"])
    pictures = tempfile.mkdtemp(prefix="zibbit-pictures-")

    wayland = "WAYLAND_DISPLAY" in os.environ
    # A desktop, whatever machine runs the test: the sticker size menu is a desktop's.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", XDG_PICTURES_DIR=pictures,
               ZIBBIT_CHASSIS="desktop")
    x_server = None
    if not wayland:
        x_server, env["DISPLAY"] = start_x_server()
        env["QT_QPA_PLATFORM"] = "xcb"
    app_process = subprocess.Popen([executable], env=env)
    try:
        app = wait_for("Zibbit application on the bus", zibbit_app)
        announcements = Announcements()
        wait_for("Options button", lambda: find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,)))
        wait_for("Skin Tones button", lambda: find(app, "Skin Tones", (pyatspi.ROLE_PUSH_BUTTON,)))
        open_help_page_and_come_back(app, app_process.pid)
        toggle_reduce_motion_twice(app)
        choose_skin_tone_and_come_back(app, "Dark")
        tabs = (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PAGE_TAB)
        love_tab = wait_for('tab named "Love"', lambda: find(app, "Love", tabs))
        angry = wait_for('tab named "Angry"', lambda: find(app, "Angry", tabs))
        press(angry)
        wait_for("Angry tab checked", lambda: angry if angry.getState().contains(pyatspi.STATE_CHECKED) else None)
        press(love_tab)
        wait_for("Love tab checked", lambda: love_tab if love_tab.getState().contains(pyatspi.STATE_CHECKED) else None)
        cell = wait_for(f'sticker "{description}"', lambda: find(app, description, (pyatspi.ROLE_PUSH_BUTTON,)))
        shown = showing_buttons(app, love)
        others = [name for name in shown if not name.endswith(", dark skin tone")]
        if len(shown) < 3 or others:
            sys.exit(f"FAIL: the love set after choosing Dark shows {shown}")
        zoom_in_from_the_menu(app, description)
        cell = wait_for(f'sticker "{description}"', lambda: find(app, description, (pyatspi.ROLE_PUSH_BUTTON,)))
        press(cell)
        wait_for("share screen", lambda: find(app, "Share", (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)))
        download = wait_for('"Download Gif" button', lambda: find(app, "Download Gif", (pyatspi.ROLE_PUSH_BUTTON,)))
        # Twice in a row: the second notice comes while the first is still up, and is heard too. (A
        # press is a click that takes 100 ms; two presses closer than that make one click.)
        press(download)
        pump(0.25)
        press(download)
        wait_for(f"GIF in {pictures}", lambda: saved_gif(pictures))
        wait_for('two announcements "GIF Downloaded!"', lambda: announcements.notices("GIF Downloaded!", 2),
                 announcements.explain)
        copy_gif(app, env)
        app_process.terminate()
        app_process.wait(timeout=10)
        if clipboard(env, "image/gif") != TINY_GIF:
            raise SystemExit("FAIL: the window's copy left the clipboard with the window")
        print("PASS: help page (its web engine loaded then, not at start), Reduce Motion, skin tone, tab, sticker "
              "size, sticker, share screen and "
              "download reached through the accessibility bus; notice announced; the copied GIF stayed on the "
              "clipboard after the app ended")
    finally:
        app_process.terminate()
        app_process.wait(timeout=10)
        if x_server:
            x_server.terminate()
            x_server.wait(timeout=10)
        shutil.rmtree(pictures, ignore_errors=True)


if __name__ == "__main__":
    main()
