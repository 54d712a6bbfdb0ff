#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package declares its dependencies, and the program unpacked from it starts: on a
# virtual X display its splash is on the screen a second later, in a window whose class is the
# one the package's menu entry names.
set -euo pipefail
deb_dir=$1 screenshot=$2 app_id=$3
# The virtual X server and the reading of its screenshots, shared with the desktop checks.
xserver="$(dirname "$0")/../desktop/xserver.py"
work=$(mktemp -d)
program="" xvfb=""
trap 'kill $program $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

deb=$(ls "$deb_dir"/volterna_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6svg6 fonts-liberation2 qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
[ -x "$work/root/usr/bin/volterna" ] || { echo "no program in the package" >&2; exit 1; }

read -r xvfb display < <(python3 "$xserver" start 1024x768x24) || true
[ -n "${display:-}" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
"$work/root/usr/bin/volterna" &
program=$!
sleep 1.5
kill -0 "$program" || { echo "the unpacked program stopped" >&2; exit 1; }
# Desktops tie a window to its menu entry by the class in WM_CLASS ("instance", "class").
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$app_id.desktop")
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window of the program is mapped" >&2; exit 1; }
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class; StartupWMClass=$entry_class"
[ -n "$entry_class" ] && grep -q ", \"$entry_class\"\$" <<<"$wm_class" ||
  { echo "the window's class is not the entry's StartupWMClass" >&2; exit 1; }
"$screenshot" "$work/shot.png"
# The splash is centred: the middle of the screen is no longer the empty black display.
python3 "$xserver" lit-middle "$work/shot.png"
echo "package unpacked and started, its window tied to its menu entry: ok"
