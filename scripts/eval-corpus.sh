#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes what zahlbrett-eval prints for the golden corpus in both modes and all three angle
# units, one file each, so that two runs (natively, under an emulator, another system's
# build) can be compared byte for byte.
#
#   scripts/eval-corpus.sh OUTPUT-DIRECTORY COMMAND...
#
# COMMAND runs zahlbrett-eval, with whatever runs it first (qemu-x86_64 PROGRAM, wine
# PROGRAM.exe).
set -euo pipefail

out=$1
shift
corpus="$(dirname "$0")/../tests/golden/corpus.txt"
mkdir -p "$out"
for mode in math pocket; do
    for unit in deg rad grad; do
        "$@" --mode "$mode" --unit "$unit" - <"$corpus" >"$out/$mode-$unit.txt"
    done
done
