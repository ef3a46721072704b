# Runs a tool once and checks its exit status and that its standard error
# and output match patterns.
#   cmake -DTOOL=program [-DEMULATOR=a|b] -DARGS=a|b -DSTATUS=2 -DERR=regex
#         [-DOUT=regex]      standard output must match it
#         [-DSTDOUT=file]    standard output goes into this file (/dev/full)
#         [-DSEARCH_PATH=p]  PATH for the tool
#         -P ExitStatus.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED SEARCH_PATH)
  set(ENV{PATH} "${SEARCH_PATH}")
endif()
if(STDOUT)
  execute_process(COMMAND ${emulator} ${TOOL} ${args}
                  RESULT_VARIABLE status OUTPUT_FILE ${STDOUT} ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${emulator} ${TOOL} ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${err}")
endif()
if(NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error does not match ${ERR}:\n${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "standard output does not match ${OUT}:\n${out}")
endif()
