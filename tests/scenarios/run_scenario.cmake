# Runs one scenario: a fresh private storage folder, then its steps in order, each a launch
# of the game on a script or a change of the saved record between launches:
#   cmake -DQUORVANE=... -DRECORD_SET=... -DDATA_DIR=... -DCONFIG=... -DSOURCE_DIR=...
#         "-DSTEPS=script:first.txt|set:LangEnter=true|script:second.txt" -P run_scenario.cmake
# Scripts are named relative to SOURCE_DIR. Any step that fails fails the scenario.
# Under served_scenario.sh, with -DCONTROL=... (the asset server's control file) and
# -DSERVED_DIR=... (the primary server's folder), three more steps:
#   fault:PATTERN=MODE,...  the control file's rules from now on ("fault:" lifts them all)
#   cached:FILE             FILE in private storage is byte for byte the served one
#   uncached:FILE           FILE is not in private storage
#   stale:FILE              FILE in private storage is replaced by an old copy (a few bytes)
#   kept:FILE               FILE in private storage is still that old copy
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
  elseif(step MATCHES "^fault:(.*)$")
    string(REPLACE "," "\n" rules "${CMAKE_MATCH_1}")
    file(WRITE "${CONTROL}" "${rules}\n")
    set(rc 0)
  elseif(step MATCHES "^cached:(.+)$")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            "${DATA_DIR}/${CMAKE_MATCH_1}" "${SERVED_DIR}/${CMAKE_MATCH_1}"
                    RESULT_VARIABLE rc)
  elseif(step MATCHES "^uncached:(.+)$")
    set(rc 0)
    if(EXISTS "${DATA_DIR}/${CMAKE_MATCH_1}")
      set(rc "${CMAKE_MATCH_1} is cached")
    endif()
  elseif(step MATCHES "^stale:(.+)$")
    file(WRITE "${DATA_DIR}/${CMAKE_MATCH_1}" "an old copy")
    set(rc 0)
  elseif(step MATCHES "^kept:(.+)$")
    set(rc "${CMAKE_MATCH_1} is not the old copy")
    if(EXISTS "${DATA_DIR}/${CMAKE_MATCH_1}")
      file(READ "${DATA_DIR}/${CMAKE_MATCH_1}" kept)
      if(kept STREQUAL "an old copy")
        set(rc 0)
      endif()
    endif()
  else()
    message(FATAL_ERROR "unknown scenario step '${step}'")
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario step '${step}' failed (${rc})")
  endif()
endforeach()
