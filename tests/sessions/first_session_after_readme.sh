#!/usr/bin/env bash
# The session test of the first session must pass after a user has run the
# README's first session in examples/first_session/, which leaves the
# driver's page settings (kadro7_ini.txt), the two plots and their pictures
# beside the example's files. Works on a copy of the example in a temporary
# folder: the session is run there as the README shows, then run_session.sh
# runs the case first_session against that folder.
# Usage: first_session_after_readme.sh <program> <source-root>
set -euo pipefail
prog="$(realpath "$1")"; root="$(cd "$2" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cases="$root/tests/sessions/cases"
cp -r "$root/examples/first_session" "$tmp/example"
(
  cd "$tmp/example"
  unset DISPLAY
  printf '\n5000\n5001\nfirst_session.cmd\n' | timeout 60 "$prog" > /dev/null 2>&1
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -sOutputFile=map-%d.png japan_stress.map.ps
)
for f in kadro7_ini.txt japan_stress.map.ps japan_deep.fps.ps map-1.png; do
  [ -f "$tmp/example/$f" ] || { echo "the README's session left no $f"; exit 1; }
done
# The case's own files, with its input folder pointing at the used copy.
mkdir "$tmp/cases"
for f in "$cases"/first_session.*; do
  [[ "$f" == *.in.d ]] || cp "$f" "$tmp/cases/"
done
ln -s "$tmp/example" "$tmp/cases/first_session.in.d"
bash "$root/tests/sessions/run_session.sh" "$prog" "$tmp/cases" first_session
