#!/usr/bin/env bash
# The notes kept beside published data give its source, its terms and the
# citation that its publishers ask for, and name the files they describe.
# No note or data script gives as origin "the shared" data or files: a
# folder that a clone does not have (the word is looked for whole, in the
# notes and scripts of tests/data, examples, bench and the session cases).
# Usage: data_notes.sh <source-root>
set -euo pipefail
root="$(cd "$1" && pwd)"
cd "$root"
# What each kind of data asks a note to hold.
declare -A terms=(
  [cmt]="Global CMT|doi:10.1029/JB086iB04p02825|doi:10.1016/j.pepi.2012.04.002"
  [gshhg]="GSHHG|LGPL-3"
  [gshhg_cite]="Wessel, P., and W. H. F. Smith (1996)"
)
status=0
while read -r note kinds files; do
  if [ ! -f "$note" ]; then echo "no note $note"; status=1; continue; fi
  # Line breaks of the note count as blanks.
  text="$(tr -s ' \n' '  ' < "$note")"
  wanted="$files"
  for kind in ${kinds//,/ }; do wanted="$wanted|${terms[$kind]}"; done
  IFS='|' read -ra words <<<"${wanted#|}"
  for w in "${words[@]}"; do
    [ -z "$w" ] && continue
    if [[ "$text" != *"$w"* ]]; then echo "$note does not give: $w"; status=1; fi
  done
done <<'TABLE'
examples/first_session/README.md cmt,gshhg,gshhg_cite mar11.ndk|world_coast_c.gshhs|first_session.cmd
tests/data/real/README.md cmt,gshhg,gshhg_cite
tests/data/mapping/README.md gshhg,gshhg_cite
tests/data/screen/README.md gshhg,gshhg_cite
tests/data/mapping/make_pacific.py gshhg
tests/data/catalogue/README.md cmt jan06.ndk|may01.dek|samples/|malformed/|html_error_page.dek|derived/|reference.py
tests/data/columns/README.md cmt large_events_2005_2015.txt|tonga_kermadec_mw7.txt|stations.txt
tests/data/seismo/README.md cmt tonga_fiji_jan06.ndk|stress_reference.txt
tests/sessions/cases/README.md cmt,gshhg,gshhg_cite fps21.ndk|fps20.ndk|bad3.ndk|fps_bad_dips.ndk|jan1976_sample.ndk|two.ndk|peru_iceland_1976.ndk|small.dek|tonga_fiji_jan06.ndk|large_events_2005_2015.txt|tonga_kermadec_mw7.txt|world_coast_c.gshhs|coast.gshhs|world_coast_c.utig|volcanoes.txt
TABLE
found="$(find tests/data examples bench tests/sessions/cases -type f \( -name '*.md' -o -name 'README*' -o -name '*.py' -o -name '*.sh' \) \
           -exec grep -H -n -i -w shared -- {} + || true)"
if [ -n "$found" ]; then
  echo "notes that give a shared folder as origin:"; echo "$found"; status=1
fi
exit $status
