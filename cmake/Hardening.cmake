# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them on Debian 12 with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: the stack protector, fortified C
# library calls where the optimiser can check them, format checks, and
# relocations made read-only at start-up (relro, bind now); executables are
# position-independent by GCC's default there. The packaged build is the
# ordinary one, so every build but the sanitized one carries them.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
if(WIN32)
    # The PE counterparts of relro and bind now: address randomisation and a
    # stack that does not execute; MinGW's stack protector and fortified
    # calls live in libssp.
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
    link_libraries(ssp)
else()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
