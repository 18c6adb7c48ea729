#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a native Wayland client of a real compositor (headless sway, no X server),
typed at and clicked at through the compositor's seat and read back through AT-SPI.

    window_test.py QT_PLUGIN_FOLDER COMMAND...

COMMAND starts the program: its path, behind an emulator in a cross build.

Exit status 77 (skipped) when something it needs is not installed: sway, wtype, a D-Bus daemon,
the AT-SPI bus, Python's AT-SPI binding or Qt's Wayland plugin.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import unittest

from surface_log import Frame, last_toplevel_frame, other_output, shown_popups
from wayland_session import WaylandSession, wait_until

# accessible_window is imported where it is used: it needs Python's AT-SPI binding, whose absence
# skips the test.

SKIPPED = 77
# Each wait for the window to catch up; generous, for a loaded machine.
CATCH_UP_SECONDS = 15

program_command = None
session = None


def missing_packages(plugin_folder):
    """The packages of what this test needs and cannot find."""
    missing = {package for command, package in (
        ("sway", "sway"), ("swaymsg", "sway"), ("wtype", "wtype"), ("dbus-daemon", "dbus"),
        ("dbus-send", "dbus"), ("setpriv", "util-linux"), ("locale", "libc-bin"))
        if not shutil.which(command)}
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.add("at-spi2-core")
    if not glob.glob(os.path.join(plugin_folder, "platforms", "libqwayland-generic.so")):
        missing.add("qt6-wayland")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.add("python3-gi gir1.2-atspi-2.0")
    return sorted(missing)


def setUpModule():
    global session
    session = WaylandSession().__enter__()
    # AT-SPI in this process reads the session's bus from the environment.
    os.environ.update(session.environment)


def tearDownModule():
    session.close()


class RunningProgram:
    """The program started in the session: its widgets, its window in the compositor's tree, and
    its standard error, which holds its protocol log and should hold nothing else."""

    def __init__(self, name, environment):
        from accessible_window import AccessibleProgram
        self._errors = f"{name}.err"
        self.process = session.start(
            program_command, dict(session.environment, QT_QPA_PLATFORM="wayland",
                                 QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="1",
                                 **environment),
            f"{name}.out", self._errors)
        self.widgets = AccessibleProgram(self.process.pid)
        self.wait_for(lambda: self.widgets.is_focused("Eingabe") and self.window(),
                      "the window, with the focus in Eingabe")

    def wait_for(self, check, what):
        def checked():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with status {self.process.returncode}")
            return check()
        return wait_until(checked, CATCH_UP_SECONDS, what)

    def _find_window(self):
        """The window's node in the compositor's tree and the name of its output, or Nones."""
        def search(node, output):
            output = node["name"] if node.get("type") == "output" else output
            if node.get("pid") == self.process.pid:
                return node, output
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = search(child, output)
                if found[0]:
                    return found
            return None, None
        return search(session.sway("-t", "get_tree"), None)

    def window(self):
        """The window's node in the compositor's tree, or None."""
        return self._find_window()[0]

    def output(self):
        """The name of the output the window is on, or None."""
        return self._find_window()[1]

    def click(self, accessible, x_fraction=0.5, button="button1"):
        node = self.window()
        x, y = self.widgets.offset(accessible, x_fraction)
        session.click(node["rect"]["x"] + node["window_rect"]["x"] + x,
                      node["rect"]["y"] + node["window_rect"]["y"] + y, button)

    def expect_text(self, name, text):
        try:
            self.wait_for(lambda: self.widgets.text(name) == text, f"{name} to show {text!r}")
        except TimeoutError as timeout:
            raise AssertionError(f"{timeout}; it shows {self.widgets.text(name)!r}") from None

    def clear(self, name):
        """Empties the field and leaves the focus in it: Esc for Eingabe, else click and delete."""
        if name == "Eingabe":
            session.type("-k", "Escape")
        else:
            self.click(self.widgets.find(name))
            self.wait_for(lambda: self.widgets.is_focused(name), f"the focus in {name}")
            session.type("-k", "Home", "-M", "shift", "-k", "End", "-m", "shift", "-k", "BackSpace")
        self.expect_text(name, "")

    def protocol_log(self):
        return session.read_log(self._errors)

    def errors(self):
        return other_output(self.protocol_log())

    def popups(self):
        return shown_popups(self.protocol_log())

    def end(self):
        self.process.terminate()
        self.process.wait(CATCH_UP_SECONDS)


