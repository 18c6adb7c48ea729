#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the picture of the window for the README: starts the real program
# under Xvfb, types an expression with xdotool, stores its result in a with
# Alt+A, uses a in the expression, and saves the window as a PNG.
#
#   scripts/screenshot.sh [PROGRAM] [OUTPUT]
#
# PROGRAM defaults to build/bin/zahlbrett, OUTPUT to docs/screenshot.png.
# Needs xvfb (xvfb-run), xdotool and ImageMagick (import).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bin/zahlbrett}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "screenshot.sh: $tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "screenshot.sh: no program at $program" >&2; exit 1; }

if [ -z "${ZAHLBRETT_IN_XVFB:-}" ]; then
    ZAHLBRETT_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 900x500x24" "$0" "$program" "$output"
fi

LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zahlbrett$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1
xdotool type --delay 60 '(2+3)*4'
xdotool key --delay 60 alt+a
xdotool type --delay 60 '+sqr(a+5)'
sleep 1
import -window "$window" "$output"
echo "screenshot.sh: wrote $output"
