#!/usr/bin/env bash
# Builds and runs every test twice: as released, and with the address and
# undefined-behaviour sanitizers, with warnings as errors. Any warning,
# failure or sanitizer report fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
jobs="$(nproc)"
status=0
for variant in release sanitize; do
  dir="$root/build/test-$variant"
  opts=(-DCMAKE_BUILD_TYPE=Release -DKOV_TESTS=ON -DKOV_BENCH=ON -DKOV_WERROR=ON)
  [ "$variant" = sanitize ] && opts=(-DCMAKE_BUILD_TYPE=Debug -DKOV_TESTS=ON -DKOV_SANITIZE=ON -DKOV_WERROR=ON)
  cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "=== tests: $variant"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 || status=1
done
exit $status
