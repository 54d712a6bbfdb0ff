#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page the package installs renders without a warning from man and groff, gives mandb
# its one-line summary, and says what the program is, its options, the keyboard and its files.
set -euo pipefail
page=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/warnings"
[ ! -s "$work/warnings" ] || fail "man: $(cat "$work/warnings")"
lexgrog "$page" | grep -q ': "volterna - ' || fail "no summary for mandb: $(lexgrog "$page")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYBOARD FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$heading\$" "$work/page.txt" || fail "no section $heading"
done
for option in --help --version --booklet --output --lang; do
  grep -Eq "^ +$option( |\$)" "$work/page.txt" || fail "option $option not described"
done
for key in F10 Tab Enter Ctrl+P Ctrl+C Escape; do
  grep -Eq "^ +${key//+/\\+}( |\$)" "$work/page.txt" || fail "key $key not described"
done
echo "manual page renders: ok"
