#!/usr/bin/env bash
# Runs the battle-preview benchmark inside a Wine virtual desktop: without a window manager,
# Wine's X11 driver waits up to two seconds for every closed window, which would be timed as
# the program's.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$build"
"$root/tools/wine-run" --prefix "$build/wineprefix" explorer /desktop=battlebench,1920x1200 ./bench_battle_preview_bench.exe
