#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package declares its dependencies, and the program unpacked from it starts: on a
# virtual X display its splash is on the screen a second later, in a window whose class is the
# one the package's menu entry names.
set -euo pipefail
deb_dir=$1 screenshot=$2 app_id=$3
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

displayfile="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$displayfile")" QT_QPA_PLATFORM=xcb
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
python3 - "$work/shot.png" <<'PY'
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
pos, idat, w, h = 8, b'', 0, 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, colour = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
raw = zlib.decompress(idat)
bpp = {2: 3, 6: 4}[colour]
stride = w * bpp + 1
# Undo the PNG row filters on the middle row only needs its predecessors: decode all rows.
rows, prev = [], bytearray(w * bpp)
for y in range(h):
    f, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
    for i in range(len(line)):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
mid = rows[h // 2]
lit = sum(1 for x in range(w // 4, 3 * w // 4) if any(mid[x * bpp:x * bpp + 3]))
print(f"lit pixels across the middle: {lit}")
sys.exit(0 if lit > w // 8 else 1)
PY
echo "package unpacked and started, its window tied to its menu entry: ok"
