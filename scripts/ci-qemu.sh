#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CI: the golden corpus under qemu-x86_64, whose x87 is a software one: the arithmetic must
# give the same bits there as on this processor, in the corpus test and in zahlbrett-eval's
# output. Expects the build of scripts/bootstrap.sh in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh qemu-user
cmake --build build --target golden_corpus zahlbrett-eval -j "$(nproc)"

qemu-x86_64 build/tests/golden/golden_corpus tests/golden/corpus.txt tests/golden/expected.txt

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
scripts/eval-corpus.sh "$outputs/native" build/bin/zahlbrett-eval
scripts/eval-corpus.sh "$outputs/qemu" qemu-x86_64 build/bin/zahlbrett-eval
diff -r "$outputs/native" "$outputs/qemu"
echo "qemu-x86_64: zahlbrett-eval prints the same bytes for the golden corpus"
