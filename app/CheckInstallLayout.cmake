# Installs the build into a fresh prefix and checks where the files land: the program's folder (BINDIR)
# holds the program and nothing else, and it carries no library search path; the dovetail pictures
# (PICTURES, separated by "|") lie where the installed program looks for them, DATA_FROM_PROGRAM from its
# own folder; the menu entry and the icon lie under the data root (DATAROOTDIR), where desktops look.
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

execute_process(COMMAND ${READELF} --dynamic ${program_folder}/${PROGRAM}
                OUTPUT_VARIABLE dynamic_section RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} failed on the installed program: ${result}")
endif()
if(dynamic_section MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
  message(FATAL_ERROR "the installed program carries a library search path: ${CMAKE_MATCH_0}")
endif()

string(REPLACE "|" ";" pictures "${PICTURES}")
foreach(picture IN LISTS pictures)
  if(NOT EXISTS "${program_folder}/${DATA_FROM_PROGRAM}/${picture}")
    message(FATAL_ERROR "\"${picture}\" is not in ${BINDIR}/${DATA_FROM_PROGRAM}")
  endif()
endforeach()

foreach(desktop_file IN ITEMS "applications/*.desktop" "icons/hicolor/scalable/apps/*.svg")
  file(GLOB found ${PREFIX}/${DATAROOTDIR}/${desktop_file})
  if(NOT found)
    message(FATAL_ERROR "no ${desktop_file} under ${DATAROOTDIR}/")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
