#!/usr/bin/env bash
# Draws the program's icon, ui/app/tintwright.ico: a golden "T" on a dark rounded tile with a
# drop of colour beside it, at 16, 20, 24, 32, 40, 48, 64 and 256 pixels. Each size is drawn
# from the same shapes scaled to it (not shrunk from the large one), so small sizes stay sharp.
#   tools/make-icon.sh [output.ico]
# Needs ImageMagick (Debian package imagemagick). The icon is committed, so the build needs
# no image tools.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/ui/app/tintwright.ico}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Debian's ImageMagick 6 under its own name first: a plain `convert` on PATH may be something else.
im="$(command -v convert-im6.q16 || command -v convert)"

# The shapes on a 256-pixel grid.
shapes() {
  cat <<'MVG'
stroke '#0d1020' stroke-width 4 fill '#1f2a4a'
roundrectangle 10,10 246,246 46,46
stroke none fill '#2d3c68'
roundrectangle 22,22 234,120 34,34
stroke '#6b3f00' stroke-width 8 fill '#ffc933'
polygon 46,50 210,50 210,96 152,96 152,214 104,214 104,96 46,96
stroke '#0d1020' stroke-width 6 fill '#2fd6c4'
circle 196,190 196,222
MVG
}

frames=()
for size in 16 20 24 32 40 48 64 256; do
  scale="$(awk -v s="$size" 'BEGIN { printf "%.6f", s / 256 }')"
  "$im" -size "${size}x${size}" xc:none -draw "scale $scale,$scale $(shapes)" "PNG32:$work/icon-$size.png"
  frames+=("$work/icon-$size.png")
done
"$im" "${frames[@]}" "$out"
echo "$out: $(stat -c %s "$out") bytes"
