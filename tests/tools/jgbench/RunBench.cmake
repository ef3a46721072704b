# Runs jgbench once and checks its exit status, what it printed, and that no
# process the plug-in started is still running.
#   -DJGBENCH=program  -DEMULATOR=a|b (empty natively)  -DARGS=a|b|c
#   -DSTATUS=n  -DOUT=regex  -DERR=regex  (either may be empty)
#   -DPIDS=folder  the plug-in writes <role>-<pid>.pid files there; each
#                  process must be gone afterwards; and folder.txt, naming
#                  the scratch folder it ran in, which must be gone too
#   -DNAME=program   no process of this name that this test started (it
#                  carries JGBENCH_TEST_PIDS=folder) may be left (under Wine)
#   -DREPORT=folder  report.html, report.json and drawing.svg must be there
#   -DINTERRUPT=1    SIGINT (Ctrl-C) to jgbench once the plug-in and its child
#                  run (folder.txt and a child's file in PIDS)
#   -DOUTPUT_FILE=file  standard output goes there (/dev/full: lost)
#   -DCLOSED_PIPE=1  standard output is a pipe whose reader has gone
#   -DTMPDIR=folder -DTMPDIR_PLUGIN=program  the program is copied into the
#                  fresh folder, which is TMPDIR for the run and must hold
#                  only the program afterwards
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
if(TMPDIR)
  file(REMOVE_RECURSE "${TMPDIR}")
  file(MAKE_DIRECTORY "${TMPDIR}")
  file(COPY "${TMPDIR_PLUGIN}" DESTINATION "${TMPDIR}")
  set(ENV{TMPDIR} "${TMPDIR}")
endif()
if(PIDS)
  file(REMOVE_RECURSE "${PIDS}")
  file(MAKE_DIRECTORY "${PIDS}")
  set(ENV{JGBENCH_TEST_PIDS} "${PIDS}")
endif()
if(REPORT)
  file(REMOVE_RECURSE "${REPORT}")
endif()

set(command ${emulator} ${JGBENCH} ${args})
if(INTERRUPT)
  # The shell waits (at most a minute) until the plug-in has told its folder
  # and its child runs, then sends SIGINT to jgbench and waits for it.
  # (No semicolons in the script: they would split it as a CMake list.)
  set(command sh -c [[
"$@" &
bench=$!
n=0
while [ $n -lt 600 ]
do
  if [ -e "$JGBENCH_TEST_PIDS/folder.txt" ] && ls "$JGBENCH_TEST_PIDS"/child* >/dev/null 2>&1
  then
    break
  fi
  sleep 0.1
  n=$((n + 1))
done
kill -INT $bench
wait $bench]] interrupt ${command})
endif()
if(CLOSED_PIPE)
  # The reader ends at once; jgbench starts a second later and finds it gone.
  set(status_file "${CMAKE_CURRENT_BINARY_DIR}/closed-pipe-status")
  file(REMOVE "${status_file}")
  set(command sh -c [[(sleep 1
"$@"
echo $? >"$STATUS_FILE") | true]] closed-pipe ${command})
  set(ENV{STATUS_FILE} "${status_file}")
  execute_process(COMMAND ${command} ERROR_VARIABLE err)
  file(STRINGS "${status_file}" status LIMIT_COUNT 1)
  set(out "")
elseif(OUTPUT_FILE)
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_FILE "${OUTPUT_FILE}" ERROR_VARIABLE err)
  set(out "")
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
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
if(STATUS EQUAL 2 OR STATUS EQUAL 130)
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
  file(GLOB told "${PIDS}/*")
  if(NOT told)
    string(APPEND failures "the plug-in wrote nothing into ${PIDS}\n")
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

# The scratch folder the plug-in ran in is gone. Under Wine it names a
# Windows path: Z: is the root, C: the prefix's drive_c.
if(PIDS AND EXISTS "${PIDS}/folder.txt")
  file(READ "${PIDS}/folder.txt" folder)
  string(STRIP "${folder}" folder)
  if(folder MATCHES "^[A-Za-z]:")
    set(prefix "$ENV{JGBENCH_WINEPREFIX}")
    if(NOT prefix)
      list(GET emulator 1 prefix)
    endif()
    string(REPLACE "\\" "/" folder "${folder}")
    string(REGEX REPLACE "^[Zz]:" "" folder "${folder}")
    string(REGEX REPLACE "^[Cc]:" "${prefix}/drive_c" folder "${folder}")
  endif()
  if(folder STREQUAL "" OR EXISTS "${folder}")
    string(APPEND failures "the scratch folder ${folder} is left behind\n")
  endif()
endif()

if(TMPDIR)
  file(GLOB left RELATIVE "${TMPDIR}" "${TMPDIR}/*")
  get_filename_component(name "${TMPDIR_PLUGIN}" NAME)
  if(NOT left STREQUAL name)
    string(APPEND failures "TMPDIR holds ${left}, expected only ${name}\n")
  endif()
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
