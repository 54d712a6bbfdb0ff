#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, everything Volterna needs to build, run and test.
# Quick when all is already there: only missing packages are fetched.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
  libqt6svg6 qt6-qpa-plugins
  fonts-liberation2
  xvfb xauth
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file
  openbox xdotool wmctrl x11-utils python3
  at-spi2-core python3-pyatspi dbus dbus-x11
  poppler-utils librsvg2-bin
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  lintian man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
