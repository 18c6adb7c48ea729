# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Include paths that hold the layers apart. Every file is included by its
# path from the source root ("engine/Evaluation.h"), but no target sees the
# source root itself: each sees its own folder, and the public headers of the
# targets it links. A header left out of a target's public list is private to
# it, and a file elsewhere that includes it does not compile.
#
# The folders are symbolic links in the build tree, so a compiler message
# names a path that leads to the source.

set(ZAHLBRETT_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
cmake_path(NORMAL_PATH ZAHLBRETT_SOURCE_ROOT)

# The folder of the calling CMakeLists.txt, e.g. "engine" or "app/help".
function(_zahlbrett_own_folder out)
    file(RELATIVE_PATH folder "${ZAHLBRETT_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# A folder in the build tree under which `folder` leads to the calling
# folder in the source tree.
function(_zahlbrett_link_folder root folder)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
endfunction()

# zahlbrett_layer(<target> PUBLIC_HEADERS <header>...)
#   A library of a layer: its own sources see its whole folder; targets that
#   link it see only the listed headers. <target>_internals gives the whole
#   folder to tests and benchmarks.
function(zahlbrett_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC_HEADERS")
    _zahlbrett_own_folder(folder)
    set(internal "${CMAKE_BINARY_DIR}/include/${target}/internal")
    set(public "${CMAKE_BINARY_DIR}/include/${target}/public")
    _zahlbrett_link_folder("${internal}" "${folder}")
    # Only links to files below `public`, so removing it cannot reach the sources.
    file(REMOVE_RECURSE "${public}")
    file(MAKE_DIRECTORY "${public}/${folder}")
    foreach(header IN LISTS arg_PUBLIC_HEADERS)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
            message(FATAL_ERROR "${target}: no public header ${header}")
        endif()
        cmake_path(GET header PARENT_PATH subfolder)
        file(MAKE_DIRECTORY "${public}/${folder}/${subfolder}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${public}/${folder}/${header}"
            SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE "${internal}" PUBLIC "${public}")

    add_library(${target}_internals INTERFACE)
    target_include_directories(${target}_internals INTERFACE "${internal}")
    target_link_libraries(${target}_internals INTERFACE ${target})
endfunction()

# zahlbrett_own_folder(<target> [PUBLIC|INTERFACE])
#   A target that sees its own folder, and with PUBLIC passes it on to the
#   targets that link it: the window, the batch tool, tests, benchmarks. An
#   INTERFACE library (headers only) only passes it on.
function(zahlbrett_own_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PUBLIC;INTERFACE" "" "")
    _zahlbrett_own_folder(folder)
    set(root "${CMAKE_BINARY_DIR}/include/${target}/internal")
    _zahlbrett_link_folder("${root}" "${folder}")
    if(arg_INTERFACE)
        target_include_directories(${target} INTERFACE "${root}")
    elseif(arg_PUBLIC)
        target_include_directories(${target} PUBLIC "${root}")
    else()
        target_include_directories(${target} PRIVATE "${root}")
    endif()
endfunction()
