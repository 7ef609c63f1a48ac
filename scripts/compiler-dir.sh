#!/usr/bin/env bash
# compiler-dir.sh DIR COMPILER: removes the build folder DIR when it was configured with another C++
# compiler, since CMake keeps the first compiler a folder was made with.
dir="$1"; want="$2"
cache="$dir/CMakeCache.txt"
[ -f "$cache" ] || exit 0
have=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
if [ -n "$have" ] && [ "$(basename "$have")" != "$want" ]; then
  echo "$dir was made with $have: making it anew with $want"
  rm -rf "$dir"
fi
