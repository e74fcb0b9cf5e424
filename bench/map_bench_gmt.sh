#!/usr/bin/env bash
# Times GMT drawing what a map RUN of the map benchmark draws: the same
# epicentres and their SHmax bars, as PostScript, on an A4 page. The events
# come from the Si-Sh file that kov_bench_map leaves in its working folder
# (latitude columns 24-29, longitude 31-37, SHmax azimuth 104-109).
# GMT is only measured here; the program does not depend on it.
# Usage: map_bench_gmt.sh [map_bench_sish.txt]  (run where kov_bench_map ran)
set -euo pipefail
sish="${1:-map_bench_sish.txt}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Longitude, latitude and SHmax azimuth of every row (the header skipped).
awk 'NR > 1 && length($0) >= 109 { print substr($0, 31, 7), substr($0, 24, 6), substr($0, 104, 6) }' "$sish" \
  > "$work/events.txt"
echo "events: $(wc -l < "$work/events.txt")"
cd "$work"
export GMT_SESSION_NAME=$$
gmt set PS_MEDIA A4 > /dev/null 2>&1
best=""
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  gmt psxy events.txt -R-180/180/-90/90 -JQ0/17c -Sc0.4c -Gblack -K -P > gmt_map.ps
  # SHmax bars: rotated rectangles by azimuth, 200 km by 20 km, centred on
  # the epicentre.
  awk '{ print $1, $2, $3, 200, 20 }' events.txt |
    gmt psxy -R -J -SJ -Ggray -Wthinnest -O >> gmt_map.ps
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  echo "run $run: ${ms} ms"
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "GMT best of 5: ${best} ms, PostScript $(stat -c %s gmt_map.ps) bytes"
