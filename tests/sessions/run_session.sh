#!/usr/bin/env bash
# Runs the program as a user would, with its standard input from an answer
# file, in an empty working folder, and compares the transcript with the
# expected one. The files of a <case>.in.d folder are copied into the working
# folder first: those named in <case>.in.list, one a line, or, without a
# list, the whole folder. A case whose folder is one that users run the
# program in (an example) lists its files, so that what their runs leave
# there (page settings, plots) changes nothing. Lines with the date, time,
# user, host, system or processor are masked first. Extra files named in <case>.files are compared too (the
# run stamp lines of PostScript files masked), and those named in
# <case>.render are rendered. A
# <case>.limit file holds a file-size limit (in KiB, as `ulimit -f` takes
# it) for the files the program writes; the transcript is passed on through
# a pipe so that the limit does not cut it.
# A <case>.prepare file holds shell commands run in the working folder
# before the program: they make input files too large to keep with the
# case (sparse files of hundreds of megabytes), or links to a device that
# never ends (/dev/zero), which the tree itself must not hold. A case
# without <case>.answers reads the file `answers` that its .prepare made.
# A <case>.memory file holds
# the most memory in MiB that the run may take: the program runs with its
# address space held to it (or, when built with the address sanitizer,
# which reserves a vast address space, with its resident size held to it),
# and its peak resident size must stay within it.
# Usage: run_session.sh <program> <case-folder> <case-name> [--update]
set -euo pipefail
prog="$(realpath "$1")"; dir="$(cd "$2" && pwd)"; name="$3"; update="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -f "$dir/$name.in.list" ]; then
  while IFS= read -r f; do
    [ -z "$f" ] && continue
    ( cd "$dir/$name.in.d" && cp -r --parents -- "$f" "$work/" )
  done < "$dir/$name.in.list"
elif [ -d "$dir/$name.in.d" ]; then
  cp -r "$dir/$name.in.d/." "$work/"
fi
cd "$work"
[ -f "$dir/$name.prepare" ] && bash -e "$dir/$name.prepare"
answers="$dir/$name.answers"
[ -e "$answers" ] || answers="$work/answers"
[ -e "$answers" ] || { echo "no answers for $name"; exit 1; }
run=(timeout 20)
memory=""
if [ -f "$dir/$name.memory" ]; then
  memory="$(cat "$dir/$name.memory")"
  run+=(/usr/bin/time -f %M -o "$work/peak_rss.txt")
  # The list is taken whole before it is searched: with pipefail, a search
  # that stops at its first match would let ldd die of a broken pipe and
  # fail the test at random.
  libs="$(ldd "$prog")"
  if [[ "$libs" == *libasan* ]]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$memory"
  else
    run=(prlimit --as=$((memory * 1024 * 1024)) "${run[@]}")
  fi
fi
# The screen program draws off screen, as on a machine without a display,
# so that its transcript does not depend on the screen the tests run on.
unset DISPLAY
start=$(date +%s%N)
set +e
if [ -f "$dir/$name.limit" ]; then
  limit="$(cat "$dir/$name.limit")"
  ( ulimit -f "$limit" && exec "${run[@]}" "$prog" < "$answers" 2>&1 ) | cat > transcript.raw
  rc=${PIPESTATUS[0]}
else
  "${run[@]}" "$prog" < "$answers" > transcript.raw 2>&1
  rc=$?
fi
set -e
if [ $rc -ne 0 ]; then echo "program exited with status $rc"; cat transcript.raw | tail -20; exit 1; fi
if [ -n "$memory" ]; then
  peak_kib="$(tail -1 peak_rss.txt)"
  if [ "$peak_kib" -gt $((memory * 1024)) ]; then
    echo "peak resident size $peak_kib KiB above the $memory MiB allowed"; exit 1
  fi
fi
mask() {
  sed -E -e 's/^( @ +Starting on ).*/\1<masked>/' \
         -e 's/^( @ +(User|Host|System|CPU): ).*/\1<masked>/' \
         -e 's/^( @ (STARTED|TERMINATED) +ON: ).*/\1<masked>/' \
         -e 's/^( @ (ELAPSED|CPU) TIME += ).*/\1<masked>/' "$1" |
  # The closing picture depends on the last digit of the end time.
  awk 'BEGIN { skip = 0; rule = " "; for (i = 0; i < 50; i++) rule = rule "@" }
       /^ @ CPU TIME/ { print; skip = 1; next }
       skip == 1 && /^ @-+$/ { print; print " <closing picture>"; skip = 2; next }
       skip == 2 && $0 == rule { print; skip = 0; next }
       skip == 2 { next }
       { print }'
}
mask transcript.raw > transcript.txt
if [ "$update" = "--update" ]; then
  cp transcript.txt "$dir/$name.expected"
  exit 0
fi
if ! diff -u "$dir/$name.expected" transcript.txt > diff.txt; then
  echo "transcript differs from $name.expected:"; head -60 diff.txt; exit 1
fi
# The run stamp of a plot carries the date, user, host and system: those
# lines of a PostScript file are masked before comparing.
mask_stamp() {
  if [[ "$1" == *.ps ]]; then sed -E 's/^\((Run on|by|System :) [^)]*\)/(<masked>)/' "$1"; else cat "$1"; fi
}
if [ -f "$dir/$name.files" ]; then
  while read -r f; do
    [ -z "$f" ] && continue
    if ! diff -u <(mask_stamp "$dir/$name.out.d/$f") <(mask_stamp "$f") > fdiff.txt; then
      echo "file $f differs:"; head -40 fdiff.txt; exit 1
    fi
    # A PostScript file must render without error.
    if [[ "$f" == *.ps ]]; then
      if ! gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$f" > gs.txt 2>&1 || grep -q Error gs.txt; then
        echo "Ghostscript could not render $f:"; head -20 gs.txt; exit 1
      fi
    fi
  done < "$dir/$name.files"
fi
# PostScript files that must render, each with its page count, are listed
# in <case>.render, whether they are compared or not.
if [ -f "$dir/$name.render" ]; then
  while read -r f pages; do
    [ -z "$f" ] && continue
    if [ ! -f "$f" ]; then echo "file $f was not written"; exit 1; fi
    if ! gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$f" > gs.txt 2>&1 || grep -q Error gs.txt; then
      echo "Ghostscript could not render $f:"; head -20 gs.txt; exit 1
    fi
    got=$(grep -c '^%%BoundingBox' gs.txt || true)
    if [ -n "$pages" ] && [ "$got" != "$pages" ]; then echo "$f: $got pages rendered, $pages expected"; exit 1; fi
  done < "$dir/$name.render"
fi
echo "session $name: ok"
