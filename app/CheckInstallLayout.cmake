# Installs the build into a fresh prefix and checks where the files land: the program's folder (BINDIR)
# holds the program and nothing else, and the dovetail pictures (PICTURES, separated by "|") lie where
# the installed program looks for them: DATA_FROM_PROGRAM from its own folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program_folder ${PREFIX}/${BINDIR})
file(GLOB in_bin RELATIVE ${program_folder} ${program_folder}/*)
if(NOT in_bin STREQUAL PROGRAM)
  message(FATAL_ERROR "${BINDIR}/ holds \"${in_bin}\", not only \"${PROGRAM}\"")
endif()

string(REPLACE "|" ";" pictures "${PICTURES}")
foreach(picture IN LISTS pictures)
  if(NOT EXISTS "${program_folder}/${DATA_FROM_PROGRAM}/${picture}")
    message(FATAL_ERROR "\"${picture}\" is not in ${BINDIR}/${DATA_FROM_PROGRAM}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
