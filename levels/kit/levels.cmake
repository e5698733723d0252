# Each level's data file (levels/level<k>/level.json) embedded as text: the
# locks read the answers the art generators draw the clues from, and the
# shell's tables come from the same file. Defines ESCAPE_LEVEL_FILES_SOURCE, the
# generated source for the library holding the levels.
file(GLOB ESCAPE_LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/level*/level.json)
set(ESCAPE_LEVEL_FILES_SOURCE ${CMAKE_BINARY_DIR}/generated/level_files.cpp)
add_custom_command(OUTPUT ${ESCAPE_LEVEL_FILES_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DLEVELS=${CMAKE_SOURCE_DIR}/levels -DOUT=${ESCAPE_LEVEL_FILES_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/levels/kit/embed_levels.cmake
  DEPENDS ${ESCAPE_LEVEL_FILES} ${CMAKE_SOURCE_DIR}/levels/kit/embed_levels.cmake
  COMMENT "Embedding the levels' data files")
