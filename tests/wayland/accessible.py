#!/usr/bin/python3
# The program as the accessibility bus shows it to a screen reader:
#   accessible.py texts APP        one line per object that has a name: its role and its name
#                                  (a message box's text is the name of its label)
#   accessible.py press APP NAME   does the first action of the first object named NAME, as a
#                                  screen reader's user would choose a menu item or a button
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def objects(node, depth=0):
    if depth > 40:
        return
    try:
        name, role = node.get_name(), node.get_role_name()
    except Exception:  # an object that went while it was read
        return
    yield node, role, name
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from objects(child, depth + 1)


def actions(node):
    try:
        return node.get_n_actions()
    except Exception:  # no actions at all
        return 0


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    sys.exit(f"no application {name} on the accessibility bus")


command, app = sys.argv[1], application(sys.argv[2])
if command == "texts":
    for _, role, name in objects(app):
        if name:
            print(f"{role}\t{name}")
elif command == "press":
    for node, _, name in objects(app):
        if name == sys.argv[3] and actions(node) > 0:
            # A command that opens a modal dialog answers only when the dialog closes: the press
            # is sent, and its answer not waited for.
            Atspi.set_timeout(300, 300)
            try:
                node.do_action(0)
            except gi.repository.GLib.GError:
                pass
            sys.exit(0)
    sys.exit(f"nothing named {sys.argv[3]} to press")
