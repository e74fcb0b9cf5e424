#!/usr/bin/env bash
# Builds kovgcmt (released) and starts it in the current directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOV_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target kovgcmt kovgcmt_qz
exec "$root/build/release/src/app/kovgcmt"
