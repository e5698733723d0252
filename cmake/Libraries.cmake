# The game's libraries, one per layer, so that the build itself keeps each
# layer from reaching the one above it:
#   escape_platform  the clip runtime, stores, timers, device and service stand-ins
#   escape_records   the level records (Globe/), on the runtime
#   escape_shell     the game shell, on the records
#   escape_services  adverts, hints and the connectivity gate, on the shell
#   escape_levels    the level kit and the levels, on the shell
#   escape_game      all four game layers
#   escape_runner    the headless runner and the hosts that boot the game
# `escape_core` stays the name that executables and tests link: all of them.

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
file(GLOB_RECURSE ESCAPE_RECORDS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Globe/*.cpp)
file(GLOB_RECURSE ESCAPE_SHELL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/*.cpp)
file(GLOB_RECURSE ESCAPE_SERVICES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/services/*.cpp)
file(GLOB_RECURSE ESCAPE_LEVELS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*.cpp)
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

# The levels' data files are embedded with the records: the records, the
# shell's per-level tables and the levels all read them.
add_library(escape_records STATIC ${ESCAPE_RECORDS_SOURCES} ${ESCAPE_LEVEL_FILES_SOURCE})
target_link_libraries(escape_records PUBLIC escape_platform)
add_library(escape_shell STATIC ${ESCAPE_SHELL_SOURCES})
target_link_libraries(escape_shell PUBLIC escape_records)
add_library(escape_services STATIC ${ESCAPE_SERVICES_SOURCES})
target_link_libraries(escape_services PUBLIC escape_shell)
add_library(escape_levels STATIC ${ESCAPE_LEVELS_SOURCES} ${ESCAPE_LEVEL_REGISTRY_SOURCE})
target_link_libraries(escape_levels PUBLIC escape_shell)

add_library(escape_game INTERFACE)
target_link_libraries(escape_game INTERFACE escape_services escape_levels)

add_library(escape_runner STATIC ${ESCAPE_RUNNER_SOURCES})
target_include_directories(escape_runner PUBLIC ${CMAKE_SOURCE_DIR}/app)
target_link_libraries(escape_runner PUBLIC escape_game)

foreach(lib escape_platform escape_records escape_shell escape_services escape_levels escape_runner)
  target_compile_options(${lib} PRIVATE ${WARN})
endforeach()

add_library(escape_core INTERFACE)
target_link_libraries(escape_core INTERFACE escape_runner)

# Link checks: each layer linked whole with only the layers below it. A call
# from a layer into one above it (the runtime into the game, the records into
# the shell, the shell into the services or the levels, the services and the
# levels into each other) leaves an undefined symbol and fails the build here.
file(WRITE ${CMAKE_BINARY_DIR}/layer_check_main.cpp "int main() { return 0; }\n")
function(escape_layer_check name lib)
  add_executable(escape_layer_${name} ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
  target_link_libraries(escape_layer_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>" ${ARGN})
endfunction()
escape_layer_check(platform escape_platform)
escape_layer_check(records escape_records escape_platform)
escape_layer_check(shell escape_shell escape_records)
escape_layer_check(services escape_services escape_shell)
escape_layer_check(levels escape_levels escape_shell)

# Include checks: no header reaches up a layer (see cmake/check_layers.cmake).
add_test(NAME layers.includes
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
