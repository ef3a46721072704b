# Runs jgbench once and checks its exit status, what it printed, and that no
# process the plug-in started is still running.
#   -DJGBENCH=program  -DEMULATOR=a|b (empty natively)  -DARGS=a|b|c
#   -DSTATUS=n  -DOUT=regex  -DERR=regex  (either may be empty)
#   -DPIDS=folder  the plug-in writes <role>-<pid>.pid files there; each
#                  process must be gone afterwards
#   -DNAME=program   no process of this name that this test started (it
#                  carries JGBENCH_TEST_PIDS=folder) may be left (under Wine)
#   -DREPORT=folder  report.html, report.json and drawing.svg must be there
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
if(PIDS)
  file(REMOVE_RECURSE "${PIDS}")
  file(MAKE_DIRECTORY "${PIDS}")
  set(ENV{JGBENCH_TEST_PIDS} "${PIDS}")
endif()
if(REPORT)
  file(REMOVE_RECURSE "${REPORT}")
endif()

execute_process(COMMAND ${emulator} ${JGBENCH} ${args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("---- standard output\n${out}---- standard error\n${err}----")

set(failures "")
if(NOT "${status}" STREQUAL "${STATUS}")
  string(APPEND failures "exit status ${status}, expected ${STATUS}\n")
endif()
if(OUT AND NOT out MATCHES "${OUT}")
  string(APPEND failures "standard output does not match: ${OUT}\n")
endif()
if(ERR AND NOT err MATCHES "${ERR}")
  string(APPEND failures "standard error does not match: ${ERR}\n")
endif()
# A failure is one line on standard error (notes aside).
if(STATUS EQUAL 2)
  # (a ';' would split the list of matches)
  string(REPLACE ";" "," plain "${err}")
  string(REGEX REPLACE "jgbench: note: [^\n]*" "" plain "${plain}")
  string(REGEX MATCHALL "jgbench: [^\n]*" lines "${plain}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    string(APPEND failures "${count} lines from jgbench on standard error, expected one\n")
  endif()
endif()

if(PIDS)
  file(GLOB pid_files "${PIDS}/*.pid")
  if(NOT pid_files AND NOT NAME)
    string(APPEND failures "the plug-in wrote no process numbers into ${PIDS}\n")
  endif()
  foreach(f ${pid_files})
    file(STRINGS "${f}" pid LIMIT_COUNT 1)
    if(EXISTS "/proc/${pid}/stat")
      file(READ "/proc/${pid}/stat" stat)
      # The state follows the program's name in parentheses; a zombie is gone.
      if(NOT stat MATCHES "\\) Z ")
        get_filename_component(role "${f}" NAME_WE)
        string(APPEND failures "process ${role} is still running\n")
        execute_process(COMMAND kill -9 ${pid})
      endif()
    endif()
  endforeach()
endif()

if(PIDS AND NAME)
  execute_process(COMMAND ps -eo pid=,comm= OUTPUT_VARIABLE processes)
  string(REGEX MATCHALL "[0-9]+ ${NAME}" found "${processes}")
  foreach(entry ${found})
    string(REGEX MATCH "^[0-9]+" pid "${entry}")
    # The environment's strings end in NUL bytes.
    execute_process(COMMAND grep -zqxF "JGBENCH_TEST_PIDS=${PIDS}" /proc/${pid}/environ
                    RESULT_VARIABLE marker_missing)
    if(marker_missing EQUAL 0)
      string(APPEND failures "process ${pid} (${NAME}) is still running\n")
      execute_process(COMMAND kill -9 ${pid})
    endif()
  endforeach()
endif()

if(REPORT)
  foreach(name report.html report.json drawing.svg)
    if(NOT EXISTS "${REPORT}/${name}")
      string(APPEND failures "the report has no ${name}\n")
    endif()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
