#!/usr/bin/env bash
# The program shares its input with the commands around it, as any program
# that reads its standard input through the C library does:
# - when the run ends, a standard input that is a file stands just after the
#   last line the program read, so that the job or command that shares the
#   file reads the rest;
# - a command file that is a named pipe is read as its lines arrive, not
#   when a whole block has come, and its byte-order mark is dropped however
#   its bytes arrive.
# Usage: shared_input.sh <program> <case>
set -euo pipefail
prog="$(realpath "$1")"; case_name="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY

# What `head -2` reads of the answers after the program has ended.
after_run() {
  { timeout 20 "$prog" > log 2>&1; echo "status $?" > status; head -2; } < answers > after
  if [ "$(cat status)" != "status 0" ]; then echo "program: $(cat status)"; tail -5 log; exit 1; fi
}
expect_after() {
  if ! diff -u <(printf "$1") after; then echo "the lines after the program's are not what it left"; exit 1; fi
}

case "$case_name" in
  job)
    # The classic batch job: the program's answers follow its line in the
    # job. Run by bash, which reads a job from its standard input a line at
    # a time (dash reads it all ahead, so its programs get none of it).
    printf '%s > out1\n\n9999\necho done\n' "$prog" > job
    got="$(timeout 20 bash < job)"
    [ "$got" = done ] || { echo "the job after the program printed '$got', not 'done'"; exit 1; }
    ;;
  head)
    printf '\n9999\nfirst\nsecond\nthird\n' > answers
    after_run; expect_after 'first\nsecond\n'
    ;;
  refused_long_answer)
    # An answer of 2 MiB is refused at the menu; Return to the error box,
    # and the quit.
    { printf '\n'; head -c 2097152 /dev/zero | tr '\0' '7'; printf '\n\n9999\nfirst\nsecond\n'; } > answers
    after_run; expect_after 'first\nsecond\n'
    grep -q 'could not read your choice' log || { echo "the long answer was not refused"; exit 1; }
    ;;
  crlf)
    printf '\r\n9999\r\nfirst\r\nsecond\r\nthird\r\n' > answers
    after_run; expect_after 'first\r\nsecond\r\n'
    ;;
  command_file_quits)
    # The command file quits the run while the keyboard's file holds more.
    printf '9999\n' > quit.cmd
    printf '\n5000\n5001\nquit.cmd\nfirst\nsecond\nthird\n' > answers
    after_run; expect_after 'first\nsecond\n'
    ;;
  fifo_command_file)
    # The writer of the command file stays open after the quit: the run
    # ends on the quit, not when the writer closes.
    # The script itself holds the pipe open for writing (a read-write open
    # does not wait for a reader).
    mkfifo quit.cmd
    exec 3<>quit.cmd
    printf '9999\n' >&3
    printf '\n5000\n5001\nquit.cmd\n' > answers
    set +e
    timeout 10 "$prog" < answers > log 2>&1
    rc=$?
    set -e
    [ $rc -eq 0 ] || { echo "program exited with status $rc (124: still waiting for the command file)"; exit 1; }
    ;;
  fifo_command_file_bom)
    # The command file's writer sends its byte-order mark in two writes, the
    # second after the program has read the first: the mark is still no part
    # of the first answer.
    mkfifo quit.cmd
    exec 3<>quit.cmd
    printf '\357' >&3
    printf '\n5000\n5001\nquit.cmd\n' > answers
    timeout 10 "$prog" < answers > log 2>&1 &
    pid=$!
    sleep 0.5
    printf '\273\2779999\n' >&3
    set +e
    wait $pid
    rc=$?
    set -e
    [ $rc -eq 0 ] || { echo "program exited with status $rc"; tail -20 log; exit 1; }
    if grep -q 'could not read' log; then echo "the mark was read as part of the answer:"; grep -B3 -A3 'could not read' log; exit 1; fi
    ;;
  *) echo "no case $case_name"; exit 1 ;;
esac
echo "$case_name: ok"
