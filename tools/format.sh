#!/usr/bin/env bash
# Formats the repository's C++ files (tracked, and new ones not yet added) as .clang-format says.
# With --check it changes nothing, lists what would change, and fails if anything would.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)

case "${1:-}" in
  --check)
    if clang-format --dry-run -Werror "${files[@]}"; then
      echo "Format: all ${#files[@]} C++ files are formatted"
    else
      echo "Format: the files above are not formatted; tools/format.sh formats them" >&2
      exit 1
    fi
    ;;
  "")
    clang-format -i "${files[@]}"
    ;;
  *)
    echo "usage: tools/format.sh [--check]" >&2
    exit 2
    ;;
esac
