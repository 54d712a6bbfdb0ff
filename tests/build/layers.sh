#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# The include arrows run one way, down the layers: app -> topics -> shell -> surface -> core.
# A folder includes its own headers and those of the layers below it, never one above: the shell
# knows no topic (the windows' factory and the menu table live in app/), the page surface no
# window, the text conversions nothing of the program.
#   layers.sh <source folder>
set -euo pipefail
cd "$1"

# Each layer and the folders it must not include from.
declare -A above=(
  [core]="surface shell topics app tools tests bench"
  [surface]="shell topics app tools tests bench"
  [shell]="topics app tools tests bench"
  [topics]="app tools tests bench"
)

problems=0
for layer in core surface shell topics; do
  for folder in ${above[$layer]}; do
    # Project headers are included by their path from the root ("shell/window.h").
    if found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$folder/" "$layer" \
                 --include='*.h' --include='*.cpp'); then
      echo "$layer/ includes from $folder/, a layer above it:"
      echo "$found" | sed 's/^/  /'
      problems=$((problems + 1))
    fi
  done
done

if [ "$problems" -ne 0 ]; then
  exit 1
fi
echo "layers: every include runs down (app -> topics -> shell -> surface -> core)"