class TypingAndClicking(unittest.TestCase):
    """One window under de_DE.UTF-8 at scale 1, as a German user starts it."""

    @classmethod
    def setUpClass(cls):
        locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        if "de_DE.utf8" not in locales:
            raise AssertionError("the locale de_DE.UTF-8 is not generated (see locale-gen)")
        cls.program = RunningProgram("german", {"LANG": "de_DE.UTF-8"})

    @classmethod
    def tearDownClass(cls):
        cls.program.end()

    def tearDown(self):
        self.assertEqual(self.program.errors(), "", "standard error")

    def test_typed_expression_shows_its_result(self):
        for typed, result in (("2+3*4", "14"), ("7/2", "3,5"), ("1,5*2", "3")):
            with self.subTest(typed=typed):
                self.program.clear("Eingabe")
                session.type(typed)
                self.program.expect_text("Eingabe", typed)
                self.program.expect_text("Ergebnis", result)

    def test_dead_keys_type_as_on_x11(self):
        circumflex = ("-k", "dead_circumflex")
        rows = (
            # field, keys (wtype's arguments), the field's text, the result (None: not looked at)
            ("Eingabe", ("3", *circumflex, "2"), "3^2", "9"),
            ("Eingabe", ("2", *circumflex, "(3)"), "2^(3)", "8"),
            ("Eingabe", circumflex * 2, "^^", None),
            ("Eingabe", (*circumflex, "c"), "^c", None),
            ("Eingabe", (*circumflex, "a"), "â", None),
            ("Eingabe", ("3", *circumflex, "-k", "space"), "3^", None),
            ("Eingabe", ("3", *circumflex, "-k", "BackSpace", "4"), "4", "4"),
            ("Eingabe", ("3", *circumflex, "-k", "Return", "4"), "3\n4", None),
            ("Eingabe", ("3", "-M", "altgr", "-k", "twosuperior", "-m", "altgr"), "3²", None),
            ("Variable a", ("3", *circumflex, "2"), "3^2", None),
        )
        for field, keys, text, result in rows:
            with self.subTest(field=field, text=text):
                self.program.clear(field)
                session.type(*keys)
                self.program.expect_text(field, text)
                if result is not None:
                    self.program.expect_text("Ergebnis", result)

    def test_dead_key_in_picker_text_ends_with_its_release(self):
        # The release of any key gives Eingabe the focus back, a dead key's too; the character
        # after it is typed there, on its own.
        from accessible_window import Atspi
        self.program.clear("Eingabe")
        session.type("1")
        self.program.click(self.program.widgets.find(role=Atspi.Role.COMBO_BOX), 0.3)
        self.program.wait_for(lambda: not self.program.widgets.is_focused("Eingabe"),
                              "the focus in the picker")
        session.type("-k", "dead_circumflex", "2")
        self.program.expect_text("Eingabe", "12")

    def test_click_on_picker_list_inserts_the_name(self):
        from accessible_window import Atspi
        self.program.clear("Eingabe")
        session.type("2*")
        self.program.click(self.program.widgets.find(role=Atspi.Role.COMBO_BOX), 0.92)
        self.program.wait_for(lambda: self.program.popups() == 1, "the picker's list")
        self.program.click(self.program.widgets.find("cos", Atspi.Role.LIST_ITEM))
        self.program.expect_text("Eingabe", "2*cos")
        self.program.wait_for(lambda: self.program.popups() == 0, "the list to close")

    def test_escape_closes_context_menu_and_keeps_the_text(self):
        # Qt leaves menus out of the accessible tree; the protocol log shows them.
        self.program.clear("Eingabe")
        session.type("2+3")
        self.program.click(self.program.widgets.find("Eingabe"), button="button3")
        self.program.wait_for(lambda: self.program.popups() == 1, "the context menu")
        session.type("-k", "Escape")
        self.program.wait_for(lambda: self.program.popups() == 0, "the context menu to close")
        # The next key reaches Eingabe, not the menu, and Esc has not cleared it.
        session.type("1")
        self.program.expect_text("Eingabe", "2+31")


class Scale(unittest.TestCase):
    def test_window_draws_at_its_outputs_scale(self):
        """Started at scale 2, then at a new scale of its output, then moved to another output and
        that output's scale changed: each time the window draws at the scale of its output and
        keeps its logical size."""
        session.sway("output", "HEADLESS-1", "scale", "2")
        program = RunningProgram("scaled", {})
        # Moved as a user drags it, with the focus: where new windows open, so a window that the
        # program makes anew reappears there.
        move = (("create_output",),
                ("output", "HEADLESS-2", "mode", "1280x1024", "position", "1280", "0", "scale",
                 "2"),
                ("move", "container", "to", "output", "HEADLESS-2"),
                (f"[pid={program.process.pid}]", "focus"))
        steps = (
            # step, sway's commands, the window's output, its scale
            ("started at scale 2", (), "HEADLESS-1", 2),
            ("its output set to scale 1", (("output", "HEADLESS-1", "scale", "1"),),
             "HEADLESS-1", 1),
            ("moved to a second output of scale 2", move, "HEADLESS-2", 2),
            ("that output set to scale 1", (("output", "HEADLESS-2", "scale", "1"),),
             "HEADLESS-2", 1),
            ("that output set to scale 2", (("output", "HEADLESS-2", "scale", "2"),),
             "HEADLESS-2", 2),
        )
        session.type("1+1")
        program.expect_text("Eingabe", "1+1")
        logical_size = None
        seen = {}

        def drawn_sharp(scale):
            node, frame = program.window(), last_toplevel_frame(program.protocol_log())
            seen.update(node=node, frame=frame)
            if not node:
                return None
            size = node["window_rect"]["width"], node["window_rect"]["height"]
            return size if frame == Frame(scale, size[0] * scale, size[1] * scale) else None

        for step, commands, output, scale in steps:
            with self.subTest(step):
                for command in commands:
                    session.sway(*command)
                try:
                    size = program.wait_for(lambda: drawn_sharp(scale), f"buffer scale {scale}")
                except TimeoutError as timeout:
                    self.fail(f"{timeout}; last drawn: {seen['frame']}, window: "
                              f"{seen['node'] and seen['node']['window_rect']}")
                logical_size = logical_size or size
                self.assertEqual(size, logical_size, "logical size")
                self.assertEqual(program.output(), output)
                self.assertEqual(program.widgets.text("Eingabe"), "1+1")
        program.end()


def main():
    global program_command
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program_command = sys.argv[2:]
    missing = missing_packages(sys.argv[1])
    if missing:
        print("skipped, not installed:", " ".join(missing))
        sys.exit(SKIPPED)
    # A TERM (CTest's timeout) unwinds as an exception, so the session ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case)
                               for case in (TypingAndClicking, Scale))
    try:
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        if session is not None:
            session.close()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
