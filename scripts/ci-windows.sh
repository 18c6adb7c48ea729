#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CI: numeric/, engine/ and zahlbrett-eval cross-built for Windows with MinGW-w64, their
# tests run under wine (those with MPFR as their oracle stay on Linux), and zahlbrett-eval
# under wine printing the same bytes for the golden corpus as the Linux build in build/ (the
# one of scripts/bootstrap.sh). The window stays Linux-only: no Qt for MinGW is packaged.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh g++-mingw-w64-x86-64-posix wine wine64

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DZAHLBRETT_BUILD_APP=OFF -DZAHLBRETT_BUILD_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DZAHLBRETT_ONE_TEST_PER_PROGRAM=ON
cmake --build build-windows -j "$(nproc)"

# A wine of its own, started once and kept running, so that each test program starts in the
# same wine (each one once: ZAHLBRETT_ONE_TEST_PER_PROGRAM).
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k || true' EXIT
wine build-windows/tests/golden/golden_corpus.exe tests/golden/corpus.txt \
    tests/golden/expected.txt
ctest --test-dir build-windows --output-on-failure --timeout 600 -j "$(nproc)"

outputs=$(mktemp -d)
trap 'wineserver -k || true; rm -rf "$outputs"' EXIT
cmake --build build --target zahlbrett-eval -j "$(nproc)"
scripts/eval-corpus.sh "$outputs/linux" build/bin/zahlbrett-eval
scripts/eval-corpus.sh "$outputs/windows" wine build-windows/bin/zahlbrett-eval.exe
diff -r "$outputs/linux" "$outputs/windows"
echo "wine: zahlbrett-eval.exe prints the same bytes for the golden corpus as on Linux"
