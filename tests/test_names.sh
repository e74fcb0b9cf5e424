#!/usr/bin/env bash
# Every test is named in words that stay the same from build to build, so
# that `ctest -R` can pick it: no memory dump of a case's parameter (whose
# bytes hold addresses) and no printed parameter after the name.
set -euo pipefail
build="$1"
names="$(ctest --test-dir "$build" -N | grep -E '^ *Test +#')"
bad="$(grep -E 'byte object|GetParam' <<<"$names" || true)"
if [ -n "$bad" ]; then
  echo "$(wc -l <<<"$bad") test names carry a parameter dump, such as:"
  head -5 <<<"$bad"
  exit 1
fi
