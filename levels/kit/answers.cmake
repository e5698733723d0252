# Each level's puzzle answers (levels/level<k>/answers.json) embedded as text:
# the locks read the file the art generators draw the clues from. Defines
# ESCAPE_ANSWERS_SOURCE, the generated source for the library holding the levels.
file(GLOB ESCAPE_LEVEL_ANSWERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/level*/answers.json)
set(ESCAPE_ANSWERS_SOURCE ${CMAKE_BINARY_DIR}/generated/level_answers.cpp)
add_custom_command(OUTPUT ${ESCAPE_ANSWERS_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DLEVELS=${CMAKE_SOURCE_DIR}/levels -DOUT=${ESCAPE_ANSWERS_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/levels/kit/embed_answers.cmake
  DEPENDS ${ESCAPE_LEVEL_ANSWERS} ${CMAKE_SOURCE_DIR}/levels/kit/embed_answers.cmake
  COMMENT "Embedding the levels' puzzle answers")
