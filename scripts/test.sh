#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Volterna with warnings as errors and runs the whole test suite
# (QtTest suites, the short fuzz run and the gallery) with CTest on the offscreen platform.
# Extra arguments go to the CMake configuration, e.g. -DVOLTERNA_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
builddir="${VOLTERNA_BUILD_DIR:-build-tests}"
cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOLTERNA_WERROR=ON "$@" >/dev/null
cmake --build "$builddir"
ctest --test-dir "$builddir" --output-on-failure -j "$(nproc)"
