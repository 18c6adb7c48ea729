#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's checks of the package that check-debian-package.sh built in
# OUTPUT_FOLDER: fails on any error, warning or info tag.
# Skips (exit 77) where lintian is missing.
#   lintian.sh OUTPUT_FOLDER
command -v lintian >/dev/null 2>&1 || { echo "lintian is not installed: skipped"; exit 77; }
set -- "$1"/zahlbrett_*.deb
[ -f "$1" ] || { echo "no package: $1"; exit 1; }
exec lintian --display-info --tag-display-limit 0 --fail-on error,warning,info "$1"
