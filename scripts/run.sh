#!/usr/bin/env bash
# Builds the client and the local peers, starts the peers on loopback and runs the client.
# Usage: scripts/run.sh [client arguments...]   (e.g. --headless --frames 600)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BUILD="${BUILD_DIR:-$ROOT/build/release}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF
cmake --build "$BUILD" -j "$(nproc)"
PIDS=()
cleanup() { for p in "${PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
for peer in "$BUILD"/tools/*/peer_*; do
  [ -x "$peer" ] || continue
  "$peer" --host 127.0.0.1 &
  PIDS+=("$!")
done
"$BUILD/app/client" "$@"
