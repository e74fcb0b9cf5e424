#!/usr/bin/env bash
# Draws the test picture through both drivers at the same scale (the screen
# at 100%, 35.433071 pixels per cm, off screen; the PostScript file rendered
# by Ghostscript at 90 dots per inch) and checks that the marks of the
# picture lie at the same place in both.
# Usage: compare_drivers.sh <picture_screen> <picture_ps> <image_compare>
set -euo pipefail
screen="$1"; ps="$2"; compare="$3"
if ! command -v gs > /dev/null; then
  echo "Ghostscript (gs) is needed: install the Debian package ghostscript (scripts/setup.sh installs it)"; exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY
printf ' 3 1\n    \n' > tolvu1_ini_u.txt
printf '\n\n\n' | "$screen" --ppm screen.ppm > screen.txt 2>&1 || { echo "screen picture failed"; tail -20 screen.txt; exit 1; }
printf '\npicture.ps\n\n' | "$ps" > ps.txt 2>&1 || { echo "PostScript picture failed"; tail -20 ps.txt; exit 1; }
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r90 -sPAPERSIZE=a4 -dFIXEDMEDIA -sOutputFile=ps.ppm picture.ps
"$compare" marks screen.ppm ps.ppm
