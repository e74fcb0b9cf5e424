#!/usr/bin/env bash
# The plot window on a real X display: a private Xvfb of 1440 by 900.
#  1. The test picture in a window of page set-up 1 ("QZ Fit A4P"): its
#     place and size (xwininfo), its fixed size and the close message of
#     the window manager (xprop), a screenshot (xwd) equal to what the
#     program drew, and the same again after another window covered it
#     while the program waits at the closing Return.
#  2. The screen program reads real events and draws their focal
#     mechanisms in a window of set-up 0 chosen in the dialogue, with a name
#     typed for it; a screenshot shows the first page. Then a map RUN in the
#     same window: grid, epicentres, SHmax symbols and the world shoreline
#     of a region; a screenshot shows the map in place of the stereonets.
#  3. The X server ends under the open plot: the program says so, closes
#     the plot, opens the next one off screen and ends normally.
# Usage: window_xvfb.sh <picture_screen> <image_compare> <kovgcmt_qz>
#                       <folder of fps21.ndk and world_coast_c.gshhs>
set -euo pipefail
picture="$1"; compare="$2"; program="$3"; data="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
need_x_tools xwininfo xprop xwd xlogo
start_xvfb_in_work

# Waits until the program waits at its closing Return.
until_prompt() {
  local i
  for i in $(seq 1 "$waits"); do
    grep -q "Enter CR = Return to dispose of the plot" "$1" && return 0
    sleep 0.05
  done
  echo "the program did not reach its closing Return"; tail -20 "$1"; return 1
}
field() { grep "$1" info.txt | sed 's/.*: *//'; }
expect() {
  if [ "$2" != "$3" ]; then echo "$1: expected $3, got $2"; exit 1; fi
}

# --- 1. The picture, its screenshot, and the repaint after a cover.
printf ' 1 1\n    \n' > tolvu1_ini_u.txt
run_answered picture.txt "$picture" --ppm content.ppm
printf '\n\n' >&7                      # use the settings; default window name
window_info "QZ Fit A4P" > /dev/null
expect "left" "$(field 'Absolute upper-left X')" 822
expect "top" "$(field 'Absolute upper-left Y')" 44
expect "width" "$(field 'Width')" 574
expect "height" "$(field 'Height')" 812
id="$(grep 'Window id' info.txt | awk '{print $4}')"
# Fixed size, and a close from the window manager comes as a message.
xprop -id "$id" WM_NORMAL_HINTS WM_PROTOCOLS > props.txt
for want in "program specified minimum size: 574 by 812" "program specified maximum size: 574 by 812" \
            "WM_DELETE_WINDOW"; do
  grep -q "$want" props.txt || { echo "window property missing: $want"; cat props.txt; exit 1; }
done
until_prompt picture.txt
xwd -silent -id "$id" -out shot1.xwd
"$compare" same shot1.xwd content.ppm

xlogo -geometry 700x880+700+10 &
cover=$!
window_info "xlogo" > /dev/null
xwd -silent -id "$id" -out covered.xwd
kill "$cover"; wait "$cover" 2> /dev/null || true
"$compare" differ covered.xwd content.ppm > /dev/null || { echo "the cover did not show"; exit 1; }
# The X server repaints the uncovered part by itself, while the program
# waits at its closing Return.
for i in $(seq 1 100); do
  xwd -silent -id "$id" -out shot2.xwd
  "$compare" same shot2.xwd content.ppm > compare.txt && break
  sleep 0.05
done
cat compare.txt
"$compare" same shot2.xwd content.ppm > /dev/null

printf '\n' >&7                        # the closing Return
exec 7>&-
wait "$PROG_PID" || { echo "the picture program failed"; tail -20 picture.txt; exit 1; }
PROG_PID=""
grep -q "The plot window is closed" picture.txt
if grep -q "No X display" picture.txt; then echo "the program did not reach the display"; exit 1; fi

# --- 2. The program: real events read, their focal mechanisms drawn.
rm -f tolvu1_ini_u.txt
cp "$data/fps21.ndk" "$data/world_coast_c.gshhs" .
run_answered session.txt "$program"
# Waits until the program has printed the line n times.
until_count() { until_in session.txt "$1" "$2"; }
printf '\n1000\n1001\nfps21.ndk\n3000\n1000\nn\n0\n1\nFocal mechanisms\n' >&7
window_info "Focal mechanisms" > /dev/null
expect "left" "$(field 'Absolute upper-left X')" 0
expect "top" "$(field 'Absolute upper-left Y')" 44
expect "width" "$(field 'Width')" 1396
expect "height" "$(field 'Height')" 812
id="$(grep 'Window id' info.txt | awk '{print $4}')"
# The first page of twenty stereonets, shown while the program asks
# whether to clear the window for the next.
until_count "IT IS SUGGESTED TO CLEAR THE PLOT" 1
until_count "Enter your choice" 5
xwd -silent -id "$id" -out focal.xwd
"$compare" drawn focal.xwd
printf '0\n' >&7
until_count "Enter your choice" 6   # the second page drawn, the focal menu again

# The map of the events from 120 to 170 E and 20 to 60 N, drawn on a
# cleared window; the shoreline (79 pieces of the crude world file) is
# drawn while the line-file menu waits for the next file.
printf '99\n2001\n320\n11\n20\n12\n60\n13\n10\n21\n120\n22\n170\n23\n10\n99\n1000\n0\n' >&7
until_count "MAPPING POINTS" 1     # the map points menu
printf '99\n5\nworld_coast_c.gshhs\n' >&7
until_count "total nb of plotted curves =      79" 1
until_count "Enter type of line file" 2
xwd -silent -id "$id" -out map.xwd
"$compare" drawn map.xwd
"$compare" differ map.xwd focal.xwd > /dev/null || { echo "the map did not replace the stereonets"; exit 1; }
menus=$(grep -c "PLOT MAP 1st Nodal Plane" session.txt)
printf '99\n99\n' >&7                   # leave the line files and the map menu
until_count "PLOT MAP 1st Nodal Plane" $((menus + 1))   # the main menu again

# --- 3. The X server ends under the open plot: the program says so, closes
# the plot, opens the next one off screen and ends normally.
kill_xvfb
printf '20\n\n10\n\n\n20\n\n9999\n' >&7
exec 7>&-
wait "$PROG_PID" || { echo "the program failed"; tail -20 session.txt; exit 1; }
PROG_PID=""
grep -q "Currently stored :     21" session.txt
expect "plots closed" "$(grep -c "The plot window is closed" session.txt)" 2
expect "lost connection" "$(grep -c "The connection to the X display was lost:" session.txt)" 1
echo "window tests: ok"
