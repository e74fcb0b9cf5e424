#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
# The screen driver draws with Cairo on Xlib; its tests run under Xvfb and
# read windows back with xwininfo and xwd. libproj-dev serves the projection
# benchmark only (the programs do not link it).
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev ghostscript
          libcairo2-dev libx11-dev xvfb x11-utils x11-apps fonts-urw-base35 libproj-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
