# Starts a private X server (Xvfb, 1440 by 900, 24 bits) on a free display
# for the tests that need a window, and stops it on exit. Source it; it
# sets DISPLAY and XVFB_PID. The server never resets: a reset after each
# client would make the next connection wait for it.
#
# Display numbers from 91 up whose lock or socket file shows are passed
# over. The server is asked to tell its number once it accepts clients
# (-displayfd): it does so only when it could bind the number's sockets
# itself. So a number that another server holds without a file in this
# machine's /tmp (a server listening on the abstract socket only, or one
# of another test run that started at the same moment) makes our server
# end, and the next number is tried; a server that answers on a busy
# number is never taken for ours.
start_xvfb() {
  if ! command -v Xvfb > /dev/null; then
    echo "Xvfb is needed: install the Debian package xvfb (scripts/setup.sh installs it)"; exit 1
  fi
  local n i ready number_file
  number_file="$(mktemp)"
  trap stop_xvfb EXIT
  for n in $(seq 91 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    : > "$number_file"
    Xvfb ":$n" -displayfd 3 -screen 0 1440x900x24 -nolisten tcp -noreset -extension GLX \
      3> "$number_file" > /dev/null 2>&1 &
    XVFB_PID=$!
    ready=""
    for i in $(seq 1 400); do
      # The number is complete once its line is.
      if [ "$(wc -l < "$number_file")" -ge 1 ]; then ready="$(head -n 1 "$number_file")"; break; fi
      kill -0 "$XVFB_PID" 2> /dev/null || break   # the number is taken: try the next
      sleep 0.05
    done
    if [ "$ready" = "$n" ]; then
      rm -f "$number_file"
      export DISPLAY=":$n"
      return 0
    fi
    kill_xvfb
  done
  rm -f "$number_file"
  echo "no free display for Xvfb"; exit 1
}

# Stops the test with a message when one of the X tools it names is missing.
need_x_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" > /dev/null || { echo "$tool is needed: install x11-utils and x11-apps (scripts/setup.sh)"; exit 1; }
  done
}

# Starts the server and moves into a new working folder. On exit the
# answer pipe (descriptor 7) is closed, the program under test (PROG_PID)
# ended and the folder removed.
start_xvfb_in_work() {
  work="$(mktemp -d)"
  XVFB_EXTRA_CLEANUP='exec 7>&- 2> /dev/null || true; [ -n "${PROG_PID:-}" ] && kill "$PROG_PID" 2> /dev/null; rm -rf "$work"'
  start_xvfb
  cd "$work"
}

# Each wait below ends as soon as its condition holds; it gives up after
# 20 seconds, as a loaded machine or a sanitizer build can be slow.
waits=400

# Waits until the file holds the text on n lines (one when n is not given).
until_in() {
  local i count
  for i in $(seq 1 "$waits"); do
    count="$(grep -c "$2" "$1" 2> /dev/null)" || true
    [ "${count:-0}" -ge "${3:-1}" ] && return 0
    sleep 0.05
  done
  echo "'$2' did not come ${3:-1} times in $1"; tail -20 "$1"; return 1
}

# Waits until a window of that name is shown; prints its xwininfo, which
# stays in info.txt.
window_info() {
  local i
  for i in $(seq 1 "$waits"); do
    if xwininfo -name "$1" > info.txt 2> /dev/null && grep -q "IsViewable" info.txt; then cat info.txt; return 0; fi
    sleep 0.05
  done
  echo "no window named '$1'"; return 1
}

# Runs the program (the words after the transcript's name) in the
# background, with its answers written to descriptor 7 through the pipe
# "answers" and its transcript into the file; sets PROG_PID.
run_answered() {
  local transcript="$1"
  shift
  rm -f answers
  mkfifo answers
  "$@" < answers > "$transcript" 2>&1 &
  PROG_PID=$!
  exec 7> answers
}

# Ends the server (the connection of every client breaks).
kill_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2> /dev/null && wait "$XVFB_PID" 2> /dev/null
  XVFB_PID=""
  return 0
}

stop_xvfb() {
  kill_xvfb
  [ -n "${XVFB_EXTRA_CLEANUP:-}" ] && eval "$XVFB_EXTRA_CLEANUP"
  return 0
}
