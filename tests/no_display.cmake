# Runs the game with no display to reach: it must fail within a few seconds,
# with a clear message and a non-zero exit, instead of running unseen.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          --unset=SDL_RENDER_DRIVER ${GAME} --data-dir ${WORK}
  RESULT_VARIABLE rc
  ERROR_VARIABLE err
  OUTPUT_VARIABLE out
  TIMEOUT 10)
if(rc STREQUAL "0")
  message(FATAL_ERROR "the game exited 0 with no display\n${err}")
endif()
if(NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the game did not stop by itself with no display: ${rc}\n${err}")
endif()
if(NOT err MATCHES "escape: cannot open a window")
  message(FATAL_ERROR "no clear message with no display (exit ${rc}):\n${err}")
endif()
