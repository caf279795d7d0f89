# Runs one scenario: a fresh private storage folder, then its steps in order, each a launch
# of the game on a script or a change of the saved record between launches:
#   cmake -DQUORVANE=... -DRECORD_SET=... -DDATA_DIR=... -DCONFIG=... -DSOURCE_DIR=...
#         "-DSTEPS=script:first.txt|set:LangEnter=true|script:second.txt" -P run_scenario.cmake
# Scripts are named relative to SOURCE_DIR. Any step that fails fails the scenario.
string(REPLACE "|" ";" STEPS "${STEPS}")
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
foreach(step IN LISTS STEPS)
  if(step MATCHES "^script:(.+)$")
    execute_process(
      COMMAND "${QUORVANE}" --headless --data-dir "${DATA_DIR}" --config "${CONFIG}"
              --script "${SOURCE_DIR}/${CMAKE_MATCH_1}"
      RESULT_VARIABLE rc)
  elseif(step MATCHES "^set:(.+)$")
    execute_process(COMMAND "${RECORD_SET}" "${DATA_DIR}" "${CMAKE_MATCH_1}" RESULT_VARIABLE rc)
  else()
    message(FATAL_ERROR "unknown scenario step '${step}'")
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario step '${step}' failed (${rc})")
  endif()
endforeach()
