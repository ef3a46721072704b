# Installs the Python package offline into a scratch folder, from a copy of
# python/ (pip builds in the folder it is given), and imports it from there.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/" DESTINATION "${WORK}/src" PATTERN "__pycache__" EXCLUDE PATTERN "tests" EXCLUDE)
# The version comes from RIREVADE_VERSION in a copy of the folder.
set(ENV{RIREVADE_VERSION} "${VERSION}")
execute_process(COMMAND "${PYTHON}" -m pip install --no-build-isolation --no-index --no-cache-dir --quiet
                        --target "${WORK}/target" "${WORK}/src"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pip install failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PYTHONPATH=${WORK}/target" "RIREVADE_LIBRARY=${LIBRARY}"
                        "${PYTHON}" -c "import rirevade, sys; sys.exit(not rirevade.__file__.startswith(sys.argv[1]) or rirevade.__version__ != sys.argv[2] or rirevade.version() != sys.argv[2])"
                        "${WORK}/target" "${VERSION}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed package does not load the library (${rc})")
endif()
message(STATUS "installed into ${WORK}/target and imported from there")
