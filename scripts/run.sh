#!/usr/bin/env bash
# Builds Tintwright.exe and starts it under Wine (on a virtual display when none is set).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
configure_windows
quietly cmake --build "$build/win" --target Tintwright -j"$jobs"
ensure_display
echo "Starting Tintwright on display $DISPLAY"
"$root/tools/wine-run" --prefix "$build/win/wineprefix" "$build/win/Tintwright.exe"
