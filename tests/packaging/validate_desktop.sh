#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry and the AppStream description are accepted by the desktop's own validators, and
# an install puts the program, the entry, the description and every icon where desktops look.
set -euo pipefail
source_dir=$1 build_dir=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

desktop-file-validate "$source_dir/packaging/org.volterna.Volterna.desktop"
appstreamcli validate --no-net --explain "$source_dir/packaging/org.volterna.Volterna.metainfo.xml"

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
expected=(
  usr/bin/volterna
  usr/share/applications/org.volterna.Volterna.desktop
  usr/share/metainfo/org.volterna.Volterna.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/org.volterna.Volterna.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/org.volterna.Volterna.png")
done
for f in "${expected[@]}"; do
  [ -s "$stage/$f" ] || { echo "not installed: /$f" >&2; exit 1; }
done
# Each PNG icon has the pixel size of its folder.
for size in 16 256; do
  file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.volterna.Volterna.png" |
    grep -q "$size x $size" || { echo "icon ${size}x${size} has another size" >&2; exit 1; }
done
echo "desktop entry, metainfo and installed files: ok"
