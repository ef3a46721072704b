# Builds tests/package/parent, a project that adds this repository with
# add_subdirectory(), in WORK_DIR:
#  1. with the library's defaults, while every source gives a compiler
#     warning: the build must succeed (no -Werror below a parent project),
#     the warning must show, and neither the tests nor the tools are built;
#  2. then with RIREVADE_BUILD_TESTS=ON: the tests build and pass.
#
#   cmake -DWORK_DIR=build/parent [-DJOBS=2] -P tests/package/parent/RunParent.cmake
cmake_minimum_required(VERSION 3.16)
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE BASE_DIR "${source}")
if(NOT JOBS)
  set(JOBS 2)
endif()
set(build "${WORK_DIR}/build")

# Runs a command, echoes its output and keeps it in output; stops on failure.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
run(${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}" -B "${build}"
    -DCMAKE_BUILD_TYPE=Debug "-DRIREVADE_DIR=${source}"
    "-DCMAKE_CXX_FLAGS=-include ${CMAKE_CURRENT_LIST_DIR}/NewCompilerWarning.h")
run(${CMAKE_COMMAND} --build "${build}" --parallel ${JOBS} --target MyFunc)
if(NOT output MATCHES "warning: #warning \"a warning the library does not fix\"")
  message(FATAL_ERROR "the library was built without the parent's warning")
endif()
run(${CMAKE_COMMAND} --build "${build}" --parallel ${JOBS})
foreach(folder tests tools app)
  if(EXISTS "${build}/rirevade/${folder}")
    message(FATAL_ERROR "${folder}/ was configured, though the parent did not ask for it")
  endif()
endforeach()
run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" --output-on-failure)

run(${CMAKE_COMMAND} -DRIREVADE_BUILD_TESTS=ON "${build}")
run(${CMAKE_COMMAND} --build "${build}" --parallel ${JOBS})
run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" --output-on-failure --parallel ${JOBS})
# The front end's portable part is tested too.
if(NOT output MATCHES "MainViewText[A-Za-z_]*\\.[A-Za-z_]+ [.]+ +Passed")
  message(FATAL_ERROR "the library's tests did not run from the parent project")
endif()
