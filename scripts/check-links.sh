#!/usr/bin/env bash
# Fails when a Markdown file links to a file or folder of the repository that is not there. Checks the links
# [text](target) and <img src="target"> of the given files (by default every tracked *.md); web links and
# anchors within a page are not followed.
# Usage: scripts/check-links.sh [FILE.md...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.md')
else
  files=("$@")
fi
python3 - "${files[@]}" <<'PY'
import os, re, sys
link = re.compile(r'\[[^\]]*\]\(([^)\s]+)(?:\s+"[^"]*")?\)|<img[^>]*\ssrc="([^"]+)"')
code = re.compile(r'`[^`]*`')
broken = 0
for path in sys.argv[1:]:
    fenced = False
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if line.lstrip().startswith('```'):
                fenced = not fenced
            if fenced:
                continue
            for m in link.finditer(code.sub('', line)):
                target = m.group(1) or m.group(2)
                if re.match(r'^[a-z]+:', target) or target.startswith('#'):
                    continue
                target = target.split('#', 1)[0]
                if not os.path.exists(os.path.normpath(os.path.join(os.path.dirname(path), target))):
                    print(f'{path}:{number}: {target} does not exist')
                    broken += 1
if broken:
    print(f'check-links: {broken} broken links', file=sys.stderr)
    sys.exit(1)
print(f'check-links: the links of {len(sys.argv) - 1} files resolve')
PY
