# The art's packed form: each art file the game reads (main.json and
# level<c>.json) is read once here, at build time, with every check, and
# written as <name>.artpack into the build's art/ folder (and installed beside
# the JSON). The game reads a pack instead of parsing the JSON whenever the
# pack was made from the very text it finds; otherwise it reads the JSON.
add_executable(escape_artpack tools/art_pack.cpp)
target_compile_options(escape_artpack PRIVATE ${WARN})
target_link_libraries(escape_artpack PRIVATE escape_platform)

set(ESCAPE_PACK_DIR ${CMAKE_BINARY_DIR}/art)
target_compile_definitions(escape_platform PRIVATE ESCAPE_PACK_DIR="${ESCAPE_PACK_DIR}")
file(GLOB ESCAPE_PACKED_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/main.json ${CMAKE_SOURCE_DIR}/art/level*.json)
set(ESCAPE_ART_PACKS)
foreach(json ${ESCAPE_PACKED_ART})
  get_filename_component(stem ${json} NAME_WE)
  set(pack ${ESCAPE_PACK_DIR}/${stem}.artpack)
  add_custom_command(OUTPUT ${pack}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ESCAPE_PACK_DIR}
    COMMAND escape_artpack ${json} ${pack}
    DEPENDS escape_artpack ${json}
    COMMENT "Packing art/${stem}.json" VERBATIM)
  list(APPEND ESCAPE_ART_PACKS ${pack})
endforeach()
add_custom_target(escape_art_packs ALL DEPENDS ${ESCAPE_ART_PACKS})
add_dependencies(escape escape_art_packs)
