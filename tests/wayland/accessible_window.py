# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's widgets as a screen reader sees them (AT-SPI), found by their accessible names.

On Wayland a program does not know where its windows are on the desktop; what AT-SPI calls screen
coordinates are the program's own. A widget's place on the desktop is therefore its offset from
the main window, as the program reports both, added to the main window's place that the compositor
reports.

A widget that goes away while it is read (a window made anew) reads as not there yet, so that the
callers' polling tries again.
"""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MAIN_WINDOW = "Zahlbrett"


def _walk(accessible):
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from _walk(child)


class AccessibleProgram:
    def __init__(self, pid):
        self._pid = pid
        self._application = None

    def application(self):
        """The program's root on the accessibility bus; None until it is there."""
        if self._application is None:
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(index)
                if application is not None and application.get_process_id() == self._pid:
                    application.set_cache_mask(Atspi.Cache.NONE)
                    self._application = application
        return self._application

    def find(self, name=None, role=None):
        """The first shown widget named `name` and of `role`, either left out if None; or None."""
        application = self.application()
        if application is None:
            return None
        try:
            for accessible in _walk(application):
                if (name is not None and accessible.get_name() != name) or (
                        role is not None and accessible.get_role() != role):
                    continue
                if self.has_state(accessible, Atspi.StateType.SHOWING):
                    return accessible
        except GLib.Error:
            pass
        return None

    def text(self, name):
        accessible = self.find(name)
        try:
            return None if accessible is None else Atspi.Text.get_text(accessible, 0, -1)
        except GLib.Error:
            return None

    def is_focused(self, name):
        accessible = self.find(name)
        try:
            return accessible is not None and self.has_state(accessible, Atspi.StateType.FOCUSED)
        except GLib.Error:
            return False

    @staticmethod
    def has_state(accessible, state):
        return accessible.get_state_set().contains(state)

    def offset(self, accessible, x_fraction=0.5, y_fraction=0.5):
        """A point of the widget (by default its middle), as an offset from the main window."""
        window = Atspi.Component.get_extents(self.find(MAIN_WINDOW, Atspi.Role.FILLER),
                                             Atspi.CoordType.SCREEN)
        widget = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        return (widget.x - window.x + round(widget.width * x_fraction),
                widget.y - window.y + round(widget.height * y_fraction))
