# SPDX-License-Identifier: MIT
# The WASI platform, which CMake 3.25 does not know; the toolchain file
# wasm32-wasi.cmake puts this folder on CMAKE_MODULE_PATH. A program is one
# .wasm module with everything linked in: there are no shared libraries and
# no run-time search paths.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
