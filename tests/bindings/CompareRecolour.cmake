# Runs the C++ reference and the example plug-ins (PROGRAMS, "name=command"
# with arguments separated by "|") on copies of each sample exchange file and
# checks that every example writes the reference's answer byte for byte. Each
# example also runs without an argument, from its own folder's copy (OWN_FOLDER
# commands), and on a file that does not exist (exit status 1, nothing written).
file(REMOVE_RECURSE "${WORK}")

function(run_program dir command_text expect_rc)
  string(REPLACE "|" ";" command "${command_text}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expect_rc)
    message(FATAL_ERROR "${command_text} in ${dir}: exit ${rc}, expected ${expect_rc}\n${out}${err}")
  endif()
endfunction()

foreach(sample utf8 sjis)
  set(ref "${WORK}/reference/${sample}/JWC_TEMP.TXT")
  file(COPY "${SAMPLES}/${sample}/JWC_TEMP.TXT" DESTINATION "${WORK}/reference/${sample}")
  run_program("${WORK}" "${REFERENCE}|${ref}" 0)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ref}" "${SAMPLES}/${sample}/JWC_TEMP.TXT"
                  RESULT_VARIABLE same)
  if(same EQUAL 0)
    message(FATAL_ERROR "the reference left ${sample}/JWC_TEMP.TXT as it was")
  endif()

  foreach(entry ${PROGRAMS})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entry}")
    set(name ${CMAKE_MATCH_1})
    set(command ${CMAKE_MATCH_2})
    set(dir "${WORK}/${name}/${sample}")
    file(COPY "${SAMPLES}/${sample}/JWC_TEMP.TXT" DESTINATION "${dir}")
    run_program("${WORK}" "${command}|${dir}/JWC_TEMP.TXT" 0)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ref}" "${dir}/JWC_TEMP.TXT" RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${name} on ${sample}: the answer differs from the reference's (${dir}/JWC_TEMP.TXT)")
    endif()
    message(STATUS "${name} on ${sample}: the reference's answer")

    run_program("${WORK}" "${command}|${WORK}/${name}/missing/JWC_TEMP.TXT" 1)
    if(EXISTS "${WORK}/${name}/missing/JWC_TEMP.TXT")
      message(FATAL_ERROR "${name} wrote a file it could not read")
    endif()
  endforeach()

  # Without an argument: JWC_TEMP.TXT beside the program.
  foreach(entry ${OWN_FOLDER})
    string(REGEX MATCH "^([^=]+)=([^|]+)\\|(.*)$" _ "${entry}")
    set(name ${CMAKE_MATCH_1})
    set(program ${CMAKE_MATCH_2})
    set(command ${CMAKE_MATCH_3})
    set(dir "${WORK}/${name}-own-folder/${sample}")
    file(COPY "${SAMPLES}/${sample}/JWC_TEMP.TXT" "${program}" DESTINATION "${dir}")
    get_filename_component(program_name "${program}" NAME)
    string(REPLACE "@PROGRAM@" "${dir}/${program_name}" command "${command}")
    run_program("${WORK}" "${command}" 0)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ref}" "${dir}/JWC_TEMP.TXT" RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${name} without an argument on ${sample}: not the reference's answer")
    endif()
    message(STATUS "${name} without an argument on ${sample}: the reference's answer")
  endforeach()
endforeach()
