# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit ARM Linux on an amd64 Debian with its multiarch
# arm64 libraries beside the machine's own (dpkg --add-architecture arm64;
# scripts/ci-arm64.sh installs them):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake ...
# ARM has no x87: Extended is computed by the software backend.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch keeps the arm64 libraries and their CMake packages in
# /usr/lib/aarch64-linux-gnu, beside the machine's own x86_64-linux-gnu: with
# the architecture named, find_package and find_library look in the arm64
# folder only, and the build needs no separate root. Debian's pkg-config
# wrapper reads the arm64 .pc files.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)

# Qt's build tools (moc, rcc, uic) are the machine's own amd64 ones.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The programs run under qemu's user mode on the build machine, which needs no
# kernel support for foreign programs (binfmt_misc). With -L / qemu looks for
# the arm64 loader and libraries below the machine's own root, where multiarch
# put them; without it every thread start hangs. An absolute path: the tests
# that start a program hand the command to posix_spawn, which searches no PATH.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64;-L;/)

# The package is for Debian's arm64, not the architecture of the machine that
# builds it.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
