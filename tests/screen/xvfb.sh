# Starts a private X server (Xvfb, 1440 by 900, 24 bits) on a free display
# for the tests that need a window, and stops it on exit. Source it; it
# sets DISPLAY and XVFB_PID. The server never resets: a reset after each
# client would make the next connection wait for it.
#
# The server picks its display number itself (-displayfd): it takes the
# first number whose sockets it can bind and tells it once it accepts
# clients. A number that another server holds is thus never taken, also
# when that server shows no lock or socket file in this machine's /tmp
# (a server of another test run, or one listening on the abstract socket
# only), and two test runs started together never share a server.
start_xvfb() {
  if ! command -v Xvfb > /dev/null; then
    echo "Xvfb is needed: install the Debian package xvfb (scripts/setup.sh installs it)"; exit 1
  fi
  local number_file n="" i
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp -noreset -extension GLX 3> "$number_file" > /dev/null 2>&1 &
  XVFB_PID=$!
  trap stop_xvfb EXIT
  for i in $(seq 1 200); do
    # The number is complete once its line is.
    if [ "$(wc -l < "$number_file")" -ge 1 ]; then n="$(head -n 1 "$number_file")"; break; fi
    kill -0 "$XVFB_PID" 2> /dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if ! [[ "$n" =~ ^[0-9]+$ ]]; then echo "Xvfb did not start"; exit 1; fi
  export DISPLAY=":$n"
  xwininfo -root > /dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer"; exit 1; }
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
