#!/usr/bin/env python3
"""Finds the fox and copies it by keyboard alone, as a person does, in an X server of its own, and
checks through the accessibility bus what a screen reader hears: in the window, Ctrl+F, "fox",
Enter on the first result, then Tab to "Copy Gif" and Enter; with `zibbit pick`, Escape (nothing
copied), then "fox" and Enter,
once with no Zibbit running (the picker runs alone) and once with one (the running app shows the
picker). Each time another program reads the GIF from the clipboard, after the picker has gone.
The last time "Paste After Picking" is on (switched in the options through the bus), and the
program that had the keyboard before the picker came receives the GIF by Ctrl+V.
Usage: atspi_pick.py ZIBBIT_EXECUTABLE TRANSFER_RECORDER, inside a private D-Bus session
(dbus-run-session -- ...)."""
import base64
import json
import os
import subprocess
import sys

import pyatspi

from atspi_support import TINY_GIF, clipboard, find, place_gif, press, pump, start_x_server, wait_for, zibbit_app

FOX = "animals-fox-wink"
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


class Heard:
    """The names and descriptions that change, as a screen reader hears of them."""

    def __init__(self):
        self.changes = []
        pyatspi.Registry.registerEventListener(
            self.record, "object:property-change:accessible-name", "object:property-change:accessible-description")

    def record(self, event):
        try:
            self.changes.append((event.type.split(":")[-1], event.source.name, event.source.description))
        except Exception:  # the source went away before we asked
            pass

    def count(self, text):
        """The change that says the count, once heard both as a name and as a description."""
        names = any(kind == "accessible-name" and name == text for kind, name, _ in self.changes)
        descriptions = any(kind == "accessible-description" and description == text
                           for kind, _, description in self.changes)
        return True if names and descriptions else None

    def explain(self):
        return f"; heard: {self.changes}"


def keys(env, *arguments):
    """Typed on the X server's keyboard, into whatever has the focus."""
    subprocess.run(["xdotool", *arguments], env=env, check=True, timeout=30)


def focused(root):
    """The node that has the keyboard focus, breadth first."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def empty_clipboard(env):
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"", env=env, check=True, timeout=10)


def fox_on_clipboard(env):
    return True if clipboard(env, "image/gif") == TINY_GIF else None


def search_in_the_window(app, env, heard):
    wait_for("grid on the main screen", lambda: find(app, "Tobbles", (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST,
                                                                         pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER,
                                                                         pyatspi.ROLE_SCROLL_PANE)))
    keys(env, "key", "ctrl+f")
    field = wait_for('"Search Tobbles" focused', lambda: (lambda node: node if node is not None
                                                          and node.name == "Search Tobbles" else None)(focused(app)))
    keys(env, "type", "--delay", "50", "fox")
    wait_for('"1 tobble found" heard', lambda: heard.count("1 tobble found"), heard.explain)
    if field.description != "1 tobble found":
        raise SystemExit(f"FAIL: the field describes itself as {field.description!r}")
    keys(env, "key", "Return")
    wait_for("share screen", lambda: find(app, "Share", (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)))
    for _ in range(30):
        node = focused(app)
        if node is not None and node.name == "Copy Gif":
            break
        keys(env, "key", "Tab")
        pump(0.1)
    else:
        raise SystemExit('FAIL: Tab never reached "Copy Gif" on the share screen')
    keys(env, "key", "Return")
    wait_for("the fox on the clipboard", lambda: fox_on_clipboard(env))


def pick(executable, env, heard):
    """zibbit pick, "fox", Enter; the command's exit status and the process that showed the picker."""
    command = subprocess.Popen([executable, "pick"], env=env)
    try:
        return picked(command, env, heard)
    finally:
        if command.poll() is None:
            command.kill()
            command.wait(timeout=10)


def picker_window():
    window_roles = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_FILLER)
    return wait_for('"Pick a Tobble" window', lambda: find(pyatspi.Registry.getDesktop(0), "Pick a Tobble",
                                                           window_roles))


