# Installs the build into a fresh prefix and checks where the files land: bin/ holds the program and
# nothing else, and the dovetail pictures (PICTURES, separated by "|") lie in share/fenrow, which the
# installed program finds as ../share/fenrow from its own folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB in_bin RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
if(NOT in_bin STREQUAL PROGRAM)
  message(FATAL_ERROR "bin/ holds \"${in_bin}\", not only \"${PROGRAM}\"")
endif()

string(REPLACE "|" ";" pictures "${PICTURES}")
foreach(picture IN LISTS pictures)
  if(NOT EXISTS "${PREFIX}/bin/../share/fenrow/${picture}")
    message(FATAL_ERROR "\"${picture}\" is not in share/fenrow")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
