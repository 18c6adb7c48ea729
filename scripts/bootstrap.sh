#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine for Zahlbrett and builds it.
#
#   scripts/bootstrap.sh start   install what the program needs, build it and zahlbrett-eval, start it
#   scripts/bootstrap.sh test    install what the tests need too, build everything, run every test
#
# Runs as root or through sudo; needs nothing but Debian's package archive.
set -euo pipefail

mode=${1:-start}
cd "$(dirname "$0")/.."

program_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
)
test_packages=(
    libgtest-dev libbenchmark-dev libmpfr-dev qt6-base-private-dev ccache
    clang-14 libfuzzer-14-dev clang-format
    desktop-file-utils appstream dpkg-dev file lintian reuse man-db
    sway wtype dbus at-spi2-core python3-gi gir1.2-atspi-2.0 qt6-wayland locales
)

case "$mode" in
    start) packages=("${program_packages[@]}") ;;
    test) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 start|test" >&2; exit 64 ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
        missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Wayland test starts the window under de_DE.UTF-8, which a new system has not generated.
if [ "$mode" = test ] && ! locale -a | grep -qx 'de_DE.utf8'; then
    as_root sh -c "grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
        echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen"
    as_root locale-gen
fi

jobs=$(nproc)
if [ "$mode" = start ]; then
    cmake --preset start
    cmake --build --preset start -j "$jobs"
    exec build/bin/zahlbrett
fi

# The tests build with every warning an error, so none slips in unseen.
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"
