#!/usr/bin/env bash
# Installs everything Qarn needs to build, run and test on Debian 12. Safe to run again.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
      qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
      libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic
      xvfb xdotool imagemagick)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -y
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
