# SPDX-License-Identifier: MIT
# WebAssembly with WASI preview 1 (wasm32-wasi): clang 14 with Debian's
# WASI C library and libc++ (wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32, lld-14), the programs
# and tests run under Node's node:wasi through wasi-run beside this file
# (Debian: nodejs). That libc++ has no threads and WebAssembly here no
# exceptions.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# CMake 3.25 has no platform file for WASI; ours is Platform/WASI.cmake here.
if(NOT CMAKE_CURRENT_LIST_DIR IN_LIST CMAKE_MODULE_PATH)
    list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
endif()

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
# Archives need an index of WebAssembly symbols, which only LLVM's tools
# write; cpack strips the programs with LLVM's too.
set(CMAKE_AR llvm-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-14 CACHE FILEPATH "")
set(CMAKE_STRIP llvm-strip-14 CACHE FILEPATH "")

# The target in the flags, not in CMAKE_<LANG>_COMPILER_TARGET, so that a
# compiler run outside CMake with CMAKE_CXX_FLAGS (the pkg-config consumer
# test) builds for WASI too.
set(wasi_flags "--target=wasm32-wasi --sysroot=/usr -fno-exceptions")
set(CMAKE_C_FLAGS_INIT "${wasi_flags}")
set(CMAKE_CXX_FLAGS_INIT "${wasi_flags}")

find_program(NODE node)
if(NODE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wasi-run CACHE FILEPATH
        "Runs the programs built for WASI under Node")
endif()
