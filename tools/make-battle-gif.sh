#!/usr/bin/env bash
# Writes docs/battle-preview.gif: a few seconds of the battle preview in the official scheme,
# rendered offscreen by the program's own renderer (tools/win/battle_frames.cpp) and joined
# into an animation with ImageMagick.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

"$root/scripts/setup.sh"
configure_windows
quietly cmake --build "$build/win" --target tw_battle_frames -j"$jobs"
ensure_display

frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT
# Wine reaches the host's root as drive Z:.
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

# Five seconds of the fight from its second second, 20 frames a second (5/100 s each), at 720 x 405.
"$root/tools/wine-run" --prefix "$build/win/wineprefix" "$build/win/tw_battle_frames.exe" \
  "$(winepath_of "$frames")" 720 405 96 2 100 0.05
mkdir -p "$root/docs"
convert -delay 5 -loop 0 "$frames"/frame_*.png -layers Optimize "$root/docs/battle-preview.gif"
echo "Wrote $root/docs/battle-preview.gif ($(stat -c %s "$root/docs/battle-preview.gif") bytes)"
