# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Wayland desktop for one test run: a D-Bus session with the accessibility bus, a
headless sway with one output, and a seat with a keyboard and a pointer. No X server.

sway refuses to run as root, so root runs it as `nobody`, in a folder of its own that holds its
socket and nothing else; the clients stay root and reach the socket by its path. Everything started
here is ended when the session is left, however it is left; each child also gets SIGTERM should
this process die first.
"""

import contextlib
import ctypes
import glob
import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time

from virtual_seat import VirtualSeat

PR_SET_PDEATHSIG = 1
START_SECONDS = 30
GRACE_SECONDS = 5


def _end_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def wait_until(check, seconds, what):
    """Polls check() until it gives a true value, which it returns; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s for {what}")
        time.sleep(0.05)


class WaylandSession:
    def __init__(self):
        self._children = []
        self._seat = None
        self.folder = tempfile.mkdtemp(prefix="zahlbrett-wayland-")
        self.environment = {}

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exception):
        self.close()

    def _path(self, name):
        return os.path.join(self.folder, name)

    def start(self, command, environment, output, errors=None):
        """Starts a child of the session; returns it. Its standard output goes to the file named
        output in the session's folder, its standard error there too or to the file named errors."""
        with contextlib.ExitStack() as files:
            out = files.enter_context(open(self._path(output), "wb"))
            err = files.enter_context(open(self._path(errors), "wb")) if errors else subprocess.STDOUT
            child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                     env=environment, start_new_session=True,
                                     preexec_fn=_end_with_parent)
        self._children.append(child)
        return child

    def read_log(self, log_name):
        with open(self._path(log_name), "rb") as log:
            return log.read().decode(errors="replace")

    def _start(self):
        os.chmod(self.folder, 0o711)
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8"}

        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                   base, "dbus.address", "dbus.log")
        address = wait_until(lambda: self.read_log("dbus.address").partition("\n")[0],
                             START_SECONDS, "the D-Bus session")
        client_runtime = self._path("client")
        os.mkdir(client_runtime, 0o700)
        self.environment = dict(base, DBUS_SESSION_BUS_ADDRESS=address,
                                XDG_RUNTIME_DIR=client_runtime, HOME=client_runtime)

        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], self.environment,
                   "atspi.log")
        wait_until(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.environment, capture_output=True).returncode == 0,
            START_SECONDS, "the accessibility bus")

        self._start_sway()
        self._seat = VirtualSeat(self.environment["WAYLAND_DISPLAY"])

    def _start_sway(self):
        runtime = self._path("sway")
        os.mkdir(runtime, 0o700)
        config = self._path("sway.conf")
        with open(config, "w") as file:
            file.write("xwayland disable\n"
                       "output HEADLESS-1 mode 1280x1024 position 0 0 scale 1\n"
                       "focus_follows_mouse no\n"
                       "default_border none\n"
                       "default_floating_border none\n"
                       "for_window [app_id=.*] floating enable\n")
        os.chmod(config, 0o644)
        as_user = []
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
            as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                       "--clear-groups", "--pdeathsig=TERM"]
        environment = {"PATH": "/usr/bin:/bin", "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
                       "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                       "WLR_RENDERER": "pixman"}
        self.start(as_user + ["sway", "--config", config], environment, "sway.log")

        def sockets():
            display = glob.glob(os.path.join(runtime, "wayland-[0-9]"))
            ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            return display and ipc and (display[0], ipc[0])

        try:
            display, ipc = wait_until(sockets, START_SECONDS, "sway's sockets")
        except TimeoutError as timeout:
            raise TimeoutError(f"{timeout}; sway's log ends: {self.read_log('sway.log')[-600:]}")
        self.environment.update(WAYLAND_DISPLAY=display, SWAYSOCK=ipc)
        wait_until(lambda: subprocess.run(["swaymsg", "-t", "get_version"], env=self.environment,
                                          capture_output=True).returncode == 0,
                   START_SECONDS, "sway to answer")

    def sway(self, *command):
        """Runs a sway command or query; returns its answer, parsed."""
        answer = subprocess.run(["swaymsg", "--raw", *command], env=self.environment,
                                capture_output=True, text=True, check=True)
        return json.loads(answer.stdout)

    def type(self, *arguments):
        """Types through `wtype`: text arguments, `-k KEYSYM`, `-M`/`-m MODIFIER`."""
        subprocess.run(["wtype", *arguments], env=self.environment, check=True)

    def click(self, x, y, button="button1"):
        self.sway("seat", "seat0", "cursor", "set", str(x), str(y))
        self.sway("seat", "seat0", "cursor", "press", button)
        self.sway("seat", "seat0", "cursor", "release", button)

    def close(self):
        if self._seat:
            self._seat.close()
            self._seat = None
        for child in reversed(self._children):
            self._end(child)
        self._children.clear()
        shutil.rmtree(self.folder, ignore_errors=True)

    @staticmethod
    def _end(child):
        """Ends a child and what it started in its process group: TERM, then KILL for what is
        left. The child is reaped last, so that its group's number cannot pass to another."""
        try:
            os.killpg(child.pid, signal.SIGTERM)
            wait_until(lambda: os.waitid(os.P_PID, child.pid,
                                         os.WEXITED | os.WNOWAIT | os.WNOHANG),
                       GRACE_SECONDS, "the end of a child")
        except (ProcessLookupError, ChildProcessError, TimeoutError):
            pass
        try:
            os.killpg(child.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        child.wait()
