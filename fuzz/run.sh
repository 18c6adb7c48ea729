#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of the evaluation pass with clang, runs the whole
# pass once on a few inputs of 1 MB, then fuzzes each target for half of
# SECONDS: the whole pass from the seeds in fuzz/corpus/, the incremental pass
# against it from those in fuzz/corpus-incremental/. Fails on any crash, leak,
# sanitizer report, timeout or memory overrun; the input that caused it is
# left in build-fuzz/artifacts/.
# Usage: fuzz/run.sh SECONDS [more libFuzzer options, e.g. -jobs=1]
set -euo pipefail

seconds=${1:?usage: fuzz/run.sh SECONDS [libFuzzer options]}
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(dirname "$here")/build-fuzz

# The build folder is the one fuzz/CMakePresets.json names.
(cd "$here" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j2)

limits=(-timeout=10 -rss_limit_mb=2048)
mkdir -p "$build/corpus" "$build/corpus-incremental" "$build/artifacts" "$build/large"

# TEXT repeated to exactly BYTES bytes.
repeat() {
    local text=$1
    while ((${#text} < $2)); do text=$text$text; done
    printf '%s' "${text:0:$2}"
}

# Inputs far beyond -max_len, each run once. The leading byte chooses the
# mode: "1" mathematical, "0" pocket calculator.
megabyte=1048576
{ printf 1; repeat '(' $megabyte; } >"$build/large/open-parentheses"
{ printf 1; repeat ')' $megabyte; } >"$build/large/close-parentheses"
{ printf 1; repeat 'max(1;sin(' $megabyte; } >"$build/large/function-calls"
{ printf 1; repeat '9' $megabyte; } >"$build/large/long-number"
{ printf 1; repeat '2+3*4^2!-1/7 ' $megabyte; } >"$build/large/math-operators"
{ printf 0; repeat '2+3*4^2!-1/7 ' $megabyte; } >"$build/large/pocket-operators"
"$build/fuzz_pass" "${limits[@]}" -artifact_prefix="$build/artifacts/" "$build"/large/*

# libFuzzer adds what it finds to the first folder and only reads the seeds.
options=("$@")
fuzz() {  # TARGET CORPUS
    "$build/fuzz_$1" "${limits[@]}" -max_len=4096 -max_total_time=$((seconds / 2)) \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/" "${options[@]}" \
        "$build/$2" "$here/$2"
}
fuzz pass corpus
fuzz incremental corpus-incremental
