#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders a manual page as man(1) does and fails on any warning of the
# formatter (a bad macro, a line that cannot be broken) and on a caption
# shown with its access-key marker ("&Rad"). Skips (exit 77) where man is
# not installed.
#   check-man-page.sh PAGE
set -eu
command -v man >/dev/null 2>&1 || { echo "man is not installed: skipped"; exit 77; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$1")
printf '%s\n' "$page" | grep -q "^NAME" || { echo "no NAME section in $1"; exit 1; }
markers=$(printf '%s\n' "$page" | grep '&[[:alpha:]]') || true
[ -z "$markers" ] || { echo "access-key markers shown as they are written:"; echo "$markers"; exit 1; }
