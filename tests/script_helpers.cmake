# Helpers of the test scripts run with cmake -P. A script sets WORK_DIR,
# a folder of its own, before it includes this file.
file(MAKE_DIRECTORY ${WORK_DIR})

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
