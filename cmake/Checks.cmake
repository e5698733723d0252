# Checks of the game binary as a whole (after every target is defined).

add_test(NAME app.command_line
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:escape> -DWORK=${CMAKE_BINARY_DIR}/script-runs/command_line
          -P ${CMAKE_SOURCE_DIR}/tests/command_line.cmake)

# A second game on a data directory that a running game holds stops at once.
add_test(NAME app.data_dir_lock
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:escape> -DWORK=${CMAKE_BINARY_DIR}/script-runs/data_dir_lock
          -P ${CMAKE_SOURCE_DIR}/tests/data_dir_lock.cmake)

# A script with checkpoint lines is played twice more: in checkpoint mode
# (background, quit, a new process and continue at every checkpoint) and in
# home-checkpoint mode (Home, Yes and continue at every checkpoint, in the
# same process).
file(GLOB ESCAPE_CHECKPOINT_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.txt)
foreach(script ${ESCAPE_CHECKPOINT_SCRIPTS})
  file(STRINGS ${script} marks REGEX "^[ \t]*checkpoint[ \t]*$")
  if(marks)
    get_filename_component(sname ${script} NAME_WE)
    add_test(NAME script.${sname}.checkpoints
      COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:escape> -DSCRIPT=${script}
              -DWORK=${CMAKE_BINARY_DIR}/script-runs/${sname}.checkpoints -DMODE=--checkpoints
              -P ${CMAKE_SOURCE_DIR}/tests/run_script.cmake)
    add_test(NAME script.${sname}.home
      COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:escape> -DSCRIPT=${script}
              -DWORK=${CMAKE_BINARY_DIR}/script-runs/${sname}.home -DMODE=--home-checkpoints
              -P ${CMAKE_SOURCE_DIR}/tests/run_script.cmake)
  endif()
endforeach()

# Fuzz targets, each also a CTest case that runs a bounded number of inputs
# from the committed seeds (new finds go to the build tree, never into the
# seeds). A longer run by hand:
#   build-clang/escape_fuzz_store -max_total_time=600 build-clang/fuzz-corpus/store tests/fuzz/corpus/store
if(ESCAPE_FUZZ)
  set(ESCAPE_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz target plays in its CTest case")
  foreach(target store settings art art_pack)
    add_executable(escape_fuzz_${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}_fuzz.cpp)
    target_link_libraries(escape_fuzz_${target} PRIVATE escape_game)
    target_link_options(escape_fuzz_${target} PRIVATE -fsanitize=fuzzer)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-corpus/${target})
    add_test(NAME fuzz.${target}
      COMMAND escape_fuzz_${target} -runs=${ESCAPE_FUZZ_RUNS} -max_total_time=120 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2
              ${CMAKE_BINARY_DIR}/fuzz-corpus/${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${target})
  endforeach()
endif()

# Stores an earlier build wrote (tests/fixtures/stores/): a new game writes
# the same bytes, and every level continues from them to its finish.
add_test(NAME stores.kept_bytes
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/stores_fixture.py $<TARGET_FILE:escape>
          ${CMAKE_BINARY_DIR}/script-runs/stores_kept_bytes write)
foreach(k RANGE 1 6)
  add_test(NAME stores.kept_continue_level${k}
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/stores_fixture.py $<TARGET_FILE:escape>
            ${CMAKE_BINARY_DIR}/script-runs/stores_kept_level${k} continue ${k})
endforeach()
