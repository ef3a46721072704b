# The report of an answer with more entities than a report draws: each
# picture draws a bounded number and says so, report.html shows the SVGs
# beside it instead of holding them, and the diff it shows is bounded while
# its counts stay whole.
#   -DJGBENCH=program  -DPLUGIN=the replay plug-in  -DEXPECTED=a short expected answer
#   -DWORK_DIR=folder
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${JGBENCH}" drawing --entities 120000 -o "${WORK_DIR}/large.txt"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "jgbench drawing failed (${status})")
endif()
execute_process(COMMAND "${JGBENCH}" run "${PLUGIN}" --drawing "${WORK_DIR}/large.txt"
                        --expect "${EXPECTED}" --report "${WORK_DIR}/report"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("---- standard output\n${out}---- standard error\n${err}----")

set(failures "")
if(NOT status EQUAL 1)
  string(APPEND failures "exit status ${status}, expected 1 (differs)\n")
endif()
set(report "${WORK_DIR}/report")
file(SIZE "${report}/report.html" size)
if(size GREATER 2000000)
  string(APPEND failures "report.html is ${size} bytes\n")
endif()
file(READ "${report}/report.html" html)
foreach(want "href=\"drawing.svg\"" "href=\"answer.svg\"" "120000 entities. the first 100000 are drawn"
        "more lines of the diff are not shown")
  if(NOT html MATCHES "${want}")
    string(APPEND failures "report.html does not say: ${want}\n")
  endif()
endforeach()
file(READ "${report}/report.json" json)
if(NOT json MATCHES "\"diffLinesLeftOut\": [1-9]")
  string(APPEND failures "report.json does not tell the diff lines left out\n")
endif()
file(READ "${report}/answer.svg" svg)
string(FIND "${svg}" "data-index=\"99999\"" last)
string(FIND "${svg}" "data-index=\"100000\"" beyond)
if(last EQUAL -1 OR NOT beyond EQUAL -1)
  string(APPEND failures "answer.svg does not draw exactly the first 100000 entities\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
