#!/usr/bin/env bash
# Sets up, builds and runs every test: once as a normal build (GCC), once
# with AddressSanitizer and UndefinedBehaviorSanitizer (any report fails),
# the threaded parts with ThreadSanitizer, and once with clang, sanitizers
# and the libFuzzer targets, each of which plays a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

CMAKE_EXTRA="-DESCAPE_FAULT_INJECTION=ON" bash tools/setup.sh
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

BUILD_DIR=build-asan BUILD_TYPE=Debug CMAKE_EXTRA="-DESCAPE_SANITIZE=ON -DESCAPE_FAULT_INJECTION=ON" bash tools/setup.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

# The threads that share the drawing of a picture and the writer thread,
# under ThreadSanitizer. cairo and pixman hand memory between threads
# through lock-free pools the sanitizer cannot see (they are not built with
# it), so races it reports inside them are passed over (tools/tsan.supp).
BUILD_DIR=build-tsan BUILD_TYPE=RelWithDebInfo CMAKE_EXTRA="-DESCAPE_TSAN=ON" bash tools/setup.sh
TSAN_OPTIONS="halt_on_error=1:suppressions=$(pwd)/tools/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 900 \
  -R 'BandsDraw|KeptPicture|WriteBehind|LevelRead|AnotherThread'

CC=clang CXX=clang++ BUILD_DIR=build-clang BUILD_TYPE=RelWithDebInfo \
  CMAKE_EXTRA="-DESCAPE_FUZZ=ON -DESCAPE_FAULT_INJECTION=ON" bash tools/setup.sh
ctest --test-dir build-clang --output-on-failure -j"$jobs" --timeout 900
echo "All tests passed (GCC, sanitizer, thread sanitizer and clang builds, fuzz targets included)."
