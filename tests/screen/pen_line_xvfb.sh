#!/usr/bin/env bash
# A line drawn point by point is on the screen while the program asks its
# next question, on a private Xvfb of 1440 by 900: the screen program maps
# 105 to 165 E and 45 to 5 S and draws a one-polygon shoreline (Australia,
# 395 points, clipped to the map, so drawn with the pen point by point).
# Screenshots (xwd) of the window:
#  - at the line-file question before the shoreline (the grid alone),
#  - at the same question after it (the shoreline's path is still open),
#  - at the closing Return, where the plot is ended and everything stroked.
# The second must equal the third, and the third must differ from the first.
# Usage: pen_line_xvfb.sh <kovgcmt_qz> <image_compare> <folder of australia_h_395.gshhs>
set -euo pipefail
program="$1"; compare="$2"; data="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
need_x_tools xwininfo xwd
start_xvfb_in_work

cp "$data/australia_h_395.gshhs" .
printf ' 1 1\n    \n' > tolvu1_ini_u.txt
run_answered session.txt "$program"
# The map's grid box, then RUN: the settings kept, the window named.
printf '\n2001\n320\n11\n-45\n12\n-5\n13\n10\n21\n105\n22\n165\n23\n10\n99\n1000\n\nPen line\n99\n' >&7
until_in session.txt "Enter type of line file"
window_info "Pen line" > /dev/null
id="$(grep 'Window id' info.txt | awk '{print $4}')"
xwd -silent -id "$id" -out grid.xwd

printf '5\naustralia_h_395.gshhs\n' >&7
until_in session.txt "total nb of plotted curves =       1"
until_in session.txt "Enter type of line file" 2
xwd -silent -id "$id" -out asked.xwd

printf '99\n99\n9999\n' >&7             # leave the line files, the map, the program
until_in session.txt "Enter CR = Return to dispose of the plot"
xwd -silent -id "$id" -out ended.xwd

failed=0
"$compare" differ ended.xwd grid.xwd || { echo "the shoreline was not drawn at all"; failed=1; }
"$compare" same asked.xwd ended.xwd || { echo "the shoreline was not on the screen at the next question"; failed=1; }

printf '\n' >&7                        # the closing Return
exec 7>&-
wait "$PROG_PID" || { echo "the program failed"; tail -20 session.txt; exit 1; }
PROG_PID=""
if grep -q "No X display" session.txt; then echo "the program did not reach the display"; exit 1; fi
[ "$failed" = 0 ] || exit 1
echo "pen line tests: ok"
