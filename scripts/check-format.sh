#!/usr/bin/env bash
# Fails when a line changed since a base commit is not laid out as .clang-format says; lines nobody touched are
# left as they are. Prints the changes clang-format would make.
# Usage: scripts/check-format.sh [BASE [PATH...]]
#   BASE: a commit; by default where HEAD left origin/main (or main, without a remote). Committed changes since
#   it and those not yet committed are checked alike (a new file once git knows it: git add, or git add -N). On
#   main itself, where that is HEAD, name the commit the change starts from (e.g. HEAD~1, or the last one checked).
#   PATH...: only these files.
# CLANG_FORMAT names the clang-format binary (default: clang-format).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
command -v "$CLANG_FORMAT" >/dev/null || { echo "check-format: $CLANG_FORMAT is not installed (package clang-format)" >&2; exit 2; }
git clang-format -h >/dev/null 2>&1 || { echo "check-format: git clang-format is not installed (package clang-format)" >&2; exit 2; }
if [ $# -ge 1 ]; then
  BASE="$1"
  shift
else
  UPSTREAM=origin/main
  git rev-parse -q --verify "$UPSTREAM^{commit}" >/dev/null || UPSTREAM=main
  BASE="$(git merge-base HEAD "$UPSTREAM")"
fi
git rev-parse -q --verify "$BASE^{commit}" >/dev/null || { echo "check-format: $BASE is not a commit" >&2; exit 2; }
# Most files are indented by two spaces; some (much of battle/ and net/, their tests) by four, with access labels
# at the class's own column. Each file is checked in the style it is written in: the second is
# .clang-format-indent4 beside .clang-format.
indent4() {
  awk '/^  [^ ]/ { two++ } /^    [^ ]/ { four++ } END { exit !(four > 0 && two * 10 < four) }' "$1"
}
# A moved file: git clang-format compares a path with the same path in the base, so every line of a file moved
# since would count as changed; its changed lines are those against the file it was moved from.
declare -A MOVED_FROM=()
while IFS=$'\t' read -r _ from to; do
  MOVED_FROM["$to"]="$from"
done < <(git diff -M --name-status --diff-filter=R "$BASE" -- "$@" | grep -E '\.(h|hpp|cpp|cc|inc)$' || true)
TWO=()
FOUR=()
while IFS= read -r f; do
  [ -f "$f" ] || continue
  [ -z "${MOVED_FROM[$f]+moved}" ] || continue
  if indent4 "$f"; then FOUR+=("$f"); else TWO+=("$f"); fi
done < <(git diff --name-only --diff-filter=ACMR "$BASE" -- "$@" | grep -E '\.(h|hpp|cpp|cc|inc)$' || true)
format_diff() {
  local style="$1"
  shift
  [ $# -gt 0 ] || return 0
  git clang-format --binary "$CLANG_FORMAT" --style "$style" --extensions h,hpp,cpp,cc,inc --diff "$BASE" -- "$@" 2>&1 |
    grep -v -e '^no modified files to format$' -e '^clang-format did not modify any files$' || true
}
# The lines of a moved file that differ from the file it was moved from, laid out by clang-format itself.
moved_diff() {
  local to="$1" from="${MOVED_FROM[$1]}" style=file
  indent4 "$to" && style="file:$ROOT/.clang-format-indent4"
  local lines=()
  while read -r range; do
    lines+=("--lines=$range")
  done < <(git diff -M -U0 "$BASE" -- "$from" "$to" |
    sed -n 's/^@@ -[0-9,]* +\([0-9]*\)\(,\([0-9]*\)\)\{0,1\} @@.*/\1 \3/p' |
    awk '{ n = ($2 == "" ? 1 : $2); if (n > 0) print $1 ":" $1 + n - 1 }')
  [ ${#lines[@]} -gt 0 ] || return 0
  "$CLANG_FORMAT" --style "$style" "${lines[@]}" "$to" | diff -u --label "a/$to" --label "b/$to" "$to" - || true
}
MOVED_DIFF=
for f in "${!MOVED_FROM[@]}"; do
  [ -f "$f" ] && MOVED_DIFF+="$(moved_diff "$f")"
done
DIFF="$(format_diff file ${TWO[@]+"${TWO[@]}"})$(format_diff "file:$ROOT/.clang-format-indent4" ${FOUR[@]+"${FOUR[@]}"})$MOVED_DIFF"
if [ -n "$DIFF" ]; then
  printf '%s\n' "$DIFF"
  echo "check-format: the lines above, changed since $(git rev-parse --short "$BASE"), are not laid out as .clang-format says" >&2
  echo "check-format: git clang-format $(git rev-parse --short "$BASE") lays them out (add --style file:.clang-format-indent4 for a file indented by four)" >&2
  exit 1
fi
echo "check-format: the lines changed since $(git rev-parse --short "$BASE") are laid out as .clang-format says"
