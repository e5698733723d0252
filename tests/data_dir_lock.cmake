# One game per data directory: a second game started on a directory that a
# running game holds says so, exits non-zero and changes nothing there.
#   cmake -DGAME=<escape> -DWORK=<scratch dir> -P data_dir_lock.cmake
# The running game is stood in for by flock(1), which holds the same lock
# while it runs the second game.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(data "${WORK}/data")
file(WRITE "${WORK}/play.txt" "idle\ntap main.play_btn\ntap main.next_btns\nidle\ntap main.LevelSelectMc.l1\nidle\n"
                              "tap main.SelectionMc.play_btn\nidle\nbackground\n")
# A first game leaves saves (and the lock file) behind.
execute_process(COMMAND "${GAME}" --headless --script "${WORK}/play.txt" --data-dir "${data}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first game failed (exit ${rc}):\n${out}${err}")
endif()

function(snapshot var)
  file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${data}" "${data}/*")
  list(SORT files)
  set(s "")
  foreach(f ${files})
    if(IS_DIRECTORY "${data}/${f}")
      string(APPEND s "${f}/\n")
    else()
      file(SHA256 "${data}/${f}" h)
      file(TIMESTAMP "${data}/${f}" t "%s" UTC)
      string(APPEND s "${f} ${h} ${t}\n")
    endif()
  endforeach()
  set(${var} "${s}" PARENT_SCOPE)
endfunction()

snapshot(before)
if(NOT before MATCHES "running.lock")
  message(FATAL_ERROR "the first game left no lock file:\n${before}")
endif()
# Headless and with a window: both stop before they touch the directory.
foreach(mode "--headless;--script;${WORK}/play.txt" "")
  execute_process(COMMAND flock --nonblock "${data}/running.lock" "${GAME}" ${mode} --data-dir "${data}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "a second game on a held directory did not stop with an error (${mode}): ${rc}\n${out}${err}")
  endif()
  if(NOT err MATCHES "already running with the data directory")
    message(FATAL_ERROR "a second game did not say why it stopped (${mode}):\n${err}")
  endif()
  snapshot(after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "a second game changed the data directory (${mode}):\nbefore:\n${before}\nafter:\n${after}")
  endif()
endforeach()
