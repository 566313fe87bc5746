#!/usr/bin/env bash
# Draws the preview labels' background, a dark game-like scene of 767 x 168 pixels:
# a flagstone floor lit from the middle, a cloaked figure in a glowing ring and a small
# health bar above it. Everything is drawn here, so the picture can be made again:
#   tools/make-preview-picture.sh [output.jpg]    (default: ui/preview.jpg)
# Needs ImageMagick's convert. The output is deterministic for a given ImageMagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/ui/preview.jpg}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

w=767
h=168

# Stone grain: seeded noise, blurred and tinted a dark grey-brown.
convert -size ${w}x${h} -seed 11 xc:gray40 +noise Random -colorspace Gray \
  -blur 0x1.2 -level 25%,75% \
  +level-colors '#15120f','#4a423a' "$work/grain.png"

# Flagstone joints: rows of offset slabs, each row a little narrower toward the top to
# suggest depth. Joints are drawn as dark lines with a faint lit edge below them.
joints=()
y=0
row=0
for rowHeight in 22 26 30 36 54; do
  slab=$((70 + row * 22))
  offset=$(( (row % 2) * slab / 2 ))
  joints+=(-stroke '#0b0908' -strokewidth 2 -draw "line 0,$y $w,$y")
  joints+=(-stroke '#5a5147' -strokewidth 1 -draw "line 0,$((y + 2)) $w,$((y + 2))")
  for ((x = -offset; x < w; x += slab)); do
    jitter=$(( (x * 7 + row * 13) % 9 - 4 ))
    joints+=(-stroke '#0b0908' -strokewidth 2 -draw "line $((x + jitter)),$y $((x - jitter)),$((y + rowHeight))")
  done
  y=$((y + rowHeight))
  row=$((row + 1))
done
convert "$work/grain.png" "${joints[@]}" "$work/floor.png"

# Light: a warm pool in the middle fading to black at the edges.
convert -size ${w}x${h} radial-gradient:'#c8b496'-'#000000' \
  -resize ${w}x${h}! -evaluate Multiply 1.15 "$work/light.png"
convert "$work/floor.png" "$work/light.png" -compose Multiply -composite "$work/lit.png"

# The figure stands left of the middle, so the centred sample text stays on open floor.
fx=150
fy=128
convert "$work/lit.png" \
  \( -size ${w}x${h} xc:none -fill '#1fb5a855' -draw "ellipse $fx,$fy 46,13 0,360" \
     -fill '#3fe0d090' -draw "ellipse $fx,$fy 30,8 0,360" -blur 0x4 \) -compose Over -composite \
  -fill '#00000088' -draw "ellipse $((fx + 10)),$((fy + 2)) 22,6 0,360" \
  -stroke '#0a0a0c' -strokewidth 1 \
  -fill '#2b2f52' -draw "polygon $((fx - 16)),$fy $((fx + 16)),$fy $((fx + 9)),$((fy - 50)) $((fx - 9)),$((fy - 50))" \
  -fill '#3c4478' -draw "polygon $((fx - 9)),$((fy - 50)) $((fx + 9)),$((fy - 50)) $((fx + 5)),$((fy - 20)) $((fx - 5)),$((fy - 20))" \
  -fill '#8e2f2a' -draw "polygon $((fx - 12)),$((fy - 48)) $((fx + 12)),$((fy - 48)) $((fx + 15)),$((fy - 43)) $((fx - 15)),$((fy - 43))" \
  -fill '#c99a72' -draw "circle $fx,$((fy - 58)) $((fx + 7)),$((fy - 58))" \
  -fill '#2b2f52' -draw "polygon $((fx - 9)),$((fy - 60)) $((fx + 9)),$((fy - 60)) $fx,$((fy - 74))" \
  -stroke '#d8dde6' -strokewidth 3 -draw "line $((fx + 14)),$((fy - 40)) $((fx + 40)),$((fy - 78))" \
  -stroke '#7a5a2a' -strokewidth 4 -draw "line $((fx + 10)),$((fy - 34)) $((fx + 15)),$((fy - 41))" \
  -stroke '#a07830' -strokewidth 2 -draw "line $((fx + 8)),$((fy - 43)) $((fx + 20)),$((fy - 36))" \
  -stroke none \
  -fill '#000000' -draw "rectangle $((fx - 31)),$((fy - 95)) $((fx + 31)),$((fy - 86))" \
  -fill '#3a0d0d' -draw "rectangle $((fx - 30)),$((fy - 94)) $((fx + 30)),$((fy - 87))" \
  -fill '#2fbf3a' -draw "rectangle $((fx - 30)),$((fy - 94)) $((fx + 12)),$((fy - 87))" \
  -fill '#7be07f' -draw "rectangle $((fx - 30)),$((fy - 94)) $((fx + 12)),$((fy - 93))" \
  -fill '#000000' -draw "line $((fx - 15)),$((fy - 94)) $((fx - 15)),$((fy - 87))" \
  -draw "line $fx,$((fy - 94)) $fx,$((fy - 87))" \
  -draw "line $((fx + 15)),$((fy - 94)) $((fx + 15)),$((fy - 87))" \
  "$work/scene.png"

# A few embers drifting over the floor on the right.
embers=()
for ember in "560,40,2" "602,71,1" "648,33,2" "690,96,1" "521,118,1" "735,58,2" "455,24,1"; do
  IFS=, read -r ex ey er <<<"$ember"
  embers+=(-draw "circle $ex,$ey $((ex + er)),$ey")
done
convert "$work/scene.png" \
  \( -size ${w}x${h} xc:none -fill '#ff9a3a' "${embers[@]}" -blur 0x1.5 \) -compose Screen -composite \
  -strip -sampling-factor 4:2:0 -interlace none -quality 80 "$out"

echo "$out: $(identify -format '%wx%h, %b' "$out")"
