# SPDX-License-Identifier: MIT
# Helpers of the test scripts run with cmake -P. A script sets WORK_DIR,
# a folder of its own, before it includes this file.
file(MAKE_DIRECTORY ${WORK_DIR})

# Fails unless every variable named is set (with -D).
function(require)
    foreach(name IN LISTS ARGN)
        if(NOT DEFINED ${name})
            message(FATAL_ERROR "${name} is not set")
        endif()
    endforeach()
endfunction()

# Runs a command and fails the test unless it succeeds; its standard output
# is kept byte for byte (execute_process's own capture drops each CR).
function(run)
    set(output_file ${WORK_DIR}/last_output)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_FILE ${output_file} ERROR_VARIABLE err)
    file(READ ${output_file} text)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${text}${err}")
    endif()
    file(READ ${output_file} bytes HEX)
    set(run_output "${text}" PARENT_SCOPE)
    set(run_output_bytes "${bytes}" PARENT_SCOPE)
endfunction()

# Fails the test unless the last run's output holds `expected`, byte for byte.
function(expect_output expected)
    string(HEX "${expected}" wanted)
    set(from 0)
    while(TRUE)
        string(SUBSTRING "${run_output_bytes}" ${from} -1 rest)
        string(FIND "${rest}" "${wanted}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "expected \"${expected}\" in:\n${run_output}")
        endif()
        math(EXPR at "${from} + ${at}")
        math(EXPR odd "${at} % 2")
        if(NOT odd)
            return()  # at a byte boundary
        endif()
        math(EXPR from "${at} + 1")
    endwhile()
endfunction()

# The licence line that every product file carries, in the comment syntax of
# the file's kind, so that a copy of any one file keeps its licence.
function(spdx_line file out)
    if(file MATCHES "\\.(cpp|hpp|ino|js|mjs)$")
        set(${out} "// SPDX-License-Identifier: MIT" PARENT_SCOPE)
    elseif(file MATCHES "\\.(c|h|ld|css)$")
        set(${out} "/* SPDX-License-Identifier: MIT */" PARENT_SCOPE)
    elseif(file MATCHES "\\.html$")
        set(${out} "<!-- SPDX-License-Identifier: MIT -->" PARENT_SCOPE)
    elseif(file MATCHES "\\.1(\\.in)?$")
        set(${out} ".\\\" SPDX-License-Identifier: MIT" PARENT_SCOPE)
    else()
        set(${out} "# SPDX-License-Identifier: MIT" PARENT_SCOPE)
    endif()
endfunction()

# Fails, naming every file at fault, unless each file given holds its
# licence line as a line of its own.
function(expect_spdx_lines)
    set(missing "")
    foreach(file IN LISTS ARGN)
        spdx_line(${file} wanted)
        file(STRINGS ${file} lines REGEX "SPDX-License-Identifier")
        if(NOT wanted IN_LIST lines)
            string(APPEND missing "\n  ${file}")
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "without the line \"SPDX-License-Identifier: MIT\" in its comment syntax:${missing}")
    endif()
endfunction()

# Fails unless the installed tree under `prefix` holds the programs, the
# headers, each with its licence line, the C library, the package files,
# the licence text and the manual pages named with `page_suffix` (".1",
# ".1.gz"; none where it is empty), and unless each program, run through
# `emulator`, prints its report. SUFFIX is the programs' file name suffix,
# LIBDIR the architecture's library folder under the prefix.
function(check_installed_tree prefix page_suffix)
    set(files
        bin/epo2cal${SUFFIX} bin/cal2epo${SUFFIX} bin/epotry${SUFFIX}
        include/epocha/unix_time.hpp
        include/epocha/unix_time.h
        include/epocha/core/arithmetic.h
        include/epocha/core/c_interface.h
        include/epocha/core/calendar.h
        include/epocha/core/definitions.h
        include/epocha/core/names.h
        include/epocha/core/text.h
        ${LIBDIR}/libepocha.a
        ${LIBDIR}/cmake/epocha/epochaConfig.cmake
        ${LIBDIR}/cmake/epocha/epochaConfigVersion.cmake
        ${LIBDIR}/cmake/epocha/epochaTargets.cmake
        ${LIBDIR}/pkgconfig/epocha-c.pc
        share/pkgconfig/epocha.pc
        share/doc/epocha/LICENSE)
    if(page_suffix)
        foreach(page epo2cal cal2epo epotry)
            list(APPEND files share/man/man1/${page}${page_suffix})
        endforeach()
    endif()
    foreach(file IN LISTS files)
        if(NOT EXISTS ${prefix}/${file})
            message(FATAL_ERROR "not in ${prefix}: ${file}")
        endif()
    endforeach()
    file(GLOB_RECURSE headers ${prefix}/include/*)
    expect_spdx_lines(${headers})
    run(${emulator} ${prefix}/bin/epo2cal${SUFFIX} 1234567890)
    expect_output("formatted : Fri Feb 13 23:31:30 2009\r\n")
    run(${emulator} ${prefix}/bin/cal2epo${SUFFIX} 02/13/2009 23:31:30)
    expect_output("repacked  : 1234567890\r\n")
    run(${emulator} ${prefix}/bin/epotry${SUFFIX} -1)
    expect_output("repacked  : -1\r\n")
endfunction()
