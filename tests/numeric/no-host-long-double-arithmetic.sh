#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the host's long double is IEEE binary128 (arm64), each operation on it
# is a call into the compiler's runtime library (__multf3, __divtf3, ...),
# some hundred times slower than the software arithmetic itself. Extended
# converts its literals by their bits; nothing in the numeric library may
# compute with long double at run time. Fails naming each object that calls
# such a routine.
#   no-host-long-double-arithmetic.sh NM LIBRARY
set -eu
nm=$1
library=$2

calls=$("$nm" -A "$library" | grep -E ' U __[a-z0-9]*tf[a-z0-9]*$' || true)
if [ -n "$calls" ]; then
    echo "binary128 arithmetic at run time:"
    echo "$calls"
    exit 1
fi
echo "$library: no object calls a binary128 routine"
