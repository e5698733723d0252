# Installing the game: `cmake --install build --prefix PREFIX` puts
#   PREFIX/bin/escape                                   the game
#   PREFIX/lib/escape-rooms/escape-window.so            its window, loaded when it opens one
#   PREFIX/share/escape-rooms/art/                      its art (main.json, level<c>.json, and
#                                                       each one's pack <name>.artpack)
#   PREFIX/share/applications/escape-rooms.desktop      the menu entry
#   PREFIX/share/icons/hicolor/<N>x<N>/apps/escape-rooms.png and scalable/apps/escape-rooms.svg
# and nothing else: tests, benchmarks and test data stay in the tree. The game
# finds its art from its own executable (../share/escape-rooms/art), so the
# installed tree may be moved as a whole.

install(TARGETS escape RUNTIME DESTINATION bin)
install(TARGETS escape_window LIBRARY DESTINATION lib/escape-rooms)

file(GLOB ESCAPE_LEVEL_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/level*.json)
install(FILES ${CMAKE_SOURCE_DIR}/art/main.json ${ESCAPE_LEVEL_ART} ${ESCAPE_ART_PACKS} DESTINATION share/escape-rooms/art)

# The icon: the art kit draws it (art/icon/icon.json, and the same drawing as
# escape-rooms.svg); the game's renderer paints it at every size installed.
set(ESCAPE_ICON_SIZES 16 32 48 64 128 256)
set(ESCAPE_ICON_ART ${CMAKE_SOURCE_DIR}/art/icon/icon.json)
add_executable(escape_icon app/icon.cpp)
target_compile_options(escape_icon PRIVATE ${WARN})
target_link_libraries(escape_icon PRIVATE escape_platform)
set(ESCAPE_ICON_PNGS)
foreach(size ${ESCAPE_ICON_SIZES})
  set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(OUTPUT ${dir}/escape-rooms.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND escape_icon ${ESCAPE_ICON_ART} ${size} ${dir}/escape-rooms.png
    DEPENDS escape_icon ${ESCAPE_ICON_ART}
    COMMENT "Painting the ${size}x${size} icon" VERBATIM)
  list(APPEND ESCAPE_ICON_PNGS ${dir}/escape-rooms.png)
  install(FILES ${dir}/escape-rooms.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(escape_icons ALL DEPENDS ${ESCAPE_ICON_PNGS})
install(FILES ${CMAKE_SOURCE_DIR}/art/icon/escape-rooms.svg DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the installed command, so it is written when the
# install prefix is known: at install time.
install(CODE "set(ESCAPE_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/cmake/escape-rooms.desktop.in\")
set(ESCAPE_DESKTOP_WORK \"${CMAKE_BINARY_DIR}/desktop-entry\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake)

# Installs into a scratch prefix, checks what went where and the desktop
# entry, moves the prefix and plays a script with the moved game.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
add_test(NAME app.install
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/install-test
          -DVALIDATE=${DESKTOP_FILE_VALIDATE} "-DSIZES=${ESCAPE_ICON_SIZES}"
          -P ${CMAKE_SOURCE_DIR}/tests/install/install.cmake)
