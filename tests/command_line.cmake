# Bad command lines: each is a usage error (exit 2) with a message that names
# what is wrong, and nothing starts.
#   cmake -DGAME=<escape> -DWORK=<scratch dir> -P command_line.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Each case: the arguments (separated by '|'), '=>', then a part of the message.
set(cases
  "--data-dir|--headless|--script|x.txt => --data-dir needs a value, and '--headless' is an option"
  "--headless|--script => --script needs a value"
  "--art-dir|--help => --art-dir needs a value, and '--help' is an option"
  "--setting|-h => --setting needs a value, and '-h' is an option"
  "--screenshots|--data-dir|d => --screenshots needs a value"
  "--headless => --headless needs --script FILE"
  "--start-line|0|--headless|--script|x => bad --start-line"
  "--headless|--script|x|--checkpoints|--home-checkpoints => give one"
  "--frobnicate => unknown option '--frobnicate'")
foreach(c ${cases})
  string(FIND "${c}" " => " at)
  string(SUBSTRING "${c}" 0 ${at} argtext)
  math(EXPR from "${at} + 4")
  string(SUBSTRING "${c}" ${from} -1 expected)
  string(REPLACE "|" ";" args "${argtext}")
  execute_process(COMMAND "${GAME}" ${args} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "escape ${argtext}: exit ${rc}, expected 2\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "escape ${argtext}: the message does not say \"${expected}\":\n${err}")
  endif()
endforeach()
file(GLOB made "${WORK}/*")
if(made)
  message(FATAL_ERROR "a refused command line left files behind: ${made}")
endif()
