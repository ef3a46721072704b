# Runs jgdump --check on one file and compares its exit status and its
# standard output with what is expected.
#   cmake -DJGDUMP=... [-DEMULATOR=...] -DARGS="--check;file" -DSTATUS=1
#         [-DEXPECTED=file] -P RunCheck.cmake
execute_process(COMMAND ${EMULATOR} ${JGDUMP} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} want)
  # Windows writes CR LF to its text-mode standard output.
  string(REPLACE "\r\n" "\n" out "${out}")
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
  endif()
endif()
