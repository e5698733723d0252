# The install as a user makes it: into a prefix (with a space in its name),
# exactly the game, its art, the desktop entry and the icons; the entry passes
# desktop-file-validate and names the installed command; then the prefix is
# moved and the moved game plays a script from the moved art.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DVALIDATE=<desktop-file-validate>
#         -DSIZES=<icon sizes> -P install.cmake
cmake_minimum_required(VERSION 3.20)
foreach(var BUILD WORK SIZES)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "install.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is not installed (Debian package desktop-file-utils; tools/setup.sh installs it)")
endif()

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/first prefix")
# Every install rule is of the default component; naming it keeps the
# build's install_manifest.txt (the list of a real install) as it was.
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" --component Unspecified
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (exit ${rc})\n${out}${err}")
endif()

# Exactly these files, and nothing of the tests, benchmarks or fixtures.
set(expected bin/escape lib/escape-rooms/escape-window.so share/applications/escape-rooms.desktop share/icons/hicolor/scalable/apps/escape-rooms.svg)
foreach(f main level6 level7 level8 level9 level10 level11)
  list(APPEND expected share/escape-rooms/art/${f}.json share/escape-rooms/art/${f}.artpack)
endforeach()
foreach(size ${SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/escape-rooms.png)
endforeach()
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " got)
  list(JOIN expected "\n  " want)
  message(FATAL_ERROR "the install put in:\n  ${got}\nexpected:\n  ${want}")
endif()

# Each PNG is square at its size (the width and height of its header).
foreach(size ${SIZES})
  set(png "${prefix}/share/icons/hicolor/${size}x${size}/apps/escape-rooms.png")
  file(READ "${png}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 16 dims)
  string(SUBSTRING "${dims}" 0 8 wh)
  string(SUBSTRING "${dims}" 8 8 hh)
  math(EXPR w "0x${wh}")
  math(EXPR h "0x${hh}")
  if(NOT head MATCHES "^89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (header ${head})")
  endif()
endforeach()

set(entry "${prefix}/share/applications/escape-rooms.desktop")
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${entry} (exit ${rc}):\n${out}${err}")
endif()
file(STRINGS "${entry}" lines)
foreach(want "Exec=\"${prefix}/bin/escape\"" "TryExec=${prefix}/bin/escape" "Icon=escape-rooms"
             "Categories=Game;AdventureGame;")
  if(NOT want IN_LIST lines)
    message(FATAL_ERROR "${entry} has no line ${want}:\n${lines}")
  endif()
endforeach()

# Moved as a whole, the game reads the art it was installed with, even with
# the source tree still in place: the moved art's play button is shifted.
set(moved "${WORK}/moved prefix")
file(RENAME "${prefix}" "${moved}")
set(main "${moved}/share/escape-rooms/art/main.json")
file(READ "${main}" text)
set(button "\"name\": \"play_btn\", \"from\": 2, \"props\": {\"x\": 320, \"y\": 300}")
string(FIND "${text}" "${button}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${main} has no play button at (320, 300) to move")
endif()
string(REPLACE "${button}" "\"name\": \"play_btn\", \"from\": 2, \"props\": {\"x\": 321, \"y\": 300}" text "${text}")
file(WRITE "${main}" "${text}")

set(game "${moved}/bin/escape")
file(REAL_PATH "${moved}" real)  # the game knows itself by its real path
execute_process(COMMAND "${game}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "The game's art is read from ${real}/share/escape-rooms/art\n" found)
if(NOT rc EQUAL 0 OR found EQUAL -1)
  message(FATAL_ERROR "the moved game's --help does not name its own art (exit ${rc}):\n${out}${err}")
endif()
execute_process(COMMAND "${game}" --help --art-dir "${WORK}/other" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(FIND "${out}" "The game's art is read from ${WORK}/other" found)
if(found EQUAL -1)
  message(FATAL_ERROR "--help does not name the --art-dir folder:\n${out}")
endif()

execute_process(COMMAND "${game}" --headless --script "${CMAKE_CURRENT_LIST_DIR}/moved_art.txt" --data-dir "${WORK}/data"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the moved game failed its script (exit ${rc})\n${out}${err}")
endif()

# The moved game finds its window module: with no display to reach, it is the
# display it misses, not the module.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          --unset=SDL_RENDER_DRIVER "${game}" --data-dir "${WORK}/data-window"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
if(rc STREQUAL "0" OR NOT err MATCHES "cannot open a window" OR err MATCHES "escape-window")
  message(FATAL_ERROR "the moved game did not load its window module (exit ${rc}):\n${err}")
endif()
