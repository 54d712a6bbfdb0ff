#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian package of the tree the suite has built (CPack, as the README does), once for
# the packaging checks that look at it.
set -euo pipefail
build_dir=$1 out_dir=$2
rm -rf "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >/dev/null)
debs=("$out_dir"/volterna_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || { echo "no single package in $out_dir" >&2; exit 1; }
echo "built ${debs[0]##*/}"
