#!/usr/bin/env bash
# Builds and runs every benchmark (native ones directly, Windows ones under Wine) and prints their figures.
# Not part of the test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
configure_native
configure_windows
ensure_display

for src in "$root"/bench/native/*.cpp; do
  [ -e "$src" ] || continue
  name="bench_$(basename "$src" .cpp)"
  build_targets "Building $name" "$build/native" "$name"
  echo "== $name"
  "$build/native/$name"
done
for src in "$root"/bench/win/*.cpp; do
  [ -e "$src" ] || continue
  name="bench_$(basename "$src" .cpp)"
  build_targets "Building $name" "$build/win" "$name"
  echo "== $name (Wine)"
  # A benchmark that needs more than one prefix comes with a script that runs it.
  if [ -x "${src%.cpp}.sh" ]; then
    "${src%.cpp}.sh" "$build/win"
  else
    (cd "$build/win" && "$root/tools/wine-run" --prefix "$build/win/wineprefix" "./$name.exe")
  fi
done

build_targets "Building Tintwright.exe" "$build/win" Tintwright
stripped="$(mktemp)"
x86_64-w64-mingw32-strip -o "$stripped" "$build/win/Tintwright.exe"
echo "== Tintwright.exe stripped: $(stat -c %s "$stripped") bytes (unstripped $(stat -c %s "$build/win/Tintwright.exe"))"
rm -f "$stripped"
