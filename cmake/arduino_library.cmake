# SPDX-License-Identifier: MIT
# Assembles the Arduino library from the repository's files, into
# OUTPUT_DIR/epocha/ and the ZIP OUTPUT_DIR/epocha-VERSION.zip, which holds
# the folder epocha/ at its top (what "Sketch > Include Library > Add .ZIP
# Library" takes):
#   epocha/library.properties   convert/arduino/library.properties.in, with VERSION
#   epocha/LICENSE
#   epocha/src/epocha.h         convert/arduino/src/, the header the builder finds
#   epocha/src/epocha/          the C interface and the core, convert/include/epocha/*.h
#   epocha/src/unix_time.c      convert/src/unix_time.c
#   epocha/examples/            convert/arduino/examples/
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DVERSION=... -P arduino_library.cmake
#
# The ZIP has the same bytes however and whenever it is built: its entries
# are in byte order of their names, every file rw-r--r-- and every folder
# rwxr-xr-x, each with one time, SOURCE_DATE_EPOCH where it is set, else
# the time of the last commit, else 1980-01-01 00:00:00 (the earliest time
# a ZIP holds). The archive is Info-ZIP's zip with -X, which stores nothing
# of the machine but the name, mode, time and contents of each entry; a ZIP
# of `cmake -E tar` also holds each file's access and change times and its
# owner's uid and gid, which no build controls.
cmake_minimum_required(VERSION 3.25)

foreach(name SOURCE_DIR OUTPUT_DIR VERSION)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "${name} is not set")
    endif()
endforeach()
find_program(ZIP zip)
find_program(TOUCH touch)
if(NOT ZIP OR NOT TOUCH)
    message(FATAL_ERROR "The Arduino library's ZIP needs zip and touch (on Debian: apt-get install zip).")
endif()

# The time of every entry, in seconds since 1970.
set(zip_earliest 315532800)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT time MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is no count of seconds: '${time}'")
    endif()
else()
    set(time ${zip_earliest})
    # The last commit of SOURCE_DIR's own repository, not of one that
    # happens to hold the folder.
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --show-toplevel
                        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
        file(REAL_PATH "${SOURCE_DIR}" source)
        if(status EQUAL 0 AND EXISTS "${top}")
            file(REAL_PATH "${top}" top)
        endif()
        if(status EQUAL 0 AND top STREQUAL source)
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%ct
                            OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                            RESULT_VARIABLE status ERROR_QUIET)
            if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
                set(time ${commit_time})
            endif()
        endif()
    endif()
endif()
if(time LESS zip_earliest)
    set(time ${zip_earliest})
endif()
# The same time for touch, as [[CC]YY]MMDDhhmm.ss in UTC: string(TIMESTAMP)
# gives SOURCE_DATE_EPOCH in place of now.
set(ENV{SOURCE_DATE_EPOCH} ${time})
string(TIMESTAMP touch_time "%Y%m%d%H%M.%S" UTC)

set(library ${OUTPUT_DIR}/epocha)
set(zip_file ${OUTPUT_DIR}/epocha-${VERSION}.zip)
file(REMOVE_RECURSE ${library} ${zip_file} ${zip_file}.part)
file(MAKE_DIRECTORY ${library}/src/epocha/core)

# Each file as it is in the repository, byte for byte; only
# library.properties has its version filled in.
set(arduino ${SOURCE_DIR}/convert/arduino)
file(READ ${arduino}/library.properties.in properties)
string(CONFIGURE "${properties}" properties @ONLY)
file(WRITE ${library}/library.properties "${properties}")
file(COPY ${SOURCE_DIR}/LICENSE DESTINATION ${library})
# An editor's backup or a hidden file beside the examples is none of them.
set(no_strays PATTERN ".*" EXCLUDE PATTERN "*~" EXCLUDE)
file(COPY ${arduino}/src/ DESTINATION ${library}/src ${no_strays})
file(GLOB interface ${SOURCE_DIR}/convert/include/epocha/*.h)
file(COPY ${interface} DESTINATION ${library}/src/epocha)
file(GLOB core ${SOURCE_DIR}/convert/include/epocha/core/*.h)
file(COPY ${core} DESTINATION ${library}/src/epocha/core)
file(COPY ${SOURCE_DIR}/convert/src/unix_time.c DESTINATION ${library}/src)
file(COPY ${arduino}/examples DESTINATION ${library} ${no_strays})

# Every entry's mode and time are set here, whatever the umask and the
# sources' own. The entries go in byte order of their names, a folder's
# name ending in "/".
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${OUTPUT_DIR} ${library}/*)
set(names epocha/)
set(folders ${library})
set(files "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${OUTPUT_DIR}/${entry})
        list(APPEND folders ${OUTPUT_DIR}/${entry})
        list(APPEND names ${entry}/)
    else()
        list(APPEND files ${OUTPUT_DIR}/${entry})
        list(APPEND names ${entry})
    endif()
endforeach()
list(SORT names)
list(JOIN names "\n" listing)
file(CHMOD ${folders} PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD ${files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TOUCH} -t ${touch_time} ${folders} ${files}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot set the time of the files in ${library}")
endif()
set(listing_file ${OUTPUT_DIR}/epocha-${VERSION}.files)
file(WRITE ${listing_file} "${listing}\n")

# zip writes the time of each entry in local time, here UTC; ZIP and ZIPOPT
# would add options of their own.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZIP --unset=ZIPOPT TZ=UTC LC_ALL=C
                        ${ZIP} -X -q ${zip_file}.part -@
                WORKING_DIRECTORY ${OUTPUT_DIR}
                INPUT_FILE ${listing_file}
                RESULT_VARIABLE status)
file(REMOVE ${listing_file})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "zip failed (${status}) for ${zip_file}")
endif()
file(RENAME ${zip_file}.part ${zip_file})
message(STATUS "Arduino library ${VERSION}: ${library}, ${zip_file}")
