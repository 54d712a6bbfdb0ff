#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a distribution checks it: lintian, informational and pedantic tags shown,
# finds no error, no warning (an override only with the reason it is right) and no fault in the
# program's hardening (PIE, relro, bind now, fortified functions), whatever the tag's severity.
# The package's version is the newest entry of its changelog.
set -euo pipefail
deb_dir=$1
# "unoptimised" for a tree built without optimisation (the suite's Debug build): the C library's
# checked functions need the optimiser, so only there is their absence no fault; the Release
# build that makes the shipped package has them.
optimisation=${2:-optimised}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

deb=$(ls "$deb_dir"/volterna_*.deb)
lintian --info --display-info --pedantic --display-experimental --tag-display-limit 0 \
  --fail-on none "$deb" >"$work/lintian" 2>"$work/stderr" ||
  fail "lintian did not run: $(cat "$work/stderr")"
cat "$work/lintian"
# lintian warns on its own when run as root (CI does); that remark is not about the package.
grep -v 'running with root privileges' "$work/stderr" >&2 || true
allowed='^$'
[ "$optimisation" = optimised ] || allowed='hardening-no-fortify-functions'
! grep -E '^([EW]: |[A-Z]: volterna: hardening-)' "$work/lintian" | grep -vE "$allowed" >&2 ||
  fail "lintian: errors, warnings or hardening faults"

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

echo "lintian clean, version $version as its changelog says: ok"
