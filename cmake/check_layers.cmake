# Fails when a source includes a header of a layer above its own. The layers,
# lowest first: platform, Globe, shell, then services and levels side by side,
# then the runner (app/).
#   cmake -DROOT=<source dir> -P cmake/check_layers.cmake
set(allowed_platform platform)
set(allowed_Globe platform Globe)
set(allowed_shell platform Globe shell)
set(allowed_services platform Globe shell services)
set(allowed_levels platform Globe shell levels)

set(bad "")
foreach(layer platform Globe shell services levels)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.inc)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
      if(NOT inc MATCHES "/")
        continue()  # a file beside it
      endif()
      string(REGEX REPLACE "/.*" "" top "${inc}")
      if(NOT EXISTS ${ROOT}/${top})
        continue()  # not one of ours
      endif()
      list(FIND allowed_${layer} ${top} at)
      if(at EQUAL -1)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        list(APPEND bad "${rel} (${layer}) includes ${inc}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "headers reached up a layer:\n  ${text}")
endif()
message(STATUS "layers: every include goes down or sideways")
