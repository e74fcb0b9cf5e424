#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
# The screen driver draws with Cairo on Xlib (found through pkg-config) and
# finds its fonts through fontconfig; its tests run under Xvfb, read windows
# back with xwininfo, xprop and xwd, and cover them with xlogo; the session
# runner measures the peak memory of a run with GNU time. libproj-dev
# serves the projection benchmark only (the programs do not link it).
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev ghostscript
          pkg-config libcairo2-dev libx11-dev libfontconfig-dev xvfb x11-utils x11-apps fonts-urw-base35
          libproj-dev time)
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
