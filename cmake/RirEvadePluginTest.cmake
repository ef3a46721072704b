# rirevade_add_plugin_test(NAME PLUGIN_TARGET DRAWING EXPECTED_ANSWER
#                          [ENCODING utf8|ansi] [TIMEOUT SECONDS] [REPORT FOLDER])
#
# Adds a CTest test NAME that runs jgbench on the built plug-in PLUGIN_TARGET
# (or on a plug-in file, e.g. a Python script, when no target has that name)
# as the host would: DRAWING (an exchange file) is written beside a scratch
# copy of the plug-in, the plug-in runs, and its answer must have no findings
# and match EXPECTED_ANSWER (numbers compared as the reader reads them). Paths
# are taken relative to the current source folder. A cross build (Windows
# plug-ins built on Linux) runs the package's jgbench.exe through
# CMAKE_CROSSCOMPILING_EMULATOR, i.e. Wine.
#
# To take the current answers as the expected ones, for review in version
# control: configure with -DRIREVADE_UPDATE_EXPECTED=ON, or run CTest with the
# environment variable RIREVADE_UPDATE_EXPECTED=1; the tests then rewrite
# their EXPECTED_ANSWER files instead of comparing.
option(RIREVADE_UPDATE_EXPECTED "rirevade_add_plugin_test rewrites the expected answers" OFF)

function(rirevade_add_plugin_test name target drawing expected)
  cmake_parse_arguments(ARG "" "ENCODING;TIMEOUT;REPORT" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "rirevade_add_plugin_test: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET RirEvade::jgbench)
    message(FATAL_ERROR "rirevade_add_plugin_test: the package has no jgbench (RirEvade::jgbench)")
  endif()
  get_filename_component(drawing "${drawing}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(expected "${expected}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(TARGET ${target})
    set(plugin $<TARGET_FILE:${target}>)
  else()
    get_filename_component(plugin "${target}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()

  set(command $<TARGET_FILE:RirEvade::jgbench> run ${plugin}
      --drawing "${drawing}" --expect "${expected}")
  if(CMAKE_CROSSCOMPILING)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
      message(FATAL_ERROR "rirevade_add_plugin_test: a cross build needs CMAKE_CROSSCOMPILING_EMULATOR "
                          "(such as wine) to run jgbench.exe")
    endif()
    list(PREPEND command ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  if(ARG_ENCODING)
    list(APPEND command --encoding ${ARG_ENCODING})
  endif()
  if(ARG_TIMEOUT)
    list(APPEND command --timeout ${ARG_TIMEOUT})
  endif()
  if(ARG_REPORT)
    get_filename_component(report "${ARG_REPORT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND command --report "${report}")
  endif()
  if(RIREVADE_UPDATE_EXPECTED)
    list(APPEND command --update-expected)
  endif()
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES LABELS rirevade-plugin)
endfunction()
