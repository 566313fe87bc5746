#!/usr/bin/env bash
# Builds Tintwright.exe and starts it under Wine (on a virtual display when none is set).
# Once the window is up it writes a screenshot of it, build/win/run-screenshot.png, and says
# how to stop the program; the script ends when the program does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
configure_windows
quietly cmake --build "$build/win" --target Tintwright -j"$jobs"
ensure_display
echo "Starting Tintwright on display $DISPLAY"
"$root/tools/wine-run" --prefix "$build/win/wineprefix" "$build/win/Tintwright.exe" &
app=$!

# The main window's X window carries its caption, which begins with the program's name.
window=""
for _ in $(seq 120); do
  kill -0 "$app" 2>/dev/null || break
  window="$(xwininfo -root -tree 2>/dev/null | awk '/"TintwrightBeta/ { print $1; exit }')"
  [ -n "$window" ] && break
  sleep 0.5
done

shot="$build/win/run-screenshot.png"
if [ -n "$window" ]; then
  sleep 1  # let the first paint finish
  if import -window "$window" "$shot" 2>/dev/null; then
    echo "The window is up. Screenshot: $shot"
  else
    echo "The window is up, but no screenshot could be taken (ImageMagick's import failed)."
  fi
else
  echo "No Tintwright window appeared; see Wine's messages above." >&2
fi
echo "To stop Tintwright: close its window, or press Ctrl+C here" \
     "(or, from another shell: WINEPREFIX=$build/win/wineprefix wineserver -k)."
wait "$app" || true
