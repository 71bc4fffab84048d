# Runs a formscript driver on one script and compares what it prints and its exit status with the
# expected ones: NAME.out beside NAME.fs, and NAME.status when the run must end with another status
# than 0.
#   cmake -DDRIVER=<formscript> -DSCRIPT=<NAME.fs> -DACTUAL=<file for the output> -P CheckScript.cmake
string(REGEX REPLACE "\\.fs$" "" stem "${SCRIPT}")
if(NOT EXISTS "${stem}.out")
  message(FATAL_ERROR "${SCRIPT} has no expected output ${stem}.out")
endif()
file(READ "${stem}.out" expected)
set(expected_status 0)
if(EXISTS "${stem}.status")
  file(STRINGS "${stem}.status" expected_status LIMIT_COUNT 1)
endif()

execute_process(COMMAND "${DRIVER}" "${SCRIPT}" OUTPUT_VARIABLE actual ERROR_VARIABLE errors
                RESULT_VARIABLE status)
file(WRITE "${ACTUAL}" "${actual}")

set(faults "")
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u "${stem}.out" "${ACTUAL}" OUTPUT_VARIABLE difference)
  string(APPEND faults "output differs from ${stem}.out:\n${difference}\n")
endif()
if(NOT status STREQUAL expected_status)
  string(APPEND faults "exit status ${status}, expected ${expected_status}\n")
endif()
if(errors)
  string(APPEND faults "standard error:\n${errors}\n")
endif()
if(faults)
  message("${faults}")
  message(FATAL_ERROR "${SCRIPT} failed")
endif()
