#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a distribution checks it: lintian, pedantic tags shown, finds no error and
# no warning (an override only with the reason it is right). Its version is the newest entry of
# its changelog, and its program is hardened as Debian builds programs: position independent,
# relocations read-only and bound at start, and, where the build is optimised, the C library's
# checked functions.
set -euo pipefail
deb_dir=$1 config=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

deb=$(ls "$deb_dir"/volterna_*.deb)
# lintian warns on its own when run as root (CI does); that remark is not about the package.
lintian --info --pedantic --display-experimental --fail-on error,warning --tag-display-limit 0 \
  "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian: errors or warnings"

dpkg-deb -x "$deb" "$work/root"
# Every override comes after a comment that says why the tag does not apply.
overrides=$work/root/usr/share/lintian/overrides/volterna
if [ -e "$overrides" ]; then
  awk '/^#/ { said = 1; next } /^[[:space:]]*$/ { said = 0; next }
       !said { print "override without a reason: " $0; bad = 1 } END { exit bad }' "$overrides" >&2 ||
    fail "an override without a comment"
fi
zcat "$work/root/usr/share/doc/volterna/changelog.Debian.gz" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
version=$(dpkg-deb -f "$deb" Version)
[ "$newest" = "$version" ] || fail "package $version, newest changelog entry $newest"

program=$work/root/usr/bin/volterna
LC_ALL=C readelf -hW "$program" | grep -q 'Type: *DYN' || fail "not a position independent executable"
LC_ALL=C readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no read-only relocations (relro)"
LC_ALL=C readelf -dW "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "symbols not bound at start (now)"
case $config in
  Release | RelWithDebInfo | MinSizeRel)
    LC_ALL=C nm -D "$program" | grep -q '__[a-z_]*_chk@' || fail "no fortified function" ;;
esac
echo "lintian clean, version $version as its changelog says, program hardened: ok"
