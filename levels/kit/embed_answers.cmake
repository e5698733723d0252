# Writes a C++ source holding every levels/level<k>/answers.json as text, so
# the game's locks read the same answers as the art generators without any
# file lookup at run time. Run by the build: cmake -DLEVELS=<dir> -DOUT=<file> -P this
file(GLOB files "${LEVELS}/level*/answers.json")
set(body "// Generated from levels/level<k>/answers.json by the build; do not edit.\nnamespace game::kit {\nconst char* embeddedAnswers(int level) {\n    switch (level) {\n")
foreach(f ${files})
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(dirname ${dir} NAME)
  string(REGEX REPLACE "^level" "" k "${dirname}")
  file(READ ${f} text)
  string(APPEND body "        case ${k}:\n            return R\"answers(${text})answers\";\n")
endforeach()
string(APPEND body "        default:\n            return nullptr;\n    }\n}\n}  // namespace game::kit\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
