#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build); each reports its ratio to a baseline of the same run,
# and one table at the end gives every ratio with its target.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BUILD="${BUILD_DIR:-$ROOT/build/bench}"
# Sources are compiled in batches of 32: a few dozen compiles in place of nearly a thousand.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_UNITY=ON
# JOBS caps the parallel compiles (a shared machine); all cores otherwise.
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"
# Each binary's results are also kept as JSON, from which the table at the end is printed.
OUT="$BUILD/bench-results"
rm -rf "$OUT" && mkdir -p "$OUT"
for b in "$BUILD"/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_out="$OUT/$(basename "$b").json" --benchmark_out_format=json "$@"
done
cmake -DDIR="$OUT" -P "$ROOT/scripts/bench-table.cmake"
