#!/usr/bin/env bash
# Builds Tintwright.exe if needed, starts it under Wine on a virtual display and writes
# docs/page1.png and docs/page2.png: the window as it opens, and after switching to page 2
# with the arrow key on the tab headers (done by the helper tools/win/shot.cpp).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

"$root/scripts/setup.sh"
configure_windows
build_targets "Building Tintwright.exe and the screenshot helper" "$build/win" Tintwright tw_shot
ensure_display
mkdir -p "$root/docs"

# Wine reaches the host's root as drive Z:.
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

# Wine draws the window frame itself inside a virtual desktop, as no window manager runs here.
run() { "$root/tools/wine-run" --prefix "$build/win/wineprefix" explorer /desktop=tintwright,1024x600 "$@"; }
run "$build/win/Tintwright.exe" &
app=$!
run "$build/win/tw_shot.exe" "$(winepath_of "$root/docs")\\page" 1 2
wait "$app" || true
echo "Wrote $root/docs/page1.png and $root/docs/page2.png"
