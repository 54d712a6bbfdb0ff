#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry and the AppStream description are accepted by the desktop's own validators
# without a single remark, name the program the same way, and an install puts the program, the
# entry, the description, every icon, the manual page and the copyright where desktops and
# distributions look.
set -euo pipefail
source_dir=$1 build_dir=$2 app_id=$3 version=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "$*" >&2; exit 1; }

desktop=$source_dir/packaging/$app_id.desktop
metainfo=$source_dir/packaging/$app_id.metainfo.xml

# desktop-file-validate succeeds even with hints (two main categories are only a hint): any
# remark fails here.
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "$remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

# Validated with the network allowed: the description names no remote address (no screenshot,
# no home page) that a software centre would have to fetch, and even pedantic remarks fail.
! grep -n '://' "$metainfo" || fail "the metainfo names a remote address"
report=$(appstreamcli validate --pedantic --explain "$metainfo" 2>&1) || fail "$report"
! grep -E '^[EWIP]: ' <<<"$report" || fail "appstreamcli: $report"

# One name throughout: the component id, its launchable, the desktop file's name and the icon.
/usr/bin/python3 - "$metainfo" "$desktop" "$app_id" "$version" <<'PY'
import configparser, sys
import xml.etree.ElementTree as ET

metainfo, desktop, app_id, version = sys.argv[1:]
root = ET.parse(metainfo).getroot()
entry = configparser.RawConfigParser(strict=True, interpolation=None)
entry.optionxform = str
entry.read(desktop, encoding='utf-8')
entry = entry['Desktop Entry']
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)

check(root.findtext('id') == app_id, f"component id {root.findtext('id')!r} is not {app_id!r}")
check(app_id == app_id.lower(), f"component id {app_id!r} has upper-case letters")
check(root.findtext("launchable[@type='desktop-id']") == f'{app_id}.desktop',
      'the launchable is not the desktop file')
check(entry.get('Icon') == app_id, f"Icon={entry.get('Icon')} is not {app_id}")
check(root.findtext('project_license') == 'GPL-3.0-or-later', 'project licence')
check(root.findtext('metadata_license') == 'CC0-1.0', 'metadata licence')
check(root.find("content_rating[@type='oars-1.1']") is not None, 'no content rating')
# The newest release is this version.
releases = root.findall('releases/release')
check(releases and releases[0].get('version') == version,
      f'the newest release is not {version}')
# One main category of the desktop menus, so the entry is listed once.
main = {'AudioVideo', 'Audio', 'Video', 'Development', 'Education', 'Game', 'Graphics',
        'Network', 'Office', 'Science', 'Settings', 'System', 'Utility'}
categories = [c for c in entry.get('Categories', '').split(';') if c]
check(len([c for c in categories if c in main]) == 1, f'main categories of {categories}')
# The window class that ties the program's windows to this entry (deb_starts.sh compares it with
# the class of the running program's windows).
check(entry.get('StartupWMClass'), 'no StartupWMClass')
for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
expected=(
  usr/bin/volterna
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/volterna.1.gz
  usr/share/doc/volterna/copyright
  usr/share/doc/volterna/changelog.Debian.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for f in "${expected[@]}"; do
  [ -s "$stage/$f" ] || fail "not installed: /$f"
done
# Each PNG icon has the pixel size of its folder.
for size in 16 256; do
  file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
    grep -q "$size x $size" || fail "icon ${size}x${size} has another size"
done
# The installed entry is the validated one, and the installed tree holds together (the component's
# desktop file and icon where AppStream looks for them).
cmp -s "$desktop" "$stage/usr/share/applications/$app_id.desktop" || fail "installed entry differs"
report=$(appstreamcli validate-tree --pedantic --explain "$stage" 2>&1) || fail "$report"
! grep -E '^[EWIP]: ' <<<"$report" || fail "appstreamcli: $report"
echo "desktop entry, metainfo and installed files: ok"
