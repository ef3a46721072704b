# Opens a jgbench report in headless Chromium, offline, and saves a screenshot:
# the report must show without the network (no script, nothing fetched).
#   -DCHROMIUM=program -DREPORT=folder -DOUTPUT=file.png
# docs/jgbench-report.png is made by this script from the report of
#   jgbench run plugin-reorder --expect tests/tools/jgbench/expected/replay-utf8.txt --report DIR
file(READ "${REPORT}/report.html" html)
# The SVG namespace is a name, not an address that is fetched.
string(REPLACE "http://www.w3.org/2000/svg" "" rest "${html}")
if(rest MATCHES "https?://|<script|@import")
  message(FATAL_ERROR "${REPORT}/report.html refers to the network or holds a script")
endif()

string(RANDOM LENGTH 12 tag)
set(profile "${REPORT}/chromium-profile-${tag}")
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND ${CHROMIUM} --headless --no-sandbox --disable-gpu --disable-quic --no-first-run
          --disable-background-networking --disable-component-update --disable-sync
          --user-data-dir=${profile} --screenshot=${OUTPUT} --window-size=1200,1400
          file://${REPORT}/report.html
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE_RECURSE "${profile}")
if(NOT status EQUAL 0 OR NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "Chromium made no screenshot (${status}):\n${out}\n${err}")
endif()
file(SIZE "${OUTPUT}" size)
# A blank page of this size compresses to a few kilobytes; the report's is larger.
if(size LESS 20000)
  message(FATAL_ERROR "the screenshot ${OUTPUT} is ${size} bytes: the report did not render")
endif()
