# Starts a private X server (Xvfb, 1440 by 900, 24 bits) on a free display
# for the tests that need a window, and stops it on exit. Source it; it
# sets DISPLAY and XVFB_PID. The server never resets: a reset after each
# client would make the next connection wait for it.
start_xvfb() {
  if ! command -v Xvfb > /dev/null; then
    echo "Xvfb is needed: install the Debian package xvfb (scripts/setup.sh installs it)"; exit 1
  fi
  local n
  for n in $(seq 91 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1440x900x24 -nolisten tcp -noreset -extension GLX > /dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
      if xwininfo -root -display ":$n" > /dev/null 2>&1; then
        export DISPLAY=":$n"
        trap stop_xvfb EXIT
        return 0
      fi
      kill -0 "$XVFB_PID" 2> /dev/null || break   # lost the race for the display: try the next
      sleep 0.05
    done
    kill "$XVFB_PID" 2> /dev/null; wait "$XVFB_PID" 2> /dev/null
  done
  echo "no free display for Xvfb"; exit 1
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
