#!/usr/bin/env bash
# The screen driver's tests that need a real window (display_test.cpp), on a
# private Xvfb of 1440 by 900.
# Usage: display_xvfb.sh <screen_display_tests>
set -euo pipefail
tests="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb_in_work
"$tests"
