#!/usr/bin/python3
# The real program as a screen reader meets it over AT-SPI: under Xvfb, on
# its own session bus (run inside dbus-run-session), the tree walked for names
# and roles, a turn by the keyboard heard as a change of value and
# description, and tonight's table read by its headers and first row.
# Usage: test_screen_reader.py PROGRAM
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def pump(seconds, until=lambda: False):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name):
    for node in walk(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Quorvel800x600":
            return app
    return None


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=display)).stdout.strip()


def main():
    xvfb, display = start_display()
    heard = []

    def on_event(event):
        try:
            heard.append((event.type, event.source.get_name(), event.source.get_description()))
        except GLib.Error:
            pass

    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   LC_ALL="C.UTF-8", LANG="C.UTF-8")
        program = subprocess.Popen([PROGRAM], env=env)
        try:
            app = None
            deadline = time.monotonic() + 30
            while app is None and time.monotonic() < deadline:
                app = application()
                if app is None:
                    time.sleep(0.2)
            if not check(app is not None, "the program shows on the accessibility bus"):
                return
            pump(30, lambda: find(app, Atspi.Role.CHART, "sky chart") is not None)

            # The tree: every control named, with its role.
            button = find(app, Atspi.Role.PUSH_BUTTON, "move 1 degree at a time")
            slider = find(app, Atspi.Role.SLIDER, "turn of the chart")
            chart = find(app, Atspi.Role.CHART, "sky chart")
            check(button is not None, "the button is a push button named by its caption")
            check(slider is not None, "the slider is a slider named 'turn of the chart'")
            check(chart is not None, "the chart is a chart named 'sky chart'")
            for mark in ("9PM", "midnight", "6AM", "S", "N"):
                check(any(n.get_name() == mark and n.get_role() in (Atspi.Role.LABEL, Atspi.Role.STATIC)
                          for n in walk(app)), "the mark %s is a text" % mark)
            bars = [n for n in walk(app) if n.get_role() == Atspi.Role.MENU_BAR]
            menus = [bars[0].get_child_at_index(i).get_name() for i in range(bars[0].get_child_count())] if bars else []
            check([m.replace("&", "") for m in menus] == ["File", "Sky", "Help"], "the menu bar: %s" % menus)
            unnamed = [n.get_role_name() for n in walk(app)
                       if n.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.SLIDER, Atspi.Role.CHART,
                                           Atspi.Role.MENU_ITEM, Atspi.Role.MENU) and not n.get_name()]
            check(not unnamed, "every button, slider, chart and menu named (unnamed: %s)" % unnamed)
            if chart is None or slider is None or button is None:
                return
            check(chart.get_description().startswith("The sky at "), "the chart's description is the read-back")
            check(slider.get_description() == "15 February, 9 PM",
                  "at the start the slider says '15 February, 9 PM' (%r)" % slider.get_description())
            check(chart.get_current_value() == 0.0, "the chart's value is its turn, 0 at the start")
            up = [chart.get_child_at_index(i).get_name() for i in range(chart.get_child_count())]
            check(len(up) >= 3 and all(", " in said and " the " in said or said.endswith("overhead") for said in up),
                  "the chart's children say what is up: %s" % up)

            # A turn by the keyboard, heard as it happens.
            listener = Atspi.EventListener.new(on_event)
            listener.register("object:property-change:accessible-value")
            listener.register("object:property-change:accessible-description")
            window = xdotool(display, "search", "--sync", "--onlyvisible", "--name", "^Quorvel")
            window = window.splitlines()[0]
            xdotool(display, "windowfocus", "--sync", window)
            pump(1)
            xdotool(display, "key", "--window", window, "Escape")  # the title panel put away
            xdotool(display, "key", "--window", window, "Tab")  # from the button to the slider
            xdotool(display, "key", "--window", window, "Right")
            turned = lambda: any(kind.endswith("accessible-description") and name == "turn of the chart"
                                 and said == "16 February, 9 PM" for kind, name, said in heard)
            check(pump(10, turned), "Right on the slider is heard as '16 February, 9 PM' (heard %s)" % heard[-6:])
            check(any(kind.endswith("accessible-value") and name == "sky chart" for kind, name, _ in heard),
                  "the chart's value change is heard")
            check(chart.get_current_value() == 1.0, "the chart's value is 1 after the turn (%r)"
                  % chart.get_current_value())

            # Tonight, read by its headers and its first row.
            xdotool(display, "key", "--window", window, "ctrl+t")
            table = None
            deadline = time.monotonic() + 15
            while table is None and time.monotonic() < deadline:
                pump(0.3)
                table = find(app, Atspi.Role.TABLE, "the Moon and the planets tonight")
            if check(table is not None, "tonight opens with its table of the Moon and the planets"):
                headers = [table.get_column_header(c).get_name() for c in range(table.get_n_columns())]
                check(headers == ["rises", "highest", "sets", "after dark"], "tonight's headers: %s" % headers)
                row = table.get_row_header(0).get_name()
                cells = [table.get_accessible_at(0, c).get_name() for c in range(table.get_n_columns())]
                check(row.startswith("Moon ("), "the first row is the Moon's: %r" % row)
                check(all(cells), "the Moon's row reads: %s" % cells)
                print("tonight's first row:", row, cells, flush=True)
        finally:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
            xvfb.terminate()
            xvfb.wait()


main()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks passed")
