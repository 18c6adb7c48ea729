# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty folder and checks that everything lands
# where the file system hierarchy and the desktop expect it.
#   cmake -D BUILD_DIR=... -D STAGE=... -D BINDIR=bin -D DATADIR=share -D MANDIR=share/man
#         -D APP_ID=... -P CheckInstallTree.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    "${BINDIR}/zahlbrett"
    "${BINDIR}/zahlbrett-eval"
    "${MANDIR}/man1/zahlbrett.1.gz"
    "${MANDIR}/man1/zahlbrett-eval.1.gz"
    "${DATADIR}/zahlbrett/help/Zahlbrett.hlp"
    "${DATADIR}/doc/zahlbrett/copyright"
    "${DATADIR}/doc/zahlbrett/changelog.gz"
    "${DATADIR}/applications/${APP_ID}.desktop"
    "${DATADIR}/metainfo/${APP_ID}.metainfo.xml"
    "${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND expected "${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()

file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
foreach(path IN LISTS expected)
    if(NOT path IN_LIST installed)
        list(APPEND problems "missing: ${path}")
    endif()
endforeach()
foreach(path IN LISTS installed)
    if(NOT path MATCHES "^(${BINDIR}|${DATADIR})/")
        list(APPEND problems "outside ${BINDIR}/ and ${DATADIR}/: ${path}")
    endif()
endforeach()
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Installed tree in ${STAGE}:\n  ${text}")
endif()
foreach(program IN ITEMS zahlbrett zahlbrett-eval)
    execute_process(COMMAND test -x "${STAGE}/${BINDIR}/${program}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${BINDIR}/${program} is not executable")
    endif()
endforeach()
message(STATUS "Installed tree as expected: ${STAGE}")
