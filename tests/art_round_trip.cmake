# Reruns the art generators into a scratch folder and fails when a committed
# generated art file (art/main.json, art/level<c>.json, the icon's files in
# art/icon/) differs from what they write, is missing, or is no longer written
# at all.
#   cmake -DPYTHON=<python3> -DWORK=<scratch dir> -P art_round_trip.cmake
cmake_minimum_required(VERSION 3.20)
foreach(var PYTHON WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "art_round_trip.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${PYTHON}" "${SOURCE_DIR}/art/gen/build.py" --out "${WORK}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the art generators failed (exit ${rc})\n${out}${err}")
endif()

file(GLOB written RELATIVE "${WORK}" "${WORK}/*.json" "${WORK}/icon/*")
file(GLOB committed RELATIVE "${SOURCE_DIR}/art" "${SOURCE_DIR}/art/main.json" "${SOURCE_DIR}/art/level*.json"
     "${SOURCE_DIR}/art/icon/*")
if(NOT written)
  message(FATAL_ERROR "the art generators wrote no file into ${WORK}")
endif()

set(problems)
foreach(f ${written})
  if(NOT EXISTS "${SOURCE_DIR}/art/${f}")
    list(APPEND problems "art/${f} is generated but not committed")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SOURCE_DIR}/art/${f}" "${WORK}/${f}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      list(APPEND problems "art/${f} differs from what the generators write (${WORK}/${f})")
    endif()
  endif()
endforeach()
foreach(f ${committed})
  if(NOT f IN_LIST written)
    list(APPEND problems "art/${f} is committed but no generator writes it any more")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "the committed art is not what the generators write:\n  ${text}\n"
                      "Run python3 art/gen/build.py and commit the art files with the generator change.")
endif()
