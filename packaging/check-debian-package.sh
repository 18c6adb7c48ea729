#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack and lists its contents and control
# fields; checks the files and dependencies that an installation needs.
# Skips (exit 77) where the Debian tools are missing.
#   check-debian-package.sh CPackConfig.cmake OUTPUT_FOLDER VERSION
set -eu
config=$1
out=$2
version=$3
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

rm -rf "$out"
cpack -G DEB --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
set -- "$out"/zahlbrett_*.deb
[ -f "$1" ] || { echo "no package in $out"; cat "$out.log"; exit 1; }
deb=$1

echo "== $deb"
dpkg-deb --field "$deb"
echo "== contents"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"

fail=0
for path in ./usr/bin/zahlbrett \
    ./usr/bin/zahlbrett-eval \
    ./usr/share/man/man1/zahlbrett.1.gz \
    ./usr/share/man/man1/zahlbrett-eval.1.gz \
    ./usr/share/zahlbrett/help/Zahlbrett.hlp \
    ./usr/share/doc/zahlbrett/copyright \
    ./usr/share/doc/zahlbrett/changelog.gz \
    ./usr/share/applications/org.zahlbrett.Zahlbrett.desktop \
    ./usr/share/metainfo/org.zahlbrett.Zahlbrett.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/org.zahlbrett.Zahlbrett.png \
    ./usr/share/icons/hicolor/scalable/apps/org.zahlbrett.Zahlbrett.svg; do
    echo "$contents" | grep -q " $path\$" || { echo "missing in the package: $path"; fail=1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6core6 fonts-liberation fonts-dejavu-core \
    qt6-translations-l10n; do
    echo "$depends" | grep -q "\b$package\b" || { echo "not in Depends: $package"; fail=1; }
done
dpkg-deb --field "$deb" Recommends | grep -q qt6-wayland ||
    { echo "not in Recommends: qt6-wayland"; fail=1; }
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || { echo "wrong version"; fail=1; }
exit "$fail"
