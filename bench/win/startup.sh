#!/usr/bin/env bash
# Runs bench_startup.exe in the test prefix and in a prefix of its own holding 2,000
# extra font families, so one run prints the start-up time with both.
# Usage: startup.sh BUILD_DIR (the Windows build folder holding the executables).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$1"
fonts_prefix="$build/bench-fonts-prefix"
count=2000

"$root/tools/wine-run" --prefix "$build/wineprefix" "$build/bench_startup.exe" "prefix fonts only"

fonts_dir="$fonts_prefix/drive_c/windows/Fonts"
if [ ! -f "$fonts_prefix/.tw-bench-fonts-$count" ]; then
  "$root/tools/wine-run" --prefix "$fonts_prefix" cmd /c exit >/dev/null 2>&1 || true
  mkdir -p "$fonts_dir"
  python3 "$here/make_font_families.py" /usr/share/wine/fonts/symbol.ttf "$fonts_dir" "$count" \
    "$fonts_prefix/drive_c/tw-bench-fonts.reg"
  "$root/tools/wine-run" --prefix "$fonts_prefix" regedit /S 'C:\tw-bench-fonts.reg'
  touch "$fonts_prefix/.tw-bench-fonts-$count"
fi
"$root/tools/wine-run" --prefix "$fonts_prefix" "$build/bench_startup.exe" "with $count extra font families"
WINEPREFIX="$fonts_prefix" wineserver -k >/dev/null 2>&1 || true
