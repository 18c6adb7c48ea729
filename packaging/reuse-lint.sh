#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `reuse lint` on the source tree SOURCE_DIR. Skips (exit 77) where reuse
# is missing, and outside a git checkout, where reuse cannot tell the build
# trees (ignored by git) from the sources.
#   reuse-lint.sh SOURCE_DIR
command -v reuse >/dev/null 2>&1 || { echo "reuse is not installed: skipped"; exit 77; }
git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "$1 is no git checkout: skipped"; exit 77; }
exec reuse --root "$1" lint
