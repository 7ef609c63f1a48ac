#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build); each reports its ratio to a baseline of the same run.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BUILD="${BUILD_DIR:-$ROOT/build/bench}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"
for b in "$BUILD"/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
