#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs those of the given Debian packages that are not installed yet (a CI stage's own
# needs); as root or through sudo. A package named with another architecture than the
# machine's (qt6-base-dev:arm64) adds that architecture to dpkg first (multiarch).
#
#   scripts/install-missing.sh PACKAGE...
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
        missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
for package in "${missing[@]}"; do
    case "$package" in
    *:*)
        architecture=${package##*:}
        { dpkg --print-architecture && dpkg --print-foreign-architectures; } |
            grep -qx "$architecture" ||
            as_root dpkg --add-architecture "$architecture"
        ;;
    esac
done
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
