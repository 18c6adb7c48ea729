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
_NEW_ID = re.compile(r"new id (?:\w+)@(\d+)")


@dataclass
class Frame:
    scale: int
    width: int
    height: int


def other_output(log):
    """The lines of standard error that are not the protocol log."""
    return "".join(line for line in log.splitlines(keepends=True) if not _LOG_LINE.match(line))


def _requests(log):
    for line in log.splitlines():
        match = _REQUEST.search(line) if _LOG_LINE.match(line) else None
        if match:
            yield match.groups()


def open_popups(log):
    """How many xdg popups (menus, drop-down lists) are open at the end of the log."""
    popups = set()
    for interface, number, request, arguments in _requests(log):
        if interface == "xdg_surface" and request == "get_popup":
            popups.add(_NEW_ID.search(arguments).group(1))
        elif interface == "xdg_popup" and request == "destroy":
            popups.discard(number)
    return len(popups)


def last_toplevel_frame(log):
    """The last committed frame of the last surface that became a toplevel, or None."""
    buffers = {}            # wl_buffer -> (width, height)
    xdg_surfaces = {}       # xdg_surface -> wl_surface
    pending = {}            # wl_surface -> {"scale": n, "buffer": (width, height)}
    committed = {}          # wl_surface -> Frame
    toplevel = None
    for interface, number, request, arguments in _requests(log):
        state = pending.setdefault(number, {"scale": 1, "buffer": None}) \
            if interface == "wl_surface" else None
        if interface == "wl_compositor" and request == "create_surface":
            surface = _NEW_ID.search(arguments).group(1)
            pending[surface] = {"scale": 1, "buffer": None}
            committed.pop(surface, None)
        elif interface == "wl_shm_pool" and request == "create_buffer":
            fields = [field.strip() for field in arguments.split(",")]
            buffers[_NEW_ID.search(fields[0]).group(1)] = (int(fields[2]), int(fields[3]))
        elif interface == "xdg_wm_base" and request == "get_xdg_surface":
            xdg_surface = _NEW_ID.search(arguments).group(1)
            xdg_surfaces[xdg_surface] = re.search(r"wl_surface@(\d+)", arguments).group(1)
        elif interface == "xdg_surface" and request == "get_toplevel":
            toplevel = xdg_surfaces[number]
        elif interface == "wl_surface" and request == "set_buffer_scale":
            state["scale"] = int(arguments)
        elif interface == "wl_surface" and request == "attach":
            buffer = re.search(r"wl_buffer@(\d+)", arguments)
            state["buffer"] = buffers.get(buffer.group(1)) if buffer else None
        elif interface == "wl_surface" and request == "commit" and state["buffer"]:
            committed[number] = Frame(state["scale"], *state["buffer"])
    return committed.get(toplevel)
