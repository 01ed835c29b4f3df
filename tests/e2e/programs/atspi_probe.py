#!/usr/bin/python3
"""What a screen reader reads of the program, through the accessibility bus itself.

  atspi_probe.py tree               the tree of showing objects, indented
  atspi_probe.py unnamed            every object a user can reach that has no name; fails if any
  atspi_probe.py find ROLE [NAME]   the objects of a role (and a name, a regular expression),
                                    with their interfaces, value and text
  atspi_probe.py do ACTION ROLE NAME runs an action of an object, shown or not (menu items)
  atspi_probe.py keys KEY...        presses each key (xdotool) and prints the events that
                                    follow it: focus, selection, value, name, text, announcement

Every line names one object as ROLE "NAME"; the shell scripts grep them.
"""
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the Action calls of libatspi 2.46

APP = "Varnel Palette"
# Roles that only hold or lay out others: nobody reaches them, so they need no name.
CONTAINERS = {
    "filler", "panel", "scroll pane", "viewport", "split pane", "layered pane", "internal frame",
    "separator", "redundant object", "unknown", "section", "grouping", "tool bar", "status bar",
    "menu bar", "page tab list", "application", "scroll bar", "form", "table column header",
    "table row header", "header",
}


def role(obj):
    return obj.get_role_name()


def name(obj):
    try:
        return obj.get_name() or ""
    except GLib.Error:
        return ""


def describe(obj):
    return '%s "%s"' % (role(obj), name(obj))


def application():
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and name(app) == APP:
                return app
        time.sleep(0.05)
    sys.exit("the program is not on the accessibility bus")


def states(obj):
    s = obj.get_state_set()
    return {Atspi.StateType(v).value_nick for v in range(Atspi.StateType.LAST_DEFINED) if s.contains(v)}


def walk(obj, depth=0, limit=4000, hidden=False):
    """Every showing object under obj (every one, with `hidden`), at most `limit` children each."""
    yield obj, depth
    try:
        count = obj.get_child_count()
    except GLib.Error:
        return
    for i in range(min(count, limit)):
        child = obj.get_child_at_index(i)
        if child is None:
            continue
        if not hidden and "showing" not in states(child):
            continue
        yield from walk(child, depth + 1, limit, hidden)


def interfaces(obj):
    return sorted(obj.get_interfaces())


def value_text(obj):
    parts = []
    if "Value" in interfaces(obj):
        parts.append("value=%g [%g..%g]" % (Atspi.Value.get_current_value(obj), Atspi.Value.get_minimum_value(obj),
                                            Atspi.Value.get_maximum_value(obj)))
    if "Text" in interfaces(obj):
        parts.append('text="%s"' % Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj)))
    if "Action" in interfaces(obj):
        parts.append("actions=" + ",".join(Atspi.Action.get_action_name(obj, i)
                                           for i in range(Atspi.Action.get_n_actions(obj))))
    return " ".join(parts)


def reachable(obj):
    st = states(obj)
    return "focusable" in st or (role(obj) not in CONTAINERS and "showing" in st)


def cmd_unnamed():
    bad = 0
    app = application()
    for obj, depth in walk(app):
        if depth == 0:
            continue
        # Every window is named; inside one, what only holds others needs no name unless
        # the keyboard can reach it.
        if depth > 1 and role(obj) in CONTAINERS | {"frame"} and "focusable" not in states(obj):
            continue
        if depth > 1 and not reachable(obj):
            continue
        if name(obj).strip():
            continue
        parent = obj.get_parent()
        print("unnamed: %s in %s" % (describe(obj), describe(parent) if parent else "-"))
        bad += 1
    print("%d unnamed" % bad)
    return 1 if bad else 0


def cmd_tree():
    for obj, depth in walk(application()):
        print("%s%s [%s] %s" % ("  " * depth, describe(obj), ",".join(sorted(states(obj) & {"focusable", "focused", "selected"})),
                               value_text(obj)))
    return 0


def cmd_find(wanted_role, wanted_name=".*"):
    found = 0
    for obj, _ in walk(application()):
        if role(obj) == wanted_role and re.fullmatch(wanted_name, name(obj)):
            extra = value_text(obj)
            print("%s children=%d interfaces=%s %s" % (describe(obj), obj.get_child_count(),
                                                         ",".join(interfaces(obj)), extra))
            found += 1
    return 0 if found else 1


def cmd_do(action, wanted_role, wanted_name):
    """Runs an action of the first object of a role and name, shown or not (a menu's item)."""
    for obj, _ in walk(application(), hidden=True):
        if role(obj) == wanted_role and re.fullmatch(wanted_name, name(obj)) and "Action" in interfaces(obj):
            for i in range(Atspi.Action.get_n_actions(obj)):
                if Atspi.Action.get_action_name(obj, i) == action:
                    Atspi.Action.do_action(obj, i)
                    return 0
    print("no %s %s with the action %s" % (wanted_role, wanted_name, action))
    return 1


EVENTS = [
    "object:state-changed:focused", "object:state-changed:selected", "object:selection-changed",
    "object:property-change:accessible-name", "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:value-changed", "object:text-changed:insert", "object:announcement",
    "object:active-descendant-changed",
]


def cmd_keys(*keys):
    loop = GLib.MainLoop()
    seen = []

    def on_event(event):
        src = event.source
        if event.type.startswith("object:state-changed") and not event.detail1:
            return
        detail = ""
        if event.type == "object:active-descendant-changed" and event.any_data is not None:
            detail = " -> " + describe(event.any_data)
        elif isinstance(event.any_data, str) and event.any_data:
            detail = ' "%s"' % event.any_data
        extra = ""
        if event.type in ("object:value-changed", "object:property-change:accessible-value"):
            extra = value_text(src)
        elif event.type == "object:property-change:accessible-description":
            extra = 'description="%s"' % (src.get_description() or "")
        seen.append("event %s %s%s %s" % (event.type, describe(src), detail, extra))

    listener = Atspi.EventListener.new(on_event)
    for e in EVENTS:
        listener.register(e)
    application()

    def pump(seconds):
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    pump(0.3)
    seen.clear()
    for key in keys:
        if key.startswith("sleep:"):
            pump(float(key[6:]))
            continue
        subprocess.run(["xdotool", "key", key], check=True)
        pump(0.6)
        print("key " + key)
        for line in seen:
            print(line)
        seen.clear()
    return 0


def main(argv):
    commands = {"tree": cmd_tree, "unnamed": cmd_unnamed, "find": cmd_find, "keys": cmd_keys, "do": cmd_do}
    if len(argv) < 2 or argv[1] not in commands:
        sys.exit(__doc__)
    return commands[argv[1]](*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
