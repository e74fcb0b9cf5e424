#!/usr/bin/env bash
# Every symbolic link committed to the tree must point at a file or folder
# of the tree itself: a link to a device or to a place outside it would make
# a search of the tree (grep -R) or a copy that follows links (cp -L,
# tar -h) read or write without end. Sessions that need such an input make
# the link in their own working folder when they run (<case>.prepare).
# Skipped (77) outside a git work tree.
set -euo pipefail
root="$(cd "$1" && pwd -P)"
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
status=0
while IFS= read -r -d '' entry; do
  mode="${entry%% *}"
  [ "$mode" = 120000 ] || continue
  path="${entry#*$'\t'}"
  target="$(readlink -f -- "$root/$path" || true)"
  if [ -z "$target" ] || [[ "$target" != "$root"/* ]]; then
    echo "link $path -> $(readlink -- "$root/$path") leads outside the tree"
    status=1
  elif [ ! -f "$target" ] && [ ! -d "$target" ]; then
    echo "link $path -> $(readlink -- "$root/$path") is neither a file nor a folder of the tree"
    status=1
  fi
done < <(git -C "$root" ls-files -s -z)
exit $status
