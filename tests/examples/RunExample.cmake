# Runs an example plug-in the way the host does, on a copy of an exchange file
# in a scratch folder, and compares the file it leaves with an expected answer
# byte for byte.
#
#   cmake -DPROGRAM=… -DINPUT=… -DEXPECTED=… -DWORK_DIR=… -DMODE=… [-DEMULATOR=a|b]
#         -P RunExample.cmake
#
# MODE argument: the file's path is the first argument, in a folder whose name
#                holds characters outside the ANSI code page ("ü", "作業");
#      beside:   the program is copied beside the file and started without
#                arguments from another folder, as the host starts it;
#      missing:  the file is missing; the program must fail and write nothing.
# EMULATOR runs the program ('|' between its words), e.g. Wine for a cross build.
# With the environment variable RIREVADE_UPDATE_EXPECTED set, the answer
# replaces EXPECTED instead (review the change with git diff).
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${WORK_DIR}")
set(folder "${WORK_DIR}/plug-in ü 作業")
file(MAKE_DIRECTORY "${folder}" "${WORK_DIR}/elsewhere")

if(MODE STREQUAL "beside")
  get_filename_component(name "${PROGRAM}" NAME)
  file(COPY "${PROGRAM}" DESTINATION "${folder}")
  set(command ${emulator} "${folder}/${name}")
  set(cwd "${WORK_DIR}/elsewhere")
else()
  set(command ${emulator} "${PROGRAM}" "plug-in ü 作業/JWC_TEMP.TXT")
  set(cwd "${WORK_DIR}")
endif()
if(NOT MODE STREQUAL "missing")
  configure_file("${INPUT}" "${folder}/JWC_TEMP.TXT" COPYONLY)
endif()

execute_process(COMMAND ${command} WORKING_DIRECTORY "${cwd}" RESULT_VARIABLE status)
set(answer "${folder}/JWC_TEMP.TXT")

if(MODE STREQUAL "missing")
  if(status EQUAL 0 OR EXISTS "${answer}")
    message(FATAL_ERROR "a missing exchange file gave status ${status} and left a file behind: "
                        "expected status 1 and no file")
  endif()
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
if(DEFINED ENV{RIREVADE_UPDATE_EXPECTED})
  configure_file("${answer}" "${EXPECTED}" COPYONLY)
  message(STATUS "updated ${EXPECTED}")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${answer}" "${EXPECTED}"
                RESULT_VARIABLE differs)
if(differs)
  file(READ "${answer}" got)
  file(READ "${EXPECTED}" want)
  message(FATAL_ERROR "the answer differs from ${EXPECTED}\n--- got:\n${got}\n--- expected:\n${want}")
endif()
