# Runs one scenario: a fresh private storage folder, then its steps in order, each a launch
# of the game on a script or a change of the saved record between launches:
#   cmake -DQUORVANE=... -DRECORD_SET=... -DDATA_DIR=... -DCONFIG=... -DSOURCE_DIR=...
#         "-DSTEPS=script:first.txt|set:LangEnter=true|script:second.txt" -P run_scenario.cmake
#   analytics:FILE          the analytics log holds exactly the events of FILE (relative to
#                           SOURCE_DIR), one a line in order: NAME key=value..., keys sorted
# Scripts are named relative to SOURCE_DIR. Any step that fails fails the scenario.
# Under served_scenario.sh, with -DCONTROL=... (the asset server's control file) and
# -DSERVED_DIR=... (the primary server's folder), six more steps:
#   fault:PATTERN=MODE,...  the control file's rules from now on ("fault:" lifts them all)
#   cached:FILE             FILE in private storage is byte for byte the served one
#   uncached:FILE           FILE is not in private storage
#   copy:FROM=TO            the served folder's FROM copied over its TO (a feed that changes
#                           between launches)
#   stale:FILE              FILE in private storage is replaced by an old copy (a few bytes)
#   kept:FILE               FILE in private storage is still that old copy
# and with -DGAMES_CONTROL=... (quorvane-games' control file), -DGAMES_DB=... and
# -DGAMES_SCORES=... (the qv-games-scores tool), three for the game-services server:
#   gamesfault:PATTERN=MODE,...  its control file's rules ("gamesfault:" lifts them)
#   gamesstop:                   the server stops (SIGTERM)
#   scores:BOARD=NAME:N,...      the leaderboard BOARD holds exactly these, best first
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
  elseif(step MATCHES "^gamesfault:(.*)$")
    string(REPLACE "," "\n" rules "${CMAKE_MATCH_1}")
    file(WRITE "${GAMES_CONTROL}" "${rules}\n")
    set(rc 0)
  elseif(step MATCHES "^gamesstop:$")
    file(READ "${GAMES_CONTROL}.pid" pid)
    string(STRIP "${pid}" pid)
    execute_process(COMMAND kill "${pid}" RESULT_VARIABLE rc)
    # Gone once its port no longer answers: wait for the process itself.
    execute_process(COMMAND sh -c "while kill -0 ${pid} 2>/dev/null; do sleep 0.05; done")
  elseif(step MATCHES "^scores:([^=]+)=(.*)$")
    set(expected "${CMAKE_MATCH_2}")
    execute_process(COMMAND "${GAMES_SCORES}" "${GAMES_DB}" "${CMAKE_MATCH_1}" RESULT_VARIABLE rc
                    OUTPUT_VARIABLE scores OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0 AND NOT scores STREQUAL expected)
      set(rc "the leaderboard holds '${scores}'")
    endif()
  elseif(step MATCHES "^analytics:(.+)$")
    file(STRINGS "${SOURCE_DIR}/${CMAKE_MATCH_1}" expected)
    set(logged "")
    if(EXISTS "${DATA_DIR}/analytics.jsonl")
      file(STRINGS "${DATA_DIR}/analytics.jsonl" lines)
      foreach(line IN LISTS lines)
        string(JSON text GET "${line}" name)
        string(JSON count LENGTH "${line}" params)
        if(count GREATER 0)
          math(EXPR last "${count} - 1")
          foreach(i RANGE ${last})
            string(JSON key MEMBER "${line}" params ${i})
            string(JSON value GET "${line}" params ${key})
            string(APPEND text " ${key}=${value}")
          endforeach()
        endif()
        list(APPEND logged "${text}")
      endforeach()
    endif()
    set(rc 0)
    if(NOT logged STREQUAL expected)
      string(REPLACE ";" "\n  " shown "${logged}")
      set(rc "the analytics log holds:\n  ${shown}")
    endif()
  elseif(step MATCHES "^cached:(.+)$")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            "${DATA_DIR}/${CMAKE_MATCH_1}" "${SERVED_DIR}/${CMAKE_MATCH_1}"
                    RESULT_VARIABLE rc)
  elseif(step MATCHES "^copy:([^=]+)=(.+)$")
    get_filename_component(to_dir "${SERVED_DIR}/${CMAKE_MATCH_2}" DIRECTORY)
    file(MAKE_DIRECTORY "${to_dir}")
    file(COPY_FILE "${SERVED_DIR}/${CMAKE_MATCH_1}" "${SERVED_DIR}/${CMAKE_MATCH_2}" RESULT rc)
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
