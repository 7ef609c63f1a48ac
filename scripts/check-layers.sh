#!/usr/bin/env bash
# Fails when a source or header under src/ includes a layer above its own. The order, lowest first:
#   platform < core < assets < net < data < ui < sequence < api < cards < battle < features < debug < registry
# Upward includes that stand for now are listed, with their reason, in scripts/layer-exceptions.txt as
# "<file> <layer>" (every include of that layer from that file); a listed pair that no longer occurs is
# reported too, so the list only shrinks.
# Usage: scripts/check-layers.sh [--matrix]   (--matrix prints the include counts between the layers)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
LAYERS="platform core assets net data ui sequence api cards battle features debug registry"
EXCEPTIONS="$ROOT/scripts/layer-exceptions.txt"
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' src --include='*.h' --include='*.cpp' --include='*.inc' |
  awk -v layers="$LAYERS" -v exceptions="$EXCEPTIONS" -v matrix="${1:-}" '
  BEGIN {
    n = split(layers, order, " ")
    for (i = 1; i <= n; ++i) rank[order[i]] = i
    while ((getline line < exceptions) > 0) {
      sub(/#.*/, "", line)
      if (split(line, f, " ") >= 2) allowed[f[1] " " f[2]] = 1
    }
  }
  {
    file = $0; sub(/:.*/, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/\/.*/, "", inc)
    split(file, parts, "/"); own = parts[2]
    if (!(own in rank) || !(inc in rank)) next
    count[own " " inc]++
    if (rank[inc] > rank[own]) {
      key = file " " inc
      if (key in allowed) { used[key] = 1; next }
      if (!(key in reported)) { print "upward include: " file " includes " inc "/ (" own " is below " inc ")"; reported[key] = 1; bad++ }
    }
  }
  END {
    for (key in allowed) if (!(key in used)) { print "no longer needed in " exceptions ": " key; bad++ }
    if (matrix != "") {
      printf "%-9s", "from\\to"
      for (j = 1; j <= n; ++j) printf " %8s", order[j]
      printf "\n"
      for (i = 1; i <= n; ++i) {
        printf "%-9s", order[i]
        for (j = 1; j <= n; ++j) { c = count[order[i] " " order[j]]; printf " %8s", (c ? c : ".") }
        printf "\n"
      }
    }
    if (bad) { print bad " layer finding(s)"; exit 1 }
    print "layers: every include looks down (" length(allowed) " listed exceptions)"
  }'
