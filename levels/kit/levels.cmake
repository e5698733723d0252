# Each level folder registered by the build: its data file
# (levels/level<k>/level.json) embedded as text, so the locks read the
# answers the art generators draw the clues from and the records and the
# shell's tables come from the same file, and its class registered. Defines
# ESCAPE_LEVEL_FILES_SOURCE (the embedded files and the number of levels, for
# the records) and ESCAPE_LEVEL_REGISTRY_SOURCE (registerLevels(), for the levels).
file(GLOB ESCAPE_LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/level*/level.json)
file(GLOB ESCAPE_LEVEL_CLASSES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/level*/Level*.h)
set(ESCAPE_LEVEL_FILES_SOURCE ${CMAKE_BINARY_DIR}/generated/level_files.cpp)
set(ESCAPE_LEVEL_REGISTRY_SOURCE ${CMAKE_BINARY_DIR}/generated/level_registry.cpp)
add_custom_command(OUTPUT ${ESCAPE_LEVEL_FILES_SOURCE} ${ESCAPE_LEVEL_REGISTRY_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DLEVELS=${CMAKE_SOURCE_DIR}/levels -DOUT=${ESCAPE_LEVEL_FILES_SOURCE}
          -DREGISTRY=${ESCAPE_LEVEL_REGISTRY_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/levels/kit/embed_levels.cmake
  DEPENDS ${ESCAPE_LEVEL_FILES} ${ESCAPE_LEVEL_CLASSES} ${CMAKE_SOURCE_DIR}/levels/kit/embed_levels.cmake
  COMMENT "Embedding the levels' data files")
