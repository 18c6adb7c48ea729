# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A keyboard and a pointer for a wlroots compositor's seat, held as long as the seat lives.

A headless compositor has no input devices, so its seat offers clients neither a pointer (clicks
reach nobody) nor a keyboard (each `wtype` run would add one only for itself, and the client binds
it too late for the first key). This client adds a virtual keyboard and a virtual pointer through
the zwp_virtual_keyboard_v1 and zwlr_virtual_pointer_v1 protocols and keeps them until it is closed.
It speaks the Wayland wire format itself: a few requests need no library.
"""

import os
import socket
import struct

# The keyboard only has to exist; `wtype` brings the keymap of the keys it types.
KEYMAP = b"""xkb_keymap {
    xkb_keycodes { minimum = 8; maximum = 255; <ESC> = 9; };
    xkb_types { include "complete" };
    xkb_compatibility { include "complete" };
    xkb_symbols { key <ESC> { [ Escape ] }; };
};
\0"""
XKB_V1 = 1
DISPLAY_ID = 1


def _u32(*values):
    return struct.pack(f"<{len(values)}I", *values)


def _string(text):
    data = text.encode() + b"\0"
    return _u32(len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualSeat:
    def __init__(self, display_path):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(display_path)
        self._received = b""
        self._last_id = DISPLAY_ID
        try:
            self._add_devices()
        except BaseException:
            self._socket.close()
            raise

    def close(self):
        self._socket.close()

    def _new_id(self):
        self._last_id += 1
        return self._last_id

    def _request(self, target, opcode, arguments=b"", fds=()):
        message = _u32(target, (8 + len(arguments)) << 16 | opcode) + arguments
        if fds:
            socket.send_fds(self._socket, [message], list(fds))
        else:
            self._socket.sendall(message)

    def _event(self):
        while True:
            if len(self._received) >= 8:
                target, size_opcode = struct.unpack_from("<II", self._received)
                size = size_opcode >> 16
                if len(self._received) >= size:
                    body = self._received[8:size]
                    self._received = self._received[size:]
                    return target, size_opcode & 0xFFFF, body
            data = self._socket.recv(65536)
            if not data:
                raise ConnectionError("the compositor closed the connection")
            self._received += data

    def _round_trip(self, on_event=lambda target, opcode, body: None):
        """Sends wl_display.sync and hands each event before its answer to on_event."""
        callback = self._new_id()
        self._request(DISPLAY_ID, 0, _u32(callback))
        while True:
            target, opcode, body = self._event()
            if target == callback:
                return
            if target == DISPLAY_ID and opcode == 0:
                code, = struct.unpack_from("<I", body, 4)
                raise RuntimeError(f"Wayland protocol error {code}: {body[12:].rstrip(bytes(1))!r}")
            on_event(target, opcode, body)

    def _add_devices(self):
        registry = self._new_id()
        self._request(DISPLAY_ID, 1, _u32(registry))
        globals_ = {}

        def note_global(target, opcode, body):
            if target == registry and opcode == 0:
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                globals_[interface] = name

        self._round_trip(note_global)
        wanted = ("wl_seat", "zwp_virtual_keyboard_manager_v1", "zwlr_virtual_pointer_manager_v1")
        missing = [interface for interface in wanted if interface not in globals_]
        if missing:
            raise RuntimeError(f"the compositor offers no {', '.join(missing)}")
        bound = {}
        for interface in wanted:
            bound[interface] = self._new_id()
            self._request(registry, 0, _u32(globals_[interface]) + _string(interface) +
                          _u32(1, bound[interface]))

        keyboard = self._new_id()
        self._request(bound["zwp_virtual_keyboard_manager_v1"], 0,
                      _u32(bound["wl_seat"], keyboard))
        keymap = os.memfd_create("keymap")
        try:
            os.write(keymap, KEYMAP)
            self._request(keyboard, 0, _u32(XKB_V1, len(KEYMAP)), fds=[keymap])
        finally:
            os.close(keymap)
        self._request(bound["zwlr_virtual_pointer_manager_v1"], 0,
                      _u32(bound["wl_seat"], self._new_id()))
        self._round_trip()
