#!/usr/bin/env bash
# No committed file names a folder outside the tree: the data that the tests
# and benchmarks read is kept in tests/data and found through the build's
# defines, so that a clone alone runs them all. Looks for the places that
# such paths lead to: a shared folder beside the checkout, and the fixed
# folders of one machine. Skipped (77) outside a git work tree.
set -euo pipefail
root="$(cd "$1" && pwd -P)"
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
cd "$root"
found="$(git ls-files -z | grep -zvx 'tests/paths_inside_tree.sh' |
         xargs -0 grep -I -s -n -E -e '\.\./shared|"shared"|/work/|/home/' -- || true)"
if [ -n "$found" ]; then
  echo "$(wc -l <<<"$found") lines name a folder outside the tree, such as:"
  head -10 <<<"$found"
  exit 1
fi
