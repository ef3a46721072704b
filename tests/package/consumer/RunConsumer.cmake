# Installs the build tree into a scratch prefix, then builds against it the
# consumer project (C++ and C), jgdump (a tool of the project that uses only the
# installed API) and each example plug-in from its own folder, and runs them:
# the examples on a copy of the sample, their answers compared with their
# expected ones; and a project whose CTest tests check the examples through
# jgbench with rirevade_add_plugin_test, with its update mode.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

set(config_args)
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

# Configures and builds the project in source against the installed package;
# sets program to the path of the built program called name.
function(build_against_package source name)
  set(build "${WORK_DIR}/build-${name}")
  run(${CMAKE_COMMAND} -S "${source}" -B "${build}" -G "${GENERATOR}" ${EXTRA_ARGS}
      "-DCMAKE_PREFIX_PATH=${prefix}"
      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_C_COMPILER=${C_COMPILER}"
      "-DCMAKE_C_FLAGS=${C_FLAGS}"
      "-DCMAKE_BUILD_TYPE=${CONFIG}")
  run(${CMAKE_COMMAND} --build "${build}" ${config_args})
  if(EXISTS "${build}/${name}")
    set(program "${build}/${name}" PARENT_SCOPE)
  else()
    set(program "${build}/${CONFIG}/${name}" PARENT_SCOPE)
  endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" ${config_args})
build_against_package("${CONSUMER_SOURCE_DIR}" consumer)
run("${program}")
get_filename_component(consumer_dir "${program}" DIRECTORY)
run("${consumer_dir}/consumer_c")   # the C interface through RirEvade::CApi
build_against_package("${JGDUMP_SOURCE_DIR}" jgdump)
run("${program}" "${SAMPLE}")
foreach(example recolour bounds)
  build_against_package("${EXAMPLES_DIR}/${example}" ${example})
  set(exchange "${WORK_DIR}/${example}-JWC_TEMP.TXT")
  configure_file("${SAMPLE}" "${exchange}" COPYONLY)
  run("${program}" "${exchange}")
  run(${CMAKE_COMMAND} -E compare_files "${exchange}" "${EXAMPLES_DIR}/${example}/expected/utf8.txt")
endforeach()

# The plug-in tests: the new expected answer is written in update mode, equals
# the example's own, and then every test passes by comparing.
set(EXTRA_ARGS "-DEXAMPLES=${EXAMPLES_DIR}" "-DSAMPLES=${SAMPLES_DIR}")
build_against_package("${PLUGIN_TESTS_SOURCE_DIR}" plugin-tests)
set(build "${WORK_DIR}/build-plugin-tests")
set(ctest ${CTEST} --test-dir "${build}" --output-on-failure)
if(CONFIG)
  list(APPEND ctest -C ${CONFIG})
endif()
run(${CMAKE_COMMAND} -E env RIREVADE_UPDATE_EXPECTED=1 ${ctest} -R "^recolour\\.new$")
run(${CMAKE_COMMAND} -E compare_files "${build}/recolour-new.txt" "${EXAMPLES_DIR}/recolour/expected/utf8.txt")
run(${ctest})
