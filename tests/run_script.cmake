# Runs one headless script against the game binary (a CTest case per script).
#   cmake -DGAME=<escape> -DSCRIPT=<file.txt> -DWORK=<scratch dir> -P run_script.cmake
# The scratch dir is made anew, so every run starts with no saved data.
# A script whose first line is "# art: <path>" plays that art file (relative
# to the source tree) instead of the game.
# A script whose first line is "# options: <options>" passes those options
# (for instance --services simulated) to the game.
# -DMODE=<option> adds a runner option, e.g. --checkpoints.
foreach(var GAME SCRIPT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run_script.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(extra)
file(READ "${SCRIPT}" head LIMIT 4096)
string(REGEX MATCH "^[^\n]*" first "${head}")
if(first MATCHES "^#[ \t]*art:[ \t]*([^ \t\r][^\r]*)")
  string(STRIP "${CMAKE_MATCH_1}" art)
  set(extra --art "${SOURCE_DIR}/${art}")
elseif(first MATCHES "^#[ \t]*options:[ \t]*([^\r]*)")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND "${GAME}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" --screenshots "${WORK}/shots" ${extra} ${MODE}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${rc})\n${out}${err}")
endif()
if(NOT "${out}${err}" STREQUAL "")
  message("${out}${err}")
endif()
