#!/usr/bin/env bash
# Installs the peers the benchmarks measure against (PROJ's tools and its C
# library, GMT and its shoreline data, and the time command that times
# them). Neither program depends on them.
set -euo pipefail
bash "$(dirname "$0")/setup.sh"
packages=(proj-bin libproj-dev gmt gmt-gshhg-low time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
