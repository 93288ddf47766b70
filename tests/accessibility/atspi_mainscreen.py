#!/usr/bin/env python3
"""Drives Zibbit through the accessibility bus, as a screen reader or UI-automation tool does: finds
the "Love" tab and presses it, finds a sticker by its description and presses it, and waits for
the share screen. Usage: atspi_mainscreen.py ZIBBIT_EXECUTABLE. Run it inside a private D-Bus
session (dbus-run-session -- ...); it starts an X server of its own."""
import json
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"FAIL: no {what} within {TIMEOUT} s")


def zibbit_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name.lower() == "zibbit":
            return app
    return None


def find(root, name, roles):
    """The first showing node of that name and one of the roles, breadth first."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        try:  # the tree changes under us while the app builds it: skip what went away
            if node.name == name and node.getRole() in roles and node.getState().contains(pyatspi.STATE_SHOWING):
                return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def start_x_server():
    """An Xvfb on a display number it picks itself, so runs side by side never race for one."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                               "-screen", "0", "1280x1024x24"], pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("FAIL: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def main():
    executable = sys.argv[1]
    listed = subprocess.run([executable, "list", "--set", "1", "--json"], capture_output=True, text=True, check=True)
    description = json.loads(listed.stdout)[0]["localizedDescription"]  # the set's tobbles, in order

    x_server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    app_process = subprocess.Popen([executable], env=env)
    try:
        app = wait_for("Zibbit application on the bus", zibbit_app)
        wait_for("Options button", lambda: find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,)))
        wait_for("Skin Tones button", lambda: find(app, "Skin Tones", (pyatspi.ROLE_PUSH_BUTTON,)))
        tabs = (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PAGE_TAB)
        love = wait_for('tab named "Love"', lambda: find(app, "Love", tabs))
        angry = wait_for('tab named "Angry"', lambda: find(app, "Angry", tabs))
        press(angry)
        wait_for("Angry tab checked", lambda: angry if angry.getState().contains(pyatspi.STATE_CHECKED) else None)
        press(love)
        wait_for("Love tab checked", lambda: love if love.getState().contains(pyatspi.STATE_CHECKED) else None)
        cell = wait_for(f'sticker "{description}"', lambda: find(app, description, (pyatspi.ROLE_PUSH_BUTTON,)))
        press(cell)
        wait_for("share screen", lambda: find(app, "Share", (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)))
        print("PASS: tab, sticker and share screen reached through the accessibility bus")
    finally:
        app_process.terminate()
        app_process.wait(timeout=10)
        x_server.terminate()
        x_server.wait(timeout=10)


main()
