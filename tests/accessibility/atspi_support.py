"""What the accessibility tests share: waiting on the bus, finding and pressing nodes, an X server
of their own, a tobble's GIF already on the device, and the clipboard read as another program does."""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30

# A GIF of one transparent pixel: the tobble's file, already on the device.
TINY_GIF = bytes.fromhex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")


def pump(seconds):
    """Lets the bus deliver events to the listeners for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def wait_for(what, find, explain=lambda: ""):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pump(0.2)
    raise SystemExit(f"FAIL: no {what} within {TIMEOUT} s{explain()}")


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


def place_gif(name):
    """The tobble's GIF where the app looks for files already downloaded."""
    data_home = os.environ.get("XDG_DATA_HOME", os.path.expanduser("~/.local/share"))
    folder = os.path.join(data_home, "zibbit", "assets-app", "gif-matted-facebook")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".gif"), "wb") as gif:
        gif.write(TINY_GIF)


def clipboard(env, mime_type=None):
    """What the clipboard holds as that type, or the types it offers, read as another program would."""
    if "WAYLAND_DISPLAY" in env:
        command = ["wl-paste", "--no-newline"] + (["--type", mime_type] if mime_type else ["--list-types"])
    else:
        command = ["xclip", "-selection", "clipboard", "-o", "-t", mime_type or "TARGETS"]
    return subprocess.run(command, env=env, capture_output=True, check=False, timeout=10).stdout
