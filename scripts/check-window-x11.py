#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window on an X server of its own (Xvfb), as a user first meets it: started, found by
xdotool, typed at with real key events, its result read back through AT-SPI. For a build whose
window the tests saw offscreen and on Wayland only, e.g. the arm64 one under qemu
(scripts/ci-arm64.sh).

    dbus-run-session -- scripts/check-window-x11.py COMMAND...

COMMAND starts the program: its path, behind an emulator for a foreign build. The D-Bus session
carries the accessibility bus, which this script starts.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "wayland"))
from accessible_window import AccessibleProgram  # noqa: E402
from wayland_session import wait_until  # noqa: E402

TYPED = "2+3*4"
RESULT = "14"
# An emulated start of Qt on a loaded machine takes its time.
START_SECONDS = 120
CATCH_UP_SECONDS = 30


def xdotool(*arguments):
    """xdotool's output, or None when it fails (e.g. finds no window yet)."""
    run = subprocess.run(["xdotool", *arguments], capture_output=True, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


def check(command, started):
    program = started(command, dict(os.environ, QT_QPA_PLATFORM="xcb",
                                     QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))

    def running(check):
        def checked():
            if program.poll() is not None:
                raise AssertionError(f"the program ended with status {program.returncode}")
            return check()
        return checked

    window = wait_until(running(lambda: xdotool("search", "--onlyvisible", "--pid",
                                                str(program.pid))),
                        START_SECONDS, "the window").split()[0]
    # With no window manager, the window has the keyboard only when given it.
    xdotool("windowfocus", "--sync", window)
    widgets = AccessibleProgram(program.pid)
    wait_until(running(lambda: widgets.is_focused("Eingabe")), START_SECONDS,
               "the focus in Eingabe")
    xdotool("type", "--delay", "50", TYPED)
    try:
        wait_until(running(lambda: widgets.text("Ergebnis") == RESULT), CATCH_UP_SECONDS,
                   f"Ergebnis to show {RESULT}")
    except TimeoutError as timeout:
        raise AssertionError(f"{timeout}; Eingabe shows {widgets.text('Eingabe')!r}, "
                             f"Ergebnis {widgets.text('Ergebnis')!r}") from None
    print(f"the window (X11) shows, and {TYPED} typed into it gives {RESULT}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    children = []

    def started(command, environment=None, stdout=None):
        child = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                 stdout=stdout)
        children.append(child)
        return child

    try:
        xvfb = started(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                        "tcp"], stdout=subprocess.PIPE)
        os.environ["DISPLAY"] = ":" + xvfb.stdout.readline().decode().strip()
        wait_until(lambda: xvfb.poll() is None and xdotool("getdisplaygeometry"), START_SECONDS,
                   f"the X server on {os.environ['DISPLAY']}")
        started(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
            START_SECONDS, "the accessibility bus")
        check(sys.argv[1:], started)
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
