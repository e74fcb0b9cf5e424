#!/usr/bin/env bash
# `cmake --install <build> --prefix <p>` puts both programs in <p>/bin, and
# each installed program runs from a folder that holds nothing else: the
# first pause answered, then FAST QUIT (9999), with exit status 0 and the
# program tail printed. Everything happens in a temporary folder, removed
# at the end.
# Usage: install_programs.sh <build-folder>
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if ! cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" 2>&1; then
  echo "cmake --install failed:"; cat "$tmp/install.log"; exit 1
fi
status=0
for program in kovgcmt kovgcmt_qz; do
  installed="$tmp/prefix/bin/$program"
  if [ ! -x "$installed" ]; then
    echo "cmake --install put no $program in <prefix>/bin"; status=1; continue
  fi
  mkdir "$tmp/run_$program"
  set +e
  (cd "$tmp/run_$program" && unset DISPLAY && printf '\n9999\n' | timeout 20 "$installed" > transcript 2>&1)
  rc=$?
  set -e
  transcript="$tmp/run_$program/transcript"
  if [ $rc -ne 0 ] || ! grep -q '^ @ PROGRAM kovgcmt$' "$transcript" ||
     ! grep -q '^ @ TERMINATED ON: ' "$transcript"; then
    echo "installed $program, run from an empty folder, exited with status $rc; its last lines:"
    tail -15 "$transcript"; status=1
  fi
done
exit $status