def escape_picks_nothing(executable, env):
    command = subprocess.Popen([executable, "pick"], env=env)
    try:
        picker_window()
        keys(env, "key", "Escape")
        if command.wait(timeout=30) != 1:
            raise SystemExit("FAIL: zibbit pick closed with Escape did not end with status 1")
    finally:
        if command.poll() is None:
            command.kill()
            command.wait(timeout=10)
    if b"image/gif" in clipboard(env).split():
        raise SystemExit("FAIL: a picker closed with Escape copied something")


def picked(command, env, heard):
    picker = picker_window()
    wait_for('"Search Tobbles" focused in the picker',
             lambda: (lambda node: node if node is not None and node.name == "Search Tobbles" else None)(
                 focused(picker)))
    shown_by = picker.getApplication().get_process_id()
    keys(env, "type", "--delay", "50", "fox")
    wait_for('"1 tobble found" heard', lambda: heard.count("1 tobble found"), heard.explain)
    keys(env, "key", "Return")
    return command.wait(timeout=30), shown_by


def turn_on_paste_after_picking(app):
    """The options' "Paste After Picking" switch, on X usable and turned on as a screen reader presses it."""
    press(wait_for("Options button", lambda: find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,))))
    switch = wait_for('"Paste After Picking" switch',
                      lambda: find(app, "Paste After Picking", (pyatspi.ROLE_CHECK_BOX,)))
    if not switch.getState().contains(pyatspi.STATE_ENABLED):
        raise SystemExit(f'FAIL: "Paste After Picking" is off limits on X11: {switch.description!r}')
    press(switch)
    wait_for('"Paste After Picking" on', lambda: switch if switch.getState().contains(pyatspi.STATE_CHECKED) else None)
    press(wait_for('"Back" button', lambda: find(app, "Back", (pyatspi.ROLE_PUSH_BUTTON,))))
    wait_for("grid on the main screen", lambda: find(app, "Options", (pyatspi.ROLE_PUSH_BUTTON,)))


def start_recorder(program, env):
    """Another program's window, holding the keyboard, that prints what Ctrl+V gives it."""
    recorder = subprocess.Popen([program, "100", "100", "300", "300"], env=env, stdout=subprocess.PIPE)
    if recorder.stdout.readline() != b"ready\n":
        raise SystemExit("FAIL: the recorder never had the keyboard")
    return recorder


def pasted_gif(recorder):
    try:
        output = recorder.communicate(timeout=30)[0]
    except subprocess.TimeoutExpired:
        recorder.kill()
        raise SystemExit("FAIL: nothing was pasted into the window that had the keyboard before the picker")
    return base64.b64decode(json.loads(output).get("image/gif", ""))


def main():
    executable, recorder_program = sys.argv[1:3]
    place_gif(FOX)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    x_server, env["DISPLAY"] = start_x_server()
    app_process = None
    try:
        heard = Heard()
        escape_picks_nothing(executable, env)
        if pick(executable, env, heard)[0] != 0:
            raise SystemExit("FAIL: zibbit pick without a running app did not copy")
        wait_for("the fox on the clipboard after the picker ended", lambda: fox_on_clipboard(env))

        empty_clipboard(env)
        app_process = subprocess.Popen([executable], env=env)
        app = wait_for("Zibbit application on the bus", zibbit_app)
        turn_on_paste_after_picking(app)
        heard.changes.clear()
        search_in_the_window(app, env, heard)

        empty_clipboard(env)
        heard.changes.clear()
        recorder = start_recorder(recorder_program, env)
        status, shown_by = pick(executable, env, heard)
        if status != 0 or shown_by != app_process.pid:
            raise SystemExit(f"FAIL: zibbit pick ended with {status}; the picker was shown by process {shown_by}, "
                             f"not by the running app ({app_process.pid})")
        wait_for("the fox on the clipboard", lambda: fox_on_clipboard(env))
        if pasted_gif(recorder) != TINY_GIF:
            raise SystemExit("FAIL: the window that had the keyboard was pasted something else than the fox")
        if app_process.poll() is not None:
            raise SystemExit("FAIL: the app ended with the picker")
        print("PASS: by keyboard alone the fox was found and copied in the window and through zibbit pick, alone "
              "and from the running app, which pasted it where the keyboard had been; the count was heard on the "
              "accessibility bus")
    finally:
        if app_process:
            app_process.terminate()
            app_process.wait(timeout=10)
        x_server.terminate()
        x_server.wait(timeout=10)


main()
