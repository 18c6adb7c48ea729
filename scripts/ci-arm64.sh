#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CI: the whole program cross-built for 64-bit ARM, where Extended is computed in software
# (cmake/aarch64-linux-gnu.cmake, preset arm64), and run under qemu-aarch64: every test (the
# golden corpus, the window offscreen and on Wayland, the tools as processes, the arm64 Debian
# package and lintian's verdict on it) but the accuracy run, whose millions of arguments against
# MPFR take emulated far longer than the stage may (preset soft measures the same software
# arithmetic natively); zahlbrett-eval printing the same bytes for the golden
# corpus as the x86 build in build/; the window under Xvfb, typed at and read back. Prints each
# step's time. Expects what scripts/bootstrap.sh test installs and builds (build/; sway and the
# locale de_DE.UTF-8 for the Wayland test); installs what the arm64 build and its checks add.
set -euo pipefail
cd "$(dirname "$0")/.."

# As the toolchain file runs the programs: qemu finds the arm64 libraries below /.
emulator=(qemu-aarch64 -L /)

timed() {
    local step=$1 start=$SECONDS
    shift
    "$@"
    echo "arm64: $step took $((SECONDS - start)) s"
}

install_packages() {
    scripts/install-missing.sh g++-aarch64-linux-gnu qemu-user qt6-base-dev dpkg-dev file \
        lintian xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0 \
        qt6-base-dev:arm64 qt6-base-private-dev:arm64 qt6-wayland:arm64 libgtest-dev:arm64 \
        libmpfr-dev:arm64
}

build_all() {
    cmake --preset arm64
    cmake --build --preset arm64 -j "$(nproc)"
}

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
compare_corpus() {
    cmake --build build --target zahlbrett-eval -j "$(nproc)"
    scripts/eval-corpus.sh "$outputs/x86" build/bin/zahlbrett-eval
    scripts/eval-corpus.sh "$outputs/arm64" "${emulator[@]}" build-arm64/bin/zahlbrett-eval
    diff -r "$outputs/x86" "$outputs/arm64"
    echo "qemu-aarch64: zahlbrett-eval prints the same bytes for the golden corpus as on x86"
}

show_package() {
    local deb
    deb=$(echo build-arm64/packaging/deb/zahlbrett_*_arm64.deb)
    dpkg-deb --field "$deb" Package Version Architecture Depends
    echo "lintian on $deb:"
    sh packaging/lintian.sh build-arm64/packaging/deb
    echo "lintian: no error, warning or info tag"
}

timed install install_packages
timed build build_all
timed tests ctest --preset arm64 -j "$(nproc)"
timed corpus compare_corpus
timed window dbus-run-session -- scripts/check-window-x11.py "${emulator[@]}" \
    build-arm64/bin/zahlbrett
# The package was built and checked by the tests (packaging.debian_package, packaging.lintian).
timed package show_package
