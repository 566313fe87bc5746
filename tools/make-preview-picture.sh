#!/usr/bin/env bash
# Draws the preview labels' background, a dark game-like scene of 767 x 168 pixels:
# a flagstone floor lit from the middle, a cloaked figure in a glowing ring and a small
# health bar above it. Everything is drawn here, so the picture can be made again:
#   tools/make-preview-picture.sh [output.jpg [scale]]
# Without arguments it writes ui/app/preview.jpg and, at twice the size for high-DPI screens,
# ui/app/preview@2x.jpg. `scale` is a whole factor: every length of the scene is multiplied by it.
# Needs ImageMagick's convert. The output is deterministic for a given ImageMagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -eq 0 ]; then
  "$0" "$root/ui/app/preview.jpg" 1
  exec "$0" "$root/ui/app/preview@2x.jpg" 2
fi
out="$1"
k="${2:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Debian's ImageMagick 6 under its own name first: a plain `convert` on PATH may be something else.
convert() { "$(command -v convert-im6.q16 || command -v convert)" "$@"; }
# A length of the 1x scene at this scale; blur radii take decimals.
blur() { awk -v r="$1" -v k="$k" 'BEGIN { printf "%g", r * k }'; }

w=$((767 * k))
h=$((168 * k))

# Stone grain: seeded noise, blurred and tinted a dark grey-brown.
convert -size ${w}x${h} -seed 11 xc:gray40 +noise Random -colorspace Gray \
  -blur 0x"$(blur 1.2)" -level 25%,75% \
  +level-colors '#15120f','#4a423a' "$work/grain.png"

# Flagstone joints: rows of offset slabs, each row a little narrower toward the top to
# suggest depth. Joints are drawn as dark lines with a faint lit edge below them.
joints=()
y=0
row=0
for rowHeight in $((22 * k)) $((26 * k)) $((30 * k)) $((36 * k)) $((54 * k)); do
  slab=$(((70 + row * 22) * k))
  offset=$(( (row % 2) * slab / 2 ))
  joints+=(-stroke '#0b0908' -strokewidth $((2 * k)) -draw "line 0,$y $w,$y")
  joints+=(-stroke '#5a5147' -strokewidth $k -draw "line 0,$((y + 2 * k)) $w,$((y + 2 * k))")
  for ((x = -offset; x < w; x += slab)); do
    jitter=$(( ((x / k * 7 + row * 13) % 9 - 4) * k ))
    joints+=(-stroke '#0b0908' -strokewidth $((2 * k)) -draw "line $((x + jitter)),$y $((x - jitter)),$((y + rowHeight))")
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
fx=$((150 * k))
fy=$((128 * k))
convert "$work/lit.png" \
  \( -size ${w}x${h} xc:none -fill '#1fb5a855' -draw "ellipse $fx,$fy $((46 * k)),$((13 * k)) 0,360" \
     -fill '#3fe0d090' -draw "ellipse $fx,$fy $((30 * k)),$((8 * k)) 0,360" -blur 0x$((4 * k)) \) -compose Over -composite \
  -fill '#00000088' -draw "ellipse $((fx + 10 * k)),$((fy + 2 * k)) $((22 * k)),$((6 * k)) 0,360" \
  -stroke '#0a0a0c' -strokewidth $k \
  -fill '#2b2f52' -draw "polygon $((fx - 16 * k)),$fy $((fx + 16 * k)),$fy $((fx + 9 * k)),$((fy - 50 * k)) $((fx - 9 * k)),$((fy - 50 * k))" \
  -fill '#3c4478' -draw "polygon $((fx - 9 * k)),$((fy - 50 * k)) $((fx + 9 * k)),$((fy - 50 * k)) $((fx + 5 * k)),$((fy - 20 * k)) $((fx - 5 * k)),$((fy - 20 * k))" \
  -fill '#8e2f2a' -draw "polygon $((fx - 12 * k)),$((fy - 48 * k)) $((fx + 12 * k)),$((fy - 48 * k)) $((fx + 15 * k)),$((fy - 43 * k)) $((fx - 15 * k)),$((fy - 43 * k))" \
  -fill '#c99a72' -draw "circle $fx,$((fy - 58 * k)) $((fx + 7 * k)),$((fy - 58 * k))" \
  -fill '#2b2f52' -draw "polygon $((fx - 9 * k)),$((fy - 60 * k)) $((fx + 9 * k)),$((fy - 60 * k)) $fx,$((fy - 74 * k))" \
  -stroke '#d8dde6' -strokewidth $((3 * k)) -draw "line $((fx + 14 * k)),$((fy - 40 * k)) $((fx + 40 * k)),$((fy - 78 * k))" \
  -stroke '#7a5a2a' -strokewidth $((4 * k)) -draw "line $((fx + 10 * k)),$((fy - 34 * k)) $((fx + 15 * k)),$((fy - 41 * k))" \
  -stroke '#a07830' -strokewidth $((2 * k)) -draw "line $((fx + 8 * k)),$((fy - 43 * k)) $((fx + 20 * k)),$((fy - 36 * k))" \
  -stroke none \
  -fill '#000000' -draw "rectangle $((fx - 31 * k)),$((fy - 95 * k)) $((fx + 31 * k)),$((fy - 86 * k))" \
  -fill '#3a0d0d' -draw "rectangle $((fx - 30 * k)),$((fy - 94 * k)) $((fx + 30 * k)),$((fy - 87 * k))" \
  -fill '#2fbf3a' -draw "rectangle $((fx - 30 * k)),$((fy - 94 * k)) $((fx + 12 * k)),$((fy - 87 * k))" \
  -fill '#7be07f' -draw "rectangle $((fx - 30 * k)),$((fy - 94 * k)) $((fx + 12 * k)),$((fy - 93 * k))" \
  -fill '#000000' -draw "line $((fx - 15 * k)),$((fy - 94 * k)) $((fx - 15 * k)),$((fy - 87 * k))" \
  -draw "line $fx,$((fy - 94 * k)) $fx,$((fy - 87 * k))" \
  -draw "line $((fx + 15 * k)),$((fy - 94 * k)) $((fx + 15 * k)),$((fy - 87 * k))" \
  "$work/scene.png"

# A few embers drifting over the floor on the right.
embers=()
for ember in "560,40,2" "602,71,1" "648,33,2" "690,96,1" "521,118,1" "735,58,2" "455,24,1"; do
  IFS=, read -r ex ey er <<<"$ember"
  ex=$((ex * k)) ey=$((ey * k)) er=$((er * k))
  embers+=(-draw "circle $ex,$ey $((ex + er)),$ey")
done
convert "$work/scene.png" \
  \( -size ${w}x${h} xc:none -fill '#ff9a3a' "${embers[@]}" -blur 0x"$(blur 1.5)" \) -compose Screen -composite \
  -strip -sampling-factor 4:2:0 -interlace none -quality 80 "$out"

echo "$out: $(identify -format '%wx%h, %b' "$out")"
