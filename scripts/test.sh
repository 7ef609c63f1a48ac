#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# Usage: scripts/test.sh [ctest arguments...]
set -euo pipefail
START=$SECONDS
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Depend mode: the compiler cache keys a compile by the compiler's own dependency list, so a miss (every
# compile of a cold build) costs no extra run of the preprocessor.
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
"$ROOT/scripts/install-deps.sh"
BUILD="${BUILD_DIR:-$ROOT/build/asan}"
SAN="${VANTOR_SANITIZE:-address,undefined}"
JOBS="${JOBS:-$(nproc)}"
# Line tables only: stack traces keep file and line, and the build stays small. Shared libraries and batched
# library sources keep a fresh build short.
# clang, with the fuzz targets built beside the tests on the same libraries: the fuzz pass of .ci/run then
# compiles no game source of its own.
"$ROOT/scripts/compiler-dir.sh" "$BUILD" clang++-16
FUZZ=OFF; [[ "$SAN" == *address* ]] && FUZZ=ON
CC=clang-16 CXX=clang++-16 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="${DEBUG_FLAGS:--g1}" \
  -DVANTOR_SANITIZE="$SAN" -DVANTOR_BENCH=ON -DVANTOR_SHARED_LIBS=ON -DVANTOR_UNITY=ON -DVANTOR_FUZZ="$FUZZ"
cmake --build "$BUILD" -j "$JOBS"
echo "test.sh: set-up and build $((SECONDS - START)) s"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 300 "$@"
