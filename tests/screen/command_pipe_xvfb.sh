#!/usr/bin/env bash
# The window is up to date while the program waits on a command file that
# is a named pipe, as it is at the keyboard; on a private Xvfb of 1440 by
# 900. The keyboard starts the command file; its writer gives the map of
# 105 to 165 E and 45 to 5 S and a one-polygon shoreline (Australia, drawn
# with the pen point by point, so its path is still open), then pauses with
# the pipe open while the line-file menu waits for its next answer.
# Screenshots (xwd) of the window:
#  - during that pause,
#  - at the closing Return, where the plot is ended and everything stroked.
# The two must be equal and show the map, and the program must end with
# status 0 once the writer has given the rest.
# Usage: command_pipe_xvfb.sh <kovgcmt_qz> <image_compare> <folder of australia_h_395.gshhs>
set -euo pipefail
program="$1"; compare="$2"; data="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
need_x_tools xwininfo xwd
start_xvfb_in_work
XVFB_EXTRA_CLEANUP="exec 8>&- 2> /dev/null || true; $XVFB_EXTRA_CLEANUP"

cp "$data/australia_h_395.gshhs" .
printf ' 1 1\n    \n' > tolvu1_ini_u.txt
# The script holds the command file open for writing from the start (a
# read-write open does not wait for a reader), so its pauses are the
# writer's, never its end.
mkfifo map.cmd
exec 8<> map.cmd
run_answered session.txt "$program"
printf '\n5000\n5001\nmap.cmd\n' >&7
printf '2001\n320\n11\n-45\n12\n-5\n13\n10\n21\n105\n22\n165\n23\n10\n99\n1000\n\nPipe map\n99\n' >&8
printf '5\naustralia_h_395.gshhs\n' >&8
until_in session.txt "total nb of plotted curves =       1"
until_in session.txt "Enter type of line file" 2
window_info "Pipe map" > /dev/null
id="$(grep 'Window id' info.txt | awk '{print $4}')"
xwd -silent -id "$id" -out paused.xwd

printf '99\n99\n9999\n' >&8             # leave the line files, the map, the program
until_in session.txt "Enter CR = Return to dispose of the plot"
xwd -silent -id "$id" -out ended.xwd
printf '\n' >&8                         # the closing Return
exec 8>&-
exec 7>&-
status=0
wait "$PROG_PID" || status=$?
PROG_PID=""
[ "$status" = 0 ] || { echo "the program ended with status $status"; tail -20 session.txt; exit 1; }
if grep -q "No X display" session.txt; then echo "the program did not reach the display"; exit 1; fi

"$compare" drawn ended.xwd || { echo "the map was not drawn at all"; exit 1; }
"$compare" same paused.xwd ended.xwd || { echo "the map was not on the screen while the command file paused"; exit 1; }
echo "command pipe tests: ok"
