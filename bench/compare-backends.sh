#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The full pass with Extended in software against the x87, in one session:
# runs BM_EvaluatePass and its memchr floor from build/ (x87) and build-soft/
# (preset soft) in turn, ROUNDS times each, and prints per text size and mode
# the mean processor times and the soft/x87 ratio. The machine is shared:
# only the ratio of runs taken side by side holds, and processor time moves
# less with the other work than wall time.
#   bench/compare-backends.sh [ROUNDS]    default 2; both builds made before
# X87_BENCH and SOFT_BENCH name other engine_bench binaries, e.g. a copy built
# before a change.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-2}
filter='BM_EvaluatePass|BM_MemchrFloor'
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for round in $(seq "$rounds"); do
    for backend in x87 soft; do
        binary=${X87_BENCH:-build/bench/engine/engine_bench}
        [ "$backend" = soft ] && binary=${SOFT_BENCH:-build-soft/bench/engine/engine_bench}
        "$binary" --benchmark_filter="$filter" \
            --benchmark_format=csv 2>/dev/null |
            grep '^"BM_' | sed "s/^/$backend,$round,/" >>"$out/runs.csv"
    done
done

printf "%-34s %-22s %-22s %s\n" "benchmark (ms per pass)" "x87 runs" "soft runs" "soft/x87"
# Lines: backend,round,"name",iterations,real_time,cpu_time,time_unit,...
awk -F, '
    { gsub(/"/, "", $3); ms = $6 * ($7 == "us" ? 0.001 : $7 == "ns" ? 1e-6 : 1)
      sum[$1 SUBSEP $3] += ms; n[$1 SUBSEP $3]++; names[$3] = 1
      runs[$1 SUBSEP $3] = runs[$1 SUBSEP $3] sprintf(" %.3g", ms) }
    END {
        for (name in names) {
            x = sum["x87" SUBSEP name] / n["x87" SUBSEP name]
            s = sum["soft" SUBSEP name] / n["soft" SUBSEP name]
            printf "%-34s %-22s %-22s %.2f\n", name, runs["x87" SUBSEP name], runs["soft" SUBSEP name], s / x
        }
    }' "$out/runs.csv" | sort
