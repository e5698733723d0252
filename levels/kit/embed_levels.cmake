# Writes a C++ source holding every levels/level<k>/level.json as text, so
# the game reads the same level data as the art generators without any file
# lookup at run time. Run by the build: cmake -DLEVELS=<dir> -DOUT=<file> -P this
file(GLOB files "${LEVELS}/level*/level.json")
set(body "// Generated from levels/level<k>/level.json by the build; do not edit.\nnamespace game::kit {\nconst char* embeddedLevelFile(int level) {\n    switch (level) {\n")
foreach(f ${files})
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(dirname ${dir} NAME)
  string(REGEX REPLACE "^level" "" k "${dirname}")
  file(READ ${f} text)
  string(APPEND body "        case ${k}:\n            return R\"level(${text})level\";\n")
endforeach()
string(APPEND body "        default:\n            return nullptr;\n    }\n}\n}  // namespace game::kit\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
