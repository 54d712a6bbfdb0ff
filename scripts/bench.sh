#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks with optimisation and runs them all: the floor (a bare Qt Widgets
# program, and the fair floor: one application font and one line of text), start-up,
# click-to-painted latency of every action the walk discovers (cold: its first run in fresh
# processes; warm: repeated) at device pixel ratios 1 and 2, repaint of every window, memory and
# the writing of the whole booklet. Runs on the offscreen platform and on a virtual X server
# (Xvfb, when it is installed), and prints the tables with their ratio to the floor.
# Arguments (optional): repetitions of each action (200), start-ups (30), open/close cycles
# (10000), fresh processes for the cold figures (5), booklet writings (5).
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${VOLTERNA_BENCH_DIR:-build-bench}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTERNA_TESTS=OFF \
  -DVOLTERNA_FUZZ=OFF >/dev/null
cmake --build "$dir" --target bench >/dev/null

export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
unset DISPLAY WAYLAND_DISPLAY || true

xvfb=""
displayfile=$(mktemp)
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  if [ -s "$displayfile" ]; then
    export DISPLAY=":$(cat "$displayfile")"
  else
    echo "Xvfb did not start: offscreen figures only" >&2
  fi
fi

echo "Volterna benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPU, load: $(cut -d' ' -f1-3 /proc/loadavg)"
"$dir/bench/bench_run" "$@"
