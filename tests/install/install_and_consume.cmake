# Installs a build into a stage, moves the stage elsewhere, and builds a
# small consumer against the moved tree, once with find_package and once
# with pkg-config.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DLIBDIR=...
#         -DCXX_COMPILER=... [-DCXX_FLAGS=...] -P install_and_consume.cmake
# CXX_FLAGS are the build's own (sanitizers, say), which a consumer of its
# library needs as well.
foreach(name BUILD_DIR SOURCE_DIR WORK_DIR LIBDIR CXX_COMPILER)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "${name} is not set")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output expected)
    string(FIND "${run_output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected \"${expected}\" in:\n${run_output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/stage)
file(RENAME ${WORK_DIR}/stage ${WORK_DIR}/moved)
set(prefix ${WORK_DIR}/moved)

foreach(file
        bin/epo2cal bin/cal2epo bin/epotry
        share/man/man1/epo2cal.1 share/man/man1/cal2epo.1 share/man/man1/epotry.1
        include/epocha/unix_time.hpp
        include/epocha/detail/calendar.hpp
        share/cmake/epocha/epochaConfig.cmake
        share/cmake/epocha/epochaConfigVersion.cmake
        share/cmake/epocha/epochaTargets.cmake
        share/pkgconfig/epocha.pc)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

run(${prefix}/bin/epo2cal 1234567890)
expect_output("formatted : Fri Feb 13 23:31:30 2009")

# find_package, from the moved tree.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${WORK_DIR}/consumer
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer)
expect_output("Fri Feb 13 23:31:30 2009 round trip")

# pkg-config, from the moved tree.
find_program(PKG_CONFIG NAMES pkg-config pkgconf)
if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} ${prefix}/share/pkgconfig)
    run(${PKG_CONFIG} --cflags --libs epocha)
    separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${run_output}")
    run(${CXX_COMPILER} ${SOURCE_DIR}/tests/install/consumer/main.cpp ${flags}
        -o ${WORK_DIR}/consumer_pkg_config)
    run(${WORK_DIR}/consumer_pkg_config)
    expect_output("Fri Feb 13 23:31:30 2009 round trip")
else()
    message(STATUS "no pkg-config: its check is left out")
endif()
message(STATUS "installed, moved and consumed: ${prefix}")
