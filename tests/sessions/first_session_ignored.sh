#!/usr/bin/env bash
# The files that the README's first session makes in examples/first_session/
# (its two plots, the driver's page settings and the pictures of its
# Ghostscript line) must not show in `git status`. Skipped (77) outside a
# git work tree.
set -euo pipefail
root="$1"
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
folder=examples/first_session
# The picture names come from the README's own Ghostscript line (%d: page).
pattern=$(grep -o -- '-sOutputFile=[^ ]*' "$root/README.md" | head -1 | cut -d= -f2)
[ -n "$pattern" ] || { echo "no Ghostscript line in README.md"; exit 1; }
status=0
for name in japan_stress.map.ps japan_deep.fps.ps kadro7_ini.txt "${pattern//%d/1}" "${pattern//%d/2}"; do
  if ! git -C "$root" check-ignore -q "$folder/$name"; then
    echo "not ignored: $folder/$name"
    status=1
  fi
done
exit $status
