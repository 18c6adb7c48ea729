#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the committed PNG icons from zahlbrett.svg (needs rsvg-convert and
# ImageMagick; the build itself only uses the committed PNGs). The 32x32 icon
# of the window is indexed with at most 16 colours.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 24 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" zahlbrett.svg -o "$tmp/icon.png"
    convert "$tmp/icon.png" -strip "zahlbrett-$size.png"
done
rsvg-convert -w 32 -h 32 zahlbrett.svg -o "$tmp/icon.png"
convert "$tmp/icon.png" -strip +dither -colors 16 PNG8:zahlbrett-32.png
