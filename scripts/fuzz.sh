#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [target names without the fuzz_ prefix...]
# Environment:
#   FUZZ_SECONDS    run time per target (30)
#   FUZZ_TIMEOUT    seconds one input may take before it counts as a hang (5)
#   FUZZ_RSS_MB     memory limit per target in MB (2048)
#   FUZZ_MAX_LEN    longest generated input in bytes (8192)
#   FUZZ_JOBS       targets run at once (half the cores, at most the number of targets)
#   FUZZ_BUILD_DIR  build folder (build/fuzz; .ci/run passes the test command's build/asan)
# A crash, a hang or a memory excess fails the script; the reproducer is printed as hex and kept under
# <build>/artifacts.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-30}"
TIMEOUT="${FUZZ_TIMEOUT:-5}"
RSS_MB="${FUZZ_RSS_MB:-2048}"
MAX_LEN="${FUZZ_MAX_LEN:-8192}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# A build folder configured with the fuzz targets already (the test command's, which builds them beside the
# tests) is used as it is: the game is not compiled a second time.
if ! grep -qs '^VANTOR_FUZZ:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  CC=clang-16 CXX=clang++-16 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DVANTOR_FUZZ=ON -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF -DVANTOR_SANITIZE= -DVANTOR_UNITY=ON >/dev/null
fi

if [ $# -gt 0 ]; then
  names=("$@")
else
  mapfile -t names < <(cd "$ROOT/fuzz" && ls -1 *.cpp | sed 's/\.cpp$//')
fi
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

# The dictionary of each target's format.
dict_of() {
  case "$1" in
    msgpack_reader) echo msgpack ;;
    master_data) echo master ;;
    battle_frame) echo battle ;;
    bundle_index) echo bundle ;;
    local_file|settings_json|text_package) echo json ;;
    prefs_record) echo prefs ;;
    asset_list|asset_dependency_list) echo assetlist ;;
    login_reply|player_data_merge) echo player ;;
    *) echo "$1" ;;
  esac
}

JOBS_RUN="${FUZZ_JOBS:-$(( $(nproc) / 2 ))}"
[ "$JOBS_RUN" -ge 1 ] || JOBS_RUN=1
LOGS="$BUILD/logs"
ARTIFACTS="$BUILD/artifacts"
mkdir -p "$LOGS" "$ARTIFACTS"
# Short allocation stacks and a small quarantine: most of an input's time would go to them otherwise.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:malloc_context_size=8:quarantine_size_mb=32}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local n="$1"
  local work="$BUILD/corpus/$n"
  local seeds="$ROOT/fuzz/corpus/$n"
  local dict="$ROOT/fuzz/dict/$(dict_of "$n").dict"
  mkdir -p "$work" "$seeds"
  rm -f "$ARTIFACTS/$n-"*
  local args=(-max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb="$RSS_MB" -max_len="$MAX_LEN"
              -malloc_limit_mb="$RSS_MB" -print_final_stats=1 -artifact_prefix="$ARTIFACTS/$n-")
  [ -f "$dict" ] && args+=(-dict="$dict")
  # New finds go to the build folder; the committed seeds are only read.
  set +e
  "$BUILD/fuzz/fuzz_$n" "${args[@]}" "$work" "$seeds" >"$LOGS/$n.log" 2>&1
  echo $? >"$LOGS/$n.rc"
  set -e
}

pending=("${names[@]}")
running=0
for n in "${pending[@]}"; do
  run_one "$n" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS_RUN" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
printf '%-22s %10s %10s %8s %8s  %s\n' target runs exec/s cov ft result
for n in "${names[@]}"; do
  log="$LOGS/$n.log"
  rc="$(cat "$LOGS/$n.rc" 2>/dev/null || echo 1)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  cov="$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' "$log" | tail -1)"
  ft="$(sed -n 's/.* ft: \([0-9]*\) .*/\1/p' "$log" | tail -1)"
  result=ok
  if [ "$rc" != 0 ]; then
    result="FAILED (exit $rc)"
    failed=1
  elif [ -n "$speed" ] && [ "$speed" -lt 1000 ]; then
    result="ok, under 1000 exec/s"
  fi
  printf '%-22s %10s %10s %8s %8s  %s\n' "$n" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done

if [ "$failed" != 0 ]; then
  for n in "${names[@]}"; do
    [ "$(cat "$LOGS/$n.rc" 2>/dev/null || echo 1)" = 0 ] && continue
    echo
    echo "==== $n: $LOGS/$n.log (last lines)"
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$LOGS/$n.log" | tail -60
    for a in "$ARTIFACTS/$n-"*; do
      [ -f "$a" ] || continue
      echo "==== reproducer $(basename "$a") ($(stat -c %s "$a") bytes), hex:"
      od -An -tx1 -v "$a" | head -c 65536
    done
  done
  exit 1
fi
