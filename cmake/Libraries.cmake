# The game's libraries, one per layer, so that the build itself keeps each
# layer from reaching the one above it:
#   escape_platform  the clip runtime, stores, timers, device and service stand-ins
#   escape_game      the shell, level records, levels and services (uses the runtime)
#   escape_runner    the headless runner and the hosts that boot the game
# `escape_core` stays the name that executables and tests link: all three.

# Fuzzing (clang only): every library is built for libFuzzer's coverage and
# with the address and undefined-behaviour sanitizers; the fuzz targets are in
# cmake/Checks.cmake.
option(ESCAPE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ESCAPE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ESCAPE_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

file(GLOB_RECURSE ESCAPE_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
file(GLOB_RECURSE ESCAPE_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/Globe/*.cpp
  ${CMAKE_SOURCE_DIR}/levels/*.cpp
  ${CMAKE_SOURCE_DIR}/services/*.cpp)
file(GLOB_RECURSE ESCAPE_RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/runner/*.cpp)

add_library(escape_platform STATIC ${ESCAPE_PLATFORM_SOURCES})
target_include_directories(escape_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(escape_platform SYSTEM PUBLIC ${TWEENY_INCLUDE})
target_link_libraries(escape_platform PUBLIC PkgConfig::CAIRO nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(escape_platform PUBLIC ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# Test builds only: lets a test stop the store layer's file operations after
# the Nth, as a crash would (see pf::faults in platform/store.h).
option(ESCAPE_FAULT_INJECTION "Build the store layer's crash simulation for tests" OFF)
if(ESCAPE_FAULT_INJECTION)
  target_compile_definitions(escape_platform PUBLIC ESCAPE_FAULT_INJECTION)
endif()

include(levels/kit/levels.cmake)

add_library(escape_game STATIC ${ESCAPE_GAME_SOURCES} ${ESCAPE_LEVELS_SOURCE})
target_link_libraries(escape_game PUBLIC escape_platform)

add_library(escape_runner STATIC ${ESCAPE_RUNNER_SOURCES})
target_include_directories(escape_runner PUBLIC ${CMAKE_SOURCE_DIR}/app)
target_link_libraries(escape_runner PUBLIC escape_game)

foreach(lib escape_platform escape_game escape_runner)
  target_compile_options(${lib} PRIVATE ${WARN})
endforeach()

add_library(escape_core INTERFACE)
target_link_libraries(escape_core INTERFACE escape_runner)

# Link checks: each layer linked whole with only the layers below it. A call
# from the runtime into the game (or from the game into the runner) leaves an
# undefined symbol and fails the build here.
file(WRITE ${CMAKE_BINARY_DIR}/layer_check_main.cpp "int main() { return 0; }\n")
add_executable(escape_layer_platform ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
target_link_libraries(escape_layer_platform PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,escape_platform>")
add_executable(escape_layer_game ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
target_link_libraries(escape_layer_game PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,escape_game>" escape_platform)

# Include checks: no header reaches up a layer (see cmake/check_layers.cmake).
add_test(NAME layers.includes
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
