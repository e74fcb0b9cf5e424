#!/usr/bin/env bash
# The plot window under a window manager, on a private Xvfb of 1440 by 900:
# the test's own manager (frame_wm) puts the window into a frame with a
# 2-pixel border and a 20-pixel title strip.
#  - The window name typed with accented letters reads back as typed from
#    both the UTF-8 name (_NET_WM_NAME) and the legacy one (WM_NAME, as
#    Latin-1), and a character that straddles the 35 bytes of the name is
#    dropped whole.
#  - The bounds table gives the frame's outer rectangle, border included.
# Usage: window_frame_xvfb.sh <picture_screen> <frame_wm>
set -euo pipefail
picture="$1"; framewm="$2"
command -v xprop > /dev/null || { echo "xprop is needed: install x11-utils (scripts/setup.sh)"; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb_in_work

"$framewm" 2 20 > frames.txt 2>&1 &
until_in frames.txt "^ready"

printf ' 1 1\n    \n' > tolvu1_ini_u.txt
run_answered picture.txt "$picture"
# Use the settings; the window name: 34 bytes, then an ellipsis (three bytes)
# of which the 35-byte name holds only the first.
printf '\nSéisme à Nice, 12 décembre 2026…\n' >&7
until_in frames.txt "^framed"
until_in picture.txt "Enter CR = Return to dispose of the plot"
client="$(awk '/^framed/ { print $2; exit }' frames.txt)"

LC_ALL=C.UTF-8 xprop -id "$client" _NET_WM_NAME WM_NAME > names.txt
expected='_NET_WM_NAME(UTF8_STRING) = "Séisme à Nice, 12 décembre 2026"
WM_NAME(STRING) = "Séisme à Nice, 12 décembre 2026"'
failed=0
if [ "$(cat names.txt)" != "$expected" ]; then
  echo "window names: expected"; echo "$expected"; echo "got"; cat names.txt; failed=1
fi

# Set-up 1 puts the content at top 44, left 822, bottom 856, right 1396. The
# frame's inside starts 20 pixels higher; its border adds 2 pixels all round.
for row in " |  Obtained Window content|  44 | 856 | 822 |1396 |" \
           " |     Obtained Full Window|  22 | 858 | 820 |1398 |" \
           " |Obtained Window Title Bar|  22 |  44 | 820 |1398 |"; do
  grep -qxF "$row" picture.txt || { echo "bounds row missing: $row"; failed=1; }
done
[ "$failed" = 0 ] || { grep "|" picture.txt; exit 1; }

printf '\n' >&7                        # the closing Return
exec 7>&-
wait "$PROG_PID" || { echo "the picture program failed"; tail -20 picture.txt; exit 1; }
PROG_PID=""
echo "window frame tests: ok"
