# Writes the art kit's sample sheet into a scratch folder and plays a script
# against it with the game binary's art host.
#   cmake -DPYTHON=<python3> -DGAME=<escape> -DSCRIPT=<file.txt> -DWORK=<scratch dir> -P art_kit_samples.cmake
cmake_minimum_required(VERSION 3.20)
foreach(var PYTHON GAME SCRIPT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "art_kit_samples.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${PYTHON}" "${SOURCE_DIR}/art/gen/build.py" --samples "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the kit's sample sheet was not written (exit ${rc})\n${out}${err}")
endif()

execute_process(
  COMMAND "${GAME}" --headless --art "${WORK}/kit_samples.json" --script "${SCRIPT}" --data-dir "${WORK}/data"
          --screenshots "${WORK}/shots"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed on the kit's sample sheet (exit ${rc})\n${out}${err}")
endif()
