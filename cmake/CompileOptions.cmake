# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The options of every build, the fuzz targets' project included.
add_compile_options(-Wall -Wextra)
# Each operation rounds once, as written: a compiler would otherwise fuse a*b+c
# into one multiply-add where the processor has one (arm64 does), and a
# result's last bit would depend on the processor.
add_compile_options(-ffp-contract=off)
