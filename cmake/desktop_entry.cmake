# Install-time step: writes the desktop entry with the command of the game as
# installed (PREFIX/bin/escape, so the menu starts it whether or not that
# folder is on the PATH) and installs it into PREFIX/share/applications.
#   install(CODE "set(ESCAPE_DESKTOP_IN ...) set(ESCAPE_DESKTOP_WORK ...)")
#   install(SCRIPT cmake/desktop_entry.cmake)
set(game "${CMAKE_INSTALL_PREFIX}/bin/escape")
if(game MATCHES "[\r\n]")
  message(FATAL_ERROR "the install prefix holds a line break; a desktop entry cannot name ${game}")
endif()

# A desktop entry's value escapes a backslash as \\; a command argument in
# double quotes escapes ", `, $ and \ with a backslash, and % is written %%.
string(REPLACE "\\" "\\\\" quoted "${game}")
foreach(ch "\"" "`" "$")
  string(REPLACE "${ch}" "\\${ch}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ESCAPE_DESKTOP_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" ESCAPE_DESKTOP_TRYEXEC "${game}")

configure_file("${ESCAPE_DESKTOP_IN}" "${ESCAPE_DESKTOP_WORK}/escape-rooms.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${ESCAPE_DESKTOP_WORK}/escape-rooms.desktop")
