#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

# No binary of the build searches the current folder for its libraries. An empty entry of a
# RUNPATH or RPATH (as in "[::::]") or a relative one is read by the loader against the folder the
# program is started from, so a library placed there would run its code inside the program. Every
# entry must be an absolute folder or one anchored beside the binary ($ORIGIN).
#
# Reads the dynamic section of every ELF executable and shared library built in the build folder,
# of every executable target of the project (each must be there: the test runs after the build)
# and of the program as "cmake --install" lays it out.
#   rpath.sh <build folder> <executable target file>...
set -euo pipefail
build=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=0
problems=0

is_elf() {
  [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 7f454c46 ]
}

# Prints the entries of the RPATH and RUNPATH of one binary, one per line (an empty line for an
# empty entry); prints nothing when it has neither.
search_path_entries() {
  readelf -d -W "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' |
    awk -F: '{ if (NF == 0) print ""; else for (i = 1; i <= NF; i++) print $i }'
}

check() {
  local file=$1 entry empty=0 relative=()
  checked=$((checked + 1))
  while IFS= read -r entry; do
    case "$entry" in
      /*) ;;
      '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      '') empty=$((empty + 1)) ;;
      *) relative+=("$entry") ;;
    esac
  done < <(search_path_entries "$file")
  if [ "$empty" -gt 0 ]; then
    echo "FAIL: $file: $empty empty library search entries (each one the current folder)"
    problems=$((problems + 1))
  fi
  if [ "${#relative[@]}" -gt 0 ]; then
    echo "FAIL: $file: relative library search entries: ${relative[*]}"
    problems=$((problems + 1))
  fi
}

# The project's executables: each was built and is read.
for target in "$@"; do
  if [ ! -f "$target" ]; then
    echo "FAIL: $target was not built"
    problems=$((problems + 1))
    continue
  fi
  check "$target"
done

# Everything else the build made: the binaries built outside the targets (such as the fuzz
# target), shared libraries, plugins. CMake's own probes and the package's staging are not ours.
while IFS= read -r -d '' file; do
  is_elf "$file" || continue
  for target in "$@"; do
    [ "$file" -ef "$target" ] && continue 2
  done
  check "$file"
done < <(find "$build" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) \
           -not -path '*/CMakeFiles/*' -not -path '*/_CPack_Packages/*' -print0)

# The program as installed.
if cmake --install "$build" --prefix "$work/root" >/dev/null; then
  while IFS= read -r -d '' file; do
    is_elf "$file" && check "$file"
  done < <(find "$work/root" -type f -perm -u+x -print0)
else
  echo "FAIL: cmake --install did not complete"
  problems=$((problems + 1))
fi

echo "$checked binaries read, $problems problems"
[ "$checked" -gt 0 ] && [ "$problems" -eq 0 ]
