# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A client's windows, read from its Wayland protocol log (WAYLAND_DEBUG=1 on its standard error).

Only the client's requests count: the surfaces that became xdg toplevels or popups, the buffer scale
set on each, and the size of each buffer attached and committed. Object numbers are reused after an
object is destroyed, so the log is read in order and each new object replaces the old one of that
number.
"""

import re
from dataclasses import dataclass

_LOG_LINE = re.compile(r"^\[ *\d+\.\d+\] ")
_REQUEST = re.compile(r"-> (\w+)@(\d+)\.(\w+)\((.*)\)$")
_NEW_ID = re.compile(r"new id \w+@(\d+)")
_OBJECT = re.compile(r"(\w+)@(\d+)")


@dataclass
class Frame:
    scale: int
    width: int
    height: int


@dataclass
class _Surface:
    scale: int = 1
    buffer: tuple = None   # (width, height) of the attached buffer
    drawn: Frame = None    # what the last commit with a buffer showed


class _Windows:
    """The state of the client's surfaces at the end of a log."""

    def __init__(self, log):
        self.surfaces = {}       # wl_surface -> _Surface
        self.toplevel = None     # the wl_surface of the last toplevel
        self.popups = {}         # xdg_popup -> wl_surface
        buffers = {}             # wl_buffer -> (width, height)
        xdg_surfaces = {}        # xdg_surface -> wl_surface
        for interface, number, request, arguments in self._requests(log):
            surface = self.surfaces.setdefault(number, _Surface()) \
                if interface == "wl_surface" else None
            if (interface, request) == ("wl_compositor", "create_surface"):
                self.surfaces[_NEW_ID.search(arguments).group(1)] = _Surface()
            elif (interface, request) == ("wl_shm_pool", "create_buffer"):
                fields = arguments.split(",")
                buffers[_NEW_ID.search(fields[0]).group(1)] = (int(fields[2]), int(fields[3]))
            elif (interface, request) == ("xdg_wm_base", "get_xdg_surface"):
                xdg_surfaces[_NEW_ID.search(arguments).group(1)] = \
                    _OBJECT.findall(arguments)[-1][1]
            elif (interface, request) == ("xdg_surface", "get_toplevel"):
                self.toplevel = xdg_surfaces[number]
            elif (interface, request) == ("xdg_surface", "get_popup"):
                self.popups[_NEW_ID.search(arguments).group(1)] = xdg_surfaces[number]
            elif (interface, request) == ("xdg_popup", "destroy"):
                self.popups.pop(number, None)
            elif request == "set_buffer_scale" and surface:
                surface.scale = int(arguments)
            elif request == "attach" and surface:
                buffer = re.search(r"wl_buffer@(\d+)", arguments)
                surface.buffer = buffers.get(buffer.group(1)) if buffer else None
            elif request == "commit" and surface:
                surface.drawn = surface.buffer and Frame(surface.scale, *surface.buffer)

    @staticmethod
    def _requests(log):
        for line in log.splitlines():
            match = _REQUEST.search(line) if _LOG_LINE.match(line) else None
            if match:
                yield match.groups()


def other_output(log):
    """The lines of standard error that are not the protocol log."""
    return "".join(line for line in log.splitlines(keepends=True) if not _LOG_LINE.match(line))


def shown_popups(log):
    """How many xdg popups (menus, drop-down lists) are open and drawn at the end of the log."""
    windows = _Windows(log)
    return sum(1 for surface in windows.popups.values() if windows.surfaces[surface].drawn)


def last_toplevel_frame(log):
    """The last frame drawn by the last surface that became a toplevel, or None."""
    windows = _Windows(log)
    return windows.toplevel and windows.surfaces[windows.toplevel].drawn
