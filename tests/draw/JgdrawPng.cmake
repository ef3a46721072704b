# jgdraw -o and --png: with rsvg-convert on PATH both files are written;
# without it, status 2 (an error) and a message that names the program.
# Arguments: JGDRAW, SAMPLE, WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(COMMAND "${JGDRAW}" -o "${WORK_DIR}/sample.svg" --png "${WORK_DIR}/sample.png" "${SAMPLE}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "jgdraw --png failed (${result}): ${errors}")
endif()
file(READ "${WORK_DIR}/sample.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "not a PNG: ${signature}")
endif()
file(READ "${WORK_DIR}/sample.svg" svg)
if(NOT svg MATCHES "<svg .*data-kind=\"solidG\" data-index=\"23\".*</svg>")
  message(FATAL_ERROR "the SVG lacks the sample's entities")
endif()

# Only the PNG: no SVG is left behind.
execute_process(COMMAND "${JGDRAW}" --png "${WORK_DIR}/only.png" "${SAMPLE}" RESULT_VARIABLE result)
file(GLOB left "${WORK_DIR}/only*")
if(NOT result EQUAL 0 OR NOT left STREQUAL "${WORK_DIR}/only.png")
  message(FATAL_ERROR "jgdraw --png alone: status ${result}, files ${left}")
endif()

# Files whose names begin with "-" are files to rsvg-convert, not options.
execute_process(COMMAND "${JGDRAW}" -o -dash.svg --png -dash.png "${SAMPLE}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK_DIR}/-dash.png" OR NOT EXISTS "${WORK_DIR}/-dash.svg")
  message(FATAL_ERROR "jgdraw -o -dash.svg --png -dash.png: status ${result}, message: ${errors}")
endif()

set(ENV{PATH} "${WORK_DIR}/no-such-folder")
execute_process(COMMAND "${JGDRAW}" --png "${WORK_DIR}/none.png" "${SAMPLE}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 2 OR NOT errors MATCHES "rsvg-convert" OR EXISTS "${WORK_DIR}/none.png")
  message(FATAL_ERROR "without rsvg-convert: status ${result}, message: ${errors}")
endif()
