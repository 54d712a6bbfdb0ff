#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Volterna and starts it. Without a display, the program runs on
# a virtual X display: the script waits past the splash, saves a screenshot of the menu window
# and stops the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTERNA_TESTS=OFF >/dev/null
cmake --build build --target volterna screenshot

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/volterna
fi

mkdir -p screenshots
shot="$PWD/screenshots/menu.png"
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
program=""
trap 'kill $program "$xvfb" 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$displayfile")"
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

build/app/volterna &
program=$!
sleep 1
build/tools/screenshot/screenshot "${shot%.png}-splash.png"
sleep 6   # the splash stays 5 seconds
kill -0 "$program"  # still running
build/tools/screenshot/screenshot "$shot"
echo "Volterna ran on the virtual display $DISPLAY."
echo "Screenshot of the splash: ${shot%.png}-splash.png"
echo "Screenshot of the menu window: $shot"
