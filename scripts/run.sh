#!/usr/bin/env bash
# Builds the client and the launcher, then runs the demo: the launcher starts the API, download and battle
# peers on 127.0.0.1 with free ports, runs the client for a returning and a new player and prints the summary.
# Usage: scripts/run.sh [--window] [launcher arguments...]   (see tools/launcher/main.cpp)
#        scripts/run.sh --client [client arguments...]        runs the bare client against the built-in settings
#        scripts/run.sh --build-only                          builds the client and the launcher, runs nothing
# Environment: JOBS, the build's parallel jobs (all cores).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Depend mode: the compiler cache keys a compile by the compiler's own dependency list, so a miss (every
# compile of a cold build) costs no extra run of the preprocessor.
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
START=$SECONDS
"$ROOT/scripts/install-deps.sh"
BUILD="${BUILD_DIR:-$ROOT/build/release}"
JOBS="${JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF
if [ "${1:-}" = "--client" ]; then
  shift
  cmake --build "$BUILD" --target client -j "$JOBS"
  exec "$BUILD/app/client" "$@"
fi
cmake --build "$BUILD" --target launcher -j "$JOBS"
BUILT=$SECONDS
if [ "${1:-}" = "--build-only" ]; then
  echo "run.sh: set-up and build $((BUILT - START)) s"
  exit 0
fi
status=0
"$BUILD/tools/launcher/launcher" --out "${RUN_DIR:-$BUILD/demo-run}" "$@" || status=$?
echo "run.sh: set-up and build $((BUILT - START)) s, runs $((SECONDS - BUILT)) s"
exit "$status"
