# Checks of the game binary as a whole (after every target is defined).

add_test(NAME app.command_line
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:escape> -DWORK=${CMAKE_BINARY_DIR}/script-runs/command_line
          -P ${CMAKE_SOURCE_DIR}/tests/command_line.cmake)
