#!/usr/bin/env bash
# Side-by-side measure of the focal-mechanism benchmark: GMT's psmeca
# (Debian gmt, for measuring only; scripts/setup_bench.sh installs it)
# draws the same 40,000 mechanisms as PostScript beach balls.
# Usage, in the folder where kov_bench_fps ran (it leaves bench_40000.ndk):
#   bash psmeca_compare.sh [path/to/kov_bench_fps]
set -euo pipefail
bench="${1:-}"
if [ -n "$bench" ]; then "$bench"; fi
[ -f bench_40000.ndk ] || { echo "bench_40000.ndk not found: run kov_bench_fps here first"; exit 1; }
# Plane 1 of every event (strike, dip, rake from columns 57 on of the fifth
# record line), on a 200 x 200 grid of positions.
awk 'NR % 5 == 0 { split(substr($0, 57), a, " "); n++;
                   print (n - 1) % 200, int((n - 1) / 200), 10, a[1], a[2], a[3], 5 }' bench_40000.ndk > meca.txt
for run in 1 2 3; do
  /usr/bin/time -f "psmeca, 40000 mechanisms: %e s" gmt psmeca meca.txt -R-1/200/-1/200 -JX18c -Sa0.08c -Gred -W0.2p > meca.ps
done
