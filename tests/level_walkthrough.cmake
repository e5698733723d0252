# Plays a level's walkthrough (tests/level<k>/walkthrough.txt) in one of two
# ways, until the runner plays `checkpoint` lines itself:
#   plain        `checkpoint` and `on-restart` lines left out;
#   checkpoints  at every `checkpoint` line the app goes to the background,
#                the process restarts and the game is continued from the hub;
#                the `on-restart` lines after it then run.
#   cmake -DGAME=<escape> -DWALK=<walkthrough> -DLEVEL=<k> -DMODE=<mode> -DWORK=<dir> -P level_walkthrough.cmake
foreach(var GAME WALK LEVEL MODE WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "level_walkthrough.cmake needs -D${var}=...")
  endif()
endforeach()

set(resume "background\nrestart\nidle\ntap main.play_btn\ntap main.next_btns\nidle\ntap main.LevelSelectMc.l${LEVEL}\nidle\nexpect main.SelectionMc.loadbtn frame == 2\ntap main.SelectionMc.loadbtn\nidle\n")
# Whole-text edits: a line is "\n" + its words, so the file gets one in front.
file(READ "${WALK}" text)
set(script "\n${text}")
if(MODE STREQUAL "checkpoints")
  string(REGEX REPLACE "\ncheckpoint[ \t]*\n" "\n${resume}" script "${script}")
  string(REGEX REPLACE "\non-restart[ \t]+" "\n" script "${script}")
else()
  string(REGEX REPLACE "\ncheckpoint[ \t]*\n" "\n" script "${script}")
  string(REGEX REPLACE "\non-restart[^\n]*" "" script "${script}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/script.txt" "${script}")
execute_process(
  COMMAND "${GAME}" --headless --script "${WORK}/script.txt" --data-dir "${WORK}/data" --screenshots "${WORK}/shots"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${WALK} (${MODE}) failed (exit ${rc}); the script run is ${WORK}/script.txt\n${out}${err}")
endif()
